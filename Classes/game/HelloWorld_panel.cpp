// The buttons of the result and failure panels, the replay that costs a life, and the ways out of
// the game scene. A button that leads away locks the others or covers the screen, so the scene is
// left at most once.
#include "CLifeValueManager.h"
#include "CSwallowTouchLayer.h"
#include "GameApplication.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/animate.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "ui/UILifeValueTipDialogLayer.h"
#include "ui/UILoadingScene.h"

using namespace engine;

namespace {

constexpr int kBlockerZ = 1000;
constexpr int kLifeIconZ = 10;
constexpr float kFadeSeconds = 1.0f;
const char* const kClickSound = "sound/menu_click.wav";

// The panel's level point lists go, so that the next build reads the level afresh.
void forgetLevelPoints(CConfig* config) {
    config->m_vDrawPoints.clear();
    config->m_vGangbanPoints.clear();
}

bool isArcade() {
    return CConfig::GetInstance()->m_iGameMode == ENM_MODE_ARCADE;
}

}  // namespace

// Buttons are told apart by node name, so a renamed button falls through every branch and only
// clicks. Branches that leave the scene or restart the level end with m_bButtonsLocked set; share,
// revive and the video button leave it clear, so the panel can still be used after them.
void HelloWorld::onClick(Ref* sender) {
    if (m_bButtonsLocked) return;
    SoundManager* sound = SoundManager::sharedSoundManager();
    sound->StopAllEffect();
    sound->PlayEffect(kClickSound);
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    CConfig* config = CConfig::GetInstance();
    const std::string& name = button->getName();

    if (name == "success_back" || name == "lose1_back" || name == "lose2_back") {
        if (name == "success_back") cancelShow(button);
        leaveToMap();
    } else if (name == "success_next") {
        blockTouches(0);
        m_bButtonsLocked = true;
        cancelShow(button);
        log("HelloWorld: next level %d (highest on the map %d)", config->m_iCurrentLevel,
            config->m_iMaxOfferedLevel);
        // With m_iMaxOfferedLevel at 20, a current level of 21 goes by way of the map, while 15 is
        // rebuilt directly as a new game scene.
        if (config->m_iCurrentLevel == config->m_iMaxOfferedLevel + 1) {
            // A newly unlocked level is opened from the map, with its unlock animation.
            config->m_bNewLevelUnlocked = true;
            config->m_bOpenPrepareOnArrival = true;
            leaveToMap();
        } else {
            forgetLevelPoints(config);
            config->m_bNewLevelUnlocked = false;
            // goToNewGameScene does not stop this scene itself, unlike leaveToMap, so the stop has
            // to come first here.
            stopEverything();
            goToNewGameScene();
        }
    } else if (name == "lose1_revive") {
        GameApplication::uMengSend(21, 0, 0, "");
        // When no video is ready the panel stays open and m_bWaitVideo is untouched, so the player
        // can choose again.
        if (playReviveVideoIfReady()) {
            m_bWaitVideo = true;
            // The button goes with its popup, and name refers to a string inside the button, so
            // neither may be read after this line.
            if (Node* popup = button->getParent()) popup->removeFromParentAndCleanup(true);
        }
    } else if (name == "success_retry" || name == "lose1_retry" || name == "lose2_retry") {
        OnPlayGame(button);
    } else if (name == "success_share" || name == "lose2_share") {
        // Half a second of blocking keeps a double tap from sharing twice; the blocker then
        // removes itself and the panel works again.
        blockTouches(0.5f);
        NativeUtils::shareHandle(1, 0);
        GameApplication::uMengSend(19, 0, 0, "");
    } else if (name == "videoAward") {
        button->setVisible(false);
        cancelShow(button);
        config->m_iVideoReward = ENM_VIDEO_REVIVE;
        NativeUtils::showUnityAds();
    }
}

// Spends one life and restarts the level through a chain of actions on a life icon. Without a life
// it shows the tip dialog and returns before anything is changed or locked, so the panel remains
// usable.
void HelloWorld::OnPlayGame(Ref* sender) {
    // A replay already under way has spent its life.
    if (m_bButtonsLocked) return;
    CLifeValueManager* lives = CLifeValueManager::getInstance();
    Scene* running = Director::getInstance()->getRunningScene();
    if (lives->m_iCurLifeValue <= 0) {
        UILifeValueTipDialogLayer* dialog = UILifeValueTipDialogLayer::create();
        if (running && dialog) {
            running->addChild(dialog, kBlockerZ);
            dialog->ShowUI();
        }
        return;
    }

    // The coins of this attempt are forfeited.
    m_iGoldPro = 0;
    // The counts are zeroed now because goToNewGameScene calls creditCoins at the end of the
    // chain.
    m_iShownGold = 0;
    m_iStarGold = 0;
    blockTouches(0);
    unschedule(schedule_selector(HelloWorld::ShowTime));
    forgetLevelPoints(CConfig::GetInstance());
    m_bButtonsLocked = true;
    // The life is taken and saved before the animation starts, so 3 becomes 2 on disk even if the
    // game is closed while the icon is still moving.
    --lives->m_iCurLifeValue;
    lives->onSaveData();

    auto* button = dynamic_cast<Node*>(sender);
    // A sender that is not a node still gets its restart: the icon is then shown in the middle of
    // this layer.
    Node* parent = button ? button : this;
    // Without its picture the life still flies, unseen, so that the level starts again.
    Node* icon = Sprite::create("ui_facebook/ui_icon_life.png");
    if (!icon) icon = Node::create();
    icon->setPosition(Vec2(parent->getContentSize().width / 2, parent->getContentSize().height / 2));
    parent->addChild(icon, kLifeIconZ);
    // The callbacks share this counted reference, which keeps the layer alive until the sequence
    // lets go of them.
    RefPtr<HelloWorld> self(this);
    // The restart comes 0.8 seconds after the tap: 0.3 growing, 0.3 shrinking and 0.2 fading. It
    // hangs on the icon's actions, so stopping those or removing the icon early would leave the
    // buttons locked with no new level.
    icon->runAction(Sequence::create(
        EaseIn::create(ScaleTo::create(0.3f, 1.5f), 0.3f), EaseIn::create(ScaleTo::create(0.3f, 1.0f), 0.3f),
        CallFuncN::create([self](Node* node) { self->playLifeCostAnimation(node); }), FadeOut::create(0.2f),
        CallFuncN::create([self](Node* node) { self->restartLevelScene(node); })));
}

// Plays three frames of 0.1 seconds over the icon. It is decoration only: without a picture or a
// parent it returns and the icon's sequence carries on to the restart.
void HelloWorld::playLifeCostAnimation(Node* icon) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_start.mp3");
    Node* button = icon ? icon->getParent() : nullptr;
    Sprite* burst = button ? Sprite::create("res/ani_life_1.png") : nullptr;
    if (!burst) return;
    Animation* animation = Animation::create();
    for (int frame = 1; frame <= 3; ++frame)
        animation->addSpriteFrameWithFile(formatString("res/ani_life_%d.png", frame));
    animation->setDelayPerUnit(0.1f);
    burst->setPosition(icon->getPosition());
    burst->runAction(Sequence::create(Animate::create(animation), RemoveSelf::create()));
    // The burst is the icon's sibling, not its child, so the icon's position fits it unchanged and
    // the fade does not touch it.
    button->addChild(burst, kLifeIconZ);
}

void HelloWorld::restartLevelScene(Node* /*node*/) {
    CConfig* config = CConfig::GetInstance();
    if (config->m_iGameMode == ENM_MODE_ARCADE) config->OnLoadArcadeLevelDatas();
    // Clearing comes after the arcade load, so the point lists are empty when createScene runs,
    // whatever the load put in them.
    forgetLevelPoints(config);
    config->m_bNewLevelUnlocked = false;
    stopEverything();
    goToNewGameScene();
}

void HelloWorld::onBtnPropClick(Ref* sender) {
    SoundManager::sharedSoundManager()->PlayEffect(kClickSound);
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag >= 1350 && tag <= 1353) {
        // Tags 1350 to 1353 become prop numbers 1 to 4.
        InitAllProps(tag - 1349);
    } else if (tag == 1354) {
        if (m_pUfoTarget) {
            m_pUfoTarget->stopAllActions();
            // Stopping the actions does not stop a moving physics body; its velocity has to be
            // cleared separately.
            if (PhysicsBody* body = m_pUfoTarget->getPhysicsBody()) body->setVelocity(Vec2::ZERO);
        }
        FishBoon(2);
    } else if (tag == 1355) {
        GetCion(node, 40);
    } else if (tag == 1356) {
        GetCion(node, 60);
    }
}

void HelloWorld::GetCion(Node* node, int count) {
    if (!node) return;
    // The node may go with its menu below: its place is taken first.
    const Vec2 at = node->getPosition();
    if (m_pUfoTarget) m_pUfoTarget->stopAllActions();
    removeChildByName("zadananniu");
    SoundManager::sharedSoundManager()->PlayEffect("sound/game_crystal.mp3");
    explomScore(at, count);
    CConfig* config = CConfig::GetInstance();
    config->SetDefault("bestjinbi", config->m_iJinbiNum);
    m_pPlayLayer->removeChildByName("yingzi");
    // The crystal removes itself after its second on screen, so a later call finds none and skips
    // this part.
    if (auto* crystal = getChildByName<Armature*>("shuijing")) {
        crystal->setPosition(at);
        crystal->setVisible(true);
        crystal->getAnimation()->playWithIndex(0);
        crystal->runAction(Sequence::create(DelayTime::create(1), RemoveSelf::create()));
    }
}

// Stops the scene, credits the coins, locks input and only then starts the fade. Arcade play
// returns to the mode screen, other play to the level map, and only the latter reports the level
// number.
void HelloWorld::leaveToMap() {
    stopEverything();
    creditCoins();
    // The blocker keeps new touches away, but not a finger already pressing another button.
    m_bButtonsLocked = true;
    blockTouches(0);
    const bool arcade = isArcade();
    Director::getInstance()->replaceScene(TransitionFade::create(
        kFadeSeconds, UILoadingScene::CreateScene(arcade ? SCENE_GAMEMODE : SCENE_SELECTLEVEL),
        Color3B::WHITE));
    if (!arcade) GameApplication::uMengSend(15, 0, 0, formatString("%d", m_iLevelId));
    NativeUtils::requestBannerAd();
}

// createScene builds the new level before replaceScene takes over, so callers must have stopped
// this scene and cleared the level's point lists beforehand.
void HelloWorld::goToNewGameScene() {
    creditCoins();
    Director::getInstance()->replaceScene(
        TransitionFade::create(kFadeSeconds, createScene(), Color3B::WHITE));
}

// Zero seconds means the blocker stays as long as the running scene does; a positive value removes
// it after that time. Without a running scene nothing is added, so callers that must not run twice
// also set m_bButtonsLocked.
void HelloWorld::blockTouches(float seconds) {
    Scene* running = Director::getInstance()->getRunningScene();
    CSwallowTouchLayer* blocker = running ? CSwallowTouchLayer::create(0) : nullptr;
    if (!blocker) return;
    if (seconds > 0) blocker->runAction(Sequence::create(DelayTime::create(seconds), RemoveSelf::create()));
    running->addChild(blocker, kBlockerZ);
}
