/*
 * Bends linear progress through a chosen curve and feeds the result to a wrapped interval action.
 * ActionEase::update calls easeValue, which picks the formula, and passes the outcome on to the
 * inner action. The wrapper takes its duration from the inner action at creation and holds a
 * reference to it until destruction. Starting and stopping are forwarded, so the inner action
 * follows the wrapper's life on the node.
 */
#include "engine/actions/ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

float bounceOut(float t) {
    // Every arc has the same steepness, 7.5625 = 2.75 squared, so this one reaches exactly 1 at t
    // = 1/2.75. The later arcs are shifted to their own low point and raised so that they meet at
    // 1.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticIn(float t, float p) {
    // The ends are returned as they are because the damped sine does not land exactly on 0 or 1
    // there.
    if (t <= 0 || t >= 1) return t;
    float s = p / 4;
    t -= 1;
    return -std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / p);
}

float elasticOut(float t, float p) {
    if (t <= 0 || t >= 1) return t;
    float s = p / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

float backIn(float t) {
    // Dips below zero before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
float backOut(float t) {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

float expoIn(float t) {
    return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1));
}
float expoOut(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
}

// Joins an in-curve over the first half with its out-curve over the second.
template <typename In, typename Out>
float inOut(float t, In in, Out out) {
    // At t = 0.75 with bounceOut this is bounceOut(0.5) / 2 + 0.5 = 0.765625 / 2 + 0.5, about
    // 0.883.
    return t < 0.5f ? in(t * 2) / 2 : out(t * 2 - 1) / 2 + 0.5f;
}
}  // namespace

// param is the exponent for In, Out and InOut and the period for the elastic curves; the others
// ignore it.
float easeValue(EaseCurve curve, float param, float t) {
    switch (curve) {
        case EaseCurve::In:
            return std::pow(t, param);
        case EaseCurve::Out:
            return std::pow(t, 1 / param);
        case EaseCurve::InOut:
            t *= 2;
            // t now runs from 0 to 2. With param 2, an original t of 0.75 becomes 1.5 and gives 1
            // - 0.5 * 0.25 = 0.875.
            return t < 1 ? 0.5f * std::pow(t, param) : 1 - 0.5f * std::pow(2 - t, param);
        case EaseCurve::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case EaseCurve::SineOut:
            return std::sin(t * kPi / 2);
        case EaseCurve::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case EaseCurve::ElasticIn:
            return elasticIn(t, param);
        case EaseCurve::ElasticOut:
            return elasticOut(t, param);
        case EaseCurve::ElasticInOut:
            return inOut(
                t, [&](float u) { return elasticIn(u, param); },
                [&](float u) { return elasticOut(u, param); });
        case EaseCurve::BounceIn:
            return 1 - bounceOut(1 - t);
        case EaseCurve::BounceOut:
            return bounceOut(t);
        case EaseCurve::BounceInOut:
            return inOut(
                t, [](float u) { return 1 - bounceOut(1 - u); }, bounceOut);
        case EaseCurve::BackIn:
            return backIn(t);
        case EaseCurve::BackOut:
            return backOut(t);
        case EaseCurve::BackInOut:
            return inOut(t, backIn, backOut);
        case EaseCurve::ExponentialIn:
            return expoIn(t);
        case EaseCurve::ExponentialOut:
            return expoOut(t);
        case EaseCurve::ExponentialInOut:
            return inOut(t, expoIn, expoOut);
    }
    return t;
}

ActionEase* ActionEase::create(ActionInterval* inner, EaseCurve curve, float param, bool mirrored) {
    auto* e = new ActionEase();
    if (e->initWith(inner, curve, param, mirrored)) return static_cast<ActionEase*>(e->autorelease());
    // Reached for a null inner action, before anything was retained.
    delete e;
    return nullptr;
}

bool ActionEase::initWith(ActionInterval* inner, EaseCurve curve, float param, bool mirrored) {
    if (!inner) return false;
    initWithDuration(inner->getDuration());
    m_inner = inner;
    m_inner->retain();
    m_curve = curve;
    m_param = param;
    m_mirrored = mirrored;
    return true;
}

ActionEase::~ActionEase() {
    if (m_inner) m_inner->release();
}

ActionEase* ActionEase::clone() const {
    return create(m_inner->clone(), m_curve, m_param, m_mirrored);
}

// Flipping m_mirrored rather than changing the curve means that reversing twice gives the first
// curve back.
ActionEase* ActionEase::reverse() const {
    ActionInterval* inner = m_inner->reverse();
    return inner ? create(inner, m_curve, m_param, !m_mirrored) : noReverse("ActionEase");
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (m_target) m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // With In and rate 2, t = 0.25 gives 0.0625 plainly and 1 - 0.75 * 0.75 = 0.4375 mirrored.
    float eased = m_mirrored ? 1 - easeValue(m_curve, m_param, 1 - t) : easeValue(m_curve, m_param, t);
    m_inner->update(eased);
}

}  // namespace engine
