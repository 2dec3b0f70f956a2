#pragma once
// Shake: a timed action that jolts its node around where it stood, by a fresh random offset of up to
// the strength on each axis every frame, and puts it back when it ends. Nothing in the game runs one
// yet.

#include "engine/actions/action.h"

class Shake : public engine::ActionInterval {
  public:
    // A shake of `duration` seconds and `strength` on both axes.
    static Shake* create(float duration, float strength);
    static Shake* create(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    // Remembers the node's position.
    void startWithTarget(engine::Node* target) override;
    // Places the node at the remembered position plus a random offset in [-strength, strength).
    void update(float t) override;
    // Puts the node back at the remembered position.
    void stop() override;
    Shake* clone() const override;
    // A shake of the same duration with both strengths negated.
    Shake* reverse() const override;

    // min + (max - min) x r, r from the platform's lrand48 in [0, 1).
    static float fgRangeRand(float min, float max);

  protected:
    Shake() = default;

  private:
    float m_fInitialX = 0;
    float m_fInitialY = 0;
    float m_fStrengthX = 0;
    float m_fStrengthY = 0;
};
