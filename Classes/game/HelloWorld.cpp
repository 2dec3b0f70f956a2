// The game scene's shell: the scene and its world, the layer tree, the frame update, enter and exit,
// and the coin credit when the layer goes.
#include "game/HelloWorld.h"

#include <algorithm>

#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/draw_node.h"
#include "engine/render/motion_streak.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "resources/CConfig.h"

using namespace engine;

Scene* _scene = nullptr;
bool m_bFailStop = true;

namespace {

// Physics sub-steps of one frame, whatever the frame's time.
constexpr int kStepsPerFrame = 3;
constexpr float kStepSeconds = 1.0f / 180;
// Creatures stand in depth order by their height: lower on the screen is nearer.
constexpr float kDepthBase = 10000;
// The creature tag (species 5) that always stands at depth 12.
constexpr int kLowCreatureTag = 892;
constexpr int kLowCreatureZ = 12;
// The line-gap mark shrinks to nothing in this time.
constexpr float kLineGapSeconds = 0.1f;
constexpr int kCoinCap = 999999;
// The mark that tells creature nodes apart; only its address counts.
char g_creatureMark[] = "3d";

Layer* addLayer(Node* parent, int z, const char* name) {
    Layer* layer = Layer::create();
    parent->addChild(layer, z, name);
    return layer;
}

}  // namespace

Scene* HelloWorld::createScene() {
    Scene* scene = Scene::createWithPhysics();
    _scene = scene;
    scene->setName("HelloWorld");
    HelloWorld* layer = create();
    if (!layer) {
        log("HelloWorld: the game layer could not be made; the scene stays empty");
        _scene = nullptr;  // no layer would forget it when the scene goes
        return scene;
    }
    layer->m_pHomeScene = scene;
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setPhyWorld(scene->getPhysicsWorld());
    scene->addChild(layer, 0, "layer");
    return scene;
}

HelloWorld* HelloWorld::create() {
    return createWithInit(new HelloWorld());
}

HelloWorld::HelloWorld() {
    m_bFailStop = true;
    CConfig* config = CConfig::GetInstance();
    m_iLevelId =
        config->m_iGameMode == ENM_MODE_ARCADE ? config->GetCurArcadeLevelID() : config->m_iCurrentLevel;
    m_bNewRecord = false;
}

HelloWorld::~HelloWorld() {
    if (Director::exists()) {
        unscheduleAllCallbacks();
        stopAllActions();
        if (m_pTouchListener)
            Director::getInstance()->getEventDispatcher()->removeEventListener(m_pTouchListener);
    }
    // The effects were stopped when the scene was left; stopping them here, at the end of the
    // transition, would cut the next scene's first sounds.
    if (_scene && _scene == m_pHomeScene) _scene = nullptr;
    if (!CConfig::Exists()) return;
    creditCoins();
    CConfig* config = CConfig::GetInstance();
    if (config->m_pGameLayer == this) config->m_pGameLayer = nullptr;
    if (config->m_pTouchGameLayer == this) {
        config->m_pTouchGameLayer = nullptr;
        config->m_bRevivePanelPending = false;
    }
}

void HelloWorld::creditCoins() {
    if (m_bCoinsCredited || !CConfig::Exists()) return;
    m_bCoinsCredited = true;
    CConfig* config = CConfig::GetInstance();
    // Summed wide: a saved total edited to near the largest int must still end at the cap.
    const long long total = static_cast<long long>(config->m_iJinbiNum) + m_iGoldPro + m_iStarGold;
    config->m_iJinbiNum = static_cast<int>(std::min<long long>(total, kCoinCap));
    config->SetDefault("bestjinbi", config->m_iJinbiNum);
    log("HelloWorld::~HelloWorld() CConfig::GetInstance()->m_iJinbiNum=%d", config->m_iJinbiNum);
}

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    CConfig* config = CConfig::GetInstance();

    m_pBladeStreak = MotionStreak::create(0.2f, 3, 24, Color3B::WHITE, "qiege/blade.png");
    addChild(m_pBladeStreak, 50, "m_pBladeStreak");
    m_pBladeStreak->reset();
    m_pBladeStreak->setStartingPositionInitialized(true);

    m_pFieldLayer = addLayer(this, 2, "m_pFieldLayer");
    m_pStrokeNode = DrawNode::create();
    m_pFieldLayer->addChild(m_pStrokeNode, 3, "m_pStrokeNode");

    config->m_pGameLayer = this;
    config->m_iSceneId = 2;
    m_fUIScale = config->m_fFitScale;
    log("HelloWorld: level %d", m_iLevelId);
    if (_scene) setPhyWorld(_scene->getPhysicsWorld());

    touchSomeThing();

    m_pBackLayer = addLayer(this, 1, "m_pBackLayer");
    m_pWallLayer = addLayer(m_pFieldLayer, 2, "m_pWallLayer");
    m_pEdgeLayer = addLayer(m_pFieldLayer, 2, "m_pEdgeLayer");
    m_pPlayLayer = addLayer(m_pFieldLayer, 5, "m_pPlayLayer");
    m_pSteelLayer = addLayer(m_pPlayLayer, 3, "m_pSteelLayer");
    m_pBorderNode = DrawNode::create();
    m_pPlayLayer->addChild(m_pBorderNode, 2, "m_pBorderNode");
    m_pOverlayLayer = addLayer(this, 3, "m_pOverlayLayer");

    EveryLevelInit();
    ShowScore();
    buildPropBar();
    scheduleUpdate();

    // The water bobs with the sea, except on the desert theme.
    if (m_iTheme != 1 && m_pWaterNode) {
        m_pWaterNode->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(1, Vec2(0, 5)), MoveBy::create(1, Vec2(0, -5)))));
    }
    return true;
}

void HelloWorld::setPhyWorld(PhysicsWorld* world) {
    m_pPhyWorld = world;
    if (!world) return;
    world->setGravity(Vec2::ZERO);
    world->setAutoStep(false);
}

void HelloWorld::update(float dt) {
    // A fixed step keeps bounces and speeds the same on slow and fast devices.
    if (m_pPhyWorld) m_pPhyWorld->step(kStepSeconds, kStepsPerFrame);
    GameFail(m_ptLastTouch);

    if (!getChildByName("m_pDownNode")) {
        if (Node* leftover = getChildByName("m_pDownNode1")) leftover->removeFromParentAndCleanup(true);
    }

    for (Node* animal : m_vAnimals) {
        animal->setLocalZOrder(animal->getTag() == kLowCreatureTag
                                   ? kLowCreatureZ
                                   : static_cast<int>(kDepthBase - animal->getPositionY()));
        // Upright creatures are left alone: setting a rotation tells the body, which costs a world
        // transform even when nothing changes.
        if (isCreature(animal) && (animal->getRotationSkewX() != 0 || animal->getRotationSkewY() != 0))
            animal->setRotation(0);
    }

    auto* lineGap = m_pFieldLayer ? m_pFieldLayer->getChildByName<Sprite*>("linegap") : nullptr;
    if (lineGap && m_bLineGapShrink) {
        m_fLineGapTime -= dt;
        if (m_fLineGapTime > 0) {
            Rect rect = m_rLineGapRect;
            rect.size.width = m_rLineGapRect.size.width * m_fLineGapTime / kLineGapSeconds;
            lineGap->setTextureRect(rect);
        } else {
            lineGap->removeFromParentAndCleanup(true);
            m_bLineGapShrink = false;
        }
    }
}

void HelloWorld::onEnter() {
    Layer::onEnter();
    CConfig* config = CConfig::GetInstance();
    config->m_iOverScore = 0;
    const bool arcade = config->m_iGameMode == ENM_MODE_ARCADE;
    if (!arcade) NativeUtils::stopRecording();
    if (!arcade || config->m_iArcadeIndex == 0) {
        scheduleOnce(schedule_selector(HelloWorld::startRecordingLater), 0.5f);
    }
    // The banner's placeholder belongs on this scene: during the fade in, the running scene is the
    // transition, which goes when the fade ends.
    NativeUtils::changeBannerAd(true, getScene());
}

void HelloWorld::onExit() {
    if (m_pTouchListener)
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_pTouchListener);
    Layer::onExit();
}

void HelloWorld::startRecordingLater(float /*dt*/) {
    NativeUtils::startRecording();
}

void HelloWorld::removeChildOfNode(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void HelloWorld::removeChildOfNode1(Node* node) {
    if (node) node->removeAllChildrenWithCleanup(true);
}

void HelloWorld::markCreature(Node* node) {
    if (node) node->setUserData(g_creatureMark);
}

bool HelloWorld::isCreature(const Node* node) {
    return node && node->getUserData() == g_creatureMark;
}

void HelloWorld::stopEverything() {
    unscheduleAllCallbacks();
    stopAllActions();
    SoundManager::sharedSoundManager()->StopAllEffect();
}
