// Stroke input: the game layer's touches. A claimed finger draws the blade streak and is handed to
// the cut segment by segment (from the stroke's anchor to the finger) while it may cut; a stroke
// with one crossing is tested against steel nails and stones and forgotten when the finger leaves
// the plate. The same touches skip to the next arcade stage, resume play after a revival, close the
// prop bag and a help panel, and break ready decorations.
//
// Every claimed finger shares one anchor and one list of crossings. Main thread only.
#include "SoundManager.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_node.h"
#include "engine/render/motion_streak.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"

using namespace engine;

namespace {

// The field layer's shake, stopped when a finger comes down.
constexpr int kFieldShakeTag = 10086;
// A decoration reacts inside its central share: its box shrunk by a fifth on every side.
constexpr float kDecorationInset = 0.2f;
constexpr float kDecorationShare = 0.6f;
constexpr int kDecorationReady = 1;
constexpr int kDecorationBroken = 2;
constexpr float kLineGapSeconds = 0.1f;
constexpr int kWonProgress = 100;
const char* const kStoneSound = "sound/game_stone.mp3";

void removeChildIfPresent(Node* parent, const char* name) {
    if (Node* child = parent->getChildByName(name)) child->removeFromParentAndCleanup(true);
}

}  // namespace

void HelloWorld::touchSomeThing() {
    m_pTouchListener = EventListenerTouchOneByOne::create();
    m_pTouchListener->setSwallowTouches(false);
    m_pTouchListener->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchBegan(touch, event);
    };
    m_pTouchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    m_pTouchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    // A cancelled touch ends its stroke too; otherwise its crossings would outlive it.
    m_pTouchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(m_pTouchListener, -1);

    if (!m_pPhyWorld) return;  // a layer outside a game scene has no contacts to hear
    auto* contacts = EventListenerPhysicsContact::create();
    contacts->onContactBegin = [this](PhysicsContact& contact) { return onContactBegin(contact); };
    contacts->onContactSeparate = [this](PhysicsContact& contact) { onContactSeperate(contact); };
    m_pPhyWorld->addContactListener(contacts, this);
}

bool HelloWorld::onTouchBegan(Touch* touch, Event* /*event*/) {
    // The listener hears at a fixed priority, also while the layer is off the stage.
    if (!isRunning()) return false;
    const Vec2 at = touch->getLocation();
    CConfig* config = CConfig::GetInstance();

    if (m_bTapSkip) {
        goNextArcadeLevel();
        return false;
    }

    m_bTrailLinked = true;
    m_pFieldLayer->stopActionByTag(kFieldShakeTag);
    m_pFieldLayer->setPosition(Vec2::ZERO);
    m_ptLastTouch = at;
    m_vCutEdgeIds.clear();
    m_vCutPoints.clear();
    m_vCutEdgeTags.clear();
    // A fresh streak, not joined to the last one.
    m_pBladeStreak->reset();
    m_pBladeStreak->setPosition(at);
    m_pBladeStreak->setStartingPositionInitialized(true);

    if (m_bWaitTapToPlay) resumeAfterRevival();

    if (config->m_bPropBagOpen) {
        Node* bag = getChildByName("m_pBagArm");
        if (bag && !bag->getBoundingBox().containsPoint(at)) {
            bool onProp = false;
            for (ui::Button* prop : CBuyLayer::GetInstance()->GetPropBtns())
                onProp = onProp || prop->getBoundingBox().containsPoint(at);
            if (!onProp) CBuyLayer::GetInstance()->PropBack();
        }
    }

    closeHelpPanel();

    if (m_iProgress >= kWonProgress) return false;
    if (Node* overlay = getChildByName("remain")) {
        if (overlay->isVisible()) return false;
    }
    touchDecorations(at);
    return !getChildByName("prop") && m_bPlaying;
}

void HelloWorld::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (!m_bPlaying) return;
    const Vec2 at = touch->getLocation();
    touchDecorations(at);
    if (!m_bTrailLinked) m_pBladeStreak->reset();
    m_pBladeStreak->setPosition(at);
    m_pBladeStreak->setStartingPositionInitialized(true);

    if (!m_bStrokeArmed) return;
    if (m_pGuideHand && m_pGuideLine && m_iLevelId == 1) {
        // Outside the widened guide the stroke only drags its anchor along.
        const Rect line = m_pGuideLine->getBoundingBox();
        const Rect box(line.origin.x - 30, line.origin.y - 1.5f * line.size.height, 1.2f * line.size.width,
                       4 * line.size.height);
        if (!box.containsPoint(at)) {
            m_ptLastTouch = at;
            return;
        }
    }
    if (m_bOutsideShape) {
        LinesliceLogic(m_ptLastTouch, at);
        m_ptLastTouch = at;
    }
    const bool inside = IsPointInsideShape(at, m_vShapePoints);
    if (!inside) m_bOutsideShape = true;

    if (m_vCutPoints.size() == 1) {
        m_bStrokeCrossed = true;
        const Vec2 crossing = m_vCutPoints[0];
        if (inside) {
            DrawImaginaryLine(crossing, at);
            if (m_bSteelOn) IsTwoLineIntersection(crossing, at);
            if (!m_vCutPoints.empty()) stonesOnStroke(crossing, at);
        } else {
            // Out again without a second crossing (through the edge it came in by).
            m_vCutPoints.clear();
            m_vCutEdgeTags.clear();
            m_vCutEdgeIds.clear();
            RemoveLine();
        }
    }
    if (m_iCutState == 2) RemoveLine();
}

void HelloWorld::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {
    m_vCutEdgeIds.clear();
    m_vCutPoints.clear();
    m_vCutEdgeTags.clear();
    if (m_bStrokeArmed) {
        m_bOutsideShape = true;
        m_bStrokeCrossed = false;
        m_iCutState = 1;
    }
    RemoveLineAction();
    m_bCanCut = true;
}

bool HelloWorld::onTouchesBegan(std::vector<Touch*> touches, Event* event) {
    if (touches.empty()) return false;
    if (touches.size() > 1) forgetCrossings();
    return onTouchBegan(touches.front(), event);
}

void HelloWorld::onTouchesMoved(std::vector<Touch*> touches, Event* event) {
    if (touches.empty()) return;
    if (touches.size() > 1) forgetCrossings();
    onTouchMoved(touches.front(), event);
}

void HelloWorld::onTouchesEnded(std::vector<Touch*> touches, Event* event) {
    if (touches.empty()) return;
    if (touches.size() > 1) forgetCrossings();
    onTouchEnded(touches.front(), event);
}

void HelloWorld::DrawImaginaryLine(Vec2 /*from*/, Vec2 /*to*/) {
    m_pStrokeNode->clear();
    removeChildIfPresent(m_pFieldLayer, "linegap");
    m_bLineGapShrink = false;
}

void HelloWorld::RemoveLine() {
    m_pStrokeNode->clear();
    removeChildIfPresent(m_pFieldLayer, "linegap");
    removeChildIfPresent(m_pFieldLayer, "effect1");
    removeChildIfPresent(m_pFieldLayer, "effect2");
}

void HelloWorld::RemoveLineAction() {
    removeChildIfPresent(m_pFieldLayer, "effect1");
    removeChildIfPresent(m_pFieldLayer, "effect2");
    if (auto* lineGap = m_pFieldLayer->getChildByName<Sprite*>("linegap")) {
        m_rLineGapRect = lineGap->getTextureRect();
        m_fLineGapTime = kLineGapSeconds;
        m_bLineGapShrink = true;
    }
}

void HelloWorld::forgetCrossings() {
    m_vCutEdgeIds.clear();
    m_vCutPoints.clear();
    m_vCutEdgeTags.clear();
}

void HelloWorld::resumeAfterRevival() {
    for (Node* animal : m_vAnimals) {
        if (PhysicsBody* body = animal->getPhysicsBody()) body->setEnabled(true);
        animal->resume();
    }
    if (Node* flash = m_pPlayLayer->getChildByName("faguang")) flash->resume();
    m_pPlayLayer->resume();
    m_bWaitTapToPlay = false;
    removeChildIfPresent(this, "tapToPlay");
    IsTimePause(false);
    musicGo();
}

void HelloWorld::touchDecorations(const Vec2& at) {
    // A copy: a tap may take its decoration out of the list.
    const Vector<Node*> decorations = m_vDecorations;
    for (Node* decoration : decorations) {
        const Rect box = decoration->getBoundingBox();
        const Rect centre(box.origin.x + kDecorationInset * box.size.width,
                          box.origin.y + kDecorationInset * box.size.height,
                          box.size.width * kDecorationShare, box.size.height * kDecorationShare);
        if (!centre.containsPoint(at)) continue;
        m_bTrailLinked = false;
        if (decoration->getTag() != kDecorationReady) continue;
        decoration->setTag(kDecorationBroken);
        cutObjectEffect(at);
        onAnimalClick(decoration->getChildByName("button"));
    }
}

void HelloWorld::stonesOnStroke(const Vec2& crossing, const Vec2& at) {
    for (Node* stone : stonesInPlay()) {
        const float distance = GetPointToLineDist(crossing, at, stone->getPosition());
        if (distance >= static_cast<float>(speciesRadius(stone))) continue;
        // Every stone within reach sparks and sounds, though the first one already stopped the stroke.
        SliceSteelParticleSystemQuad(stone->getPosition());
        RemoveLine();
        SoundManager::sharedSoundManager()->PlayEffect(kStoneSound);
        m_bStrokeCrossed = false;
        forgetCrossings();
        m_bOutsideShape = false;
    }
}
