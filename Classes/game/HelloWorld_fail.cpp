// The level is lost: the hit test of a stroke against the creatures, the two failure sequences that
// freeze the play field (a creature hit, the time run out) and hand over to the revive step 1.7 s
// later, and level 1's hint in place of a failure. Only the play layer and the creatures are paused,
// never the game layer, so the game layer's own delayed steps still run.
#include <cstdlib>

#include "CSwallowTouchLayer.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/ui/widget.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"

using namespace engine;

namespace {

// These two tags let dieAndReborn find and remove the previous hint before it adds a new one, so
// repeated misses on level 1 do not stack pictures.
constexpr int kHintTipTag = 1989;
constexpr int kHintCrossTag = 1990;
constexpr int kFailBlockerZ = 8;
constexpr float kReviveDelay = 1.7f;
constexpr float kVideoGraceSeconds = 1.0f;
// Species 13 marked as every third kind-11 creature is judged by the radius of species 9.
constexpr int kMarkedSpecies = 13;
constexpr int kMarkedRadiusSpecies = 9;
// Props a failure stops: the saw (1), the hourglass (2), both (3).
constexpr int kSawRan = 1, kHourglassRan = 2, kBothRan = 3;

// Does nothing when the layer has no child with that tag or the child is not a widget.
void setPauseButtonEnabled(Node* layer, bool enabled) {
    if (auto* button = dynamic_cast<ui::Widget*>(layer->getChildByTag(HelloWorld::kPauseTag)))
        button->setEnabled(enabled);
}

void removeNamed(Node* parent, const char* name) {
    if (Node* child = parent ? parent->getChildByName(name) : nullptr)
        child->removeFromParentAndCleanup(true);
}

// The Java side is asked afresh; its answer arrives in a later frame, before the revive step reads it.
void askForVideo() {
    // Cleared before the request goes out, so an answer left from an earlier failure cannot be
    // taken for this one.
    CConfig::GetInstance()->m_bVideoReady = false;
    NativeUtils::IsCanshowUnityAds();
}

}  // namespace

// Measures each creature against the line from the stroke's first point to `point`. The first
// creature in list order that is closer than its radius starts the failure and ends the search, so
// one call fails the level at most once.
void HelloWorld::GameFail(Vec2 point) {
    if (!m_bStrokeCrossed || !m_bFailStop || !m_bCanCut) return;
    // The check for an empty list protects the at(0) below.
    for (size_t i = 0; i < m_vAnimals.size() && !m_vCutPoints.empty(); ++i) {
        Node* creature = m_vAnimals.at(i);
        const int species = speciesOf(creature);
        const Vec2 centre = creature->getPosition() + animalHitOffset(species);
        const int special = animalField(species, kAniColSpecialRadius);
        int radius = animalField(species, kAniColRadius);
        // The index is negative for a creature that is no train car. For a car, the remainder
        // gives its place in the train, so the order of m_vTrainCars matters: remainders 1 and 2
        // take their own radius columns, any other keeps the species' radius.
        const long car = m_vTrainCars.getIndex(creature);
        if (car >= 0 && car % kCarsPerTrain == 1) radius = animalField(species, kAniColCar2Radius);
        if (car >= 0 && car % kCarsPerTrain == 2) radius = animalField(species, kAniColCar3Radius);
        if (species == kMarkedSpecies && m_vMarkedKind11.contains(creature))
            radius = animalField(kMarkedRadiusSpecies, kAniColRadius);
        // Comes last, so it overrides the car and marked radii. A column value below 1 leaves the
        // radius chosen so far.
        if (special >= 1 && creature->getName() == "teshu") radius = special;
        if (GetPointToLineDist(m_vCutPoints.at(0), point, centre) < static_cast<float>(radius)) {
            FailLater(creature);
            return;
        }
    }
}

// The props a failure cuts short: the saw's steel rules come back, the hourglass's speeds too.
static void stopRunningProps(HelloWorld* layer) {
    // PropHidde reports which props it stopped. A result of 3 passes both tests and undoes both
    // props; a value outside 1 to 3 undoes nothing.
    const int ran = CBuyLayer::GetInstance()->PropHidde(true);
    if (ran == kHourglassRan || ran == kBothRan) layer->TimeBack();
    if (ran == kSawRan || ran == kBothRan) layer->endSawProp();
}

// The steps up to the level 1 branch are shared. Level 1 then shows its hint and returns with
// m_bFailStop untouched, while other levels go on to freeze the field and end in
// GameFailDownSpeed.
void HelloWorld::FailLater(Node* creature) {
    if (!creature) return;
    m_iStarGold = 0;
    m_iGoldPro = 0;
    // Must come before the failure's own sounds are started below, or it would pause them too.
    AudioEngine::getInstance()->pauseAllEffects();
    unschedule(schedule_selector(HelloWorld::levelTimeLimit));
    removeNamed(m_pFieldLayer, "linegap");
    stopRunningProps(this);
    IsTimePause(true);
    m_pDeadAnimal = creature;
    if (m_iLevelId == 1) {
        dieAndReborn(creature);
        return;
    }

    SoundManager* sound = SoundManager::sharedSoundManager();
    // Cleared before cutObjectEffect, which plays its stone sound only while this flag is set: the
    // spark appears without it.
    m_bPlaying = false;
    cutObjectEffect(creature->getPosition());
    setPauseButtonEnabled(this, false);
    sound->PauseMusic();
    sound->PlayEffect("sound/game_anideath.mp3");
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([] {
                                   SoundManager::sharedSoundManager()->PlayEffect("sound/fail.mp3");
                               })));

    // Every body is switched off, but the hit creature is not paused, because its death movement
    // and the sequence below still have to run.
    for (Node* animal : m_vAnimals) {
        if (PhysicsBody* body = animal->getPhysicsBody()) body->setEnabled(false);
        if (animal != creature) animal->pause();
    }
    // Old actions go first; stopping them after runAction would also drop the new sequence. The
    // shadow hides at 0.8 s and the creature pauses at 0.8 + 1.2 = 2.0 s.
    creature->stopAllActions();
    creature->runAction(
        Sequence::create(DelayTime::create(0.8f), CallFuncN::create([](Node* dying) {
                             if (Node* shadow = dying->getChildByName(kShadowName)) shadow->setVisible(false);
                             SoundManager::sharedSoundManager()->PlayEffect("sound/game_dead.wav");
                         }),
                         DelayTime::create(1.2f), CallFuncN::create([](Node* dying) { dying->pause(); })));
    if (Node* flash = m_pPlayLayer->getChildByName("faguang")) flash->pause();
    m_pPlayLayer->pause();
    if (Node* dust = creature->getChildByName(kDustName)) dust->setVisible(false);
    // Upward speed picks "dead1"; falling or exactly zero picks "dead0".
    playCreatureMovement(creature, creatureVelocity(creature).y > 0 ? "dead1" : "dead0", false);

    // With these two flags down GameFail returns at its first test, so a second hit cannot start
    // another failure. levelLive also turns false, so broken decorations pay no coins.
    m_bCanCut = false;
    m_bFailStop = false;
    m_bStrokeArmed = false;
    m_vCutPoints.clear();
    m_iCutState = 1;
    askForVideo();
    unscheduleUpdate();
    GameFailDownSpeed(1.0f);
}

// Unlike a hit, no single creature is to blame: all of them stop their actions, play a closing
// movement and pause after 2.0 s.
void HelloWorld::FailForTime() {
    setPauseButtonEnabled(this, false);
    m_iStarGold = 0;
    m_iGoldPro = 0;
    m_bPlaying = false;
    unschedule(schedule_selector(HelloWorld::levelTimeLimit));
    removeNamed(m_pFieldLayer, "linegap");
    stopRunningProps(this);
    IsTimePause(true);
    SoundManager* sound = SoundManager::sharedSoundManager();
    sound->PauseMusic();
    sound->PlayEffect("sound/fail.mp3");

    for (Node* animal : m_vAnimals) {
        if (Node* dust = animal->getChildByName(kDustName)) dust->setVisible(false);
        if (PhysicsBody* body = animal->getPhysicsBody()) body->setEnabled(false);
        animal->stopAllActions();
        animal->runAction(
            Sequence::create(DelayTime::create(2.0f), CallFuncN::create([](Node* held) { held->pause(); })));
        if (HelloWorld::speciesCheers(speciesOf(animal))) {
            playCreatureMovement(animal, creatureVelocity(animal).y > 0 ? "dead1" : "dead0", false);
        } else {
            playCreatureMovement(animal, "cheer0", true);
        }
    }
    if (Node* flash = m_pPlayLayer->getChildByName("faguang")) flash->pause();
    m_pPlayLayer->pause();
    m_bCanCut = false;
    m_bFailStop = false;
    m_vCutPoints.clear();
    m_iCutState = 1;
    askForVideo();
    unscheduleUpdate();
    // This path puts up no touch layer, so the member holds none when CryAndRecive runs.
    m_pModalLayer = nullptr;
    runAction(
        Sequence::create(DelayTime::create(kReviveDelay), CallFunc::create([this] { CryAndRecive(); })));
}

void HelloWorld::GameFailDownSpeed(float /*unused*/) {
    m_pModalLayer = CSwallowTouchLayer::create(0);
    if (m_pModalLayer) addChild(m_pModalLayer.get(), kFailBlockerZ);
    // The stroke is armed again only after CryAndRecive has run; FailLater disarmed it.
    runAction(Sequence::create(DelayTime::create(kReviveDelay), CallFunc::create([this] {
                                   CryAndRecive();
                                   m_bStrokeArmed = true;
                               })));
}

// Cutting is switched off even when the guard below returns early. On level 1 the method ends with
// the update unscheduled.
void HelloWorld::dieAndReborn(Node* creature) {
    m_bCanCut = false;
    if (m_iLevelId != 1 || !creature) return;
    RemoveLine();
    removeChildByTag(kHintTipTag);
    removeChildByTag(kHintCrossTag);
    scheduleUpdate();

    CConfig* config = CConfig::GetInstance();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    Layer* tipLayer = Layer::create();
    tipLayer->setScale(config->m_fFitScale);
    addChild(tipLayer, 2, kHintTipTag);
    if (Sprite* tip = Sprite::create("Images/guider/tip4.png")) {
        tip->setAnchorPoint(Vec2(0, 0.5f));
        tip->setScale(config->m_fFitScale);
        // The anchor is the left middle: with the origin at (0, 0), a picture 200 high sits at
        // (20, 70).
        tip->setPosition(Vec2(origin.x + 20, origin.y + 0.35f * tip->getContentSize().height));
        tipLayer->addChild(tip, 100);
        tip->runAction(Sequence::create(DelayTime::create(3.0f),
                                        CallFuncN::create([this](Node* node) { removeChildOfNode(node); })));
    }

    Layer* crossLayer = Layer::create();
    crossLayer->setScale(config->m_fFitScale);
    addChild(crossLayer, 2, kHintCrossTag);
    // Without a cut point the creature's own position stands in, and the midpoint below is then
    // the creature itself. Otherwise a first point (100, 200) and a creature at (300, 400) put the
    // cross at (200, 300).
    const Vec2 crossing = m_vCutPoints.empty() ? creature->getPosition() : m_vCutPoints.at(0);
    if (Sprite* cross = Sprite::create("Images/guider/chacha.png")) {
        cross->setPosition((crossing + creature->getPosition()) / 2);
        crossLayer->addChild(cross);
        cross->runAction(Sequence::create(
            DelayTime::create(1.0f), CallFuncN::create([this](Node* node) { cleanSwallowLayer(node); })));
    }
    unscheduleUpdate();
}

// The flag is read when the timer fires, not when it is set: if m_bWaitVideo is cleared within
// that second, nothing is skipped.
void HelloWorld::awaitVideoAfterForeground() {
    scheduleOnce(
        [this](float) {
            if (m_bWaitVideo) SkipToFail(0);
        },
        kVideoGraceSeconds, "videoGrace");
}

// A null node is allowed and still leads to InitAllProps, with a random 0, 1 or 2.
void HelloWorld::PropAnimal(Node* node) {
    if (node) node->removeFromParent();
    InitAllProps(engine::rand() % 3);
}

void HelloWorld::MenuNum(Node* parent, int x, int y, int value) {
    if (!parent) return;
    Label* label = Label::createWithBMFont("plist/velmarinto.fnt", formatString("%d", value));
    if (!label) return;
    // Anchored at its left edge, the number grows to the right from x however many digits it has.
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setScale(0.8f);
    label->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
    parent->addChild(label, 1);
}

void HelloWorld::JinbiGengxin() {}

void HelloWorld::BackToStart() {}
