// Creature speeds: the random direction at a given speed, the new speed of a turn and the periodic
// renewal that gives every moving creature back the speed it was created with.
#include <cmath>

#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

// A creature created standing still gets this velocity's length at its first renewal.
const Vec2 kStandInSpeed(90, 130);

}  // namespace

Vec2 HelloWorld::randomVelocity(int speed) {
    CConfig* config = CConfig::GetInstance();
    const int half = speed / 2;
    int vx = config->GetRandom(half - 10, half + 10);
    if (config->GetRandom(0, 1) != 0) vx = -config->GetRandom(half - 10, half + 10);
    // In wider integers: a table speed near the int limit must not overflow.
    const long long rest = static_cast<long long>(speed) * speed - static_cast<long long>(vx) * vx;
    int vy = rest < 0 ? 0 : static_cast<int>(std::sqrt(static_cast<double>(rest)));
    if (config->GetRandom(0, 1) != 0) vy = -vy;
    if (speed == 0) return Vec2::ZERO;
    return Vec2(static_cast<float>(vx), static_cast<float>(vy));
}

void HelloWorld::TurnSpeed(Node* node, int species, bool special) {
    if (!node) return;
    int speed = animalField(species, special ? kAniColSpecialSpeed : kAniColSpeed);
    if (m_bSlowDown) speed /= 2;
    setCreatureVelocity(node, randomVelocity(speed));
    if (m_bSlowDown) SpeedJudge(node);
}

void HelloWorld::SuduTiaoZhen(float /*dt*/) {
    if (m_bSlowDown) return;
    for (size_t i = 0; i < m_vAnimals.size(); ++i) {
        Node* animal = m_vAnimals.at(i);
        if (!animal->getPhysicsBody()) continue;
        const Vec2 velocity = creatureVelocity(animal);
        if (velocity.lengthSquared() <= 0 || i >= m_vAnimalSpeeds.size()) continue;
        Vec2& saved = m_vAnimalSpeeds[i];
        if (saved.lengthSquared() <= 1) saved = kStandInSpeed;
        setCreatureVelocity(animal, velocity * (saved.length() / velocity.length()));
    }
}
