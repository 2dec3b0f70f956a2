/*
 * Sets up an EGL context with no window and lends its surface to the GL device as framebuffer 0.
 * create() goes from display to configuration, surface, context and finally device, and the
 * destructor undoes this with the device first. The display is shared by all contexts and outlives
 * them. The screen backend at the end clears its target and then draws each frame's commands
 * through a device.
 */
#include "engine/render/gl_headless.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/log.h"

namespace engine {

namespace {

// The surfaceless display, initialised once and kept for the life of the process: terminating it
// would unload the driver, and setting it up again for every context costs more than a context.
EGLDisplay surfacelessDisplay() {
    // The lambda runs on the first call only and its result is kept, failure included: after one
    // failed attempt, later calls return EGL_NO_DISPLAY without trying again.
    static EGLDisplay display = [] {
        // The platform display call is an extension, so its address has to be asked for at run
        // time and may be null.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            log("HeadlessGLContext: EGL has no eglGetPlatformDisplayEXT");
            return EGLDisplay(EGL_NO_DISPLAY);
        }
        EGLDisplay found = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (found == EGL_NO_DISPLAY || !eglInitialize(found, nullptr, nullptr)) {
            log("HeadlessGLContext: no surfaceless EGL display (0x%x)", unsigned(eglGetError()));
            return EGLDisplay(EGL_NO_DISPLAY);
        }
        return found;
    }();
    return display;
}

}  // namespace

std::unique_ptr<HeadlessGLContext> HeadlessGLContext::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    EGLDisplay display = surfacelessDisplay();
    if (display == EGL_NO_DISPLAY) return nullptr;
    // Each early return below destroys this half-built object; the destructor copes because the
    // handles start out null and are checked one by one.
    std::unique_ptr<HeadlessGLContext> context(new HeadlessGLContext());
    context->m_display = display;
    context->m_width = width;
    context->m_height = height;
    // The sizes are minimums, not exact values. Stencil bits must be requested here because the
    // device's clipping needs them in the surface.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_STENCIL_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // eglChooseConfig can succeed and still match nothing, so the count is checked as well as the
    // result.
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(display, configAttributes, &config, 1, &configs) ||
        configs < 1) {
        log("HeadlessGLContext: no RGBA8 pbuffer configuration with a stencil");
        return nullptr;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    context->m_surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context->m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context->m_surface == EGL_NO_SURFACE || context->m_context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, context->m_surface, context->m_surface, context->m_context)) {
        log("HeadlessGLContext: cannot make a %dx%d GL ES 2 context (0x%x)", width, height,
            unsigned(eglGetError()));
        return nullptr;
    }
    // The device takes whatever context is current, so it can be made only after eglMakeCurrent
    // has succeeded.
    context->m_device = std::make_unique<GLDevice>();
    return context;
}

HeadlessGLContext::~HeadlessGLContext() {
    // The device deletes its GL objects as it goes, which needs the context still current;
    // releasing the context first would leave those calls without one.
    m_device.reset();
    if (!m_display) return;
    // EGL puts off destroying a context or surface that is still current, so both are released
    // from the thread first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context && m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
    if (m_surface && m_surface != EGL_NO_SURFACE) eglDestroySurface(m_display, m_surface);
}

RenderTarget HeadlessGLContext::target() const {
    // One world unit covers one pixel of the surface.
    return {0, 0, 0, m_width, m_height, Size(float(m_width), float(m_height))};
}

std::vector<uint8_t> HeadlessGLContext::readPixels() {
    return m_device->readPixels(0, 0, 0, m_width, m_height);
}

void ScreenBackend::execute(const std::vector<DrawCommand>& commands) {
    // Clearing covers the target's whole framebuffer, including parts outside its viewport, and
    // must precede the draw or it would wipe the frame.
    m_device.clear(m_target, m_clearColor);
    m_device.draw(commands, m_target);
}

}  // namespace engine
