#include "Shake.h"

#include "engine/base/random.h"
#include "engine/scene/node.h"

using namespace engine;

Shake* Shake::create(float duration, float strength) {
    return create(duration, strength, strength);
}

Shake* Shake::create(float duration, float strengthX, float strengthY) {
    auto* shake = new Shake();
    if (shake->initWithDuration(duration, strengthX, strengthY))
        return static_cast<Shake*>(shake->autorelease());
    delete shake;
    return nullptr;
}

bool Shake::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    m_fStrengthX = strengthX;
    m_fStrengthY = strengthY;
    return true;
}

void Shake::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fInitialX = target->getPositionX();
    m_fInitialY = target->getPositionY();
}

void Shake::update(float /*t*/) {
    if (!m_target) return;
    const float dx = fgRangeRand(-m_fStrengthX, m_fStrengthX);
    const float dy = fgRangeRand(-m_fStrengthY, m_fStrengthY);
    m_target->setPosition(m_fInitialX + dx, m_fInitialY + dy);
}

void Shake::stop() {
    if (m_target) m_target->setPosition(m_fInitialX, m_fInitialY);
    ActionInterval::stop();
}

Shake* Shake::clone() const {
    return create(getDuration(), m_fStrengthX, m_fStrengthY);
}

Shake* Shake::reverse() const {
    return create(getDuration(), -m_fStrengthX, -m_fStrengthY);
}

float Shake::fgRangeRand(float min, float max) {
    const float r = static_cast<float>(static_cast<double>(engine::lrand48()) / 2147483648.0);
    return min + (max - min) * r;
}
