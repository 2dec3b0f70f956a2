// The props in play, as the prop bar hands them over: the saw (steel rules off for 10 s), the UFO
// (HelloWorld_ufo.cpp) and the hourglass (every creature at speed 30 for 22 s); and the older props
// that only unused buttons reach. The saw's and the hourglass's ends are tagged actions of the game
// layer, so a failure that ends a prop early also stops its end, and a later use runs its full time.
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"

using namespace engine;

namespace {

constexpr float kSawSeconds = 10;
constexpr float kHourglassSeconds = 22;
constexpr float kShortHourglassSeconds = 5;
constexpr float kFreezeSeconds = 5;
// The length of (20, sqrt(500)).
constexpr float kSlowSpeed = 30;
const Vec2 kSlowVelocity(20, 22.36068f);
// Tags of the props' end actions on the game layer.
constexpr int kSawEndTag = 0x5a77;
constexpr int kHourglassEndTag = 0x5a78;

// `v` at the slow-down speed, direction kept; (0, 0) stays.
Vec2 atSlowSpeed(const Vec2& v) {
    const float length = v.length();
    return length > 0 ? v * (kSlowSpeed / length) : v;
}

// One or two creatures picked at random (the same one may come twice).
std::vector<Node*> pickOneOrTwo(const Vector<Node*>& animals) {
    std::vector<Node*> picked;
    if (animals.empty()) return picked;
    const int count = engine::rand() % 2 + 1;
    for (int i = 0; i < count; ++i)
        picked.push_back(animals.at(static_cast<size_t>(engine::rand()) % animals.size()));
    return picked;
}

}  // namespace

void HelloWorld::InitAllProps(int id) {
    log("HelloWorld::InitAllProps(%d)", id);
    switch (id) {
        case 0:
            Wushidao();
            break;
        case 1:
            FishBoon(1);
            break;
        case 2:
            TimeTurnShort(kHourglassSeconds);
            break;
        case 4:
            BingDong();
            break;
        case 5:
            TimeTurnShort(kShortHourglassSeconds);
            break;
        case 6:
            Wanju();
            break;
        case 7:
            Huti();
            break;
        default:
            break;
    }
}

void HelloWorld::Wushidao() {
    m_vSteelEdgeTags.clear();
    m_bSteelOn = false;
    stopActionByTag(kSawEndTag);
    Action* end =
        Sequence::create(DelayTime::create(kSawSeconds), CallFunc::create([this] { endSawProp(); }));
    end->setTag(kSawEndTag);
    runAction(end);
}

void HelloWorld::endSawProp() {
    stopActionByTag(kSawEndTag);
    m_bSteelOn = true;
    InitDrawPoints(m_vShapePoints, m_vShapeEdgeIds);
}

void HelloWorld::TimeTurnShort(float seconds) {
    m_bSlowDown = true;
    for (Node* animal : m_vAnimals) {
        if (animal->getPhysicsBody()) setCreatureVelocity(animal, atSlowSpeed(creatureVelocity(animal)));
    }
    stopActionByTag(kHourglassEndTag);
    Action* end =
        Sequence::create(DelayTime::create(seconds), CallFunc::create([this] { endHourglassProp(); }));
    end->setTag(kHourglassEndTag);
    runAction(end);
}

void HelloWorld::endHourglassProp() {
    TimeBack();
}

void HelloWorld::TimeBack() {
    stopActionByTag(kHourglassEndTag);
    m_bSlowDown = false;
    SuduTiaoZhen(1);
}

void HelloWorld::SpeedJudge(Node* creature) {
    const Vec2 v = creatureVelocity(creature);
    if (v.lengthSquared() <= 0) return;
    setCreatureVelocity(creature, m_bSlowDown ? atSlowSpeed(v) : v);
}

void HelloWorld::BingDong() {
    for (Node* animal : pickOneOrTwo(m_vAnimals)) {
        const Vec2 saved = creatureVelocity(animal);
        setCreatureVelocity(animal, Vec2::ZERO);
        animal->runAction(
            Sequence::create(DelayTime::create(kFreezeSeconds),
                             CallFuncN::create([this, saved](Node* node) { resumeBingDong(node, saved); })));
    }
}

void HelloWorld::resumeBingDong(Node* node, Vec2 velocity) {
    setCreatureVelocity(node, m_bSlowDown ? kSlowVelocity : velocity);
}

void HelloWorld::Wanju() {
    for (Node* animal : pickOneOrTwo(m_vAnimals)) {
        if (!m_vToyAnimals.contains(animal)) m_vToyAnimals.pushBack(animal);
    }
}

void HelloWorld::Huti() {
    ++m_iShieldCount;
}

void HelloWorld::NowNextLevel() {
    GameSuccees(true);
}
