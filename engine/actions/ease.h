#pragma once
// Easing: wrappers that run an interval action on a curved clock.
//
// Curves, for t in [0, 1] (rate r, period p):
//   EaseIn t^r; EaseOut t^(1/r); EaseInOut: 0.5 (2t)^r below one half, 1 - 0.5 (2 - 2t)^r above;
//   sine: 1 - cos(t pi/2), sin(t pi/2), -(cos(pi t) - 1)/2;
//   elastic (p = 0.3 by default, s = p/4): in -2^(10(t-1)) sin((t-1-s) 2pi/p),
//     out 2^(-10t) sin((t-s) 2pi/p) + 1, in-out the two halves scaled into one;
//   bounce: the usual four-arc bounce out, in = 1 - out(1 - t), in-out joined at one half;
//   back (overshoot 1.70158): in t^2((s+1)t - s), out (t-1)^2((s+1)(t-1) + s) + 1;
//   exponential: in 2^(10(t-1)), out 1 - 2^(-10t), exact at 0 and 1.
// The reverse of an eased action is the reversed inner action on the mirrored curve 1 - f(1 - t).

#include "engine/actions/action.h"

namespace engine {

enum class EaseCurve {
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    BackIn,
    BackOut,
    BackInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
};

// The value of `curve` at t, with its rate or period.
float easeValue(EaseCurve curve, float param, float t);

class ActionEase : public ActionInterval {
  public:
    static ActionEase* create(ActionInterval* inner, EaseCurve curve, float param = 0, bool mirrored = false);
    ~ActionEase() override;
    ActionEase* clone() const override;
    ActionEase* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner; }

  protected:
    ActionEase() = default;
    bool initWith(ActionInterval* inner, EaseCurve curve, float param, bool mirrored);

    ActionInterval* m_inner = nullptr;
    EaseCurve m_curve = EaseCurve::In;
    float m_param = 0;
    bool m_mirrored = false;
};

// The named eases: each create(action[, rate or period]) gives an ActionEase on its curve.
#define ENGINE_EASE(Name, Curve)                                \
    struct Name {                                               \
        static ActionEase* create(ActionInterval* inner) {      \
            return ActionEase::create(inner, EaseCurve::Curve); \
        }                                                       \
    };
#define ENGINE_EASE_PARAM(Name, Curve, Default)                                   \
    struct Name {                                                                 \
        static ActionEase* create(ActionInterval* inner, float param = Default) { \
            return ActionEase::create(inner, EaseCurve::Curve, param);            \
        }                                                                         \
    };

ENGINE_EASE_PARAM(EaseIn, In, 2.f)
ENGINE_EASE_PARAM(EaseOut, Out, 2.f)
ENGINE_EASE_PARAM(EaseInOut, InOut, 2.f)
ENGINE_EASE(EaseSineIn, SineIn)
ENGINE_EASE(EaseSineOut, SineOut)
ENGINE_EASE(EaseSineInOut, SineInOut)
ENGINE_EASE_PARAM(EaseElasticIn, ElasticIn, 0.3f)
ENGINE_EASE_PARAM(EaseElasticOut, ElasticOut, 0.3f)
ENGINE_EASE_PARAM(EaseElasticInOut, ElasticInOut, 0.3f)
ENGINE_EASE(EaseBounceIn, BounceIn)
ENGINE_EASE(EaseBounceOut, BounceOut)
ENGINE_EASE(EaseBounceInOut, BounceInOut)
ENGINE_EASE(EaseBackIn, BackIn)
ENGINE_EASE(EaseBackOut, BackOut)
ENGINE_EASE(EaseBackInOut, BackInOut)
ENGINE_EASE(EaseExponentialIn, ExponentialIn)
ENGINE_EASE(EaseExponentialOut, ExponentialOut)
ENGINE_EASE(EaseExponentialInOut, ExponentialInOut)

#undef ENGINE_EASE
#undef ENGINE_EASE_PARAM

}  // namespace engine
