/*
 * Carries out one-shot actions whose whole effect happens in update, which ignores the progress it
 * is given. Each create returns an autoreleased object, so a caller that keeps one must retain it.
 * Effects on the node go through m_target and are skipped while it is null; CallFunc does not look
 * at the target.
 */
#include "engine/actions/instant_actions.h"

#include "engine/scene/node.h"

namespace engine {

namespace {
template <typename T>
T* made(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

Show* Show::create() {
    return made(new Show());
}
Show* Show::clone() const {
    return create();
}
// The opposite is fixed, not remembered: the reverse hides the node even if it was visible before
// Show ran.
ActionInstant* Show::reverse() const {
    return Hide::create();
}
void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() {
    return made(new Hide());
}
Hide* Hide::clone() const {
    return create();
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}
void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return made(new ToggleVisibility());
}
ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}
// A toggle undoes itself, so the reverse is just another toggle.
ToggleVisibility* ToggleVisibility::reverse() const {
    return create();
}
void ToggleVisibility::update(float) {
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

Place* Place::create(const Vec2& position) {
    auto* a = new Place();
    a->m_position = position;
    return made(a);
}
Place* Place::clone() const {
    return create(m_position);
}
// The earlier position is not recorded, so there is nothing to go back to.
Place* Place::reverse() const {
    return noReverse("Place");
}
void Place::update(float) {
    if (m_target) m_target->setPosition(m_position);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* a = new CallFunc();
    a->m_function = std::move(function);
    return made(a);
}
CallFunc* CallFunc::clone() const {
    // Copies the std::function with its captured values; captured pointers and references still
    // lead to the same objects.
    return create(m_function);
}
// The call is repeated in a reversed sequence, not undone.
CallFunc* CallFunc::reverse() const {
    return clone();
}
void CallFunc::update(float) {
    if (m_function) m_function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* a = new CallFuncN();
    a->m_function = std::move(function);
    return made(a);
}
CallFuncN* CallFuncN::clone() const {
    return create(m_function);
}
CallFuncN* CallFuncN::reverse() const {
    return clone();
}
void CallFuncN::update(float) {
    if (m_function && m_target) m_function(m_target);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->m_cleanup = cleanup;
    return made(a);
}
RemoveSelf* RemoveSelf::clone() const {
    return create(m_cleanup);
}
// The former parent is not kept, so the removal cannot be turned round.
RemoveSelf* RemoveSelf::reverse() const {
    return noReverse("RemoveSelf");
}
void RemoveSelf::update(float) {
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

}  // namespace engine
