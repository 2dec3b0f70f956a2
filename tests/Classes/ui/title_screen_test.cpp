// The title screen: its nodes, its buttons, the start-up duties of the first title of a run and the
// daily reward dialog.
#include <gtest/gtest.h>

#include "CMissionManager.h"
#include "CSwallowTouchLayer.h"
#include "NativeUtils.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/input/notification_center.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/transition.h"
#include "engine/storage/user_default.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "ui/CSelectLevel.h"
#include "ui/UIDailyDialogLayer.h"
#include "ui/UIGameModeLayer.h"
#include "ui/UITipDialogLayer.h"

namespace {

using engine::Vec2;

// Builds the title through createScene() and runs it, so that construction and entry can be tested
// together or apart: pausing the music and the first title's duties belong to creation, while the
// title's own music starts on entry. CStartLayer::bFirstStart and the CConfig, CSNSManager and
// CMissionManager singletons are shared by the titles of a run, so a test plants saved data, login
// and reward there before enter(). Putting another scene in place ends a title and makes the next
// one a later title. Button tests tap fixed places and follow the fade to the next screen.
class TitleScreen : public ui_testing::UiTest {
  protected:
    // Runs a new title scene and gives its layer.
    CStartLayer* enter() {
        harness().runScene(CStartLayer::createScene());
        return runningLayer<CStartLayer>();
    }

    CUser* record() { return CSNSManager::GetInstance()->GetMySelf(); }
};

TEST_F(TitleScreen, ShowsTheBackdropAndTheNetworkIconInTheCorner) {
    testing_support::HarnessOptions narrow;
    // The scale is 1200 / 960 = 1.25, so 600 pixels show 480 units of the 640 wide design, with 80
    // cut off on either side.
    narrow.frameSize = engine::Size(600, 1200);  // visible 480 x 960 from x 80
    restartWith(narrow);
    CStartLayer* title = enter();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_iNetStatus, 0) << "no Java side, no network";
    auto* icon = title->getChildByName<engine::Sprite*>("pSprNetStatus");
    ASSERT_NE(icon, nullptr);
    // Measured from the visible right edge at 80 + 480 = 560 and not from the design's 640, or the
    // icon would be cut off.
    EXPECT_EQ(icon->getPosition(), Vec2(80 + 480 - 38, 38));
    EXPECT_EQ(icon->getLocalZOrder(), 10);
    EXPECT_EQ(icon->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey("res/zjm_wifi_2.png"));

    // The network icon is a sprite child as well, so the texture check settles which of the two
    // was found.
    auto* backdrop = childOfKind<engine::Sprite>(title);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey("res/ui_mainbg.png"));
    EXPECT_EQ(backdrop->getPosition(), Vec2(320, 480));
}

// A frame and whether adverts show, with the height at which the whole row of buttons must stand.
struct ButtonCase {
    bool adverts;
    float frameWidth, frameHeight;
    float y;
};

class TitleButtons : public TitleScreen, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TitleButtons, StandAboveTheBannerWhileAdvertsShow) {
    const ButtonCase& c = GetParam();
    testing_support::HarnessOptions options;
    options.frameSize = engine::Size(c.frameWidth, c.frameHeight);
    restartWith(options);
    CConfig::GetInstance();  // reads the saved no-ads purchase first, as at launch
    // Set before the title is built, because the buttons get their height then.
    NativeUtils::isAd = c.adverts;
    CStartLayer* title = enter();
    struct Expected {
        const char* name;
        int tag;
        float x;
        bool visible;
    };
    for (const Expected& e :
         {Expected{"btnplay", 1100, 190, true}, Expected{"btnplay_endless", 1101, 450, true},
          Expected{"btnfacebook", 1102, 450, false}, Expected{"btnfacebookout", 1103, 450, false}}) {
        auto* button = title->getChildByName<engine::ui::Button*>(e.name);
        ASSERT_NE(button, nullptr) << e.name;
        EXPECT_EQ(button->getTag(), e.tag);
        EXPECT_EQ(button->getPosition(), Vec2(e.x, c.y)) << e.name;
        EXPECT_EQ(button->isVisible(), e.visible) << e.name;
        EXPECT_EQ(button->getLocalZOrder(), 1);
    }
    EXPECT_TRUE(title->getChildByName<engine::ui::Button*>("btnplay")->isPressedActionEnabled());
    // The members must point at the same nodes as the names do, since showing or hiding one
    // through the member has to affect the button on screen.
    EXPECT_EQ(title->m_pBtnFacebook, title->getChildByName("btnfacebook"));
    EXPECT_EQ(title->m_pBtnLogout, title->getChildByName("btnfacebookout"));
}

// The row stands at 100 without adverts and 30 higher with them. A 1200 x 900 frame shows only 480
// units of the height, starting at (960 - 480) / 2 = 240, so the row moves up to 240 + 130 = 370.
INSTANTIATE_TEST_SUITE_P(Screens, TitleButtons,
                         ::testing::Values(ButtonCase{true, 640, 960, 130}, ButtonCase{false, 640, 960, 100},
                                           ButtonCase{true, 1200, 900, 240 + 130}));

struct AnimationCase {
    float frameWidth, frameHeight;
    float scale;
    Vec2 position;
};

class TitleAnimation : public TitleScreen, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(TitleAnimation, ShrinksAboutTheCentreOnANarrowScreenOnly) {
    const AnimationCase& c = GetParam();
    testing_support::HarnessOptions options;
    options.frameSize = engine::Size(c.frameWidth, c.frameHeight);
    restartWith(options);
    // The animation's data is registered by hand after the restart and before the title is made,
    // so that the title can build its armature from it.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Animal/ani_frist.ExportJson");
    auto* armature = childOfKind<engine::Armature>(enter());
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getArmatureName(), "ani_frist");
    EXPECT_FLOAT_EQ(armature->getScale(), c.scale);
    EXPECT_EQ(armature->getPosition(), c.position);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    EXPECT_TRUE(armature->getAnimation()->isLoop());
}

// Only the narrow frame shrinks the animation: 480 of 640 units visible gives 0.75. To keep the
// centre still, the origin moves by half of what is lost, (640 - 480) / 2 = 80 and (960 - 720) / 2
// = 120. The wide frame cuts the height and not the width, so the scale stays 1.
INSTANTIATE_TEST_SUITE_P(Screens, TitleAnimation,
                         ::testing::Values(AnimationCase{640, 960, 1, Vec2(0, 0)},
                                           AnimationCase{1200, 900, 1, Vec2(0, 0)},
                                           AnimationCase{600, 1200, 0.75f, Vec2(80, 120)}));

TEST_F(TitleScreen, PausesTheMusicAsItIsMadeAndPlaysItsOwnOnEntry) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Something has to be playing, or there would be nothing for the new title to pause.
    audio->playBackgroundMusic("sound/aracde.mp3", true);
    audio->clearCalls();  // that screen is not built yet; only the title's own sounds are checked
    engine::Scene* scene = CStartLayer::createScene();
    // Checked before the scene runs, which shows that the pause comes from making the title and
    // not from entering it.
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    harness().runScene(scene);
    EXPECT_EQ(audio->getBackgroundMusicPath(), "sound/hardlevel.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    expectPlayedSoundsShipped();
}

struct PlayCase {
    const char* button;
    Vec2 at;
    const char* event;
    bool arcade;  // leads to the arcade-mode screen, else to the level map
};

class TitlePlay : public TitleScreen, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(TitlePlay, APlayButtonClicksCountsAndLeadsStraightToItsScreen) {
    const PlayCase& c = GetParam();
    CStartLayer* title = enter();
    // The tap goes to a coordinate, so the button's place is made sure of first; otherwise a moved
    // button would look like a dead one.
    ASSERT_EQ(title->getChildByName(c.button)->getPosition(), c.at);
    harness().tap(c.at);
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1);
    EXPECT_TRUE(eventSent(c.event));
    // The layer lies over the title from the moment of the tap, before the scene has even changed.
    EXPECT_NE(childOfKind<CSwallowTouchLayer>(title), nullptr) << "no second tap while it fades";
    // The replacement takes effect with the next frame; only then is the fade the running scene.
    harness().frame();
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr) << "straight to the screen, not through the loading scene";
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    EXPECT_EQ(fade->getFadeColor(), engine::Color3B::WHITE);
    // Just past the fade of one second, when the new screen itself is running.
    harness().advance(1.1f);
    EXPECT_EQ(runningLayer<CSelectLevel>() != nullptr, !c.arcade);
    EXPECT_EQ(runningLayer<UIGameModeLayer>() != nullptr, c.arcade);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TitlePlay,
    ::testing::Values(PlayCase{"btnplay", Vec2(190, 130), "u_msg_classic_btn_num", false},
                      PlayCase{"btnplay_endless", Vec2(450, 130), "u_msg_arcade_btn_num", true}));

TEST_F(TitleScreen, TheHiddenButtonsAndTheirPlaceHearNothingButTheArcadeButton) {
    enter();
    // Three buttons share this place, so a hidden one that still listened would add a second click
    // sound.
    harness().tap(Vec2(450, 130));
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1) << "one click: the arcade button's";
    EXPECT_TRUE(eventSent("u_msg_arcade_btn_num"));
}

// The old "bestScore" value and the levels already passed in the record, with the record, the
// current level and the saved file expected after the first title.
struct MigrationCase {
    int bestScore;
    int passedBefore;  // levels 1..n scored 500 in the record before
    int passedAfter;
    int currentLevel;
    bool saved;
};

class TitleMigration : public TitleScreen, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(TitleMigration, TheFirstTitleCarriesTheOldProgressIntoTheRecordAndSetsTheLevel) {
    const MigrationCase& c = GetParam();
    CConfig* config = CConfig::GetInstance();
    config->SetDefault("bestScore", c.bestScore);
    // None of the cases expects 33, so a title that leaves the level alone fails in each of them.
    config->m_iCurrentLevel = 33;
    for (int i = 0; i < c.passedBefore; ++i) record()->m_vScore[i] = 500;
    record()->m_iMaxLevel = c.passedBefore;

    enter();
    EXPECT_EQ(record()->m_iMaxLevel, c.passedAfter);
    for (int i = 0; i < CUser::kLevels; ++i) {
        // With 40 stored and 10 passed before, levels 1 to 10 keep 500, levels 11 to 40 get 100
        // and the rest stay at 0.
        const int expected = i < c.passedBefore ? 500 : (i < c.passedAfter ? 100 : 0);
        ASSERT_EQ(record()->m_vScore[i], expected) << "level " << i + 1;
    }
    // The next level after the last one passed, held at 250: 40 gives 41, while 250 stays 250.
    EXPECT_EQ(config->m_iCurrentLevel, c.currentLevel);
    EXPECT_EQ(config->m_iMaxOfferedLevel, c.currentLevel);
    // The record is written to disk only when old progress was carried over; otherwise no file may
    // appear.
    EXPECT_EQ(engine::FileUtils::getInstance()->isFileExist(harness().writable().path() + "sns_user_db"),
              c.saved);
}

// A stored value only one above the record carries nothing: 1 against 0 and 12 against 11 leave it
// as it is. 40 against 10 fills the gap, and 300 is held at the 250 levels there are.
INSTANTIATE_TEST_SUITE_P(Records, TitleMigration,
                         ::testing::Values(MigrationCase{1, 0, 0, 1, false},       // a fresh installation
                                           MigrationCase{300, 0, 250, 250, true},  // above 249 counts as 250
                                           MigrationCase{40, 10, 40, 41, true},    // earlier scores are kept
                                           MigrationCase{12, 11, 11, 12, false},   // the record is as far
                                           MigrationCase{5, 250, 250, 250,
                                                         false},  // all passed: 250, not 251
                                           MigrationCase{0, 0, 0, 1, false}));

TEST_F(TitleScreen, MarksItselfAsTheScreenLastEntered) {
    CConfig::GetInstance()->m_iSceneId = 2;
    enter();
    EXPECT_EQ(CConfig::GetInstance()->m_iSceneId, 1);
}

TEST_F(TitleScreen, TheFirstTitleLoadsTheLoginSettingsAndStartsTheServiceClient) {
    engine::UserDefault::getInstance()->setStringForKey("sns_bSNSEmail", "player@example.org");
    // Switched on first, so that finding it off shows the title has reset it.
    CSNSManager::GetInstance()->setIsTest(true);
    enter();
    CSNSManager* sns = CSNSManager::GetInstance();
    EXPECT_EQ(sns->getCacheEmail(), "player@example.org");
    EXPECT_FALSE(sns->getIsTest());
    EXPECT_EQ(sns->getPTCODE(), "20150630QMTX");
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->findSpriteFrame("sns_head1.png"), nullptr);
}

TEST_F(TitleScreen, LaterTitlesOfTheRunLeaveTheSettingsAndTheCurrentLevelAlone) {
    CConfig* config = CConfig::GetInstance();
    // With the login set, a daily request would be possible, so its absence below can only come
    // from the title not being the first.
    CSNSManager::GetInstance()->setIsFBLogined(true);
    enter();
    // The flag falls when the first title goes, not when it is entered, so it has to be replaced
    // before the second one is made.
    harness().runScene(engine::Scene::create());  // the first title goes
    EXPECT_FALSE(CStartLayer::bFirstStart);

    engine::UserDefault::getInstance()->setStringForKey("sns_bSNSEmail", "other@example.org");
    config->m_iCurrentLevel = 77;
    record()->m_iMaxLevel = 90;
    // The first title has already logged its own daily request, which would otherwise be found by
    // the last check.
    harness().log().clear();
    enter();
    EXPECT_EQ(config->m_iCurrentLevel, 77);
    // The highest offered level still follows the record in a later title, 90 passed giving 91,
    // while the current level keeps the player's choice.
    EXPECT_EQ(config->m_iMaxOfferedLevel, 91);
    EXPECT_NE(CSNSManager::GetInstance()->getCacheEmail(), "other@example.org");
    EXPECT_FALSE(harness().log().contains("ActionDailyRequest")) << "no daily request";
}

TEST_F(TitleScreen, TheFirstTitleAsksForTheDailyRewardOnlyWhenLoggedInThroughFacebook) {
    // The scene is never run: the request belongs to creating the first title, so making the scene
    // is enough.
    CStartLayer::createScene();
    EXPECT_FALSE(harness().log().contains("ActionDailyRequest"));
    // Set by hand so that the next title counts as a first one, whatever the title above has left.
    CStartLayer::bFirstStart = true;
    CSNSManager::GetInstance()->setIsFBLogined(true);
    CStartLayer::createScene();
    EXPECT_TRUE(harness().log().contains("CMissionManager::ActionDailyRequest"));
}

TEST_F(TitleScreen, ADueDailyRewardOpensItsDialogOnEntryOnce) {
    CMissionManager* mission = CMissionManager::getInstance();
    // The flag and the sign-up day must be planted before the title is entered, as the dialog
    // opens on entry.
    mission->m_bShowDailyDialog = true;
    mission->m_iSignupID = 2;
    CStartLayer* title = enter();
    auto* dialog = childOfKind<UIDailyDialogLayer>(title);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 50);
    EXPECT_NE(dialog->getBoard(), nullptr) << "shown";
    // Opening the dialog uses the flag up, which is why the second title below shows none.
    EXPECT_FALSE(mission->m_bShowDailyDialog);

    harness().runScene(engine::Scene::create());
    EXPECT_EQ(childOfKind<UIDailyDialogLayer>(enter()), nullptr);
}

TEST_F(TitleScreen, TheDailyChangeOpensTheDialogWhileTheTitleIsUp) {
    CStartLayer* title = enter();
    engine::NotificationCenter* notes = engine::NotificationCenter::getInstance();
    // The notification alone opens nothing; the title looks at the mission's flag first.
    notes->postNotification("sns_daily_change");
    EXPECT_EQ(childOfKind<UIDailyDialogLayer>(title), nullptr) << "nothing to show";

    CMissionManager::getInstance()->m_bShowDailyDialog = true;
    CMissionManager::getInstance()->m_iSignupID = 1;
    notes->postNotification("sns_daily_change");
    // The first notification has cleared the flag, so this one finds nothing due and adds no
    // second dialog.
    notes->postNotification("sns_daily_change");
    int dialogs = 0;
    for (engine::Node* child : title->getChildren())
        dialogs += dynamic_cast<UIDailyDialogLayer*>(child) ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(CMissionManager::getInstance()->m_bShowDailyDialog);
}

TEST_F(TitleScreen, AGoneTitleHearsNoMoreDailyChanges) {
    enter();
    // One entry for the one title. If a title left its observer behind, the count would grow with
    // each visit and a notification would reach a destroyed layer.
    EXPECT_EQ(engine::NotificationCenter::getInstance()->observerCount("sns_daily_change"), 1u);
    harness().runScene(engine::Scene::create());
    EXPECT_EQ(engine::NotificationCenter::getInstance()->observerCount("sns_daily_change"), 0u);
    CMissionManager::getInstance()->m_bShowDailyDialog = true;
    engine::NotificationCenter::getInstance()->postNotification("sns_daily_change");
    // Nobody has used the flag up, so the reward is still due for the next title.
    EXPECT_TRUE(CMissionManager::getInstance()->m_bShowDailyDialog);
}

}  // namespace

TEST_F(TitleScreen, ATestLoginTakesTheIdentityOfItsTagAndMarksIt) {
    CStartLayer* title = enter();
    // A loose node stands in for the menu item, as the handler only needs its tag.
    engine::Node* item = engine::Node::create();
    item->setTag(2);
    title->onMenuItemClick(item);
    EXPECT_EQ(record()->m_i64Id, CStartLayer::vFacebookIDs[2]);
    EXPECT_EQ(record()->m_sFacebookID, std::to_string(CStartLayer::vFacebookIDs[2]));
    EXPECT_EQ(record()->m_sName, CStartLayer::vNames[2]);
    EXPECT_EQ(CStartLayer::iSelectTestUser, 2);
    UITipDialogLayer* tip = childOfKind<UITipDialogLayer>(title);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 50);
    auto* text = dynamic_cast<engine::ui::LabelWidget*>(tip->getBoard()->getChildByName("txt_content"));
    EXPECT_EQ(text->getString(), "Logined " + CStartLayer::vNames[2]);
    auto* mark = dynamic_cast<engine::ui::Button*>(title->getChildByTag(2));
    ASSERT_NE(mark, nullptr);
    // The mark's text counts from 1, so tag 2 reads "3"; the mark itself carries the tag and is
    // found by it.
    EXPECT_EQ(mark->getTitleText(), "3");
    EXPECT_EQ(mark->getPosition(), Vec2(200, 680));

    item->setTag(5);
    title->onMenuItemClick(item);
    // A tag without an identity must leave the earlier choice as it was.
    EXPECT_EQ(CStartLayer::iSelectTestUser, 2) << "no identity 5";
    // The choice is static and outlives the title, so it is put back to -1 for the tests that
    // follow.
    CStartLayer::iSelectTestUser = -1;
}
