/*
 * Opens an SDL window with a GL ES 2 context and translates between its pixels and the design
 * frame. The rectangle that target computes for drawing is the one toDesign inverts for the mouse,
 * so pictures and touches agree after a resize. Teardown runs backwards from creation: GL device,
 * context, window, video subsystem.
 */
#include "desktop/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

namespace host {

// Owns the SDL objects. It is made only after the video subsystem has started, so its one
// SDL_QuitSubSystem matches one SDL_InitSubSystem; the null checks let a window that opened only
// partly clean up on open's early returns.
struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height,
                                     const engine::Size& design) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "game: no window (%s)\n", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    window->m_handles = std::make_unique<Handles>();
    window->m_design = design;
    // Attributes must be set before the window and context are created, because SDL chooses the
    // pixel format and context version from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window->m_handles->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window->m_handles->window) {
        std::fprintf(stderr, "game: no window (%s)\n", SDL_GetError());
        return nullptr;
    }
    window->m_handles->context = SDL_GL_CreateContext(window->m_handles->window);
    if (!window->m_handles->context ||
        SDL_GL_MakeCurrent(window->m_handles->window, window->m_handles->context) != 0) {
        std::fprintf(stderr, "game: no GL ES 2 context for the window (%s)\n", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    // Made last, when the context is current, since GL calls need one.
    window->m_device = std::make_unique<engine::GLDevice>();
    return window;
}

Window::~Window() {
    // The device goes while the context still exists; m_handles is destroyed after this body. If
    // open failed early there is no device and this does nothing.
    m_device.reset();
}

engine::RenderTarget Window::target() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_handles->window, &width, &height);
    // The smaller ratio lets the whole frame fit. A 640 x 960 design in a 1000 x 960 drawable
    // gives min(1.5625, 1) = 1, shown as 640 x 960 with bars of 180 pixels left and right.
    const float scale = std::min(float(width) / m_design.width, float(height) / m_design.height);
    const int shownWidth = int(m_design.width * scale + 0.5f),
              shownHeight = int(m_design.height * scale + 0.5f);
    return {0, (width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight, m_design};
}

engine::Vec2 Window::toDesign(int x, int y) const {
    // Mouse positions are in window points; the drawable may have more pixels than points.
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(m_handles->window, &points, &pointsHigh);
    SDL_GL_GetDrawableSize(m_handles->window, &pixels, &pixelsHigh);
    // With 800 points across 1600 pixels, x = 100 becomes pixel 200. A size of zero skips the
    // division.
    const float px = points > 0 ? float(x) * float(pixels) / float(points) : float(x);
    const float py = pointsHigh > 0 ? float(y) * float(pixelsHigh) / float(pointsHigh) : float(y);
    const engine::RenderTarget shown = target();
    const float scale = float(shown.viewportWidth) / m_design.width;
    // SDL counts y down from the top, the viewport up from the bottom, hence the flip. A point on
    // a bar falls outside the frame: pixel 0 beside a 180-pixel bar at scale 1 gives x = -180.
    return engine::Vec2((px - float(shown.viewportX)) / scale,
                        (float(pixelsHigh) - py - float(shown.viewportY)) / scale);
}

bool Window::pollEvents(const TouchHandler& onTouch) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // Returns at once, so events queued behind the quit stay unhandled.
                return false;
            case SDL_MOUSEBUTTONDOWN:
                // m_pressed keeps touches paired: a second press while one is down is ignored, and
                // moves and releases count only after a press.
                if (event.button.button == SDL_BUTTON_LEFT && !m_pressed) {
                    m_pressed = true;
                    onTouch(engine::TouchPhase::Began, toDesign(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (m_pressed) onTouch(engine::TouchPhase::Moved, toDesign(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && m_pressed) {
                    m_pressed = false;
                    onTouch(engine::TouchPhase::Ended, toDesign(event.button.x, event.button.y));
                }
                break;
            default:
                break;
        }
    }
    return true;
}

void Window::present() {
    SDL_GL_SwapWindow(m_handles->window);
    // Where swapping does not wait for the display (a virtual one), frames are paced to 60 a second.
    const Uint32 now = SDL_GetTicks();
    // Zero means no frame was shown yet, so the first never waits. If 5 ms have passed since the
    // last frame, this sleeps the other 11.
    if (m_lastPresent && now - m_lastPresent < kFrameMilliseconds)
        SDL_Delay(kFrameMilliseconds - (now - m_lastPresent));
    // Read again after the sleep, so that the next interval does not include it.
    m_lastPresent = SDL_GetTicks();
}

}  // namespace host
