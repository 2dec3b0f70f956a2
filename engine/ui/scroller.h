#pragma once
// Scroller: the offset arithmetic that the scrolling views share. It keeps one offset (the content's
// position in the view) inside a range, follows a dragging finger, and moves on by itself after a
// release (inertia, bounce back into range) or for a timed scroll.
//
// Promises:
// - A drag moves the offset only once the finger has travelled kDragThreshold points from where it
//   went down (isTouchMoved() turns true then); a tap therefore never scrolls.
// - Outside the range a drag moves at half speed when bouncing is on and not at all when it is off;
//   after the release an offset out of range goes back into range in kBounceSeconds.
// - Inertia keeps the speed measured over the last frame of the drag and slows it down frame by frame;
//   a drag with no frame during it leaves no speed. Everything depends only on the frames' dt.
// - A timed scroll ends exactly at its target, after exactly its duration.

#include "engine/base/geometry.h"

namespace engine::ui {

class Scroller {
  public:
    // Distance a finger must travel before a touch counts as a drag.
    static constexpr float kDragThreshold = 10;
    // Duration of the return into range after an overshoot.
    static constexpr float kBounceSeconds = 0.3f;

    // The allowed offsets (min <= max on each axis).
    void setRange(const Vec2& min, const Vec2& max);
    const Vec2& getMinOffset() const { return m_min; }
    const Vec2& getMaxOffset() const { return m_max; }
    void setAxes(bool horizontal, bool vertical);
    bool isHorizontal() const { return m_horizontal; }
    bool isVertical() const { return m_vertical; }
    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    bool isBounceEnabled() const { return m_bounce; }
    void setInertiaEnabled(bool enabled) { m_inertia = enabled; }
    bool isInertiaEnabled() const { return m_inertia; }

    const Vec2& getOffset() const { return m_offset; }
    // Sets the offset at once and stops any motion of its own (no clamping).
    void jumpTo(const Vec2& offset);
    // Moves to `target` in `seconds` (at once for zero), easing out when `easeOut`.
    void scrollTo(const Vec2& target, float seconds, bool easeOut);
    // The nearest offset inside the range.
    Vec2 clamp(const Vec2& offset) const;
    bool isInRange(const Vec2& offset) const;

    // A finger went down at `location`; stops any motion.
    void beginDrag(const Vec2& location);
    // The finger moved; returns whether the offset changed.
    bool dragTo(const Vec2& location);
    // The finger went up: inertia or bounce back may follow.
    void endDrag();
    // Forgets the drag in progress (its moved state and distance) without any motion after it.
    void clearDrag();
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    // How far the finger has travelled from where it went down.
    float getDragDistance() const { return m_dragDistance; }

    // Advances inertia, bounce or a timed scroll by dt; returns whether the offset changed.
    bool step(float dt);
    // Whether the offset moves by itself (a timed scroll, inertia or bounce back).
    bool isAutoMoving() const { return m_mode != Mode::Idle; }

  private:
    enum class Mode { Idle, Timed, Inertia };
    Vec2 restrict(const Vec2& delta) const;
    void settle();

    Vec2 m_min, m_max, m_offset;
    bool m_horizontal = false, m_vertical = true;
    bool m_bounce = true, m_inertia = true;

    bool m_dragging = false, m_touchMoved = false;
    Vec2 m_dragStart, m_dragLast;
    float m_dragDistance = 0;
    Vec2 m_pendingDelta;   // moved since the last frame
    int m_dragFrames = 0;  // frames stepped during the drag
    Vec2 m_velocity;       // points per second
    float m_lastDt = 1.f / 60;

    Mode m_mode = Mode::Idle;
    Vec2 m_from, m_to;
    float m_elapsed = 0, m_duration = 0;
    bool m_easeOut = false;
};

}  // namespace engine::ui
