// The kinds' set-up of a creature being built: turn and split timers, node names, the lists the
// kinds are kept in, the chicken's fence, the stone's holder and the mole's dust.
#include <algorithm>
#include <cmath>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

// The splitter stands still for its "turn", then sparkles and splits.
constexpr int kSplitLead = 2;
constexpr float kSplitTurnSeconds = 2;
constexpr float kSplitSparkleSeconds = 0.5f;
const char* const kSparkleSound = "sound/ani_xingxing.mp3";

// Train followers are built this much smaller than their leader, second and third car.
constexpr double kSecondCarShrink = 0.2;
constexpr double kThirdCarShrink = 0.4;

// The fence: 12 posts on a ring of radius 100 around the chicken, stopping only chickens.
constexpr int kFencePosts = 12;
constexpr float kFenceStep = 0.5235988f;  // pi / 6
constexpr float kFenceRadius = 100;
const PhysicsMaterial kFenceMaterial(0.1f, 1.0f, 0.0f);
constexpr float kFenceThickness = 1;
constexpr unsigned kFenceCategory = 17, kFenceContactTest = 15, kFenceCollision = 24;
const char* const kFenceFrame = "num_money_jia.png";
// The sheet that holds the fence marker's frame, for when no other sheet has brought it.
const char* const kCreatureSheet = "plist/animal_marks.plist";
constexpr int kFenceZ = 2;

// The holder stands under a stone as large as its hit circle and meets nothing but ray casts.
const PhysicsMaterial kHolderMaterial(0.1f, 1.0f, 0.0f);
// Holder shape tags stay below the plate edges' band, which ray casts read as edges.
constexpr int kLastStoneShapeTag = HelloWorld::kFirstEdgeId - 1;

// The mole's dust, coloured after the theme's ground.
const char* const kDustFile = "Animal/dishu.plist";
constexpr int kDustParticles = 30;
const Vec2 kDustOffset(0, -30);
constexpr int kDustZ = 100;
const Color3B kDustColours[] = {{140, 60, 34}, {222, 180, 83}, {182, 162, 32}, {68, 187, 202}, {95, 39, 38}};

}  // namespace

void HelloWorld::SpecialFunction(int species, Node* node) {
    if (!node) return;
    CConfig* config = CConfig::GetInstance();
    const int kind = animalKind(species);
    if (kind == kKindSprinter || kind == kKindFader || kind == kKindSkunk || kind == kKindChicken ||
        kind == kKindMole) {
        node->runAction(Sequence::create(
            DelayTime::create(creatureWait(config->GetRandom(m_iTurnDelayMin, m_iTurnDelayMax))),
            CallFunc::create([this, node] { TransForAnimal0(node, true); })));
    }
    switch (kind) {
        case kKindSprinter:
            node->setName("baozi");
            break;
        case kKindFader:
            m_vPutongAnimals.pushBack(node);
            node->setName("putong");
            break;
        case kKindSkunk:
            node->setName("chouyou");
            break;
        case kKindSplitter:
            node->runAction(Sequence::create(
                DelayTime::create(
                    creatureWait(config->GetRandom(m_iTurnDelayMin, m_iTurnDelayMax) + kSplitLead)),
                CallFunc::create([node] {
                    setCreatureVelocity(node, Vec2::ZERO);
                    playCreatureMovement(node, "turn", false);
                }),
                DelayTime::create(kSplitTurnSeconds),
                CallFunc::create([] { SoundManager::sharedSoundManager()->PlayEffect(kSparkleSound); }),
                DelayTime::create(kSplitSparkleSeconds),
                CallFunc::create([this, node] { AddFenshen(node); })));
            break;
        case kKindTrain: {
            m_vTrainCars.pushBack(node);
            const float scale = node->getScale();
            if (scale * 10 >= animalField(species, kAniColScale10)) {
                const Vec2 at = node->getPosition();
                OneBall(0, 0, species, static_cast<float>(scale - kSecondCarShrink), at, "");
                OneBall(0, 0, species, static_cast<float>(scale - kThirdCarShrink), at, "");
            }
            break;
        }
        case kKindChicken:
            buildFence(node);
            node->setName("chicken");
            break;
        case kKindMole: {
            m_vPutongAnimals.pushBack(node);
            node->setName("putong");
            if (ParticleSystemQuad* dust = ParticleSystemQuad::create(kDustFile)) {
                dust->setTotalParticles(kDustParticles);
                dust->setPosition(creatureLocal(node, kDustOffset));
                const int theme = config->m_iLevelTheme;
                if (theme >= 0 && theme < static_cast<int>(sizeof(kDustColours) / sizeof(kDustColours[0]))) {
                    const Color4F colour(kDustColours[theme], 1);
                    dust->setStartColor(colour);
                    dust->setEndColor(colour);
                }
                dust->setName(kDustName);
                dust->setScale(1);
                dust->setVisible(false);
                node->addChild(dust, kDustZ);
            }
            break;
        }
        case kKindStone:
            buildStoneHolder(node);
            break;
        default:
            break;
    }
}

void HelloWorld::buildFence(Node* chicken) {
    const float cx = std::trunc(chicken->getPositionX());
    const float cy = std::trunc(chicken->getPositionY());
    m_vFencePoints.clear();
    for (int i = 0; i < kFencePosts; ++i) {
        const float angle = static_cast<float>(i) * kFenceStep;
        m_vFencePoints.push_back(
            Vec2(cx + kFenceRadius * std::sin(angle), cy + kFenceRadius * std::cos(angle)));
    }

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (!frames->getSpriteFrameByName(kFenceFrame)) frames->addSpriteFramesWithFile(kCreatureSheet);
    Sprite* fence = Sprite::createWithSpriteFrameName(kFenceFrame);
    if (!fence) fence = Sprite::create();  // the ring matters more than its picture
    fence->setPosition(chicken->getPosition());
    fence->setUserObject(chicken);  // which chicken the fence holds, whatever the lists' order
    m_pPlayLayer->addChild(fence, kFenceZ);

    // The segments' bodies stand on nodes at the marker's position, so their ends are taken from it.
    const Vec2 origin = fence->getPosition();
    for (int i = 0; i < kFencePosts; ++i) {
        const Vec2 from = m_vFencePoints[static_cast<size_t>(i)] - origin;
        const Vec2 to = m_vFencePoints[static_cast<size_t>((i + 1) % kFencePosts)] - origin;
        PhysicsBody* body = PhysicsBody::createEdgeSegment(from, to, kFenceMaterial, kFenceThickness);
        if (!body) continue;
        body->setDynamic(false);
        body->setCategoryBitmask(kFenceCategory);
        body->setContactTestBitmask(kFenceContactTest);
        body->setCollisionBitmask(kFenceCollision);
        Node* post = Node::create();
        post->setPosition(fence->getAnchorPointInPoints());
        post->setPhysicsBody(body);
        fence->addChild(post);
    }
    m_vFencedAnimals.pushBack(chicken);
    m_vFences.pushBack(fence);
}

void HelloWorld::buildStoneHolder(Node* stone) {
    Node* holder = Node::create();
    holder->setPosition(stone->getPosition());
    PhysicsBody* body = PhysicsBody::createCircle(
        static_cast<float>(std::max(0, m_vAniRow.size() > kAniColRadius ? m_vAniRow[kAniColRadius] : 0)),
        kHolderMaterial);
    if (body) {
        body->setDynamic(false);
        body->getFirstShape()->setTag(m_iStoneShapeTag);
        body->setCategoryBitmask(0);
        body->setContactTestBitmask(0);
        body->setCollisionBitmask(0);
        holder->setPhysicsBody(body);
    }
    m_pPlayLayer->addChild(holder);
    m_vStoneHolders.pushBack(holder);
    m_vStoneShapeTags.push_back(m_iStoneShapeTag);
    m_iStoneShapeTag = std::min(m_iStoneShapeTag + 1, kLastStoneShapeTag);
}

void HelloWorld::animailAction() {}
