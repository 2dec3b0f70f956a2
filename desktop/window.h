#pragma once
// The desktop window: an SDL2 window with a GL ES 2 context, showing the design frame scaled to fit
// (aspect kept, bars on the sides that are left over). The mouse plays the finger: a left press
// begins a touch, a drag moves it, the release ends it; closing the window ends the run.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/gl_device.h"

namespace host {

class Window {
  public:
    using TouchHandler = std::function<void(engine::TouchPhase, const engine::Vec2& designPoint)>;

    // A window of about `width` x `height` pixels for a design frame of `design`; null, with a
    // message on stderr, when there is no display or no GL ES 2 context.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height,
                                        const engine::Size& design);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::GLDevice& device() { return *m_device; }
    // Where the design frame shows in the window's drawable, as a target.
    engine::RenderTarget target() const;
    // Handles the events that arrived; false once the window was closed.
    bool pollEvents(const TouchHandler& onTouch);
    // Shows the frame drawn.
    void present();

  private:
    Window() = default;
    engine::Vec2 toDesign(int x, int y) const;

    struct Handles;
    std::unique_ptr<Handles> m_handles;
    std::unique_ptr<engine::GLDevice> m_device;
    engine::Size m_design;
    bool m_pressed = false;
    static constexpr unsigned kFrameMilliseconds = 16;
    unsigned m_lastPresent = 0;
};

}  // namespace host
