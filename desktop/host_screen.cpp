/*
 * Gives the renderer a place to draw, either an off-screen GL context or a window, behind one
 * class. A factory makes the context and a backend on top of it, attach ties the screen to a
 * renderer, and drawNextFrame then switches the headless backend on or off for each frame.
 * Screenshots go through a framebuffer of their own and need no attached backend.
 */
#include "desktop/host_screen.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/gl_framebuffer.h"
#include "engine/render/image.h"

namespace host {

namespace {
// Rounds to whole pixels and never goes below 1, so 0.3 gives 1 and no side is empty.
int pixels(float points) {
    return std::max(1, int(std::lround(points)));
}
}  // namespace

std::unique_ptr<HostScreen> HostScreen::headless(const engine::Size& design) {
    // Uses new because the constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<HostScreen> screen(new HostScreen());
    screen->m_design = design;
    screen->m_headless = engine::HeadlessGLContext::create(pixels(design.width), pixels(design.height));
    if (!screen->m_headless) {
        engine::log("host: no headless GL context; frames are recorded, not drawn");
        return nullptr;
    }
    screen->m_backend =
        std::make_unique<engine::ScreenBackend>(screen->m_headless->device(), screen->m_headless->target());
    return screen;
}

std::unique_ptr<HostScreen> HostScreen::window(const engine::Size& design) {
    std::unique_ptr<HostScreen> screen(new HostScreen());
    screen->m_design = design;
    // Two thirds of the design frame fits most desktops; the window can be resized.
    screen->m_window =
        Window::open("platecut", pixels(design.width * 2 / 3), pixels(design.height * 2 / 3), design);
    if (!screen->m_window) return nullptr;
    screen->m_backend =
        std::make_unique<engine::ScreenBackend>(screen->m_window->device(), screen->m_window->target());
    return screen;
}

HostScreen::~HostScreen() {
    // The backend dies with this object, so a renderer still pointing at it must be detached; one
    // that has since been given another backend is left alone. The renderer has to outlive the
    // screen.
    if (m_renderer && m_renderer->getBackend() == m_backend.get()) m_renderer->setBackend(nullptr);
}

engine::GLDevice& HostScreen::device() {
    // One of the two is set in any screen the factories hand out.
    return m_window ? m_window->device() : m_headless->device();
}

void HostScreen::attach(engine::Renderer& renderer) {
    m_renderer = &renderer;
    renderer.setBackend(m_window ? m_backend.get() : nullptr);
}

void HostScreen::drawNextFrame(bool draw) {
    if (m_renderer && !m_window) m_renderer->setBackend(draw ? m_backend.get() : nullptr);
}

bool HostScreen::pollEvents(const Window::TouchHandler& onTouch) {
    if (!m_window) return true;
    const bool open = m_window->pollEvents(onTouch);
    m_backend->setTarget(m_window->target());  // follows a resized window
    return open;
}

void HostScreen::present() {
    if (m_window) m_window->present();
}

bool HostScreen::screenshot(const std::vector<engine::DrawCommand>& commands, const std::string& file) {
    const int width = pixels(m_design.width), height = pixels(m_design.height);
    engine::GLFramebuffer target(device(), width, height);
    target.clear(engine::Color4F(0, 0, 0, 1));
    target.execute(commands);
    engine::RefPtr<engine::Image> image(new engine::Image());
    // Gives back the reference that came with new, leaving the RefPtr as the only owner.
    image->release();
    return image->initWithRawData(target.pixels(), width, height) && image->saveToFile(file);
}

std::string HostScreen::describe() const {
    const std::string renderer =
        m_window ? m_window->device().rendererName() : m_headless->device().rendererName();
    return (m_window ? "a window" : "a headless surface") + std::string(" drawn by ") + renderer;
}

}  // namespace host
