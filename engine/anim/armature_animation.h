#pragma once
// ArmatureAnimation: the movement player of one armature (armature.h), stepped by the armature's
// per-frame update.
//
// Promises:
// - play(name, durationTo, loop) starts a movement: durationTo is the blend in frames (-1: the
//   movement's own), loop < 0 takes the movement's own setting, 0 plays once, > 0 loops.
//   playWithIndex does the same by position in the file. An unknown movement logs and changes nothing.
// - Events (the movement call-back): START at the first update after a play, then, after each pass
//   of the movement's duration (scaled by the speed scale), LOOP_COMPLETE for a looping movement
//   (at most one per update, the rest of the time carried on) or COMPLETE once for a movement played
//   once, which then stops playing. Frame events go out as their frame is reached in each pass.
// - Nothing happens inside play() itself, and nothing runs while paused (pause(), or the armature
//   node paused or off the stage). A call-back may play, stop or remove the armature.
// - An armature without data plays nothing and sends no event.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/armature_data.h"
#include "engine/base/ref.h"

namespace engine {

class Armature;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

class ArmatureAnimation : public Ref {
  public:
    using MovementCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;
    using FrameCallback =
        std::function<void(Armature* armature, const std::string& eventName, int frameIndex)>;

    // The player of `armature` (not retained) over `data` (may be null).
    ArmatureAnimation(Armature* armature, std::shared_ptr<const ArmatureData> data);

    void play(const std::string& name, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Stops the movement; no event.
    void stop();
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    // A movement runs: started, not complete, not stopped and not paused.
    bool isPlaying() const { return m_movement && !m_complete && !m_paused; }
    // The movement played once has reached its end.
    bool isComplete() const { return m_complete; }
    void setSpeedScale(float scale) { m_speedScale = scale; }
    float getSpeedScale() const { return m_speedScale; }

    // The movement last played ("" before any play and after stop()).
    const std::string& getCurrentMovementID() const;
    // The frame reached in the current pass.
    int getCurrentFrameIndex() const;
    // The blend (frames) and loop setting of the current play.
    int getDurationTo() const { return m_durationTo; }
    bool isLoop() const { return m_loop; }
    int getMovementCount() const;

    void setMovementEventCallFunc(MovementCallback callback) { m_movementCallback = std::move(callback); }
    void setFrameEventCallFunc(FrameCallback callback) { m_frameCallback = std::move(callback); }

    // Advances by dt seconds (the armature's update).
    void update(float dt);

  private:
    void start(const MovementData* movement, int durationTo, int loop);
    void sendMovementEvent(MovementEventType type);
    void sendFrameEvents(int fromFrame, int toFrame);
    int frameAt(float elapsed) const;

    // What every update reads comes first, together.
    Armature* m_armature;
    const MovementData* m_movement = nullptr;
    float m_elapsed = 0;
    float m_speedScale = 1;
    float m_duration = 0;           // the movement's, kept here: the data is immutable
    bool m_hasFrameEvents = false;  // the movement's, likewise
    bool m_startPending = false;
    bool m_complete = false;
    bool m_paused = false;
    unsigned long m_generation = 0;  // changes at every play and stop
    int m_lastFrame = -1;  // the frame whose events were sent last in this pass (movements with events)
    bool m_loop = false;
    int m_durationTo = 0;
    std::shared_ptr<const ArmatureData> m_data;
    MovementCallback m_movementCallback;
    FrameCallback m_frameCallback;
};

}  // namespace engine
