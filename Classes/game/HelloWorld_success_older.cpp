// An older level clear that nothing in the game calls any more: a ship crosses the screen and drops
// the level's signs, then the full-screen result layer follows; and the rebuild of the next level
// inside the same scene.
#include "CSwallowTouchLayer.h"
#include "GameApplication.h"
#include "SoundManager.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/base/log.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/text/label.h"
#include "game/CGameOver.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "ui/CStartLayer.h"

using namespace engine;

namespace {

constexpr int kLastLevel = 250;
constexpr int kShipLayerZ = 12;
constexpr int kSignZ = 2;
constexpr int kFirstSignTag = 777;
constexpr float kFadeSeconds = 1.0f;
const char* const kSignSheet = "Images/tg_spr.plist";
const char* const kDust = "ani_game_dust";

}  // namespace

// Expects m_iCurrentLevel to name the level to build already, as GameSucceedJiePing leaves it. The
// scene and this layer stay; only their contents are replaced.
void HelloWorld::GameSucceed() {
    stopAllActions();
    // The finished level's timers would run on against the next one, which schedules its own.
    unscheduleAllCallbacks();
    // Both layers are emptied before forgetPlayedLevel runs, because that call puts two new nodes
    // into the play layer; the other way round they would be removed again.
    m_pEdgeLayer->removeAllChildrenWithCleanup(true);
    m_pPlayLayer->removeAllChildrenWithCleanup(true);
    forgetPlayedLevel();
    CConfig* config = CConfig::GetInstance();
    // An index past the end, such as 251, is set back to 250 and the start screen follows instead
    // of a level.
    if (config->m_iCurrentLevel > kLastLevel) {
        config->m_iCurrentLevel = kLastLevel;
        fadeOutOfLevel(CStartLayer::createScene());
        return;
    }
    config->m_vGangbanPoints.clear();
    config->m_vDrawPoints.clear();
    m_iLevelId = config->m_iCurrentLevel;
    EveryLevelInit();
    CBuyLayer::GetInstance()->GameLayerBackTurn();
    // Frame updates start last, when EveryLevelInit has returned and the new level is there to be
    // updated.
    scheduleUpdate();
}

// Drops what the layer still remembers of the finished level: node lists, single pointers and tag
// counters. It must run before EveryLevelInit, which fills them anew.
void HelloWorld::forgetPlayedLevel() {
    // The play layer keeps its own two nodes; everything else in it belonged to the finished level.
    m_pSteelLayer = Layer::create();
    m_pPlayLayer->addChild(m_pSteelLayer, 3, "m_pSteelLayer");
    m_pBorderNode = DrawNode::create();
    m_pPlayLayer->addChild(m_pBorderNode, 2, "m_pBorderNode");
    // The level build makes its own ring, scenery and water.
    removeChildByName("probg");
    // GameSuccees tests both pointers before it writes to the ring or its label, so null is a
    // valid state until the build sets them.
    m_pProgressRing = nullptr;
    m_pLbProgress = nullptr;
    m_pBackLayer->removeAllChildrenWithCleanup(true);
    removeChildByTag(kTutorialTag);
    m_vDropPieces.clear();
    m_vFences.clear();
    m_vFencedAnimals.clear();
    m_vDecorations.clear();
    m_vPutongAnimals.clear();
    m_vPiClouds.clear();
    m_vStones.clear();
    m_vStoneHolders.clear();
    m_vStoneShapeTags.clear();
    m_iStoneShapeTag = 1;
    m_vToyAnimals.clear();
    m_pUfoTarget = nullptr;
    m_pDeadAnimal = nullptr;
    // NewLeaderHelp removes the guide nodes whenever the hand is set, so a pointer left from the
    // finished level would make it act on a node that no longer belongs to play.
    m_pGuideHand = nullptr;
    m_pGuideLine = nullptr;
    m_iPieceTag = kPieceTag;
    m_iTextureTag = kTextureTag;
    m_iNextStencilTag = kFirstStencilTag;
    m_pStencil = nullptr;
}

void HelloWorld::GameSucceedJiePing() {
    // A second call would skip a level and send a second ship.
    if (m_bLevelOver) return;
    m_bLevelOver = true;
    CConfig* config = CConfig::GetInstance();
    // Sent before the level number is raised, so the event names the level just cleared.
    GameApplication::uMengSend(7, 0, 0, formatString("level_%d", config->m_iCurrentLevel));
    SoundManager::sharedSoundManager()->PlayEffect("sound/success.mp3");
    removeChildByTag(kTutorialTag);
    // Level 249 moves on to 250, and 250 stays where it is.
    if (config->m_iCurrentLevel <= kLastLevel - 1) ++config->m_iCurrentLevel;
    if (!m_bPlaneClear) {
        chuanTongGuan();
        return;
    }
    // The flag is used up here, so the plane ending serves one clear and the next takes the ship
    // unless it is set again.
    m_bPlaneClear = false;
    CBuyLayer::GetInstance()->PropStartAction(this, "ani_propplane", 3);
    runAction(
        Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { openResultScreenLater(); })));
}

// The whole crossing takes 2.8 s: 1 s to the middle, a 0.6 s stop while the signs fall, and 1.2 s
// out to the left, after which leaveShipScene changes the scene.
void HelloWorld::chuanTongGuan() {
    if (m_pModalLayer) m_pModalLayer->removeFromParent();
    m_pModalLayer = CSwallowTouchLayer::create(128);
    if (!m_pModalLayer) return;
    addChild(m_pModalLayer.get(), kShipLayerZ);
    const Size window = Director::getInstance()->getWinSize();
    Sprite* ship = Sprite::create("Images/game_ship.png");
    if (!ship) ship = Sprite::create();  // logged: the signs and the leave still come on time
    ship->setPosition(Vec2(window.width + 300, window.height / 2));
    ship->setScale(0.6f);
    m_pModalLayer->addChild(ship, 1);
    // The armature's data has to be registered before Armature::create can find it by name.
    ArmatureDataManager::getInstance()->addArmatureFileInfo(formatString("Animal/%s.ExportJson", kDust));
    if (Armature* dust = Armature::create(kDust)) {
        const Size hull = ship->getContentSize();
        // The dust is a child of the ship, so this point is in the ship's own space, 30 above the
        // middle of the hull, and it travels and scales with the ship.
        dust->setPosition(Vec2(hull.width / 2, hull.height / 2 + 30));
        dust->getAnimation()->playWithIndex(0, -1, 1);
        ship->addChild(dust);
    }
    ship->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(window.width / 2, window.height / 2)),
                                     CallFunc::create([this] { dropLevelSigns(); }), DelayTime::create(0.6f),
                                     MoveTo::create(1.2f, Vec2(-400, window.height / 2)),
                                     CallFunc::create([this] { leaveShipScene(); })));
}

void HelloWorld::dropLevelSigns() {
    if (!m_pModalLayer) return;
    // Loaded before the loop, since the signs are created by frame name from the sprite frame
    // cache.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSignSheet);
    const Size window = Director::getInstance()->getWinSize();
    const struct {
        const char* frame;
        int tag;
        float dx;
    } signs[] = {{"tg_spr_1_1.png", kFirstSignTag, -60}, {"tg_spr_3_1.png", kFirstSignTag + 2, 70}};
    for (int i = 0; i < 2; ++i) {
        Sprite* sign = Sprite::createWithSpriteFrameName(signs[i].frame);
        // An empty sprite takes the place of a missing picture, so the tag, position and actions
        // below still have a node to work on.
        if (!sign) sign = Sprite::create();
        sign->setTag(signs[i].tag);
        sign->setPosition(Vec2(window.width / 2 + signs[i].dx, window.height));
        sign->setScale(0.7f);
        m_pModalLayer->addChild(sign, kSignZ);
        // The first sign falls first and waits for the second, so both turn over together.
        sign->runAction(Sequence::create(DelayTime::create(0.2f * static_cast<float>(i)),
                                         EaseSineIn::create(MoveBy::create(0.4f, Vec2(0, -460))),
                                         DelayTime::create(0.2f * static_cast<float>(1 - i)),
                                         CallFuncN::create([this](Node* node) { DropDown(node); }),
                                         MoveBy::create(1.2f, Vec2(-window.width / 2 - 400, 0))));
    }
}

void HelloWorld::DropDown(Node* sign) {
    auto* sprite = dynamic_cast<Sprite*>(sign);
    if (!sprite) return;
    // The tag carries the picture number: 777 - 776 gives tg_spr_1_2.png and 779 - 776 gives
    // tg_spr_3_2.png. Changing a sign's tag therefore changes the face it turns to.
    sprite->setSpriteFrame(formatString("tg_spr_%d_2.png", sprite->getTag() - (kFirstSignTag - 1)));
}

void HelloWorld::leaveShipScene() {
    if (m_pModalLayer) m_pModalLayer->removeFromParent();
    // dropLevelSigns tests this pointer, so clearing it marks the ship layer as gone.
    m_pModalLayer = nullptr;
    m_bStrokeArmed = true;
    fadeOutOfLevel(CGameOver::createScene());
}

void HelloWorld::openResultScreenLater() {
    fadeOutOfLevel(CGameOver::createScene());
}

// The endings in these functions leave through here, so the stop, the coin credit and the scene
// change stay together and in this order.
void HelloWorld::fadeOutOfLevel(Scene* next) {
    // Only the first call with a scene gets through, so coins are credited once. A null scene
    // leaves the flag unset, and a later call can still leave the level.
    if (m_bLeftLevel || !next) return;
    m_bLeftLevel = true;
    stopEverything();
    creditCoins();
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, next, Color3B::WHITE));
}
