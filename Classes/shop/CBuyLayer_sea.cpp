// The sea behind the play field: swaying waves, the fish stream, the background switch, the
// scrolling failure sea and the loading screen's sea. Positions are in the 640 x 960 design space.
#include "engine/actions/action.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/layer.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"

using namespace engine;

namespace {
constexpr const char* kShadowFish = "LevelMap/tuying.png";
// Both edges lie 150 points outside the 640 wide screen, so a fish picture up to 300 wide appears
// and leaves out of sight.
constexpr float kRightEdge = 790;
constexpr float kLeftEdge = -150;
constexpr float kSwimTime = 6;
constexpr float kSeaWidth = 640;
// A full lap runs from -640 to 640, which is 1280 points in 40 s or 32 points a second. A first
// lap of half that way in half the time has the same speed.
constexpr float kFullLap = 40;
constexpr float kLoadingLap = 20;
constexpr int kTitleScene = 1;

// The sheet of the "game_bg_%d_%d.png" frames; adding it again does nothing.
void loadSeaFrames() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("plist/game_bg.plist");
}

// 20 s of drifting 15 points left and right of where the node stands, forever.
Action* sway() {
    // The three moves add up to zero (-15 + 30 - 15), so the node is back at its start after each
    // round and does not creep away.
    return RepeatForever::create(Sequence::create(
        MoveBy::create(5, Vec2(-15, 0)), MoveBy::create(10, Vec2(30, 0)), MoveBy::create(5, Vec2(-15, 0))));
}
}  // namespace

void CBuyLayer::InitBackGround(Node* node, int theme) {
    // Stored before the null check, so a null node clears the old one; GameLayerBackTurn() copes
    // with that.
    m_pBackNode = node;
    if (!node) return;
    Sprite* still = Sprite::create(formatString("qiege/wave/bg_wave%d_0.png", theme));
    Sprite* shimmer = Sprite::create(formatString("qiege/wave/bg_wave%d_1.png", theme));
    for (Sprite* wave : {still, shimmer}) {
        if (!wave) continue;
        wave->setPosition(320, 480);
        node->addChild(wave);
        // An action drives one target, so each wave gets a fresh one from sway().
        wave->runAction(sway());
    }
    if (shimmer) {
        // Runs next to the sway without disturbing it: this one changes opacity, the other
        // position.
        shimmer->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1), FadeOut::create(1),
                                                                  DelayTime::create(1), FadeIn::create(1))));
    }
}

// Sends one or two fish across the node and then books the next call on it. That call reads
// m_sFishName, so calling this with another picture also changes what streams already running send
// next.
void CBuyLayer::NewOneFish(Node* node, const std::string& picture) {
    m_sFishName = picture;
    if (!node) return;
    CConfig* config = CConfig::GetInstance();
    const bool shadow = picture == kShadowFish;
    const int group = shadow ? 1 : config->GetRandom(1, 2);
    const int firstSide = config->GetRandom(0, 1);  // 0 starts on the right, 1 on the left
    const int z = shadow ? 11000 : 1;
    // A crossing takes 6 s. Ordinary fish are followed as they arrive, while the shadow leaves
    // about 6 s of empty sea.
    const float respawn = shadow ? 12 : 6;

    for (int i = 0; i < group; ++i) {
        // A second fish starts from the side opposite the first, so the two swim towards each
        // other.
        const int side = i == 0 ? firstSide : 1 - firstSide;
        const float from = side == 0 ? kRightEdge : kLeftEdge;
        const float to = side == 0 ? kLeftEdge : kRightEdge;
        const float y = static_cast<float>(config->GetRandom(100, 750));
        Sprite* fish = Sprite::create(picture);
        if (!fish) continue;
        fish->setPosition(from, y);
        // The picture is used as drawn when swimming left and mirrored when swimming right.
        fish->setScaleX(side == 0 ? 1 : -1);
        node->addChild(fish, z);
        fish->runAction(Sequence::create(MoveTo::create(kSwimTime, Vec2(to, y)),
                                         CallFuncN::create([this](Node* gone) { RemoveActionLater(gone); })));
    }
    // The stream goes on from the node itself, so it ends with the node.
    after(node, respawn, [this, node] { NewOneFish(node, m_sFishName); });
}

void CBuyLayer::GameLayerBackTurn() {
    Node* background = m_pBackNode ? m_pBackNode->getChildByName("beijingName") : nullptr;
    CConfig* config = CConfig::GetInstance();
    int next = 0;
    // Draws from 1 to 5 until the number differs from the last background. Just one value is ruled
    // out, so four remain and the loop can end.
    do {
        next = config->GetRandom(1, 5);
    } while (next == m_iLastBackId);
    // Levels up to 2 get background 2 whatever was drawn, even when it was also the last one.
    if (config->m_iCurrentLevel <= 2) next = 2;
    m_iLastBackId = next;
    if (auto* sprite = dynamic_cast<Sprite*>(background)) {
        loadSeaFrames();
        sprite->setSpriteFrame(formatString("game_bg_%d_1.png", next));
    }
}

void CBuyLayer::InitBackGroundFail(Node* node) {
    if (!node) return;
    // Counts background 1 as the last one used, so the next GameLayerBackTurn() draws a different
    // one unless the early-level rule applies.
    m_iLastBackId = 1;
    loadSeaFrames();
    Layer* sea = Layer::create();
    m_pFailSeaLayer = sea;
    node->addChild(sea, 2);
    if (Sprite* deep = Sprite::createWithSpriteFrameName("game_bg_1_1.png")) {
        deep->setAnchorPoint(Vec2(0, 0.5f));
        deep->setPosition(0, 480);
        deep->setScale(10, -1);
        deep->setOpacity(200);
        node->addChild(deep, 0);
    }
    Node* first = BoLang(sea, 1, 0);
    first->setTag(22);
    Node* second = BoLang(sea, 1, -640);
    second->setTag(23);
    // Set to the short lap before the strips start, because endSeaLap() raises it to 40 and would
    // take a left-over 40 to mean that the first lap is done.
    m_fSeaMoveTime = 20;
    auto lapEnd = [this](Node* strip) { ActionLater2(strip); };
    // The first strip goes from 0 to 640 in 20 s while the second goes from -640 to 0. The first
    // then jumps to -640 right behind the second, so the two keep the 640 wide view covered.
    first->runAction(
        Sequence::create(MoveTo::create(m_fSeaMoveTime, Vec2(kSeaWidth, 0)), CallFuncN::create(lapEnd)));
    second->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(2 * m_fSeaMoveTime, Vec2(kSeaWidth, 0)), CallFuncN::create(lapEnd))));
}

// Makes a strip of ten tiles, 64 points apart, which fills 640 points. A missing frame ends the
// tiling early, yet the strip is still returned, so callers can set tags and run actions on it.
// With a null node it is returned without a parent.
Node* CBuyLayer::BoLang(Node* node, int n, int x) {
    loadSeaFrames();
    Node* strip = Node::create();
    strip->setPosition(static_cast<float>(x), 0);
    if (node) node->addChild(strip, 1);
    const std::string frame = formatString("game_bg_%d_2.png", n);
    for (int i = 0; i < 10; ++i) {
        Sprite* tile = Sprite::createWithSpriteFrameName(frame);
        if (!tile) break;
        tile->setAnchorPoint(Vec2(0, 0));
        tile->setPosition(64.0f * i, 0);
        strip->addChild(tile, 0);
    }
    return strip;
}

void CBuyLayer::ActionLater2(Node* strip) {
    log("========tag2:%d", strip->getTag());
    endSeaLap(strip, m_fSeaMoveTime, kFullLap, &CBuyLayer::ActionLater2);
}

// Same lap rule as ActionLater2(), but with its own lap time so that the two seas do not affect
// each other.
void CBuyLayer::ActionLater1(Node* strip) {
    endSeaLap(strip, m_fSeaMoveTime1, kFullLap, &CBuyLayer::ActionLater1);
}

// Bobs the base picture 10 points up and down each second and lets two strips flow over it. The
// strips are children of the base, so they bob with it.
void CBuyLayer::LoadingAction(Node* node) {
    if (!node) return;
    Sprite* base = Sprite::create("Images/game_loading_bg_3.png");
    if (!base) return;
    base->setAnchorPoint(Vec2(0, 0));
    base->setPosition(0, CConfig::GetInstance()->m_iSceneId == kTitleScene ? -120 : -10);
    node->addChild(base, 2);
    base->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)), MoveBy::create(0.5f, Vec2(0, -10)))));
    Sprite* strips[2] = {};
    for (int i = 0; i < 2; ++i) {
        strips[i] = Sprite::create("Images/game_loading_bg_4.png");
        if (!strips[i]) return;
        strips[i]->setAnchorPoint(Vec2(0, 0));
        strips[i]->setPosition(-kSeaWidth * i, 0);
        base->addChild(strips[i], 1);
    }
    // The first strip covers 640 points in 10 s, the second 1280 in 20 s, both 64 points a second.
    // As with the failure sea, this has to be reset before the strips start.
    m_fLoadingSeaTime = kLoadingLap / 2;
    auto lapEnd = [this](Node* strip) { ActionLater(strip); };
    strips[0]->runAction(
        Sequence::create(MoveTo::create(m_fLoadingSeaTime, Vec2(kSeaWidth, 0)), CallFuncN::create(lapEnd)));
    strips[1]->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(kLoadingLap, Vec2(kSeaWidth, 0)), CallFuncN::create(lapEnd))));
}

void CBuyLayer::ActionLater(Node* strip) {
    endSeaLap(strip, m_fLoadingSeaTime, kLoadingLap, &CBuyLayer::ActionLater);
}

// Called at the end of each lap to put the strip back on the left. lapTime is a reference to the
// member of the calling handler, and lapEnd is that handler, so later laps come back with the same
// state.
void CBuyLayer::endSeaLap(Node* strip, float& lapTime, float fullLap, void (CBuyLayer::*lapEnd)(Node*)) {
    // The jump back has to come before the return below: the repeated MoveTo starts from wherever
    // the strip stands and would otherwise have no way to go.
    strip->setPosition(-kSeaWidth, 0);
    // Only the first lap is short; from then on a strip's own endless run carries it.
    if (lapTime >= fullLap - 1) return;
    // With fullLap 40 the first call finds 20, raises it to 40 and starts the endless run. Later
    // calls find 40, which is at least 39, and return, so no second run is stacked on the strip.
    lapTime = fullLap;
    strip->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(fullLap, Vec2(kSeaWidth, 0)),
                         CallFuncN::create([this, lapEnd](Node* node) { (this->*lapEnd)(node); }))));
}
