/*
 * Plays an armature's movements against time and reports progress through call-backs. play(),
 * playWithIndex() and stop() only set state; update() moves the elapsed time on, turns it into
 * frames and sends the events. A call-back may itself play or stop, so both change a generation
 * counter, and update() returns as soon as it finds the counter changed after a call-back. The
 * current movement is a plain pointer into the shared data, which this object keeps alive.
 */
#include "engine/anim/armature_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"

namespace engine {

namespace {
constexpr float kTimeTolerance = 1e-6f;  // 60 frames of 1/60 s make 1 s
}

// The armature holds this player in a RefPtr, so retaining the armature here would make a cycle
// that frees neither.
ArmatureAnimation::ArmatureAnimation(Armature* armature, std::shared_ptr<const ArmatureData> data)
    : m_armature(armature), m_data(std::move(data)) {}

void ArmatureAnimation::play(const std::string& name, int durationTo, int loop) {
    if (!m_data) return;
    const MovementData* movement = m_data->findMovement(name);
    if (!movement) {
        log("ArmatureAnimation: \"%s\" has no movement \"%s\"", m_data->name.c_str(), name.c_str());
        return;
    }
    start(movement, durationTo, loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (!m_data) return;
    if (index < 0 || index >= int(m_data->movements.size())) {
        log("ArmatureAnimation: \"%s\" has no movement %d", m_data->name.c_str(), index);
        return;
    }
    start(&m_data->movements[size_t(index)], durationTo, loop);
}

void ArmatureAnimation::start(const MovementData* movement, int durationTo, int loop) {
    m_movement = movement;
    m_duration = movement->duration;
    m_hasFrameEvents = !movement->frameEvents.empty();
    m_durationTo = durationTo < 0 ? movement->blendFrames : durationTo;
    m_loop = loop < 0 ? movement->loop : loop > 0;
    m_elapsed = 0;
    // -1 rather than 0, so that frame 0 still counts as not sent.
    m_lastFrame = -1;
    m_complete = false;
    m_startPending = true;
    ++m_generation;
}

void ArmatureAnimation::stop() {
    m_movement = nullptr;
    m_complete = false;
    m_startPending = false;
    ++m_generation;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string none;
    return m_movement ? m_movement->name : none;
}

int ArmatureAnimation::getMovementCount() const {
    return m_data ? int(m_data->movements.size()) : 0;
}

// With 24 frames over 1.5 s, 0.75 s gives floor(0.5 * 24) = 12. At 1.5 s the result would be 24,
// so it is clamped to the last frame, 23.
int ArmatureAnimation::frameAt(float elapsed) const {
    if (!m_movement || m_movement->duration <= 0) return 0;
    // Clamped while still a float: a huge speed scale or time step must not reach the int conversion.
    const float frame = std::floor(elapsed / m_movement->duration * float(m_movement->frameCount));
    const int last = m_movement->frameCount - 1;
    // Written as a negation so that NaN also ends up at frame 0.
    if (!(frame > 0)) return 0;
    return frame >= float(last) ? last : int(frame);
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    return frameAt(m_elapsed);
}

void ArmatureAnimation::update(float dt) {
    if (!m_movement || m_complete || m_paused) return;
    // Most steps stay within the movement and have no event to send: they run no call-back, so
    // nothing can take the armature or this animation away meanwhile, and they need not hold them.
    const float advanced = m_elapsed + dt * m_speedScale;
    if (!m_startPending && !m_hasFrameEvents && advanced + kTimeTolerance < m_duration) {
        m_elapsed = advanced;
        return;
    }
    RefPtr<Armature> keep = m_armature;  // a call-back may remove the armature
    RefPtr<ArmatureAnimation> self = this;
    const unsigned long generation = m_generation;
    if (m_startPending) {
        m_startPending = false;
        sendMovementEvent(MovementEventType::START);
        if (generation != m_generation) return;
        // Frame 0 goes out before any time is added, so a long first step cannot put it after
        // later frames.
        sendFrameEvents(-1, 0);
        if (generation != m_generation) return;
    }
    const float duration = m_duration;
    m_elapsed += dt * m_speedScale;
    if (m_elapsed + kTimeTolerance < duration) {
        // The frame reached matters here only for frame events, and most movements have none.
        if (m_hasFrameEvents) sendFrameEvents(m_lastFrame, frameAt(m_elapsed));
        return;
    }
    // A step may jump over several frames at the end; their events still go out before the pass is
    // reported as over.
    sendFrameEvents(m_lastFrame, m_movement->frameCount - 1);
    if (generation != m_generation) return;
    if (m_loop) {
        // 1.4 s into a 1 s pass carries 0.4 s on. The tolerance can end a pass slightly early,
        // which would leave a negative remainder without the max.
        m_elapsed = std::max(0.f, m_elapsed - duration);
        m_lastFrame = -1;
        sendMovementEvent(MovementEventType::LOOP_COMPLETE);
        if (generation != m_generation) return;
        sendFrameEvents(-1, frameAt(m_elapsed));
    } else {
        m_elapsed = duration;
        // Set before the event: a call-back that plays again clears the flag, and setting it
        // afterwards would end the new movement at once.
        m_complete = true;
        sendMovementEvent(MovementEventType::COMPLETE);
    }
}

void ArmatureAnimation::sendMovementEvent(MovementEventType type) {
    if (!m_movementCallback) return;
    // The copy keeps the running function alive if the call-back sets another one.
    MovementCallback callback = m_movementCallback;
    const std::string id = m_movement->name;
    callback(m_armature, type, id);
}

void ArmatureAnimation::sendFrameEvents(int fromFrame, int toFrame) {
    if (toFrame <= fromFrame) return;
    // Recorded before the call-backs run, so a play() inside one can reset it to -1 without being
    // overwritten here.
    m_lastFrame = toFrame;
    if (!m_frameCallback) return;
    const unsigned long generation = m_generation;
    for (const FrameEventData& event : m_movement->frameEvents) {
        // The range leaves out fromFrame and takes in toFrame: going from 11 to 12 sends frame 12
        // alone, so consecutive steps repeat nothing.
        if (event.frame <= fromFrame || event.frame > toFrame) continue;
        FrameCallback callback = m_frameCallback;
        callback(m_armature, event.name, event.frame);
        if (generation != m_generation) return;
    }
}

}  // namespace engine
