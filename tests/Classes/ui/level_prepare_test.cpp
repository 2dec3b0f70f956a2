// The prepare panel of the level map and the start of a level from it: the panel's content, close,
// the rate prompt, locked levels, the life spent and the road to the game scene, and no lives.
#include <gtest/gtest.h>

#include "CLifeValueManager.h"
#include "CSwallowTouchLayer.h"
#include "engine/input/notification_center.h"
#include "engine/scene/transition.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/storage/user_default.h"
#include "engine/ui/text.h"
#include "tests/Classes/ui/level_map_fixture.h"
#include "ui/UILifeValueTipDialogLayer.h"
#include "ui/UIRankLayer.h"
#include "ui/UIRateDialogLayer.h"

namespace {

using engine::SceneFileLoader;
using engine::Vec2;

// Opens the prepare panel by real taps and reads it through the node tree. The map holds a modal
// layer, the modal holds both a sliding holder and the rank board, and the holder holds the panel.
// Tests set progress, lives and the current level before enter(), then use open() and tapPart() as
// a player would.
class PreparePanel : public ui_testing::LevelMapTest {
  protected:
    // A singleton, so the tests set its fields directly before the map is entered.
    CLifeValueManager* lives() { return CLifeValueManager::getInstance(); }

    // The modal and the holder inside it share the name "xuanguan", hence the two lookups. Null
    // when a step is missing, which is the case when no panel is open.
    static engine::Node* panel(CSelectLevel* map) {
        engine::Node* modal = map->getChildByName("xuanguan");
        engine::Node* holder = modal ? modal->getChildByName("xuanguan") : nullptr;
        return holder ? holder->getChildByName("prepare") : nullptr;
    }
    static engine::Node* part(CSelectLevel* map, const char* name) {
        return SceneFileLoader::seekByName(panel(map), name);
    }
    // Taps a level and lets the panel slide into place.
    void open(CSelectLevel* map, int level) {
        // A refused tap takes the same path, so tests of locked levels use this too and then check
        // that no panel came.
        harness().tap(onScreen(map, level));
        harness().advance(0.3f);
    }
    void tapPart(CSelectLevel* map, const char* name) {
        engine::Node* node = part(map, name);
        // A node's position is in its parent's space, so the parent converts it to the world point
        // to tap. The panel must be open and have a part of that name, as the node is used
        // unchecked.
        harness().tap(node->getParent()->convertToWorldSpace(node->getPosition()));
    }
    // Gives a count rather than a yes or no, so that a second dialog stacked on the first is
    // noticed.
    static int dialogs(CSelectLevel* map) {
        int n = 0;
        for (engine::Node* child : map->getChildren())
            n += dynamic_cast<UILifeValueTipDialogLayer*>(child) != nullptr;
        return n;
    }
};

TEST_F(PreparePanel, ALevelTapOpensItsPanelWithTheBestScoreStarsAndRankBoard) {
    scored(12);
    // Index 4 is level 5. A score equal to the three-star threshold is enough for all three stars.
    const int three = config()->m_vStar3Scores[4];
    record()->m_vScore[4] = three;
    // Set to another level so that the 5 found after the tap must come from the tap.
    config()->m_iCurrentLevel = 1;
    CSelectLevel* map = enter();
    open(map, 5);
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1);
    auto* modal = dynamic_cast<CSwallowTouchLayer*>(map->getChildByName("xuanguan"));
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->getOpacity(), 128);
    EXPECT_EQ(modal->getLocalZOrder(), 10);
    EXPECT_EQ(modal->getChildByName("xuanguan")->getPosition(), Vec2(0, 0)) << "slid into place";
    ASSERT_NE(panel(map), nullptr);
    EXPECT_EQ(panel(map)->getPositionY(), 80);
    EXPECT_EQ(config()->m_iCurrentLevel, 5);
    EXPECT_EQ(dynamic_cast<engine::ui::LabelWidget*>(part(map, "level"))->getString(), "5");
    EXPECT_EQ(dynamic_cast<engine::ui::LabelWidget*>(part(map, "best"))->getString(), std::to_string(three));
    for (const char* star : {"star_1", "star_2", "star_3"}) EXPECT_TRUE(part(map, star)->isVisible()) << star;
    EXPECT_FLOAT_EQ(part(map, "go")->getScale(), 0.9f);
    // The board hangs on the modal beside the holder, not inside the panel, so it does not slide
    // with it and is found by its tag.
    auto* board = dynamic_cast<UIRankLayer*>(modal->getChildByTag(10086));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->m_iLevel, 5);
    EXPECT_EQ(board->m_pBoard->getPositionY(), 190);
    EXPECT_EQ(config()->m_iPreRank, -1) << "the result values of a finished game are cleared";

    // A second tap on a level while the panel is open reaches only the modal layer.
    harness().tap(Vec2(110, 260));
    // The count is still 1, so the level button under the modal did not get the tap.
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1);
    tapPart(map, "close");
    // One frame runs before the check, so the close has taken effect by then.
    harness().frame();
    EXPECT_EQ(map->getChildByName("xuanguan"), nullptr) << "panel and board go together";
    open(map, 1);
    // Level 1 still has the score scored(12) gave it, as only level 5's was replaced. The panel
    // must be filled anew for the level tapped.
    EXPECT_EQ(dynamic_cast<engine::ui::LabelWidget*>(part(map, "best"))->getString(), "100");
}

TEST_F(PreparePanel, ANewScoreShowsZeroAndNoStarAndALockedLevelOnlyWarns) {
    // Three scores offer level 4 and leave 5 locked, which gives one level of each kind side by
    // side.
    scored(3);
    config()->m_iCurrentLevel = 1;
    CSelectLevel* map = enter();
    open(map, 5);
    EXPECT_EQ(map->getChildByName("xuanguan"), nullptr);
    EXPECT_EQ(effectsPlayed("sound/menu_warning.mp3"), 1);
    open(map, 4);
    // Level 4 is playable but was never scored: its best shows as 0 and not as an empty text.
    EXPECT_EQ(dynamic_cast<engine::ui::LabelWidget*>(part(map, "best"))->getString(), "0");
    for (const char* star : {"star_1", "star_2", "star_3"})
        EXPECT_FALSE(part(map, star)->isVisible()) << star;
}

TEST_F(PreparePanel, TheFirstTapOnATwentiethLevelAlsoAsksForARating) {
    scored(25);
    config()->m_iCurrentLevel = 20;
    CSelectLevel* map = enter();
    open(map, 20);
    auto* rate = childOfKind<UIRateDialogLayer>(map);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->getLocalZOrder(), 20);
    // The prompt lies above the panel, so it is taken away before the close button is tapped.
    rate->removeFromParent();
    tapPart(map, "close");
    harness().frame();
    open(map, 20);
    EXPECT_NE(panel(map), nullptr);
    // The panel opens the second time as before, but the prompt does not come with it.
    EXPECT_EQ(childOfKind<UIRateDialogLayer>(map), nullptr) << "each such level asks once";
}

TEST_F(PreparePanel, GoWithOneLifeSpendsItAtOnceAndLeavesExactlyTwoSecondsLater) {
    lives()->m_iCurLifeValue = 1;
    // Saves the single life first, so the 0 read from storage after the tap must have been written
    // by the tap.
    lives()->onSaveData();
    config()->m_iCurrentLevel = 1;
    // A leftover point, so that the empty list after the tap shows the start clears it.
    config()->m_vDrawPoints = {Vec2(1, 1)};
    CSelectLevel* map = enter();
    open(map, 1);
    tapPart(map, "go");
    EXPECT_EQ(lives()->m_iCurLifeValue, 0);
    // The default of -1 keeps a missing key apart from a stored 0. The new value is in storage two
    // seconds before the scene changes.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("lifevalue_iCurLifeValue", -1), 0);
    EXPECT_TRUE(lives()->m_bExpendPending);
    EXPECT_TRUE(config()->m_vDrawPoints.empty());
    EXPECT_TRUE(map->m_bGameStarting);

    // Taps during the start change nothing.
    const int clicks = effectsPlayed("sound/menu_click.wav");
    // With the start under way the close button makes no click sound, and the panel stays for the
    // checks below.
    tapPart(map, "close");
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), clicks);

    // Frames of 1/60 s from the tap: when the burst sounds, the border blinks and the scene changes.
    int burstAt = 0, borderAt = 0, leftAt = 0;
    // Zero means not seen yet, so an event that never comes fails its check below. The loop ends
    // at the scene change, or after 200 frames, about 3.3 s, if there is none. At 60 frames a
    // second, 0.6 s is frame 36.
    for (int f = 1; f <= 200 && !leftAt; ++f) {
        harness().frame();
        if (!burstAt && effectsPlayed("sound/menu_start.mp3") == 1) burstAt = f;
        // The button has no children until the border is added to it, so the first child marks
        // that moment.
        if (!borderAt && part(map, "go")->getChildrenCount() > 0) borderAt = f;
        // The fade becomes the running scene on the frame of the change, while the map's own scene
        // is still there to be examined below.
        if (director()->getRunningScene() != map->getScene()) leftAt = f;
    }
    EXPECT_EQ(burstAt, 36) << "0.6 s";
    EXPECT_EQ(borderAt, 72) << "1.2 s";
    EXPECT_EQ(leftAt, 120) << "2.0 s";
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    // Two steps up from the panel lead through the holder to the modal, which outlives the board
    // that was its child.
    EXPECT_EQ(panel(map)->getParent()->getParent()->getChildByTag(10086), nullptr)
        << "the rank board is gone";
    // No network observer may stay registered after the board is gone, or a late answer would be
    // sent to a deleted object.
    EXPECT_EQ(CSNSManager::GetInstance()->GetNetworkObserverCount(), 0u);
}

TEST_F(PreparePanel, GoWithoutLivesOpensOneOutOfLivesDialogAndSpendsNothing) {
    lives()->m_iCurLifeValue = 0;
    config()->m_iCurrentLevel = 1;
    CSelectLevel* map = enter();
    open(map, 1);
    tapPart(map, "go");
    // The second tap must not put another dialog over the first.
    tapPart(map, "go");
    // Longer than the two seconds between go and the scene change, so a start begun by mistake
    // would have left the map by now.
    harness().advance(2.5f);
    EXPECT_EQ(dialogs(map), 1);
    auto* dialog = map->getChildByName("UILifeValueTipDialogLayer");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 10);
    EXPECT_EQ(lives()->m_iCurLifeValue, 0);
    EXPECT_FALSE(lives()->m_bExpendPending);
    EXPECT_FALSE(map->m_bGameStarting);
    EXPECT_NE(panel(map), nullptr) << "the panel stays";
    EXPECT_EQ(director()->getRunningScene(), map->getScene());
}

TEST_F(PreparePanel, ALoginFromItsRankBoardRebuildsTheMapButGoStillStartsTheLevelItShows) {
    scored(12);
    config()->m_iCurrentLevel = 1;
    CSelectLevel* map = enter();
    open(map, 5);
    // The board's login ends with the account's progress and tells the screens.
    scored(30);
    CSNSManager::GetInstance()->setIsFBLogined(true);
    // The checks follow without a frame in between, so the map is rebuilt within this call while
    // the panel stays open.
    engine::NotificationCenter::getInstance()->postNotification("sns_user_change");
    EXPECT_EQ(map->m_iMaxLevel, 31) << "the map stands at the account's progress";
    ASSERT_NE(panel(map), nullptr);
    EXPECT_EQ(dynamic_cast<engine::ui::LabelWidget*>(part(map, "level"))->getString(), "5");
    // The rebuild moves the map's progress to 31 but must leave the current level at 5, because go
    // starts the current level.
    EXPECT_EQ(config()->m_iCurrentLevel, 5);
    tapPart(map, "go");
    // Just past the two seconds of the start and within the one-second fade, so the transition is
    // still the running scene.
    harness().advance(2.1f);
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(director()->getRunningScene()), nullptr)
        << "on the way to the game";
    EXPECT_EQ(config()->m_iCurrentLevel, 5) << "the game is built for the level the panel offered";
}

TEST_F(PreparePanel, AButtonWithoutALevelNumberIsIgnored) {
    CSelectLevel* map = enter();
    // No number, a text that is no number, and the values just outside the range of 1 to 250.
    for (const char* name : {"MyButton_", "MyButton_x", "MyButton_0", "MyButton_251"}) {
        auto* stray = engine::ui::Button::create("LevelMap/xg_btn_caodi.png");
        stray->setName(name);
        // Hands the button straight to the handler; it is never placed on the map.
        map->onClick(stray);
        EXPECT_EQ(map->getChildByName("xuanguan"), nullptr) << name;
    }
    // A locked level warns, but a button without a valid level does nothing at all, not even a
    // sound.
    EXPECT_EQ(effectsPlayed("sound/menu_warning.mp3"), 0);
}

}  // namespace
