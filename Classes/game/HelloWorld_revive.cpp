// Revival and video rewards: the revive popup with its five-second countdown, the return of a
// rewarded video (the revival behind a tap-to-play overlay, or the coin bonus on a result panel), and
// the bonus's count-up. A reward counts only while it is awaited: a late one after the final popup
// changes nothing.
#include <algorithm>

#include "CSwallowTouchLayer.h"
#include "GameApplication.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/ui/helper.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/CreatureNodes.h"
#include "game/GamePopup.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

constexpr int kModalZ = 800;
constexpr int kOverlayZ = 11;
constexpr int kReviveSeconds = 5;
constexpr int kVideoCoins = 1000;
constexpr float kVideoCountSeconds = 0.5f;
constexpr float kFramesPerSecond = 60;
const Vec2 kStalledWalk(120, 160);
// Kinds that turn into their special form as play resumes after a revival; the clone kind.
constexpr int kTurningKinds[] = {2, 3, 4, 9};
constexpr int kCloneKind = 5;

// The search starts at the running scene, not at this layer, and the result is null when no scene
// runs or none of its children has the name, so a caller tests it before use.
Node* runningChild(const char* name) {
    Scene* running = Director::getInstance()->getRunningScene();
    return running ? running->getChildByName(name) : nullptr;
}

// The coin label of the open result panel (three nodes named "success" deep), or null.
ui::LabelWidget* resultPanelGold() {
    Node* node = runningChild("success");
    // The walk stops at the first level that is missing, so a panel that is only partly there
    // gives null just like one that is closed.
    for (int depth = 0; node && depth < 2; ++depth) node = node->getChildByName("success");
    return node ? dynamic_cast<ui::LabelWidget*>(node->getChildByName("gold")) : nullptr;
}

}  // namespace

// Opens the revive popup on a new dimmed modal layer and starts the countdown in ShowTime. The
// layer goes up before the tests below, so SkipToFail(1) is reached with it already in place and
// with no countdown scheduled.
void HelloWorld::CryAndRecive() {
    SoundManager::sharedSoundManager()->PauseMusic();
    if (Node* warn = runningChild("timewarn")) warn->setVisible(false);
    if (m_pModalLayer) m_pModalLayer->removeFromParent();
    m_pModalLayer = CSwallowTouchLayer::create(128);
    if (m_pModalLayer) addChild(m_pModalLayer.get(), kModalZ);

    CConfig* config = CConfig::GetInstance();
    config->m_iAdCounter += 1;
    // A spent clock rules out revival only on a level that has a limit. With a limit of 60 and 0
    // seconds left the level fails at once; with a limit of 0 the value of m_iTimeLeft does not
    // matter.
    if (!config->m_bVideoReady || (config->m_iLevelTimeLimit > 0 && m_iTimeLeft <= 0)) {
        SkipToFail(1);
        return;
    }
    GameApplication::uMengSend(23, 0, 0, "");
    Node* popup = openGamePopup(m_pModalLayer.get(), 0, "Lose1", "Lose_1.csb", "Lose1", 0);
    if (popup) {
        if (Node* title = ui::seekNodeByName(popup, "tryagain_2")) title->setScale(0.7f);
        if (Node* arma = ui::seekNodeByName(popup, "arma")) {
            loadAnimalArmature("ani_ufo1");
            Armature* ufo = Armature::create("ani_ufo1");
            arma->addChild(ufo);
            ufo->getAnimation()->playWithIndex(1, -1, 1);
        }
        const auto click = [this](Ref* sender) { onClick(sender); };
        if (Node* revive = ui::seekNodeByName(popup, "lose1_revive")) {
            if (config->m_bVideoReady) {
                bindPopupButton(popup, "lose1_revive", false, click);
            } else {
                revive->setVisible(false);
            }
        }
        for (const char* name : {"vive", "lose1_back", "lose1_retry"})
            bindPopupButton(popup, name, false, click);
        m_pReviveCountLabel = ui::seekNodeByName(popup, "countdown");
        if (m_pReviveCountLabel) m_pReviveCountLabel->setScale(0.7f);
    }
    m_iReviveCount = kReviveSeconds;
    // The text is a literal, so it has to change together with kReviveSeconds; ShowTime writes the
    // label for the first time a second later, with 4.
    if (auto* label = dynamic_cast<ui::LabelWidget*>(m_pReviveCountLabel)) label->setString("5");
    // Stops the level's own clock while the player decides; it does nothing unless m_bTimeLimitOn
    // is set.
    IsTimePause(true);
    // A ShowTime still scheduled from an earlier popup is dropped before the new countdown is
    // scheduled.
    unschedule(schedule_selector(HelloWorld::ShowTime));
    schedule(schedule_selector(HelloWorld::ShowTime), 1.0f);
}

// Ticks once a second and lowers the count before testing it. From 5 the label shows 4, 3, 2, 1
// and 0, and only the sixth tick, at -1, goes to SkipToFail, so the 0 stays on screen for a full
// second.
void HelloWorld::ShowTime(float /*dt*/) {
    --m_iReviveCount;
    if (m_iReviveCount < 0) {
        unschedule(schedule_selector(HelloWorld::ShowTime));
        SkipToFail(0);
        return;
    }
    SoundManager::sharedSoundManager()->PlayEffect("sound/game_warning.mp3");
    if (auto* label = dynamic_cast<ui::LabelWidget*>(m_pReviveCountLabel))
        label->setString(formatString("%d", m_iReviveCount));
}

// Returns false and changes none of the revival state when no video is ready, so the countdown
// goes on after a refused press. The answer comes from m_bVideoReady, read after the native call,
// whose own result is not used.
bool HelloWorld::playReviveVideoIfReady() {
    CConfig* config = CConfig::GetInstance();
    NativeUtils::IsCanshowUnityAds();
    if (!config->m_bVideoReady) return false;
    // UnityBackGame reads this flag to decide whether it also restarts the frame update and the
    // creature that ended the game.
    m_bReviveVideo = true;
    // The countdown has to stop before the video opens, or it could run out and reach SkipToFail
    // while the reward is still awaited.
    unschedule(schedule_selector(HelloWorld::ShowTime));
    config->m_iVideoReward = ENM_VIDEO_REVIVE;
    NativeUtils::showUnityAds();
    return true;
}

// Sorts a returned video by what is on screen: an open "success" panel takes the coins, and
// anything else is a revival. The revival needs m_bWaitVideo, which it clears, so a second reward
// for the same failure ends at the log line.
void HelloWorld::UnityBackGame() {
    if (runningChild("success")) {
        gain2000Coins();
        return;
    }
    if (!m_bWaitVideo || m_bFinalFailure) {
        log("HelloWorld::UnityBackGame: no revival is awaited; the reward changes nothing");
        return;
    }
    if (Node* warn = runningChild("timewarn")) warn->setVisible(true);
    m_bPlaying = true;
    m_bWaitVideo = false;
    m_iReviveCount = kReviveSeconds;
    m_bWaitTapToPlay = true;
    animailAction();
    if (auto* pause = dynamic_cast<ui::Widget*>(getChildByTag(kPauseTag))) pause->setEnabled(true);

    // An overlay left from an earlier revival goes first, so that the name "tapToPlay" leads to
    // the one added below.
    removeChildByName("tapToPlay");
    LayerColor* overlay = LayerColor::create(Color4B(0, 0, 0, 150));
    Sprite* tap = Sprite::createWithSpriteFrameName("taptoplay.png");
    if (!tap) tap = Sprite::create("res/taptoplay.png");
    if (tap) {
        tap->setPosition(Vec2(320, 480));
        tap->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.0f))));
        overlay->addChild(tap, 1);
    }
    addChild(overlay, kOverlayZ, "tapToPlay");

    for (Node* animal : m_vAnimals) {
        const int kind = animalKind(speciesOf(animal));
        if (std::find(std::begin(kTurningKinds), std::end(kTurningKinds), kind) == std::end(kTurningKinds))
            continue;
        // Earlier actions are dropped and the change is queued on a paused node, so it waits until
        // the node is resumed and does not run behind the overlay.
        animal->stopAllActions();
        animal->runAction(CallFuncN::create([this](Node* node) { TransForAnimal0(node, true); }));
        animal->pause();
    }
    // Past this point comes the part for a video started by playReviveVideoIfReady. With the flag
    // false, as tag 1051 of OnBtnClick leaves it, the function ends with the overlay up and the
    // modal layer untouched.
    if (!m_bReviveVideo) return;

    m_bFailStop = true;
    scheduleUpdate();
    // The creature may have left the field since the failure, so it is used only while m_vAnimals
    // still holds it.
    Node* dead = m_pDeadAnimal && m_vAnimals.contains(m_pDeadAnimal.get()) ? m_pDeadAnimal.get() : nullptr;
    if (dead) {
        if (auto* armature = dynamic_cast<Armature*>(dead)) armature->getAnimation()->playWithIndex(0, 0, 1);
        // A creature that was stopped gets a speed of 200, the length of (120, 160); one that
        // still has a velocity keeps it.
        if (creatureVelocity(dead) == Vec2::ZERO) setCreatureVelocity(dead, kStalledWalk);
        const int species = speciesOf(dead);
        if (animalKind(species) == kCloneKind) {
            // The clone's wait before it splits comes from its own row of the table.
            randomTime(species);
            // A draw of 3 gives a wait of 5 seconds: the clone stops and turns at 5 s, the sound
            // plays at 7 s and AddFenshen runs at 7.5 s.
            const float wait = 2.0f + static_cast<float>(CConfig::GetInstance()->GetRandom(m_iTurnDelayMin,
                                                                                           m_iTurnDelayMax));
            dead->runAction(Sequence::create(
                DelayTime::create(wait), CallFuncN::create([](Node* node) {
                    setCreatureVelocity(node, Vec2::ZERO);
                    playCreatureMovement(node, "turn", false);
                }),
                DelayTime::create(2.0f), CallFunc::create([] {
                    SoundManager::sharedSoundManager()->PlayEffect("sound/ani_xingxing.mp3");
                }),
                DelayTime::create(0.5f), CallFuncN::create([this](Node* node) { AddFenshen(node); })));
        }
        if (Node* shadow = dead->getChildByName(kShadowName)) shadow->setVisible(true);
    }
    if (m_pModalLayer) m_pModalLayer->removeFromParent();
    m_pModalLayer = nullptr;
    m_bStrokeArmed = true;
}

void HelloWorld::gain2000Coins() {
    CConfig* config = CConfig::GetInstance();
    config->m_iAdCounter = 0;
    int base;
    // The starting figure is taken before m_iGoldPro grows below; read afterwards, the star-based
    // sum would count the video coins twice. A negative arcade result starts from 0.
    if (config->m_iGameMode == ENM_MODE_ARCADE) {
        base = std::max(0, arcadeRunCoins());
    } else {
        base = starCoinsAbove(m_iSavedStars) + m_iGoldPro;
    }
    // The player watched the video for these coins: they are the level's whatever the panel does.
    m_iGoldPro += kVideoCoins;
    // With a base of 300 the label starts at 300 and counts up to 1300.
    m_iVideoCoinTarget = base + kVideoCoins;
    ui::LabelWidget* gold = resultPanelGold();
    if (!gold) return;
    m_iShownGold = base;
    gold->setString(formatString("%d", m_iShownGold));
    m_iCoinSoundId = SoundManager::sharedSoundManager()->PlayEffect("sound/game_PointUp.mp3");
    schedule(schedule_selector(HelloWorld::updateVideoCoin));
}

void HelloWorld::updateVideoCoin(float /*dt*/) {
    // The step is 1000 / 0.5 / 60, about 33.3, and the cast drops the fraction, so the label gains
    // 33 a call whatever the frame time. The 30th call reaches 990 and the 31st passes 1000 and is
    // set back to the target.
    m_iShownGold = static_cast<int>(m_iShownGold + kVideoCoins / kVideoCountSeconds / kFramesPerSecond);
    if (m_iShownGold >= m_iVideoCoinTarget) {
        m_iShownGold = m_iVideoCoinTarget;
        unschedule(schedule_selector(HelloWorld::updateVideoCoin));
        AudioEngine::getInstance()->stopEffect(m_iCoinSoundId);
    }
    if (ui::LabelWidget* gold = resultPanelGold()) gold->setString(formatString("%d", m_iShownGold));
}
