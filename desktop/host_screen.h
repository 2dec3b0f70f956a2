#pragma once
// Where the host's frames are drawn: a headless GL surface of the design size (EGL, no display
// needed) or a window. The Director's renderer draws frames onto it; screenshots draw the last
// frame's commands again into an off-screen target of the design size and write it as PNG, so a
// screenshot is the design frame whatever the window's size.

#include <memory>
#include <string>
#include <vector>

#include "desktop/window.h"
#include "engine/render/gl_headless.h"
#include "engine/scene/renderer.h"

namespace host {

class HostScreen {
  public:
    // A headless screen; null, with a log line, when no GL context can be made.
    static std::unique_ptr<HostScreen> headless(const engine::Size& design);
    // A window; null when there is no display.
    static std::unique_ptr<HostScreen> window(const engine::Size& design);
    ~HostScreen();
    HostScreen(const HostScreen&) = delete;
    HostScreen& operator=(const HostScreen&) = delete;

    // Draws `renderer`'s frames here from now on (a window), or only the frames `drawFrame` asks
    // for (headless: nobody looks at the others, and drawing every frame of a long run costs).
    void attach(engine::Renderer& renderer);
    // Whether the next frame is drawn (a window draws every frame whatever this says).
    void drawNextFrame(bool draw);
    // Handles window events (none when headless); false once the window was closed.
    bool pollEvents(const Window::TouchHandler& onTouch);
    // Shows the frame just drawn (a window swaps its buffers).
    void present();
    // Writes `commands` (a frame's, in draw order) as a PNG picture of the design frame to `file`.
    bool screenshot(const std::vector<engine::DrawCommand>& commands, const std::string& file);
    std::string describe() const;

  private:
    HostScreen() = default;
    engine::GLDevice& device();

    engine::Size m_design;
    std::unique_ptr<engine::HeadlessGLContext> m_headless;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<engine::ScreenBackend> m_backend;
    engine::Renderer* m_renderer = nullptr;
};

}  // namespace host
