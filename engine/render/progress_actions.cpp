/*
 * Drives a progress timer's percentage over time, from a given start or from wherever the timer
 * stands. Starting the action finds the timer, and each update writes an interpolated percentage
 * to it.
 */
#include "engine/render/progress_actions.h"

#include "engine/base/log.h"
#include "engine/render/progress_timer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->m_from = fromPercentage;
    action->m_to = toPercentage;
    action->autorelease();
    return action;
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(m_duration, m_from, m_to);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(m_duration, m_to, m_from);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Stays null for any other kind of node, which turns update() into a no-op.
    m_timer = dynamic_cast<ProgressTimer*>(target);
    if (!m_timer) log("Progress action: the target is not a progress timer");
}

void ProgressFromTo::update(float t) {
    // From 20 to 80 at t = 0.25 this sets 35.
    if (m_timer) m_timer->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    auto* action = new ProgressTo();
    action->initWithDuration(duration);
    action->m_to = toPercentage;
    action->autorelease();
    return action;
}

ProgressTo* ProgressTo::clone() const {
    return create(m_duration, m_to);
}

ProgressTo* ProgressTo::reverse() const {
    return noReverse("ProgressTo");
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Must follow the base call, which finds the timer. A clone therefore reads its own start when
    // it runs.
    if (m_timer) m_from = m_timer->getPercentage();
}

}  // namespace engine
