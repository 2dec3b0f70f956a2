// The HUD through touches and frames on a real game scene: the pause menu folds down and up, pausing
// holds creatures, physics, the countdown and prop cool-downs and resuming lets them go on; the music
// switch; the countdown's beeps, ten-second warning and single hand-over to the time-up failure; a
// level that ended while paused stays ended; a countdown the level does not show never starts; the
// arcade stage's labels and the menu of each mode with the way home.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "NativeUtils.h"
#include "engine/physics/body.h"
#include "engine/render/progress_timer.h"
#include "engine/scheduler/scheduler.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "shop/CBuyLayer.h"
#include "tests/Classes/stroke/stroke_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace stroke_testing;

// Taps go to screen positions and not to nodes, so these constants must follow the layout. The
// overlay point lies well away from the column at x = 50 where the menu unfolds.
const Vec2 kPauseButton(50, 910);
const Vec2 kOverlay(320, 300);
// The buttons of the menu stack below the pause button at this distance: 910 - 80 = 830 for the
// first, then 750 and 670.
constexpr float kPauseHeight = 80;  // ui_res/btn_zant.png

class Hud : public StrokeTest {
  protected:
    void SetUp() override {
        StrokeTest::SetUp();
        // The prop bar is a singleton that outlives a scene. It is destroyed before and after each
        // test so that no bar, with its buttons and running cool-downs, carries over.
        CBuyLayer::DestroyInstance();
        CSNSManager::GetInstance()->GetMySelf()->m_iMaxLevel = 60;  // every prop unlocked
    }
    void TearDown() override {
        CBuyLayer::DestroyInstance();
        StrokeTest::TearDown();
    }
    // Counts lines, not occurrences: the comparison adds 1 for a line that holds the text, however
    // often it appears there.
    int logged(const std::string& text) {
        int n = 0;
        for (const std::string& line : harness().log().lines()) n += line.find(text) != std::string::npos;
        return n;
    }
    // Looks at direct children only. A count is needed because a lookup by name returns a single
    // node and would hide a second overlay.
    int named(const Node* parent, const std::string& name) const {
        int n = 0;
        for (const Node* child : parent->getChildren()) n += child->getName() == name;
        return n;
    }
    // A creature with a body moving right.
    Node* movingCreature(HelloWorld* layer) {
        Node* creature = addCreature(layer, Vec2(320, 600));
        engine::PhysicsBody* body = engine::PhysicsBody::createCircle(10);
        creature->setPhysicsBody(body);
        body->setVelocity(Vec2(60, 0));
        return creature;
    }
    engine::Scene* scene() { return director()->getRunningScene(); }
    // Runs stage `index` (0-based) of an arcade run of square levels, the run total so far `total`.
    HelloWorld* arcadeStage(int index, int total) {
        // The run is described in the configuration before the scene is started. The index is
        // 0-based and the label 1-based, so index 2 must show as "LEVEL 3".
        config()->m_iGameMode = ENM_MODE_ARCADE;
        config()->m_vArcadeLevels.assign(5, game_testing::kSquareLevel);
        config()->m_iArcadeIndex = index;
        config()->m_iArcadeScore = total;
        config()->m_bSoundOn = true;
        return runGameScene();
    }
};

TEST_F(Hud, PausingHoldsPlayBehindTheMenuAndResumingLetsItGoOn) {
    HelloWorld* layer = start(game_testing::kSteelLevel);
    config()->m_vPropNum = {1, 1, 1, 0};
    CBuyLayer* bar = CBuyLayer::GetInstance();
    // The first tap opens the bar. A second passes before the position of the saw is read, since a
    // button still on its way would be missed by the tap.
    harness().tap(bar->GetBagArm()->getPosition());
    harness().advance(1.0f);
    engine::ui::Button* saw = bar->GetPropBtns().at(ENM_PROP_DIANJU);
    harness().tap(saw->getPosition());
    Node* creature = movingCreature(layer);
    harness().advance(0.5f);
    // A running prop shows as a disabled button, so isEnabled tells below whether its time is
    // over.
    ASSERT_FALSE(saw->isEnabled()) << "the saw runs";
    auto* sawRing = dynamic_cast<engine::ProgressTimer*>(saw->getChildByTag(CBuyLayer::kRingTag));
    ASSERT_NE(sawRing, nullptr);
    // Read just before the pause: everything after it is measured against this value.
    const int timeLeft = layer->m_iTimeLeft;

    harness().tap(kPauseButton);
    EXPECT_FALSE(layer->m_bPlaying);
    ASSERT_EQ(named(layer, "tapToPlay"), 1);
    const Vec2 heldAt = creature->getPosition();
    const float sawLeft = sawRing->getPercentage();
    // The saw turns out to need no more than another 12.5 s of play, so 20 s would have used it
    // up, and moved the countdown too, if the pause let anything through.
    harness().advance(20.0f);
    EXPECT_FLOAT_EQ(sawRing->getPercentage(), sawLeft);
    EXPECT_EQ(creature->getPosition(), heldAt) << "neither the world nor the creature moved";
    EXPECT_TRUE(creature->isPaused());
    EXPECT_EQ(layer->m_iTimeLeft, timeLeft) << "the countdown holds";
    EXPECT_FALSE(saw->isEnabled()) << "the saw's time holds";
    const int menuTags[] = {1056, 1057, 1058};
    for (int k = 0; k < 3; ++k) {
        auto* item = dynamic_cast<engine::ui::Widget*>(layer->getChildByTag(menuTags[k]));
        ASSERT_NE(item, nullptr) << menuTags[k];
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << menuTags[k];
        EXPECT_EQ(item->getPosition(), Vec2(50, 910 - (k + 1) * kPauseHeight)) << menuTags[k];
    }

    // A tap beside the menu resumes the game. Play is on at once, while the buttons are only
    // checked for being hidden half a second later.
    harness().tap(kOverlay);
    EXPECT_TRUE(layer->m_bPlaying);
    EXPECT_EQ(named(layer, "tapToPlay"), 0);
    harness().advance(0.5f);
    for (int tag : menuTags) EXPECT_FALSE(layer->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(layer->getChildByTag(1050))->isEnabled());
    EXPECT_GT(creature->getPositionX(), heldAt.x);
    EXPECT_FALSE(creature->isPaused());
    harness().advance(12.0f);
    // 12.5 s have passed since the tap on the overlay. The countdown moves in whole seconds, so 12
    // come off.
    EXPECT_EQ(layer->m_iTimeLeft, timeLeft - 12) << "the countdown goes on";
    EXPECT_TRUE(saw->isEnabled()) << "the saw ran out after its remaining time";
}

TEST_F(Hud, TheMusicSwitchClicksOnlyWhenTurningTheSoundOff) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    harness().tap(kPauseButton);
    harness().advance(0.5f);
    // The position is read after the menu has had half a second to unfold; read earlier it could
    // be a point on the way.
    const Vec2 music = layer->getChildByTag(1056)->getPosition();
    // The calls are cleared after the pause tap, so that only sounds of the switch itself are
    // counted.
    engine::AudioEngine::getInstance()->clearCalls();
    harness().tap(music);
    EXPECT_FALSE(config()->m_bSoundOn);
    EXPECT_EQ(played("sound/menu_click.wav"), 1);
    harness().tap(music);
    EXPECT_TRUE(config()->m_bSoundOn);
    // The count is still the 1 from the first tap: turning the sound back on adds no click.
    EXPECT_EQ(played("sound/menu_click.wav"), 1);
}

TEST_F(Hud, TheCountdownBeepsWarnsAtTenAndHandsOverToTheFailureOnce) {
    HelloWorld* layer = start(game_testing::kSteelLevel);
    ASSERT_TRUE(layer->m_bTimeLimitOn);
    EXPECT_TRUE(layer->m_pLbTime->isVisible());
    EXPECT_EQ(layer->m_pLbTime->getString(), "60");
    // Stopping at half seconds keeps each check clear of the moment the number changes. After 49.5
    // s, 49 seconds are gone and 60 - 49 = 11 shows; at 50.5 s it is 10, at 60.5 s it is 0, and at
    // 61.5 s the failure has come.
    harness().advance(49.5f);
    EXPECT_EQ(layer->m_pLbTime->getString(), "11");
    EXPECT_EQ(scene()->getChildByName("timewarn"), nullptr);
    EXPECT_EQ(played("sound/game_warning.mp3"), 0);

    harness().advance(1.0f);
    EXPECT_EQ(layer->m_pLbTime->getString(), "10");
    // The warning is a child of the scene and not of the game layer, so a search in the layer
    // would not find it.
    Node* warn = scene()->getChildByName("timewarn");
    ASSERT_NE(warn, nullptr);
    EXPECT_EQ(warn->getChildrenCount(), 4u);
    EXPECT_EQ(warn->getLocalZOrder(), 1000000);
    EXPECT_EQ(played("sound/game_warning.mp3"), 0) << "no beep at 10";

    harness().advance(10.0f);
    EXPECT_EQ(layer->m_pLbTime->getString(), "0");
    // The numbers 9 to 1 beep once each; 10 brings the warning and 0 is silent.
    EXPECT_EQ(played("sound/game_warning.mp3"), 9) << "9 down to 1";
    EXPECT_EQ(played("sound/fail.mp3"), 0) << "0 shows for a second";

    harness().advance(1.0f);
    EXPECT_EQ(played("sound/fail.mp3"), 1);
    EXPECT_FALSE(m_bFailStop);
    EXPECT_EQ(scene()->getChildByName("timewarn"), nullptr);
    EXPECT_EQ(layer->m_iTimeLeft, 0);
    // Five more seconds would bring further failures or a label below zero if the countdown were
    // still scheduled.
    harness().advance(5.0f);
    EXPECT_EQ(played("sound/fail.mp3"), 1);
    EXPECT_EQ(layer->m_pLbTime->getString(), "0");
}

TEST_F(Hud, ALevelWonWhilePausedStaysWonWhenTheMenuCloses) {
    HelloWorld* layer = start(game_testing::kSteelLevel);
    config()->m_fLevelGoal = 0.6f;
    addCreature(layer, Vec2(320, 700));
    drag({Vec2(60, 480), Vec2(580, 480)});
    // The pause comes straight after the cut, before the win test that follows a cut with a delay.
    // That delayed test must still run while play is held.
    harness().tap(kPauseButton);
    ASSERT_FALSE(layer->m_bPlaying);
    harness().advance(1.0f);
    ASSERT_EQ(logged("HelloWorld::GameSuccees"), 1) << "the cut settled into a win behind the menu";
    const int timeLeft = layer->m_iTimeLeft;
    EXPECT_FALSE(layer->m_bPlaying);
    EXPECT_EQ(named(layer, "tapToPlay"), 0) << "the menu closes";
    // The win closes the menu without setting m_bPlaying again. The layer must nevertheless run,
    // or the actions that end the level would stand still.
    EXPECT_FALSE(layer->isPaused()) << "the level end's own steps run";
    // The overlay is already gone, so this tap must not resume anything. The 70 s that follow are
    // longer than the level's whole limit of 60 s, enough for a revived countdown to reach the
    // failure.
    harness().tap(kOverlay);
    harness().advance(70.0f);
    EXPECT_EQ(layer->m_iTimeLeft, timeLeft) << "no countdown after the win";
    EXPECT_EQ(played("sound/fail.mp3"), 0);
    EXPECT_FALSE(layer->getChildByTag(1056)->isVisible());
}

TEST_F(Hud, ACountdownTheLevelDoesNotShowNeverStarts) {
    HelloWorld* layer = start(1);
    EXPECT_FALSE(layer->m_bTimeLimitOn);
    EXPECT_FALSE(layer->m_pLbTime->isVisible());
    // Level 1 with a limit of its own: neither a pause nor a revival's first touch starts it.
    config()->m_iLevelTimeLimit = 30;
    // Both the limit and the remaining time are set by hand, so a countdown that started by
    // mistake would have 30 s to run and would show as a lower number after the 3 s below.
    layer->m_iTimeLeft = 30;
    harness().tap(kPauseButton);
    harness().tap(kOverlay);
    harness().advance(3.0f);
    EXPECT_EQ(layer->m_iTimeLeft, 30);
    // Setting the flag puts the layer into the wait for a first touch without playing through a
    // failure and a revival. The tap that follows ends the wait.
    layer->m_bWaitTapToPlay = true;
    harness().tap(Vec2(600, 100));
    harness().advance(3.0f);
    EXPECT_EQ(layer->m_iTimeLeft, 30);
}

TEST_F(Hud, APauseOverTheRevivalsWaitLeavesOneOverlay) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    layer->m_bWaitTapToPlay = true;
    // This node stands in for the overlay of the revival. The pause uses the same name, and two of
    // them would need two taps or leave one behind.
    layer->addChild(Node::create(), 10, "tapToPlay");
    harness().tap(kPauseButton);
    EXPECT_EQ(named(layer, "tapToPlay"), 1);
}

TEST_F(Hud, AnArcadeStageShowsItsStageAboveTheBannerAndTheCarriedTotalAndNeverCountsDown) {
    for (const bool adverts : {true, false}) {
        NativeUtils::isAd = adverts;
        HelloWorld* layer = arcadeStage(2, 900);
        auto* stage = dynamic_cast<engine::Label*>(layer->getChildByName("m_pLbLevel"));
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->getString(), "LEVEL 3");
        // With adverts the label moves up by 85 to clear the banner, from y = 48 to y = 133.
        EXPECT_EQ(stage->getPosition(), Vec2(320, adverts ? 48 + 85 : 48)) << "adverts " << adverts;
        EXPECT_EQ(layer->m_pLbScore->getString(), "900") << "the run's total so far";
        EXPECT_EQ(layer->m_pLbScore->getColor(), engine::Color3B(255, 234, 0));
        EXPECT_FALSE(layer->m_bTimeLimitOn);
        EXPECT_FALSE(layer->m_pLbTime->isVisible());
        // Asking the scheduler is stricter than watching the number: it also catches a countdown
        // that is registered but has not ticked yet. The lambda takes layer by reference and is
        // used only within the same round of the loop.
        const auto countingDown = [&] {
            return director()->getScheduler()->isScheduled(schedule_selector(HelloWorld::levelTimeLimit),
                                                           layer);
        };
        EXPECT_FALSE(countingDown());
        harness().tap(kPauseButton);
        harness().tap(kOverlay);
        EXPECT_FALSE(countingDown()) << "not even after a pause";
        harness().advance(3.0f);
        EXPECT_TRUE(m_bFailStop);
    }
}

// One mode with the menu it should show and where its home button leads. homeCounted says whether
// going home must send the usage event that carries the level number.
struct MenuCase {
    const char* what;
    int mode;
    std::vector<int> tags;  // the menu's buttons, top to bottom
    const char* homePicture;
    int homeTarget;
    bool homeCounted;
};

std::ostream& operator<<(std::ostream& out, const MenuCase& c) {
    return out << c.what;
}

// The fixture comes from Hud and the parameter from the interface class; TEST_P needs both.
class HudMenu : public Hud, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(HudMenu, FoldsDownUnderThePauseButtonAndHomeLeadsToTheScreenOfTheMode) {
    const MenuCase& c = GetParam();
    // The two modes start differently: arcade needs its list of levels and its index in the
    // configuration, while classic takes a single level number.
    HelloWorld* layer = c.mode == ENM_MODE_ARCADE ? arcadeStage(0, 0) : start(game_testing::kSquareLevel);
    if (c.mode == ENM_MODE_ARCADE) {
        EXPECT_EQ(layer->getChildByTag(1057), nullptr) << "no retry";
    }
    harness().tap(kPauseButton);
    harness().advance(0.5f);
    for (size_t k = 0; k < c.tags.size(); ++k) {
        auto* item = dynamic_cast<engine::ui::Widget*>(layer->getChildByTag(c.tags[k]));
        ASSERT_NE(item, nullptr) << c.tags[k];
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << c.tags[k];
        // Rows are counted over the buttons present, so a missing one leaves no gap. Home is third
        // in classic, at 910 - 3 * 80 = 670, and second in arcade, at 750.
        EXPECT_EQ(item->getPosition(), Vec2(50, 910 - (k + 1) * kPauseHeight)) << c.tags[k];
    }
    auto* home = dynamic_cast<engine::ui::Button*>(layer->getChildByTag(1058));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getNormalTextureFile(), c.homePicture);

    // The tap uses the resting place of the button, which the loop above has just confirmed.
    harness().tap(home->getPosition());
    harness().advance(0.5f);
    EXPECT_EQ(loadingTarget(), c.homeTarget);
    // Only the classic way home sends the event; the arcade case proves that it stays unsent
    // there.
    EXPECT_EQ(
        sent("event(\"u_msg_gamebackbtn_num\", \"" + std::to_string(game_testing::kSquareLevel) + "\")"),
        c.homeCounted);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HudMenu,
    ::testing::Values(
        MenuCase{
            "classic", ENM_MODE_CLASSIC, {1056, 1057, 1058}, "ui_res/btn_home.png", SCENE_SELECTLEVEL, true},
        MenuCase{"arcade", ENM_MODE_ARCADE, {1056, 1058}, "ui_res/btn_home_1.png", SCENE_GAMEMODE, false}));

// Two fingers on the menu's home and retry, both lifted in one frame: the first one lifted decides,
// the other is ignored, so a life is spent only when the level really starts again.
struct TwoFingerCase {
    // The lives tell the two outcomes apart: home first leaves all 5, retry first pays one and
    // leaves 4. The flag playing says whether a game layer runs at the end.
    const char* what;
    int first, second;  // the tags of the buttons, in the order their fingers lift
    int lives;          // left afterwards, of 5
    bool playing;       // the level started again (else the map is on its way)
};

std::ostream& operator<<(std::ostream& out, const TwoFingerCase& c) {
    return out << c.what;
}

class HudTwoFingers : public Hud, public ::testing::WithParamInterface<TwoFingerCase> {};

TEST_P(HudTwoFingers, TheFingerLiftedFirstDecides) {
    const TwoFingerCase& c = GetParam();
    // Set before the level starts, so that the final count does not depend on lives left over from
    // elsewhere.
    CLifeValueManager::getInstance()->m_iCurLifeValue = 5;
    HelloWorld* layer = start(game_testing::kSquareLevel);
    harness().tap(kPauseButton);
    harness().advance(0.5f);
    // Both positions are read before any touch, because the first finger lifted may already change
    // the menu.
    const Vec2 first = layer->getChildByTag(c.first)->getPosition();
    const Vec2 second = layer->getChildByTag(c.second)->getPosition();
    // Both fingers are down before either lifts, and the ids 0 and 1 tie each lift to its own
    // touch. No frame runs between the two lifts, so the second one arrives before any scene
    // change could remove its button.
    harness().touchBegan(first, 0);
    harness().touchBegan(second, 1);
    harness().touchEnded(first, 0);
    harness().touchEnded(second, 1);
    harness().advance(0.5f);
    // The loading target is checked after 0.5 s, while the change of scene is under way. The
    // further 2.7 s let it finish, and only then does the running layer show where the game ended
    // up.
    if (!c.playing) {
        EXPECT_EQ(loadingTarget(), SCENE_SELECTLEVEL);
    }
    harness().advance(2.7f);
    EXPECT_EQ(CLifeValueManager::getInstance()->m_iCurLifeValue, c.lives);
    EXPECT_EQ(runningLayer() != nullptr, c.playing);
}

INSTANTIATE_TEST_SUITE_P(Orders, HudTwoFingers,
                         ::testing::Values(TwoFingerCase{"home, then retry", 1058, 1057, 5, false},
                                           TwoFingerCase{"retry, then home", 1057, 1058, 4, true}));

}  // namespace
