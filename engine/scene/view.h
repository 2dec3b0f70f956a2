#pragma once
// The view: the frame (the window or screen, in pixels) and the design resolution the game lays
// out in. A headless view has no window; the desktop host and the tests use it.
//
// Policies: NO_BORDER scales the design area uniformly to cover the frame and crops the side that
// overflows; SHOW_ALL scales uniformly to fit inside the frame (bars on one side); EXACT_FIT
// stretches each axis to the frame. Visible size and origin are the part of the design area that
// shows, in design coordinates.

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL };

class GLView : public Ref {
  public:
    // A headless view titled `title` with the given frame size.
    static GLView* create(const std::string& title);
    static GLView* createWithRect(const std::string& title, const Rect& rect);

    const std::string& getTitle() const { return m_title; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Frame pixel (origin top-left, y down) to design coordinates (origin bottom-left, y up).
    Vec2 frameToDesign(const Vec2& framePoint) const;
    Vec2 designToFrame(const Vec2& designPoint) const;

    // Surface attributes asked for by the application (bits of each channel).
    struct Attributes {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    };
    static void setGLContextAttrs(const Attributes& attributes);
    static Attributes getGLContextAttrs();

  private:
    GLView() = default;
    void updateScale();

    std::string m_title;
    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::SHOW_ALL;
    float m_scaleX = 1, m_scaleY = 1;
};

}  // namespace engine
