// STAND-INS of the game layer's behaviours that are still to be built: each body below is the least
// that lets a level open, run and be left, and each is replaced whole by the work that builds its
// behaviour (named on the body). Nothing here is meant to stay.
#include "SoundManager.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/render/draw_node.h"
#include "engine/render/motion_streak.h"
#include "engine/scene/director.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

// STAND-IN (stroke input): the listeners are registered as they will be; the touch handlers below
// only move the blade streak.
void HelloWorld::touchSomeThing() {
    m_pTouchListener = EventListenerTouchOneByOne::create();
    m_pTouchListener->setSwallowTouches(false);
    m_pTouchListener->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchBegan(touch, event);
    };
    m_pTouchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    m_pTouchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(m_pTouchListener, -1);

    if (!m_pPhyWorld) return;  // a layer outside a game scene has no contacts to hear
    auto* contacts = EventListenerPhysicsContact::create();
    contacts->onContactBegin = [this](PhysicsContact& contact) { return onContactBegin(contact); };
    contacts->onContactSeparate = [this](PhysicsContact& contact) { onContactSeperate(contact); };
    m_pPhyWorld->addContactListener(contacts, this);
}

// STAND-IN (stroke input): a touch starts a fresh streak at the finger while play runs.
bool HelloWorld::onTouchBegan(Touch* touch, Event* /*event*/) {
    if (!isRunning()) return false;
    const Vec2 at = touch->getLocation();
    m_ptLastTouch = at;
    m_vCutEdgeIds.clear();
    m_vCutPoints.clear();
    m_vCutEdgeTags.clear();
    m_pBladeStreak->reset();
    m_pBladeStreak->setPosition(at);
    m_pBladeStreak->setStartingPositionInitialized(true);
    return m_bPlaying;
}

// STAND-IN (stroke input): the streak follows the finger.
void HelloWorld::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (m_bPlaying) m_pBladeStreak->setPosition(touch->getLocation());
}

// STAND-IN (stroke input): the stroke's crossings are forgotten.
void HelloWorld::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {
    m_vCutEdgeIds.clear();
    m_vCutPoints.clear();
    m_vCutEdgeTags.clear();
    m_bCanCut = true;
}

// STAND-IN (creature behaviours): every contact is accepted.
bool HelloWorld::onContactBegin(PhysicsContact& /*contact*/) {
    return true;
}

// STAND-IN (creature behaviours): separations change nothing.
void HelloWorld::onContactSeperate(PhysicsContact& /*contact*/) {}

// STAND-IN (level failure): no stroke hits a creature.
void HelloWorld::GameFail(Vec2 /*point*/) {}

// STAND-IN (level failure).
void HelloWorld::SkipToFail(int reason) {
    log("HelloWorld::SkipToFail(%d)", reason);
}

// STAND-IN (HUD): the level's figures start at zero and its countdown at the level's limit; no
// buttons, labels or timer yet.
void HelloWorld::ShowScore() {
    m_iProgress = 0;
    m_iScore = 0;
    m_iGoldPro = 0;
    m_iArcadeScoreIn = 0;
    m_iTimeLeft = CConfig::GetInstance()->m_iLevelTimeLimit;
    m_bTimeLimitOn = m_iTimeLeft >= 1 && m_iLevelId != 1;
}

// STAND-IN (prop bar): CBuyLayer::GetInstance()->PropBtn(this) once the prop bar is built.
void HelloWorld::buildPropBar() {}

// STAND-IN (walls and water): the water node stands where the water will be drawn.
void HelloWorld::initShadow() {
    if (!m_pWaterNode) {
        m_pWaterNode = DrawNode::create();
        m_pFieldLayer->addChild(m_pWaterNode, -1, "m_pWaterNode");
    }
    m_pWaterNode->setPosition(m_ptPlateOrigin + Vec2(0, -22));
    m_pWaterNode->stopAllActions();
    m_pWaterNode->removeAllChildrenWithCleanup(true);
    m_pWaterNode->clear();
}

// STAND-IN (walls and water): no walls, 3D steel or water strips yet.
void HelloWorld::t3dShow(std::vector<Vec2> /*points*/) {}

// STAND-IN (creatures): the level starts without creatures.
void HelloWorld::InitAllBall() {}

// STAND-IN (score and progress ring).
void HelloWorld::InitProgressBarBottom() {}

// STAND-IN (scenery): CBuyLayer's sea scenery and fish shadow come with the prop bar; only the
// decorations' call stays.
void HelloWorld::HuoshanLevel() {
    addAnimals();
}

// STAND-IN (help panels).
void HelloWorld::HelpEveryAnimal() {}

// STAND-IN (first-level tutorial).
void HelloWorld::HelpLevelInit() {}

// STAND-IN (decorations).
void HelloWorld::addAnimals() {}

// STAND-IN (result panels): nothing to skip.
void HelloWorld::cancelShow(Node* /*node*/) {}

// STAND-IN (revival): the revive countdown does not run yet.
void HelloWorld::ShowTime(float /*dt*/) {}

// STAND-IN (revival and video rewards).
void HelloWorld::UnityBackGame() {
    log("HelloWorld::UnityBackGame");
}

// STAND-IN (props in play).
void HelloWorld::InitAllProps(int id) {
    log("HelloWorld::InitAllProps(%d)", id);
}

// STAND-IN (props in play).
void HelloWorld::FishBoon(int /*mode*/) {}

// STAND-IN (decorations): no coin burst yet.
void HelloWorld::explomScore(Vec2 /*position*/, int /*coins*/) {}
