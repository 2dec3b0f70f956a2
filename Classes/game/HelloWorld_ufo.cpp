// The UFO prop: a random creature (a whole train when it picks a car) is held where it stands and
// carried off in a sequence of about 3.5 s that runs on the creature, while a clear layer named
// "prop" over the game layer takes every touch. Each use scores 1; taking the last creature wins,
// but only while the level is still live when the UFO has gone. The older balloon forms that only
// unused buttons reach are here too.
#include "CSwallowTouchLayer.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

constexpr const char* kPropLayerName = "prop";
constexpr const char* kUfoName = "ani";
constexpr const char* kBeamName = "shadow";
constexpr const char* kUfoArmature = "ani_ufo2";
constexpr const char* kUfoSound = "sound/item_ufo.mp3";
constexpr int kPropLayerZ = 1000;
constexpr int kUfoZ = 1;
constexpr int kBeamZ = 5;
// The UFO comes in from the left (and leaves to the right), or from the right edge of a 960 wide
// strip (and leaves to the left).
constexpr int kFromLeftTag = 11;
constexpr int kFromRightTag = 12;
constexpr float kStripWidth = 960;
constexpr float kLeaveLeft = -640;
constexpr float kHoverHeight = 130;
constexpr int kSequenceTag = 9600;
constexpr float kApproachSeconds = 0.8f;
constexpr float kBeamOffAfter = 0.3f;
constexpr float kHoverSeconds = 2;
constexpr float kLift = 170;
constexpr float kLiftSeconds = 0.5f;
constexpr float kLeaveSeconds = 1;
constexpr float kTrainTick = 0.01f;
// Species whose dust goes and whose first movement plays when the beam takes them (3 and 5), and the
// one that only plays it (4).
bool losesDust(int species) {
    return species == 3 || species == 5;
}
constexpr int kStandingSpecies = 4;
// The older balloon.
constexpr const char* kBalloonPicture = "Animal/qiqiu.png";
constexpr const char* kJumperName = "qiqiuren";
constexpr float kBalloonScale = 0.2f;
constexpr int kBalloonZ = 8;
constexpr float kBalloonTop = 1000;
constexpr float kBalloonSeconds = 1;
constexpr int kJumpMovement = 3;

Vec2 worldPosition(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

Armature* ufoOf(Node* propLayer) {
    return propLayer ? dynamic_cast<Armature*>(propLayer->getChildByName(kUfoName)) : nullptr;
}

// The armature of a species' jump, named so that the balloon's end can find it.
Armature* jumperOf(int species) {
    const std::string name = formatString("ani_jump%d", species);
    loadAnimalArmature(name);
    Armature* jumper = Armature::create(name);
    jumper->setName(kJumperName);
    jumper->getAnimation()->playWithIndex(kJumpMovement);
    return jumper;
}

// A balloon at `at` in `parent` that rises off the top and goes; null without its picture.
Sprite* risingBalloon(Node* parent, const Vec2& at) {
    Sprite* balloon = Sprite::create(kBalloonPicture);
    if (!balloon) return nullptr;
    balloon->setAnchorPoint(Vec2(0.5f, 0));
    balloon->setScale(kBalloonScale);
    balloon->setPosition(at);
    parent->addChild(balloon, kBalloonZ);
    balloon->runAction(
        Sequence::create(MoveTo::create(kBalloonSeconds, Vec2(at.x, kBalloonTop)), RemoveSelf::create()));
    return balloon;
}

}  // namespace

void HelloWorld::FishBoon(int mode) {
    if (m_vAnimals.empty()) return;
    RefPtr<Node> chosen(m_vAnimals.at(static_cast<size_t>(engine::rand()) % m_vAnimals.size()));
    const long car = m_vTrainCars.getIndex(chosen.get());
    if (car >= 0) chosen = takeTrainOff(static_cast<size_t>(car));

    // Held, not paused: the sequence that carries it off runs on it. Its own steps go, its body
    // stops and its armature stands still, so no turn of its form can start on the way up.
    chosen->stopAllActions();
    if (auto* armature = dynamic_cast<Armature*>(chosen.get())) armature->getAnimation()->pause();
    if (PhysicsBody* body = chosen->getPhysicsBody()) body->setEnabled(false);

    if (mode == 1) QiqiuAction(chosen.get());
    if (mode == 2) QiqiuDisanbu(chosen.get());
}

Node* HelloWorld::takeTrainOff(size_t car) {
    const size_t first = kCarsPerTrain * (car / kCarsPerTrain);
    Node* picked = m_vTrainCars.at(car);
    if (first + kCarsPerTrain > m_vTrainCars.size()) {
        log("HelloWorld::takeTrainOff: car %zu has no whole train in %zu cars", car, m_vTrainCars.size());
        return picked;
    }
    unschedule(schedule_selector(HelloWorld::MyHuoChe));
    const size_t trains = m_vTrainCars.size() / kCarsPerTrain;
    RefPtr<Node> leader(m_vTrainCars.at(first));
    RefPtr<Node> second(m_vTrainCars.at(first + 1));
    RefPtr<Node> third(m_vTrainCars.at(first + 2));
    for (size_t i = 0; i < kCarsPerTrain; ++i) m_vTrainCars.erase(first);

    // The trail interleaves the leaders, the last one first in each tick: the trains left keep
    // following their own leaders without a jump.
    const size_t train = first / kCarsPerTrain;
    std::vector<Vec2> trail;
    for (size_t e = 0; e < m_vTrainTrail.size(); ++e) {
        if (trains - 1 - e % trains != train) trail.push_back(m_vTrainTrail[e]);
    }
    m_vTrainTrail = std::move(trail);

    for (Node* follower : {second.get(), third.get()}) {
        DelateAnimal(follower);
        follower->removeFromParentAndCleanup(true);
    }
    m_iAniCreated -= 2;
    schedule(schedule_selector(HelloWorld::MyHuoChe), kTrainTick);
    return leader.get();
}

void HelloWorld::DelateAnimal(Node* creature) {
    // The others keep the speeds they were made with: refilling the list from their current
    // velocities would keep an hourglass's slowness for good.
    const long index = m_vAnimals.getIndex(creature);
    if (index >= 0) {
        if (static_cast<size_t>(index) < m_vAnimalSpeeds.size())
            m_vAnimalSpeeds.erase(m_vAnimalSpeeds.begin() + index);
        m_vAnimals.erase(static_cast<size_t>(index));
    }
    m_vPutongAnimals.eraseObject(creature);
    m_vFencedAnimals.eraseObject(creature);
    m_vMarkedKind11.eraseObject(creature);
}

void HelloWorld::QiqiuAction(Node* creature) {
    if (!creature) return;
    RefPtr<Node> keep(creature);
    DelateAnimal(creature);
    if (m_bNewAniHalted) {
        m_bNewAniHalted = false;
        --m_iNewAniPending;
        m_pPlayLayer->runAction(
            Sequence::create(DelayTime::create(static_cast<float>(CConfig::GetInstance()->m_iNewAniInterval)),
                             CallFunc::create([this] { respawnAfterUfo(); })));
    }
    m_pUfoTarget = creature;
    SoundManager::sharedSoundManager()->PlayEffect(kUfoSound);
    m_iScore += 1;

    const int species = speciesOf(creature);
    auto* armature = dynamic_cast<Armature*>(creature);
    if (losesDust(species)) {
        creature->stopAllActions();
        if (Node* dust = creature->getChildByName(kDustName)) dust->removeFromParentAndCleanup(true);
    }
    if (armature && (losesDust(species) || species == kStandingSpecies))
        armature->getAnimation()->playWithIndex(0);

    CSwallowTouchLayer* propLayer = CSwallowTouchLayer::create(0);
    if (!propLayer) return;
    addChild(propLayer, kPropLayerZ, kPropLayerName);
    loadAnimalArmature(kUfoArmature);
    Armature* ufo = Armature::create(kUfoArmature);
    ufo->setAnchorPoint(Vec2(0.5f, 0));
    propLayer->addChild(ufo, kUfoZ, kUfoName);
    ufo->getAnimation()->playWithIndex(0, -1, 1);
    const Vec2 at = worldPosition(creature);
    const bool fromLeft = engine::rand() % 100 >= 50;
    ufo->setTag(fromLeft ? kFromLeftTag : kFromRightTag);
    ufo->setPosition(Vec2(fromLeft ? 0 : kStripWidth, at.y + kHoverHeight));

    if (Sprite* beam = Sprite::create("ui_res/feidie.png")) {
        beam->setAnchorPoint(Vec2(0.5f, 1));
        const Vec2 creatureInUfo = ufo->convertToNodeSpace(at);
        beam->setPosition(Vec2(ufo->getContentSize().width / 2, creatureInUfo.y));
        ufo->addChild(beam, kBeamZ, kBeamName);
    }

    Action* sequence = Sequence::create(
        CallFuncN::create([this](Node* node) { ufoApproach(node); }), DelayTime::create(kHoverSeconds),
        CallFuncN::create([this](Node* node) { ufoLiftCreature(node); }), DelayTime::create(kLiftSeconds),
        CallFunc::create([this] { ufoLeave(); }), DelayTime::create(kLeaveSeconds),
        CallFunc::create([this] { ufoFinish(); }));
    sequence->setTag(kSequenceTag);
    creature->runAction(sequence);
}

void HelloWorld::ufoApproach(Node* creature) {
    Node* propLayer = getChildByName(kPropLayerName);
    Armature* ufo = ufoOf(propLayer);
    if (!ufo) return;
    const float x = worldPosition(creature).x;
    const Vec2 over(ufo->getTag() == kFromLeftTag ? x : x - kStripWidth, 0);
    propLayer->runAction(
        Sequence::create(MoveTo::create(kApproachSeconds, over), CallFunc::create([this] { ufoArrive(); })));
}

void HelloWorld::ufoArrive() {
    Armature* ufo = ufoOf(getChildByName(kPropLayerName));
    if (!ufo) return;
    ufo->getAnimation()->playWithIndex(1, -1, 0);
    if (Node* beam = ufo->getChildByName(kBeamName))
        beam->runAction(Sequence::create(DelayTime::create(kBeamOffAfter), Hide::create()));
}

void HelloWorld::ufoLiftCreature(Node* creature) {
    creature->runAction(Sequence::create(MoveBy::create(kLiftSeconds, Vec2(0, kLift)), Hide::create()));
}

void HelloWorld::ufoLeave() {
    Node* propLayer = getChildByName(kPropLayerName);
    Armature* ufo = ufoOf(propLayer);
    if (!ufo) return;
    ufo->getAnimation()->playWithIndex(0, -1, 1);
    if (Node* beam = ufo->getChildByName(kBeamName)) beam->setVisible(true);
    const Vec2 away(ufo->getTag() == kFromLeftTag ? kStripWidth : kLeaveLeft, 0);
    propLayer->runAction(MoveBy::create(kLeaveSeconds, away));
}

void HelloWorld::ufoFinish() {
    removeChildByName(kPropLayerName, true);
    m_pUfoTarget = nullptr;
    // Time may have run out, or a cut won, while the UFO was on its way.
    const bool live = m_bFailStop && !m_bLevelOver && m_bWinCheck;
    if (m_vAnimals.empty() && live) GameSuccees(true);
}

void HelloWorld::respawnAfterUfo() {
    InitNewAni(1);
}

void HelloWorld::QiqiuDisanbu(Node* node) {
    if (!node || !node->getParent()) return;
    Sprite* balloon = risingBalloon(node->getParent(), node->getPosition());
    if (!balloon) return;
    Armature* jumper = jumperOf(speciesOf(node));
    jumper->setPosition(Vec2(balloon->getContentSize().width / 2, 100));
    balloon->addChild(jumper);
}

void HelloWorld::qiqiuZhuanren(Node* node, int species, Vec2 point, int mode) {
    if (mode == 1) {
        if (!node) return;
        Armature* jumper = jumperOf(species);
        jumper->setScale(0.8f);
        jumper->setPosition(Vec2(-600, 100));
        node->addChild(jumper);
        jumper->runAction(JumpTo::create(1, Vec2(273.5f, 100), 200, 1));
        return;
    }
    removeChildByName(kJumperName, true);
    risingBalloon(this, point);
}
