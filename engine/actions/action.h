#pragma once
// Actions: changes of a node over time, run by the ActionManager in its pass of every frame.
//
// Promises:
// - `runAction` only registers: an action first advances in the next action pass, adding that
//   pass's dt, so a call-back never runs inside runAction and a 1 s action ends on the first frame
//   where 1 s has elapsed (within 1e-6 s). A zero-length action completes at its first pass.
// - `stop` ends an action (done or removed) and forgets its target; a stopped action does nothing.
// - `clone` and `reverse` give new autoreleased actions; `reverse` of an action without a reverse
//   logs and gives null.
// Derive from ActionInterval for the game's own timed actions: override startWithTarget (calling
// the base), update(t) with t in [0, 1], stop, clone and reverse.

#include "engine/base/ref.h"

namespace engine {

class Node;

constexpr int kActionTagInvalid = -1;

class Action : public Ref {
  public:
    // A copy that has not started.
    virtual Action* clone() const = 0;
    // The action that undoes this one, or null.
    virtual Action* reverse() const = 0;
    // Called once when the action is added to a target.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is removed.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1].
    virtual void update(float t) { (void)t; }
    virtual bool isDone() const { return true; }

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

  protected:
    Action() = default;
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kActionTagInvalid;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

  protected:
    float m_duration = 0;
};

class ActionInterval : public FiniteTimeAction {
  public:
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(m_elapsed); }

  protected:
    bool initWithDuration(float duration);
    double m_elapsed = 0;  // a double, so thousands of float frames add up without drift
};

// An action that happens at once (its duration is zero).
class ActionInstant : public FiniteTimeAction {
  public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

  private:
    bool m_done = false;
};

// Wraps a finite action and repeats it until it is stopped.
class RepeatForever : public ActionInterval {
  public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner; }

  private:
    ActionInterval* m_inner = nullptr;
};

// Logs that `name` has no reverse and returns null.
std::nullptr_t noReverse(const char* name);

}  // namespace engine
