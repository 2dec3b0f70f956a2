// One creature: its row of the species table, its armature, physics body and masks, shadow,
// hidden hit-circle marker and start position, and the reading of the table's fields and ranges.
#include <algorithm>
#include <cstdint>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "resources/GCCsvHelper.h"

using namespace engine;

namespace {

// Creatures bounce off the rim at full speed and slide without friction.
const PhysicsMaterial kCreatureMaterial(0.1f, 1.0f, 0.0f);
constexpr float kCreatureMass = 4;
// The hedgehog (species 10) pushes the others aside.
constexpr int kHeavySpecies = 10;
constexpr float kHeavyMass = 200;
// The body is a little smaller than the hit circle; a mole's is larger, a stone's as large.
constexpr double kBodyShare = 0.6;
constexpr double kMoleBodyFactor = 1.5;
// Species whose body sits elsewhere than one radius below the position.
constexpr int kRabbitSpecies = 2;
constexpr float kRabbitBodyLift = 9;
constexpr int kPufferSpecies = 6;
constexpr float kPufferBodyDepth = -10;
constexpr float kPufferShadowScale = 0.8f;

constexpr int kCreatureZ = 4;
constexpr int kHitMarkerZ = 40;
// A respawned creature stands this long where it appeared.
constexpr float kRespawnStill = 2;
const char* const kRespawnSound = "sound/ani_shengcheng2.mp3";
const Vec2 kScreenCentre(320, 480);

struct Masks {
    std::uint32_t category, contactTest, collision;
};

// What a kind collides with: ordinary creatures pass each other and stop at the rim; chickens also
// stop at their fence; pushers and stones stop ordinary creatures; moles pass the 3D steel.
Masks masksOfKind(int kind) {
    switch (kind) {
        case kKindChicken:
            return {18, 17, 20};
        case kKindPusher:
            return {36, 31, 66};
        case kKindMole:
            return {32, 32, 64};
        case kKindStone:
            return {68, 79, 34};
        default:
            return {2, 1, 4};
    }
}

// A radius over a scale; a scale of 0 (a row without scale) leaves the radius as it is.
float perScale(int radius, float scale) {
    return scale > 0 ? static_cast<float>(radius) / scale : static_cast<float>(radius);
}

}  // namespace

int HelloWorld::animalField(int species, int column) const {
    if (!m_pAnimalCsv || species < 1 || species >= m_pAnimalCsv->getRowLength()) return 0;
    return animalTableInt(m_pAnimalCsv->getData(species, column));
}

Node* HelloWorld::OneBall(int vx, int vy, int species, float scale, Vec2 pos, std::string name) {
    if (!m_pAnimalCsv || species < 1 || species >= m_pAnimalCsv->getRowLength()) {
        log("HelloWorld::OneBall: the species table has no species %d", species);
        return nullptr;
    }
    // Every row is read as wide as the widest, and never narrower than the columns the rules use.
    const int columns = std::max(m_pAnimalCsv->getColLength(), static_cast<int>(kAniColumns));
    m_vAniRow.assign(static_cast<size_t>(columns), 0);
    for (int column = 0; column < columns; ++column)
        m_vAniRow[static_cast<size_t>(column)] = animalTableInt(m_pAnimalCsv->getData(species, column));
    log("HelloWorld::OneBall: species %d, last field %s", species,
        m_pAnimalCsv->getData(species, m_pAnimalCsv->getColLength() - 1));
    if (species == kUnusedSpecies) return nullptr;

    const int kind = m_vAniRow[kAniColKind];
    const std::string armatureName = formatString("ani_animal_%d", m_vAniRow[kAniColArmature]);
    loadAnimalArmature(armatureName);
    Armature* animal = Armature::create(armatureName);
    markCreature(animal);
    animal->getAnimation()->play(vy > 0 ? "walk1" : "walk0", 0, 1);
    animal->setScale(scale);
    AniPos(animal);
    if (kind == kKindCentred) {
        animal->setPosition(pos);
        if (m_iKind11Count % 3 == 0) m_vMarkedKind11.pushBack(animal);
        ++m_iKind11Count;
    }
    animal->setTag(kFirstCreatureTag + species);

    int radius = static_cast<int>(m_vAniRow[kAniColRadius] * kBodyShare);
    if (kind == kKindStone) radius = static_cast<int>(radius / kBodyShare);
    if (kind == kKindMole) radius = static_cast<int>(radius * kMoleBodyFactor);
    Vec2 offset = kind == kKindMole || kind == kKindStone ? Vec2::ZERO : Vec2(0, static_cast<float>(-radius));
    if (species == kRabbitSpecies) offset = Vec2(0, kRabbitBodyLift - static_cast<float>(radius));
    if (species == kPufferSpecies) offset = Vec2(0, kPufferBodyDepth);
    PhysicsBody* body =
        PhysicsBody::createCircle(static_cast<float>(std::max(radius, 0)), kCreatureMaterial, offset);
    body->setVelocity(Vec2(static_cast<float>(vx), static_cast<float>(vy)));
    body->setMass(kCreatureMass);
    // Creatures stand upright, and their circle sits below their position: a body free to turn
    // would spin at every wall, and the spin's share of its speed at the contact lets it sink through.
    body->setRotationEnable(false);
    animal->setPhysicsBody(body);
    if (species == kHeavySpecies) body->setMass(kHeavyMass);

    InitShadow(animal, scale, pos, name);
    if (kind == kKindStone) body->setDynamic(false);
    CollisionAdjustment(body);
    randomTime(species);
    SpecialFunction(species, animal);
    m_pPlayLayer->addChild(animal, kCreatureZ);

    // The trains' followers, built during their leader's set-up, read the same row again.
    float hitRadius = perScale(m_vAniRow[kAniColRadius], scale);
    if (kind == kKindTrain) {
        const float tenths = scale * 10;
        if (tenths < m_vAniRow[kAniColScale10]) animal->setPosition(pos);
        if (tenths > 5.5f && tenths < 6.5f) hitRadius = perScale(m_vAniRow[kAniColCar2Radius], scale);
        if (tenths < 5.5f) hitRadius = perScale(m_vAniRow[kAniColCar3Radius], scale);
    }
    if (kind == kKindCentred && m_iKind11Count % 3 == 1)
        hitRadius = perScale(animalField(kAniRowMarked, kAniColRadius), scale);

    DrawNode* marker = DrawNode::create();
    marker->setName(kHitMarkerName);
    marker->setPosition(creatureLocal(animal, animalHitOffset(species)));
    drawHitCircle(marker, hitRadius);
    marker->setVisible(false);
    animal->addChild(marker, kHitMarkerZ);

    if (kind == kKindStone) {
        m_vStones.pushBack(animal);
    } else {
        m_vAnimalSpeeds.push_back(Vec2(static_cast<float>(vx), static_cast<float>(vy)));
        m_vAnimals.pushBack(animal);
        ++m_iAniCreated;
        if (m_bSlowDown) SpeedJudge(animal);
    }
    return animal;
}

void HelloWorld::CollisionAdjustment(PhysicsBody* body) {
    if (!body) return;
    const Masks masks = masksOfKind(m_vAniRow.size() > kAniColKind ? m_vAniRow[kAniColKind] : 0);
    body->setCategoryBitmask(masks.category);
    body->setContactTestBitmask(masks.contactTest);
    body->setCollisionBitmask(masks.collision);
}

void HelloWorld::InitShadow(Node* node, float scale, Vec2 pos, std::string name) {
    if (!node) return;
    const int species = speciesOf(node);
    if (Sprite* shadow = Sprite::create(kShadowPicture)) {
        shadow->setScale(species == kPufferSpecies ? kPufferShadowScale : scale);
        shadow->setPosition(creatureLocal(node, Vec2(0, -animalShadowDepth(species))));
        const int kind = m_vAniRow.size() > kAniColKind ? m_vAniRow[kAniColKind] : 0;
        if (kind == kKindMole || kind == kKindStone) shadow->setVisible(false);
        node->addChild(shadow, kShadowZ, kShadowName);
    }
    if (name != kRespawnName) return;
    SoundManager::sharedSoundManager()->PlayEffect(kRespawnSound);
    node->setPosition(pos);
    const Vec2 velocity = creatureVelocity(node);
    setCreatureVelocity(node, Vec2::ZERO);
    node->runAction(
        Sequence::create(DelayTime::create(kRespawnStill),
                         CallFunc::create([this, node, velocity] { GetBallSpeed(node, velocity); })));
}

void HelloWorld::GetBallSpeed(Node* node, Vec2 v) {
    setCreatureVelocity(node, v);
    if (m_bSlowDown) SpeedJudge(node);
}

void HelloWorld::AniPos(Node* node) {
    const CConfig* config = CConfig::GetInstance();
    const int kind = m_vAniRow.size() > kAniColKind ? m_vAniRow[kAniColKind] : 0;
    std::vector<Vec2> points;
    if (kind == kKindStone) {
        for (int index : config->m_vAniPosSkip) {
            if (index >= 0 && index < static_cast<int>(config->m_vZuobiaoPoints.size()))
                points.push_back(config->m_vZuobiaoPoints[static_cast<size_t>(index)]);
        }
        SetBallPosition(node, points, false);
        return;
    }
    if (config->m_vAniPosIds.empty()) {
        points = config->m_vAniStartPoints;
    } else {
        for (int index : config->m_vAniPosIds) {
            if (index >= 0 && index < static_cast<int>(config->m_vZuobiaoPoints.size()))
                points.push_back(config->m_vZuobiaoPoints[static_cast<size_t>(index)]);
        }
    }
    SetBallPosition(node, points, true);
}

void HelloWorld::SetBallPosition(Node* node, const std::vector<Vec2>& points, bool moving) {
    if (!node || points.empty()) return;
    CConfig* config = CConfig::GetInstance();
    // The canvas centre in whole units, as the level editor has it.
    const Vec2 canvasCentre(static_cast<float>(static_cast<int>(config->m_ptDrawCenter.x / 2)),
                            static_cast<float>(static_cast<int>(config->m_ptDrawCenter.y / 2)));
    int& next = moving ? m_iAniStartIdx : m_iStoneStartIdx;
    size_t chosen = 0;
    if (next < static_cast<int>(points.size())) {
        chosen = static_cast<size_t>(next++);
    } else if (moving) {
        chosen = static_cast<size_t>(config->GetRandom(0, static_cast<int>(points.size()) - 1));
    } else {
        return;
    }
    // The start points come already fitted about the design centre; the plate is fitted about the
    // canvas centre, so only the gap between the two centres is scaled here, never the point again.
    node->setPosition(points[chosen] + (kScreenCentre - canvasCentre) * config->m_fFitScale -
                      m_vBannerOffset);
}

void HelloWorld::randomTime(int species) {
    const auto readRange = [this, species](int column, int& low, int& high) {
        const std::string text = m_pAnimalCsv ? m_pAnimalCsv->getData(species, column) : "0";
        low = high = 0;
        if (text == "0") return;
        const std::vector<std::string> pieces = split(text, "_");
        if (!pieces.empty()) low = animalTableInt(pieces[0].c_str());
        high = pieces.size() > 1 ? animalTableInt(pieces[1].c_str()) : low;
    };
    readRange(kAniColNormalTime, m_iTurnDelayMin, m_iTurnDelayMax);
    readRange(kAniColSpecialTime, m_iSpecialTimeMin, m_iSpecialTimeMax);
}

std::vector<std::string> HelloWorld::split(const std::string& s, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!s.empty()) pieces.push_back(s);
        return pieces;
    }
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(separator[0], start);
        if (end == std::string::npos) end = s.size();
        if (end > start) pieces.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool HelloWorld::isTrainCar(const Node* creature) const {
    return creature && m_vTrainCars.contains(const_cast<Node*>(creature));
}
