// The head-up display over the play field: the pause button with its fold-down menu (music, retry,
// home), the score and arcade stage labels, and the countdown of a timed level with its ten-second
// warning and its hand-over to the time-up failure.
#include "CSwallowTouchLayer.h"
#include "GameApplication.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "ui/UILoadingScene.h"

using namespace engine;

namespace {

constexpr int kMusicTag = 1056;
constexpr int kRetryTag = 1057;
constexpr int kHomeTag = 1058;
// Order from top to bottom in the open menu. Both menu loops skip a tag that has no button, as
// with retry in arcade mode.
constexpr int kMenuTags[] = {kMusicTag, kRetryTag, kHomeTag};
constexpr int kButtonZ = 11;
constexpr int kOverlayZ = 10;
constexpr int kLabelZ = 2;
constexpr int kTimeZ = 5;
constexpr int kBlockerZ = 1000;
constexpr int kWarnZ = 1000000;
constexpr float kFoldSeconds = 0.3f;
constexpr float kTick = 1.0f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kBannerRoom = 85;
constexpr float kHomeFade = 1.0f;
const char* const kClickSound = "sound/menu_click.wav";
const Color3B kArcadeScoreColour(255, 234, 0);

void click() {
    SoundManager::sharedSoundManager()->PlayEffect(kClickSound);
}

bool isArcade() {
    return CConfig::GetInstance()->m_iGameMode == ENM_MODE_ARCADE;
}

// The HUD's labels: font.TTF at 48 with an opaque black shadow 2 right and 2 down.
Label* hudLabel(const std::string& text) {
    Label* label = Label::createWithTTF(text, "font.TTF", 48);
    label->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    return label;
}

// Breathes in and out forever, 0.5 s each way.
Action* fadeForever() {
    return RepeatForever::create(
        Sequence::create(FadeIn::create(kPulseSeconds), FadeOut::create(kPulseSeconds)));
}

}  // namespace

// Builds the display for a new level, resets the run's counters and starts the countdown if the
// level is timed. The menu buttons are created here too, hidden behind the pause button, and
// onPauseClicked unfolds them.
void HelloWorld::ShowScore() {
    CConfig* config = CConfig::GetInstance();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const float s = config->getRateUI();
    const bool arcade = isArcade();

    ui::Button* pause = ui::Button::create("ui_res/btn_zant.png");
    pause->setScale(s);
    pause->setPressedActionEnabled(true);
    // Positions are in the 640 by 960 design space, where the visible origin is the strip cut off
    // at the left and bottom. Subtracting it from the top assumes an equal strip there: with
    // origin.y at 60 the visible top is 900 and the button sits at 850.
    pause->setPosition(Vec2(origin.x + 50, 910 - origin.y));
    pause->addClickEventListener([this](Ref* sender) { onPauseClicked(sender); });
    addChild(pause, kButtonZ, kPauseTag);
    const Size pauseSize = pause->getContentSize();
    // The menu's buttons look as large as the pause button, whatever their pictures' sizes.
    const auto likePause = [&](Node* button) {
        // Scales by the ratio of the picture sizes: with a pause picture 100 wide and an own
        // picture 80 wide, the horizontal scale is 1.25 times s. An empty picture keeps its scale,
        // which avoids a division by zero.
        const Size own = button->getContentSize();
        if (own.width > 0 && own.height > 0)
            button->setScale(pauseSize.width / own.width * s, pauseSize.height / own.height * s);
        button->setPosition(pause->getPosition());
        button->setVisible(false);
    };

    const bool on = config->m_bSoundOn;
    // The box starts unselected in either state, so the pictures are swapped instead: the first
    // shows the current setting and the second the one a tap leads to.
    ui::CheckBox* music = ui::CheckBox::create(on ? "ui_res/btn_music_on.png" : "ui_res/btn_music_off.png",
                                               on ? "ui_res/btn_music_off.png" : "ui_res/btn_music_on.png");
    music->setSelected(false);
    likePause(music);
    // Stays disabled until the unfolding has finished.
    music->setEnabled(false);
    music->addEventListener([this](Ref* sender, ui::CheckBox::EventType type) {
        onMusicToggled(sender, static_cast<int>(type));
    });
    addChild(music, kButtonZ, kMusicTag);

    if (!arcade) {
        ui::Button* retry = ui::Button::create("ui_res/btn_zt_retry.png");
        likePause(retry);
        retry->setPressedActionEnabled(true);
        retry->addClickEventListener([this](Ref* sender) { onRetryClicked(sender); });
        addChild(retry, kButtonZ, kRetryTag);
    }
    ui::Button* home = ui::Button::create(arcade ? "ui_res/btn_home_1.png" : "ui_res/btn_home.png");
    likePause(home);
    home->setEnabled(false);
    home->setPressedActionEnabled(true);
    home->addClickEventListener([this](Ref* sender) { onHomeClicked(sender); });
    addChild(home, kButtonZ, kHomeTag);

    m_iProgress = 0;
    m_iScore = 0;
    m_iGoldPro = 0;
    m_iArcadeScoreIn = 0;

    m_pLbScore = hudLabel("0");
    // Anchored at its right end, so a longer score grows to the left and stays 20 inside the
    // visible edge.
    m_pLbScore->setAnchorPoint(Vec2(1, 0.5f));
    m_pLbScore->setScale(0.8f);
    m_pLbScore->setPosition(Vec2(620 - origin.x, 960 - origin.y - 47));
    addChild(m_pLbScore, kLabelZ, "m_pLbScore");

    if (arcade) {
        const float room = NativeUtils::isAd ? kBannerRoom : 0;
        // The index counts from 0 and the label from 1, so index 0 reads LEVEL 1.
        Label* stage = hudLabel(formatString("LEVEL %d", config->m_iArcadeIndex + 1));
        stage->setScale(0.8f);
        stage->setPosition(Vec2(320, origin.y + 48 + room));
        addChild(stage, kLabelZ, "m_pLbLevel");
        // The run's score so far is kept apart from m_iScore, which starts each level at 0. The
        // label opens with the carried score instead of 0.
        m_iArcadeScoreIn = config->m_iArcadeScore;
        m_pLbScore->setString(formatString("%d", m_iArcadeScoreIn));
        m_pLbScore->setColor(kArcadeScoreColour);
        addChallengerHead(room);
    }

    m_iTimeLeft = config->m_iLevelTimeLimit;
    m_pLbTime = hudLabel(formatString("%d", m_iTimeLeft));
    m_pLbTime->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pLbTime->setPosition(Vec2(320, origin.y + 50));
    addChild(m_pLbTime, kTimeZ);
    // A limit below 1 means no limit, and level 1 is untimed whatever its limit. The label exists
    // even then, just hidden.
    if (m_iTimeLeft < 1 || m_iLevelId == 1) {
        m_pLbTime->setVisible(false);
        m_bTimeLimitOn = false;
    } else {
        m_bTimeLimitOn = true;
        schedule(schedule_selector(HelloWorld::levelTimeLimit), kTick);
    }
}

// Opens the menu and freezes the game. A press counts only while m_bPlaying is set; it is cleared
// here, and backGameFromPause sets it again if the level is still live.
void HelloWorld::onPauseClicked(Ref* /*sender*/) {
    if (!m_bPlaying) return;
    click();
    Node* music = getChildByTag(kMusicTag);
    if (music && music->isVisible()) {
        backGameFromPause(getChildByName("tapToPlay"));
        return;
    }
    m_bPlaying = false;

    Node* pauseButton = getChildByTag(kPauseTag);
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const float pauseY = pauseButton ? pauseButton->getPositionY() : 910 - origin.y;
    const float pauseH = pauseButton ? pauseButton->getContentSize().height : 0;
    int place = 0;
    for (int tag : kMenuTags) {
        auto* button = dynamic_cast<ui::Widget*>(getChildByTag(tag));
        if (!button) continue;
        // Counts the buttons that exist, not the tags, so a missing one leaves no gap. With the
        // pause button at 850 and 90 high, the places are 760, 670 and 580; in arcade mode home
        // takes 670.
        ++place;
        // A fold still under way would pull the button in the other direction.
        button->stopAllActions();
        button->setVisible(true);
        button->runAction(
            Sequence::create(MoveTo::create(kFoldSeconds, Vec2(origin.x + 50, pauseY - place * pauseH)),
                             CallFuncN::create([](Node* node) {
                                 // The button takes touches only once it has arrived, so a tap
                                 // cannot hit one that is still passing over another.
                                 if (auto* widget = dynamic_cast<ui::Widget*>(node)) widget->setEnabled(true);
                             })));
    }

    // One overlay at a time: a pause over the revival's wait replaces its overlay.
    removeChildByName("tapToPlay");
    if (CSwallowTouchLayer* overlay = CSwallowTouchLayer::create(128)) {
        // The overlay hands itself to backGameFromPause, which removes it and resumes the game.
        overlay->setSelectorAndTarget(this, callfuncN_selector(HelloWorld::backGameFromPause), overlay);
        Label* level = Label::createWithTTF(
            formatString("LEVEL %d", isArcade() ? CConfig::GetInstance()->m_iArcadeIndex + 1 : m_iLevelId),
            "font.TTF", 40);
        level->setPosition(Vec2(320, 700));
        overlay->addChild(level, 1);
        if (Sprite* tap = Sprite::create("res/taptoplay.png")) {
            tap->setPosition(Vec2(320, 480));
            tap->runAction(fadeForever());
            overlay->addChild(tap, 1);
        }
        addChild(overlay, kOverlayZ, "tapToPlay");
    }

    // The countdown is unscheduled rather than merely paused, so the way back has to start it
    // again through IsTimePause.
    unscheduleUpdate();
    unschedule(schedule_selector(HelloWorld::levelTimeLimit));
    // Pausing a node does not reach its children, so each moving thing is paused by itself. The
    // menu buttons are children of this layer and still unfold for the same reason.
    for (Node* animal : m_vAnimals) {
        if (PhysicsBody* body = animal->getPhysicsBody()) body->setEnabled(false);
        // The waits of the form cycle and the delayed sounds are actions of the creature, so they
        // keep their remaining time.
        animal->pause();
    }
    if (Node* flash = m_pPlayLayer->getChildByName("faguang")) flash->pause();
    m_pPlayLayer->pause();
    for (ParticleSystem* cloud : m_vPiClouds) {
        if (cloud) cloud->pause();
    }
    CBuyLayer::GetInstance()->isPause(true);
    // Holds this layer's own actions and timers, including those that are not named above.
    pause();
}

// Folds the menu away and, if the level is still live, undoes the steps of onPauseClicked one by
// one. A null overlay means there is nothing to return from.
void HelloWorld::backGameFromPause(Node* overlay) {
    if (!overlay) return;
    auto* pauseButton = dynamic_cast<ui::Widget*>(getChildByTag(kPauseTag));
    // Disabled until a menu button has finished folding, so the menu cannot be opened again
    // halfway.
    if (pauseButton) pauseButton->setEnabled(false);
    // The overlay can be the caller, and removing it may drop its last reference. This one keeps
    // it alive until the method returns.
    RefPtr<Node> keep(overlay);
    overlay->removeFromParentAndCleanup(true);
    click();

    // A level that ended while the menu was open (a cut settling into a win) stays ended.
    const bool live = m_bFailStop && !m_bLevelOver && m_bWinCheck;
    if (live) {
        m_bPlaying = true;
        resume();
        scheduleUpdate();
        // An untimed level has no countdown to start again.
        if (m_iTimeLeft >= 0 && CConfig::GetInstance()->m_iLevelTimeLimit > 0) IsTimePause(false);
        for (Node* animal : m_vAnimals) {
            if (PhysicsBody* body = animal->getPhysicsBody()) body->setEnabled(true);
            animal->resume();
        }
        if (Node* flash = m_pPlayLayer->getChildByName("faguang")) flash->resume();
        m_pPlayLayer->resume();
        for (ParticleSystem* cloud : m_vPiClouds) {
            if (cloud) cloud->resume();
        }
    } else {
        // The ended level's own steps (its panels) run on the game layer.
        resume();
    }

    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const float pauseY = pauseButton ? pauseButton->getPositionY() : 910 - origin.y;
    // The callbacks below run 0.3 s later and share this reference, so the button still exists
    // then, even if it has left the layer.
    RefPtr<Node> button(pauseButton);
    for (int tag : kMenuTags) {
        auto* item = dynamic_cast<ui::Widget*>(getChildByTag(tag));
        if (!item) continue;
        item->stopAllActions();
        item->setEnabled(false);
        item->runAction(Sequence::create(MoveTo::create(kFoldSeconds, Vec2(origin.x + 50, pauseY)),
                                         CallFuncN::create([button](Node* node) {
                                             // Hidden only on arrival, so the button is seen
                                             // sliding back under the pause button.
                                             node->setVisible(false);
                                             if (auto* widget = dynamic_cast<ui::Widget*>(button.get()))
                                                 widget->setEnabled(true);
                                         })));
    }
    // For an ended level the shop layer stays paused.
    if (live) CBuyLayer::GetInstance()->isPause(false);
}

// The event type is ignored: m_bSoundOn decides, and it flips on every call. Switching off pauses
// the music and effects instead of stopping them, so switching on can resume them.
void HelloWorld::onMusicToggled(Ref* /*sender*/, int /*eventType*/) {
    click();
    CConfig* config = CConfig::GetInstance();
    AudioEngine* audio = AudioEngine::getInstance();
    if (config->m_bSoundOn) {
        config->m_bSoundOn = false;
        audio->pauseBackgroundMusic();
        audio->pauseAllEffects();
    } else {
        config->m_bSoundOn = true;
        musicGo();
        audio->resumeAllEffects();
        audio->resumeBackgroundMusic();
    }
}

void HelloWorld::onRetryClicked(Ref* sender) {
    click();
    OnPlayGame(sender);
}

void HelloWorld::onHomeClicked(Ref* /*sender*/) {
    // A replay under way has spent its life; and once home is chosen, a finger already on retry
    // must not spend one.
    if (m_bButtonsLocked) return;
    // Set before anything else, so a second tap finds the lock and returns.
    m_bButtonsLocked = true;
    unscheduleAllCallbacks();
    stopAllActions();
    // The effects are stopped before the click is played; in the other order the click would be
    // cut off as well.
    SoundManager::sharedSoundManager()->StopAllEffect();
    click();
    // Lies over all the buttons while the scene fades for one second.
    if (CSwallowTouchLayer* blocker = CSwallowTouchLayer::create(0)) addChild(blocker, kBlockerZ);
    CConfig::GetInstance()->m_iOverScore = 0;
    NativeUtils::stopRecording();
    creditCoins();
    const bool arcade = isArcade();
    // The way home depends on the mode: arcade returns to the choice of mode, a classic level to
    // the choice of level.
    Director::getInstance()->replaceScene(TransitionFade::create(
        kHomeFade, UILoadingScene::CreateScene(arcade ? SCENE_GAMEMODE : SCENE_SELECTLEVEL), Color3B::WHITE));
    if (!arcade) GameApplication::uMengSend(15, 0, 0, formatString("%d", m_iLevelId));
    NativeUtils::requestBannerAd();
}

// Runs once a second. The failure comes on the tick after 0 has been shown: with 3 seconds left,
// three ticks show 2, 1 and 0, and the fourth fails the level.
void HelloWorld::levelTimeLimit(float /*dt*/) {
    --m_iTimeLeft;
    if (m_iTimeLeft < 0) {
        if (m_pLbTime) m_pLbTime->stopAllActions();
        // The tick is taken off and the time set back to 0 before the failure starts, so
        // FailForTime does not meet a negative time or a running countdown.
        unschedule(schedule_selector(HelloWorld::levelTimeLimit));
        m_iTimeLeft = 0;
        FailForTime();
        // The warning hangs on the running scene and not on this layer, so it has to be removed by
        // name.
        if (Scene* running = Director::getInstance()->getRunningScene())
            running->removeChildByName("timewarn");
        return;
    }
    if (m_iTimeLeft == 10) {
        Scene* running = Director::getInstance()->getRunningScene();
        // The name check keeps a second frame from being laid over the first if the time passes 10
        // again.
        if (running && !running->getChildByName("timewarn")) {
            const Vec2 origin = Director::getInstance()->getVisibleOrigin();
            const Size visible = Director::getInstance()->getVisibleSize();
            Node* warn = Node::create();
            struct Strip {
                Vec2 anchor;
                float rotation;
                Vec2 position;
                float length;
            };
            // In order bottom, top, left and right. The side strips are anchored at their right
            // end and turned a quarter clockwise, so their length runs upwards and is measured by
            // the visible height.
            const Strip strips[] = {
                {Vec2(0, 0.8f), 0, Vec2(origin.x, 0), visible.width},
                {Vec2(0, 1), 0, Vec2(origin.x, origin.y + visible.height), visible.width},
                {Vec2(1, 0.8f), 90, Vec2(origin.x, 0), visible.height},
                {Vec2(1, 1), 90, Vec2(origin.x + visible.width, 0), visible.height},
            };
            for (const Strip& strip : strips) {
                Sprite* sprite = Sprite::create("ui_res/timewarn.png");
                if (!sprite) continue;
                sprite->setAnchorPoint(strip.anchor);
                sprite->setRotation(strip.rotation);
                sprite->setPosition(strip.position);
                // Stretches the picture to the strip's length: a width of 320 on a visible width
                // of 640 gives a scale of 2.
                sprite->setScaleX(strip.length / sprite->getContentSize().width);
                sprite->runAction(fadeForever());
                warn->addChild(sprite);
            }
            running->addChild(warn, kWarnZ, "timewarn");
        }
        if (m_pLbTime) {
            // Half a second up and half a second down make one pulse per tick.
            m_pLbTime->runAction(RepeatForever::create(Sequence::create(
                ScaleTo::create(kPulseSeconds, 1.1f), ScaleTo::create(kPulseSeconds, 0.8f))));
        }
    }
    // Sounds on the nine ticks from 9 to 1, not at 10, where the frame appears, nor at 0.
    if (m_iTimeLeft >= 1 && m_iTimeLeft <= 9 && CConfig::GetInstance()->m_bSoundOn)
        SoundManager::sharedSoundManager()->PlayEffect("sound/game_warning.mp3");
    if (m_pLbTime) m_pLbTime->setString(formatString("%d", m_iTimeLeft));
}

// Puts four blinking edges on the back layer. The corners are listed clockwise from the top left
// to match the quarter turns below.
void HelloWorld::GameTimeTen() {
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const Vec2 corners[] = {Vec2(origin.x, 960 - origin.y), Vec2(640 - origin.x, 960 - origin.y),
                            Vec2(640 - origin.x, origin.y), Vec2(origin.x, origin.y)};
    for (int i = 0; i < 4; ++i) {
        Sprite* corner = Sprite::createWithSpriteFrameName("game_warning.png");
        if (!corner) return;
        // Pinned at its top left and turned 90 degrees clockwise per corner, the picture reaches
        // inwards from each corner: to the right from the first, down from the second.
        corner->setAnchorPoint(Vec2(0, 1));
        corner->setRotation(90.0f * i);
        corner->setOpacity(0);
        // Even corners lie along the width and odd ones along the height; 3.2 to 4.8 is the same
        // ratio as 640 to 960.
        corner->setScale(i % 2 == 0 ? 3.2f : 4.8f, 1);
        corner->setPosition(corners[i]);
        m_pBackLayer->addChild(corner, 8);
        corner->runAction(
            RepeatForever::create(Sequence::create(FadeIn::create(0.2f), FadeOut::create(0.5f))));
    }
}
