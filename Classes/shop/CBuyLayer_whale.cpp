// The whale show and the bubble trail. Positions are in the 640 x 960 design space.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/render/sprite.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "shop/ShopFrames.h"

using namespace engine;

namespace {
constexpr const char* kWhale = "ani_wahle";
constexpr const char* kWhaleFile = "Animal/ani_wahle.ExportJson";
constexpr int kSwimMovement = 0;
constexpr int kSpoutMovement = 2;
constexpr float kSpoutSeconds = 1.7667f;
constexpr float kSpeed = 110;
constexpr float kLaneHeight = 80;
constexpr float kLeftEnd = -50;
constexpr float kRightEnd = 690;
constexpr float kCrossSeconds = 6;
// A draw of the whale's stop: at most kStopDraws of kDraws stop on the screen.
constexpr int kDraws = 2220;
constexpr int kStopDraws = 640;
constexpr int kBubbleLayerZ = 3;
constexpr int kBubbleZ = 3;
constexpr int kBubbleTag = 3333;
constexpr int kLeftTrail = 2;
constexpr float kBubbleStep = 13.5667f;
constexpr float kBubbleEvery = 0.1f;

Armature* newWhale() {
    // Loads the animation file only when the store does not hold its data yet, so later whales
    // reuse what the first one loaded.
    ArmatureDataManager* store = ArmatureDataManager::getInstance();
    if (!store->getArmatureData(kWhale)) store->addArmatureFileInfo(kWhaleFile);
    return Armature::create(kWhale);
}

// Wraps a change of movement in an action, so that it can stand between moves and delays in a
// sequence. The cast holds only while the action runs on an Armature, as it does in swimWhale.
CallFuncN* play(int movement) {
    return CallFuncN::create(
        [movement](Node* whale) { static_cast<Armature*>(whale)->getAnimation()->playWithIndex(movement); });
}
}  // namespace

// Starts an endless chain of rounds: BigFish sends whales, and the arrival of the round's last
// whale calls BigFish again. Each call starts a chain of its own and replaces the bubble layer
// that Paopao and whaleArrived work on.
void CBuyLayer::BigFishOnce(Node* node, int z) {
    if (!node) return;
    m_pWhaleNode = node;
    Layer* bubbles = Layer::create();
    node->addChild(bubbles, kBubbleLayerZ);
    m_pWhaleLayer = bubbles;
    BigFish(node, z);
}

void CBuyLayer::BigFish(Node* node, int z) {
    if (!node) return;
    CConfig* config = CConfig::GetInstance();
    m_iWhaleZ = z;
    // A show at z 0 has ten lanes, at y 80 to 800, and any other has three, at y 80 to 240.
    m_iWhaleLanes = z == 0 ? 10 : 3;
    // At z 0 the size is 1 without a draw; at other depths a draw picks 1 or 0.7. Both whales of a
    // pair share the size.
    const float scale = z == 0 || config->GetRandom(0, 1) == 0 ? 1.0f : 0.7f;
    const int first = config->GetRandom(1, m_iWhaleLanes);
    if (config->GetRandom(1, 2) == 1) {
        swimWhale(node, z, first, scale, config->GetRandom(0, 1) == 1, true);
        return;
    }
    // The second lane is drawn from the lanes left, so two whales never swim through each other.
    int second = config->GetRandom(1, m_iWhaleLanes - 1);
    // With first = 4, a draw of 3 stays 3, 4 becomes 5 and 9 becomes 10, so each other lane keeps
    // an equal share and lane 4 cannot come up twice.
    if (second >= first) ++second;
    swimWhale(node, z, first, scale, false, false);
    // Only one whale of the pair is marked last. If both were, each arrival would start a round
    // and the number of whales would grow.
    swimWhale(node, z, second, scale, true, true);
}

void CBuyLayer::swimWhale(Node* node, int z, int lane, float scale, bool right, bool last) {
    Armature* whale = newWhale();
    whale->getAnimation()->playWithIndex(kSwimMovement);
    const float y = kLaneHeight * lane;
    const float start = right ? kLeftEnd : kRightEnd;
    const Vec2 end(right ? kRightEnd : kLeftEnd, y);
    whale->setPosition(start, y);
    // The negative x scale mirrors the picture for a whale swimming right.
    whale->setScale(right ? -scale : scale, scale);
    node->addChild(whale, z);

    std::vector<FiniteTimeAction*> steps;
    const int r = CConfig::GetInstance()->GetRandom(0, kDraws);
    if (r <= kStopDraws) {
        // A draw of 300 stops the whale at x 250. Swimming right from -50 it covers 300 points in
        // about 2.7 seconds, spouts, then covers the other 440 in 4 seconds.
        const float stop = r - 50.0f;
        steps.push_back(MoveTo::create(std::abs(stop - start) / kSpeed, Vec2(stop, y)));
        steps.push_back(play(kSpoutMovement));
        steps.push_back(DelayTime::create(kSpoutSeconds));
        steps.push_back(play(kSwimMovement));
        const float rest = right ? (740.0f - r) / kSpeed : (r - 100.0f) / kSpeed;
        // For a whale swimming left the formula is negative when r is below 100; the clamp makes
        // that a duration of zero.
        steps.push_back(MoveTo::create(std::max(0.0f, rest), end));
    } else {
        steps.push_back(MoveTo::create(kCrossSeconds, end));
    }
    steps.push_back(CallFuncN::create([this, last](Node* self) { whaleArrived(self, last); }));
    whale->runAction(Sequence::createWithVector(steps));
}

void CBuyLayer::whaleArrived(Node* whale, bool last) {
    if (m_pWhaleLayer) m_pWhaleLayer->removeAllChildren();
    // The next round starts here, before the old whale goes; nothing uses the whale after its
    // removal.
    if (last) BigFish(m_pWhaleNode, m_iWhaleZ);
    whale->removeFromParent();
}

void CBuyLayer::Paopao(const Vec2& position, int kind) {
    // Bubbles belong to the show at z 0 only, and need the layer made by BigFishOnce.
    if (m_iWhaleZ != 0 || !m_pWhaleLayer) return;
    Sprite* bubble = shopFrameSprite("shayubo.png");
    bubble->setPosition(position);
    bubble->setScale(0.2f);
    // The tag carries the trail's kind to Move: kind 2 is stored as 3335 and read back as 2.
    m_pWhaleLayer->addChild(bubble, kBubbleZ, kind + kBubbleTag);
    bubble->runAction(
        Sequence::create(Spawn::create(ScaleTo::create(1, 1.2f), FadeOut::create(1)), RemoveSelf::create()));
    // Each bubble asks for its successor after 0.1 seconds but lives for one, so about ten show at
    // a time. The trail has no end of its own; it stops when whaleArrived clears the layer and the
    // waiting bubble with it.
    bubble->runAction(Sequence::create(DelayTime::create(kBubbleEvery),
                                       CallFuncN::create([this](Node* self) { Move(self); })));
}

void CBuyLayer::Move(Node* bubble) {
    if (!bubble) return;
    const int kind = bubble->getTag() - kBubbleTag;
    Paopao(bubble->getPosition() + Vec2(kind == kLeftTrail ? -kBubbleStep : kBubbleStep, 0), kind);
}
