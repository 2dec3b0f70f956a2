/*
 * Keeps the time of actions: an interval turns elapsed seconds into progress from 0 to 1, an
 * instant fires once, and RepeatForever restarts an inner interval each time it ends. A null
 * target marks an action as stopped, and every step checks for it first.
 */
#include "engine/actions/action.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;
}

std::nullptr_t noReverse(const char* name) {
    log("%s has no reverse", name);
    return nullptr;
}

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
}

void Action::stop() {
    m_target = nullptr;
}

bool ActionInterval::initWithDuration(float duration) {
    m_duration = std::max(0.f, duration);
    m_elapsed = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    if (!m_target) return;
    m_elapsed += dt;
    float t = m_duration > 0 ? static_cast<float>(m_elapsed / m_duration) : 1.f;
    // Within the tolerance of the end, progress is made exactly 1, so the last update applies the
    // full change even if the sum fell just short.
    if (isDone()) t = 1;
    update(std::clamp(t, 0.f, 1.f));
}

bool ActionInterval::isDone() const {
    return m_elapsed + kEpsilon >= m_duration;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    if (!m_target || m_done) return;
    // Set before the update, so a call-back that steps this action again does nothing.
    m_done = true;
    update(1);
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* r = new RepeatForever();
    r->m_inner = action;
    // Held until the destructor releases it.
    action->retain();
    r->initWithDuration(action->getDuration());
    r->autorelease();
    return r;
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

RepeatForever* RepeatForever::clone() const {
    return create(m_inner->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* inner = m_inner->reverse();
    return inner ? create(inner) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    // Guarded by the target, so a second stop does not stop the inner action again.
    if (m_target) m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!m_target) return;
    Node* target = m_target;
    m_inner->step(dt);
    // One restart per frame, carrying the time beyond the inner action's end.
    if (m_target && m_inner->isDone()) {
        // With a 1 s inner action at 0.9 s and dt 0.3, 0.2 s is left over and goes into the new
        // round.
        float over = std::max(0.f, m_inner->getElapsed() - m_inner->getDuration());
        m_inner->stop();
        m_inner->startWithTarget(target);
        // A remainder as long as the whole inner action is dropped, which also keeps a zero-length
        // one from stepping twice.
        if (over > 0 && m_inner->getDuration() > over) m_inner->step(over);
    }
}

}  // namespace engine
