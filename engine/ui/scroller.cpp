/*
 * Keeps one offset and changes it by following a finger, by a timed move or by decaying inertia.
 * Touches drive beginDrag, dragTo and endDrag, while step runs once a frame: during a drag it only
 * measures speed, and afterwards it advances the motion. A release out of range, or inertia that
 * leaves the range, ends in settle, which starts a timed move back. The caller reads the offset
 * and applies it to its content.
 */
#include "engine/ui/scroller.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Speed left after one second of inertia, as a fraction.
constexpr float kInertiaKeptPerSecond = 0.05f;
// Below this speed (points per second) inertia stops.
constexpr float kInertiaStopSpeed = 20;
// Elastic resistance beyond the range while dragging.
constexpr float kOvershootFactor = 0.5f;
}  // namespace

// Sorts the ends on each axis, because std::clamp requires min <= max. The offset is left alone,
// even if it now lies outside.
void Scroller::setRange(const Vec2& min, const Vec2& max) {
    m_min = Vec2(std::min(min.x, max.x), std::min(min.y, max.y));
    m_max = Vec2(std::max(min.x, max.x), std::max(min.y, max.y));
}

void Scroller::setAxes(bool horizontal, bool vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
}

void Scroller::jumpTo(const Vec2& offset) {
    m_offset = offset;
    m_mode = Mode::Idle;
    m_velocity = Vec2();
}

void Scroller::scrollTo(const Vec2& target, float seconds, bool easeOut) {
    if (seconds <= 0) {
        jumpTo(target);
        return;
    }
    m_mode = Mode::Timed;
    m_from = m_offset;
    m_to = target;
    m_elapsed = 0;
    m_duration = seconds;
    m_easeOut = easeOut;
}

Vec2 Scroller::clamp(const Vec2& offset) const {
    return Vec2(std::clamp(offset.x, m_min.x, m_max.x), std::clamp(offset.y, m_min.y, m_max.y));
}

bool Scroller::isInRange(const Vec2& offset) const {
    return clamp(offset) == offset;
}

Vec2 Scroller::restrict(const Vec2& delta) const {
    return Vec2(m_horizontal ? delta.x : 0, m_vertical ? delta.y : 0);
}

void Scroller::beginDrag(const Vec2& location) {
    m_dragging = true;
    m_touchMoved = false;
    m_dragStart = m_dragLast = location;
    m_dragDistance = 0;
    m_dragFrames = 0;
    m_pendingDelta = m_velocity = Vec2();
    m_mode = Mode::Idle;
}

bool Scroller::dragTo(const Vec2& location) {
    if (!m_dragging) return false;
    const Vec2 delta = restrict(location - m_dragLast);
    // Updated even below the threshold, so the content does not leap when the drag starts: a
    // finger at 0, 6, then 12 points scrolls by the last 6 only.
    m_dragLast = location;
    // Keeps the largest straight-line distance in any direction. Moving 12 points sideways in a
    // vertical view counts as a drag, though the offset stays put.
    m_dragDistance = std::max(m_dragDistance, location.distance(m_dragStart));
    if (!m_touchMoved) {
        if (m_dragDistance < kDragThreshold) return false;
        m_touchMoved = true;
    }
    if (delta == Vec2()) return false;
    Vec2 next = m_offset + delta;
    if (!isInRange(next)) {
        if (!m_bounce) {
            next = clamp(next);
        } else {
            // Resist only the part of the move that lies beyond the range.
            const Vec2 inside = clamp(next);
            // With a maximum of 0, a move of 30 from -10 aims at 20 and lands at 10. Starting
            // already outside, at 10, the whole move is halved by the next line and lands at 25.
            next = inside + (next - inside) * kOvershootFactor;
            if (!isInRange(m_offset)) next = m_offset + delta * kOvershootFactor;
        }
    }
    // Adds what the offset really moved, so a drag held at a hard end builds up no speed.
    m_pendingDelta += next - m_offset;
    const bool changed = next != m_offset;
    m_offset = next;
    return changed;
}

void Scroller::endDrag() {
    if (!m_dragging) return;
    m_dragging = false;
    // Movement since the last frame sets the speed: 5 points with a frame of 0.02 seconds give 250
    // points per second. Without any, the speed from step() stands, which is zero if the finger
    // rested for a whole frame.
    if (m_dragFrames == 0)
        m_velocity = Vec2();  // no frame passed: no speed to measure
    else if (m_pendingDelta != Vec2())
        m_velocity = m_pendingDelta / m_lastDt;
    m_pendingDelta = Vec2();
    const bool moved = m_touchMoved;
    m_touchMoved = false;
    // Returning into range comes before inertia, however fast the release.
    if (!isInRange(m_offset)) {
        settle();
    } else if (moved && m_inertia && m_velocity.length() >= kInertiaStopSpeed) {
        m_mode = Mode::Inertia;
    } else {
        m_velocity = Vec2();
    }
}

void Scroller::clearDrag() {
    m_dragging = false;
    m_touchMoved = false;
    m_dragDistance = 0;
    m_pendingDelta = m_velocity = Vec2();
}

void Scroller::settle() {
    m_velocity = Vec2();
    if (isInRange(m_offset)) {
        m_mode = Mode::Idle;
        return;
    }
    scrollTo(clamp(m_offset), kBounceSeconds, true);
}

bool Scroller::step(float dt) {
    // Keeps the last positive frame time, so the divisions by m_lastDt never meet zero.
    if (dt > 0) m_lastDt = dt;
    if (m_dragging) {
        ++m_dragFrames;
        m_velocity = m_pendingDelta / m_lastDt;
        m_pendingDelta = Vec2();
        // dragTo has already reported its changes; a timed move started during a drag waits until
        // the drag ends.
        return false;
    }
    const Vec2 before = m_offset;
    switch (m_mode) {
        case Mode::Idle:
            return false;
        case Mode::Timed: {
            m_elapsed += dt;
            // The tolerance saves an extra frame when summed float times fall just short of the
            // duration.
            if (m_elapsed >= m_duration - 1e-6f) {
                m_offset = m_to;
                m_mode = Mode::Idle;
            } else {
                float t = m_elapsed / m_duration;
                // Fast at first, slow at the end: half the time covers 0.75 of the way.
                if (m_easeOut) t = 1 - (1 - t) * (1 - t);
                m_offset = m_from.lerp(m_to, t);
            }
            break;
        }
        case Mode::Inertia: {
            m_offset += restrict(m_velocity * dt);
            // The power makes the slowdown depend on time, not frame count: 1000 points per second
            // drop to 50 after one second at any frame rate.
            m_velocity *= std::pow(kInertiaKeptPerSecond, dt);
            if (!isInRange(m_offset)) {
                // Without bounce the clamp puts the offset back in range, so settle goes idle
                // instead of starting a timed return.
                if (!m_bounce) m_offset = clamp(m_offset);
                settle();
            } else if (m_velocity.length() < kInertiaStopSpeed) {
                settle();
            }
            break;
        }
    }
    return m_offset != before;
}

}  // namespace engine::ui
