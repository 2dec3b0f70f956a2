#pragma once
// Actions on a ProgressTimer's percentage. On any other node they log and do nothing.

#include "engine/actions/action.h"

namespace engine {

class ProgressTimer;

// From `from` to `to` percent, evenly over the duration.
class ProgressFromTo : public ActionInterval {
  public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    // From `to` back to `from`.
    ProgressFromTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    ProgressFromTo() = default;
    ProgressTimer* m_timer = nullptr;
    float m_from = 0;
    float m_to = 0;
};

// From the timer's percentage when the action starts to `to` percent.
class ProgressTo : public ProgressFromTo {
  public:
    static ProgressTo* create(float duration, float toPercentage);
    ProgressTo* clone() const override;
    // Has none: the starting percentage is not known before the action runs.
    ProgressTo* reverse() const override;
    void startWithTarget(Node* target) override;

  private:
    ProgressTo() = default;
};

}  // namespace engine
