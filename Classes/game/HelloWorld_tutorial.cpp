// The first level's tutorial, run at every level-1 game: step 1 a spotlight on the progress ring with
// a tip (creatures still, strokes refused) until a tap or 10 s; step 2 a swipe guide until the first
// cut-off piece has fallen; step 3 the spotlight again with another tip (creatures moving, strokes
// refused) until a tap or 10 s. The overlay of steps 1 and 3 is the game layer's child "remain".
//
// Each step's timer is keyed to the game layer and stopped whenever the step changes or its overlay
// closes, and it looks the overlay up when it fires, so a timer never acts on a later step or on an
// overlay that is gone. Main thread only.
#include "CSwallowTouchLayer.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/storage/user_default.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

const char* const kOverlayName = "remain";
constexpr int kOverlayZ = 2;
constexpr int kTipTag = 1, kSpotlightTag = 2;
constexpr int kTipZ = 11, kSpotlightZ = 10;
constexpr int kHintCrossTag = 1990;
constexpr int kGuideZ = 2;
const char* const kStepTimer = "tutorialStep";
constexpr float kStepSeconds = 10;
constexpr float kTipDelay = 1.5f;
constexpr float kSpotShrinkSeconds = 1.5f;
constexpr float kSpotStartScale = 5.0f;
constexpr float kSpotWidth = 100;
const char* const kSheet = "Images/guider/guider.plist";
const char* const kSheetPicture = "Images/guider/guider.png";
const char* const kSpotFrame = "yuan.png";
const char* const kTip1 = "Images/guider/tip1.png";
const char* const kTip2 = "Images/guider/tip2.png";
const char* const kTip3 = "Images/guider/tip3.png";
const char* const kCursor = "Images/guider/cursor_1.png";
const char* const kLine = "Images/guider/line.png";

void saveStep(int step) {
    CConfig::GetInstance()->SetDefault("freshstep", step);
}

// The spotlight's circle starts wide and closes to 100 around the spot.
void closeIn(Node* stencil) {
    stencil->stopAllActions();
    stencil->setScale(kSpotStartScale);
    const float width = stencil->getContentSize().width;
    if (width > 0) stencil->runAction(ScaleTo::create(kSpotShrinkSeconds, kSpotWidth / width));
}

// The tip appears after a while, with `picture` when one is given.
void showTipLater(Node* tip, const char* picture) {
    tip->setVisible(false);
    tip->stopAllActions();
    tip->runAction(Sequence::create(DelayTime::create(kTipDelay), CallFuncN::create([picture](Node* node) {
                                        if (picture) static_cast<Sprite*>(node)->setTexture(picture);
                                        node->setVisible(true);
                                    })));
}

}  // namespace

std::vector<std::string> HelloWorld::TutorialPictures() {
    return {kTip1, kSheetPicture};
}

void HelloWorld::HelpLevelInit() {
    if (m_iLevelId != 1) return;
    UserDefault::getInstance()->setBoolForKey("fresh", false);
    saveStep(1);
    m_iFreshStep = 1;
    for (Node* animal : m_vAnimals) {
        if (PhysicsBody* body = animal->getPhysicsBody()) body->setEnabled(false);
    }
    removeChildByTag(kTutorialTag, true);

    CSwallowTouchLayer* overlay = CSwallowTouchLayer::create(0);
    if (!overlay) return;
    addChild(overlay, kOverlayZ, kOverlayName);
    const float scale = CConfig::GetInstance()->m_fFitScale;
    const Vec2 spot(320, 910 - Director::getInstance()->getVisibleOrigin().y);

    Sprite* tip = Sprite::create(kTip1);
    if (!tip) tip = Sprite::create();
    tip->setPosition(Vec2(spot.x, spot.y - tip->getContentSize().height));
    tip->setScale(scale);
    overlay->addChild(tip, kTipZ, kTipTag);
    showTipLater(tip, nullptr);

    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    Sprite* circle = Sprite::createWithSpriteFrameName(kSpotFrame);
    if (!circle) circle = Sprite::create();  // logged: the screen stays dark all over
    circle->setPosition(spot);
    ClippingNode* spotlight = ClippingNode::create(circle);
    spotlight->setInverted(true);
    spotlight->setAlphaThreshold(0.05f);
    spotlight->addChild(LayerColor::create(Color4B(0, 0, 0, 200)));
    overlay->addChild(spotlight, kSpotlightZ, kSpotlightTag);
    closeIn(circle);

    // The tap handler holds the game layer until the overlay leaves the stage, so it is set once the
    // overlay is on it: a scene built and never shown would otherwise keep itself alive.
    overlay->runAction(CallFunc::create([this, overlay, tip] {
        overlay->setSelectorAndTarget(this, callfuncN_selector(HelloWorld::cleanSwallowLayer), tip);
    }));
    startStepTimer(1);
}

void HelloWorld::startStepTimer(int step) {
    scheduleOnce(
        [this, step](float) {
            if (m_iFreshStep != step) return;
            Node* overlay = getChildByName(kOverlayName);
            Node* tip = overlay ? overlay->getChildByTag(kTipTag) : nullptr;
            if (tip) cleanSwallowLayer(tip);
        },
        kStepSeconds, kStepTimer);
}

void HelloWorld::resumeFrameUpdate() {
    // A won level stays still.
    if (m_bWinCheck) scheduleUpdate();
}

void HelloWorld::NewLeaderHelp(Node* /*node*/) {
    removeChildByTag(kTutorialTag, true);
    removeChildByTag(kHintCrossTag, true);
    if (m_pGuideHand) {
        m_pGuideHand->removeFromParent();
        if (m_pGuideLine) m_pGuideLine->removeFromParent();
        m_pGuideHand = nullptr;
        m_pGuideLine = nullptr;
    }
    resumeFrameUpdate();
    if (m_iLevelId != 1) return;
    if (m_iFreshStep == 1) {
        unschedule(kStepTimer);
        saveStep(2);
        m_iFreshStep = 2;
        showSwipeGuide();
    } else if (m_iFreshStep == 2) {
        saveStep(3);
        m_iFreshStep = 3;
        showSecondSpotlight();
    }
}

void HelloWorld::showSwipeGuide() {
    const float scale = CConfig::GetInstance()->m_fFitScale;
    Layer* layer = Layer::create();
    layer->setScale(scale);
    addChild(layer, kGuideZ, kTutorialTag);
    if (Sprite* tip = Sprite::create(kTip2)) {
        tip->setAnchorPoint(Vec2(0, 0.5f));
        tip->setPosition(Vec2(320 - 300 * scale, 660));
        tip->setScale(scale);
        layer->addChild(tip);
    }

    Sprite* hand = Sprite::create(kCursor);
    Sprite* line = Sprite::create(kLine);
    if (!hand || !line) return;  // logged; the stroke then needs no guide
    const Size handSize = hand->getContentSize();
    const float lineWidth = line->getContentSize().width;
    hand->setPosition(Vec2(320 + 233 * scale, 480 - handSize.height / 2));
    hand->setOpacity(50);
    addChild(hand, kGuideZ);
    line->setPosition(Vec2(310, 480));
    line->setScaleX(1.3f);
    addChild(line, kGuideZ);
    m_pGuideHand = hand;
    m_pGuideLine = line;

    if (Sprite* sweeping = Sprite::create(kCursor)) {
        sweeping->setPosition(Vec2(handSize.width / 2 + lineWidth, handSize.height / 2));
        hand->addChild(sweeping);
        sweeping->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(1, Vec2(-lineWidth * 1.3f, 0)),
                             CallFuncN::create([this](Node* node) { resetHandPos(node); }))));
    }
}

void HelloWorld::showSecondSpotlight() {
    removeChildByTag(kTutorialTag, true);
    Node* overlay = getChildByName(kOverlayName);
    if (overlay) {
        overlay->setVisible(true);
        if (Node* tip = overlay->getChildByTag(kTipTag)) showTipLater(tip, kTip3);
        auto* spotlight = dynamic_cast<ClippingNode*>(overlay->getChildByTag(kSpotlightTag));
        if (spotlight && spotlight->getStencil()) closeIn(spotlight->getStencil());
    }
    for (Node* animal : m_vAnimals) {
        if (PhysicsBody* body = animal->getPhysicsBody()) body->setEnabled(true);
    }
    startStepTimer(3);
}

void HelloWorld::cleanSwallowLayer(Node* node) {
    resumeFrameUpdate();
    Node* parent = node ? node->getParent() : nullptr;
    if (!parent) return;
    const RefPtr<Node> keep(parent);  // it may be the layer whose touch handler runs this
    if (m_iFreshStep == 1) {
        parent->setVisible(false);
        NewLeaderHelp(nullptr);
        return;
    }
    if (parent->getName() != kOverlayName) {
        parent->removeFromParent();
        return;
    }
    if (m_iFreshStep == 3) {
        unschedule(kStepTimer);
        updateProgress();
        parent->removeFromParent();
    }
}
