// Help through touches and frames: the intro panels of new creatures and free props (once per
// installation, classic mode only), a panel's close by touch or timer and what its timer leaves
// alone after the level ended, the first level's tutorial step by step with early taps and without
// any, and the older spotlight on steel.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "tests/Classes/fail/fail_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace fail_testing;

// Whether a sprite child of `parent` shows `picture`.
bool shows(const Node* parent, const std::string& picture) {
    // Looks at direct children, not deeper ones. The picture may match any part of the texture's
    // path, so the folder it was loaded from does not matter.
    for (const Node* child : parent->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && sprite->getTexture() &&
            sprite->getTexture()->getPath().find(picture) != std::string::npos)
            return true;
    }
    return false;
}

// Asks the scheduler rather than watching m_iTimeLeft, so a stopped countdown is seen at once
// without waiting for a tick.
bool countdownRuns(const HelloWorld* layer) {
    return layer->isScheduled(schedule_selector(HelloWorld::levelTimeLimit));
}

class IntroPanels : public FailTest {
  protected:
    void SetUp() override {
        FailTest::SetUp();
        // Set after the base fixture's own setup so that these are the paths in force when the
        // panels look for their pictures.
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    }
};

TEST_F(IntroPanels, AFirstVisitShowsThePanelOnceAndGivesItsPropOnce) {
    struct Case {
        int level;
        const char* key;
        const char* picture;
        const char* title;
        int gift;  // prop index, or -1
    };
    const Case cases[] = {
        {15, "level15", "ui_res/ts_item_jiguang.png", "ui_res/ts_item_biaoti.png", 0},
        {45, "level45", "ui_res/ts_item_time.png", "ui_res/ts_item_biaoti.png", 2},
        {31, "level31", "ui_res/ts_animal_lingyang.png", "ui_res/ts_animal_biaoti.png", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A copy, because starting the level may change the counts. The cases share one config and
        // gifts add up, so each case compares with its own starting point instead of a fixed
        // number.
        const std::vector<int> before = config()->m_vPropNum;
        HelloWorld* layer = startLevel(c.level);
        // The saved key marks the panel as shown, and it is already set while the panel is still
        // open.
        EXPECT_EQ(config()->ReturnDefault(c.key), 1);
        ASSERT_TRUE(layer->m_bHelpPanelOpen);
        ASSERT_TRUE(layer->m_pHelpPanel);
        EXPECT_TRUE(shows(layer->m_pHelpPanel.get(), c.picture));
        EXPECT_TRUE(shows(layer->m_pHelpPanel.get(), c.title));
        for (int prop = 0; prop < 3; ++prop) {
            const int gained = prop == c.gift ? 1 : 0;
            EXPECT_EQ(config()->m_vPropNum[size_t(prop)], before[size_t(prop)] + gained) << "prop " << prop;
            // The saved count must agree with the one in memory, or the gift would be lost at the
            // next launch.
            EXPECT_EQ(config()->ReturnDefault("prop" + std::to_string(prop)), before[size_t(prop)] + gained);
        }

        HelloWorld* again = startLevel(c.level);
        EXPECT_FALSE(again->m_bHelpPanelOpen) << "a replay shows nothing";
        EXPECT_EQ(again->m_pHelpPanel.get(), nullptr);
        // Level 31 gives nothing and has gift -1, which cannot be a subscript, so prop 0 is
        // checked as unchanged instead. For level 45 the count of prop 2 must still be one above
        // the start after the replay.
        EXPECT_EQ(config()->m_vPropNum[size_t(std::max(c.gift, 0))],
                  before[size_t(std::max(c.gift, 0))] + (c.gift >= 0 ? 1 : 0))
            << "nor gives again";
    }
}

TEST_F(IntroPanels, AnArcadeStageOrALevelWithoutAPanelShowsNone) {
    config()->m_iGameMode = ENM_MODE_ARCADE;
    // Level 31 is one that shows a panel in classic mode, so the missing panel is down to the mode
    // and not the level.
    config()->m_vArcadeLevels = {31};
    config()->m_iArcadeIndex = 0;
    HelloWorld* stage = runGameScene();
    EXPECT_FALSE(stage->m_bHelpPanelOpen);
    EXPECT_EQ(config()->ReturnDefault("level31"), 0) << "left for the classic visit";

    // Here it is the level that matters: 16 has no panel of its own.
    HelloWorld* plain = startLevel(16);
    EXPECT_FALSE(plain->m_bHelpPanelOpen);
}

class Panel : public FailTest {};

TEST_F(Panel, ATouchClosesItAndRestartsTheCountdownAndItsTimerThenDoesNothing) {
    HelloWorld* layer = start(game_testing::kSteelLevel);  // 60 s
    ASSERT_TRUE(countdownRuns(layer));
    layer->HelpOneAnimal("ui_res/ts_item_save.png", 2);
    EXPECT_FALSE(countdownRuns(layer)) << "the panel holds the countdown";
    // The RefPtr keeps the panel alive after the layer lets go of it, so its parent can still be
    // asked for once it is closed.
    const engine::RefPtr<engine::LayerColor> panel = layer->m_pHelpPanel;
    EXPECT_EQ(panel->getParent(), layer);

    harness().tap(Vec2(60, 150));
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_TRUE(countdownRuns(layer));
    const int left = layer->m_iTimeLeft;
    // The touch has already closed the panel, but 5.5 s go past the 5 s of its timer. If that
    // timer still acted it would restart the countdown, which the running check and the unchanged
    // time left would both show.
    layer->IsTimePause(true);  // a pause that the panel's own timer must not lift
    harness().advance(5.5f);
    EXPECT_FALSE(countdownRuns(layer));
    EXPECT_EQ(layer->m_iTimeLeft, left);
}

TEST_F(Panel, ItsTimerAfterAFailureLeavesThePopupAndTheStoppedCountdownAlone) {
    HelloWorld* layer = start(game_testing::kSteelLevel);
    layer->HelpOneAnimal("ui_res/ts_animal_lingyang.png", 1);
    // The creature is placed in the way of the stroke, so the level fails while the panel is still
    // open.
    creatureOf(layer, 1, Vec2(320, 500));
    strokeThrough();
    ASSERT_FALSE(m_bFailStop);
    videoReady(true);
    harness().advance(2.0f);
    ASSERT_NE(revivePopup(layer), nullptr);
    // With the 2 s before, 5.2 s have passed since the panel opened. The popup was already up by
    // then, so the timer fires into a failed level: it must clear the panel but, unlike a touch in
    // a running level, must not restart the countdown.
    harness().advance(3.2f);  // the panel's 5 s are up
    EXPECT_FALSE(layer->m_bHelpPanelOpen);
    EXPECT_EQ(layer->m_pHelpPanel.get(), nullptr);
    EXPECT_NE(revivePopup(layer), nullptr) << "the revive popup stays";
    EXPECT_FALSE(countdownRuns(layer)) << "and the failed level's countdown stays stopped";
}

// Reaches into the spotlight by name and tag: the overlay is the layer's child "remain", with the
// tip under tag 1 and the clipping node under tag 2. tip() and stencil() dereference the overlay,
// so they can be used just while it exists; after step 3 it is gone.
class Tutorial : public FailTest {
  protected:
    engine::Node* overlay(HelloWorld* layer) { return layer->getChildByName("remain"); }
    engine::Node* tip(HelloWorld* layer) { return overlay(layer)->getChildByTag(1); }
    engine::Node* stencil(HelloWorld* layer) {
        return static_cast<engine::ClippingNode*>(overlay(layer)->getChildByTag(2))->getStencil();
    }
    int savedStep() { return config()->ReturnDefault("freshstep"); }
    // The guide's cut: the top half (with a creature in it) stays.
    void cutAlongTheGuide(HelloWorld* layer) {
        // The creature sits at y 660, above the stroke at y 490 that crosses the plate from side
        // to side, so the lower part is the one cut off.
        creatureOf(layer, 1, Vec2(480, 660), Vec2::ZERO);
        drag({Vec2(60, 490), Vec2(580, 490)});
    }
};

TEST_F(Tutorial, EveryStepTakesAnEarlyTapAndNoTimerOutlivesItsStep) {
    // Set to true first, so that the false read below must come from starting the level. That read
    // has true as its default, so a removed key would fail too.
    engine::UserDefault::getInstance()->setBoolForKey("fresh", true);
    HelloWorld* layer = start(1);
    EXPECT_EQ(layer->m_iFreshStep, 1);
    EXPECT_EQ(savedStep(), 1);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("fresh", true));
    ASSERT_NE(overlay(layer), nullptr);
    EXPECT_TRUE(overlay(layer)->isVisible());
    EXPECT_FALSE(tip(layer)->isVisible());
    // The hole starts at five times its size and closes in until it is 100 wide, which is why the
    // later scale is 100 divided by the content width: 0.5 for a stencil 200 wide. The tip stays
    // hidden until then.
    EXPECT_FLOAT_EQ(stencil(layer)->getScale(), 5.0f);
    harness().advance(1.6f);
    EXPECT_TRUE(tip(layer)->isVisible());
    EXPECT_NEAR(stencil(layer)->getScale(), 100.0f / stencil(layer)->getContentSize().width, 1e-4);
    // The same stroke as in cutAlongTheGuide, which does cut in step 2. Here the plate must remain
    // one piece.
    drag({Vec2(60, 490), Vec2(580, 490)});
    EXPECT_EQ(layer->m_vKeptPieces.size(), 1u) << "strokes are refused while the spotlight shows";

    // Step 1 -> 2 by a tap.
    harness().tap(Vec2(320, 100));
    EXPECT_EQ(layer->m_iFreshStep, 2);
    EXPECT_EQ(savedStep(), 2);
    // The overlay is hidden and not removed, because step 3 shows it again. In between, the swipe
    // tip, the hand and the line guide the player.
    EXPECT_FALSE(overlay(layer)->isVisible());
    EXPECT_NE(layer->getChildByTag(HelloWorld::kTutorialTag), nullptr) << "the swipe tip";
    ASSERT_NE(layer->m_pGuideHand, nullptr);
    ASSERT_NE(layer->m_pGuideLine, nullptr);

    // Step 2 -> 3 once the first cut-off piece has fallen.
    cutAlongTheGuide(layer);
    // Leaves time for the cut-off piece to fall, which is what moves the tutorial on, not the
    // stroke itself.
    harness().advance(0.2f);
    EXPECT_EQ(layer->m_iFreshStep, 3);
    EXPECT_EQ(savedStep(), 3);
    EXPECT_EQ(layer->m_pGuideHand, nullptr);
    EXPECT_EQ(layer->getChildByTag(HelloWorld::kTutorialTag), nullptr);
    EXPECT_TRUE(overlay(layer)->isVisible());
    EXPECT_FALSE(tip(layer)->isVisible());
    harness().advance(1.6f);
    EXPECT_TRUE(shows(overlay(layer), "Images/guider/tip3.png"));
    // Since the level began 1.6 + 0.2 + 1.6 + 7.0 = 10.4 s have passed, so step 1's timer would
    // have fired by now. Step 3 is at most about 8.8 s old, so its own timer cannot be what closes
    // the overlay.
    harness().advance(7.0f);  // past the 10 s of step 1, short of step 3's own
    ASSERT_NE(overlay(layer), nullptr) << "step 1's timer died with its step";
    EXPECT_TRUE(overlay(layer)->isVisible());

    // Step 3 ends by a tap; its timer then finds nothing to close.
    harness().tap(Vec2(320, 100));
    EXPECT_EQ(overlay(layer), nullptr);
    // Takes step 3 past its 10 s. The overlay is already removed, so a timer still running would
    // act on a node that is gone; the step must stay 3.
    harness().advance(10.0f);
    EXPECT_EQ(overlay(layer), nullptr);
    EXPECT_EQ(layer->m_iFreshStep, 3);

    // Every level-1 game runs the tutorial again.
    HelloWorld* again = start(1);
    // "fresh" is false by now, so the restart at step 1 depends on the level and not on that flag.
    EXPECT_EQ(again->m_iFreshStep, 1);
    EXPECT_NE(overlay(again), nullptr);
}

TEST_F(Tutorial, EachSpotlightClosesAfterTenSecondsWithoutATap) {
    HelloWorld* layer = start(1);
    // 9.8 s and then 10.1 s bracket the 10 s limit, so closing too early fails as well as closing
    // too late.
    harness().advance(9.8f);
    EXPECT_EQ(layer->m_iFreshStep, 1);
    harness().advance(0.3f);
    EXPECT_EQ(layer->m_iFreshStep, 2);
    EXPECT_FALSE(overlay(layer)->isVisible());

    cutAlongTheGuide(layer);
    // Step 3 counts from the fall of the piece, a little after the stroke. The 10.1 s checked
    // below leave little room for that delay, so a slow fall would fail here.
    harness().advance(9.8f);
    EXPECT_TRUE(overlay(layer)->isVisible());
    harness().advance(0.3f);
    EXPECT_EQ(overlay(layer), nullptr);
    EXPECT_GT(layer->m_iProgress, 0) << "the ring shows the cut";
}

TEST_F(Tutorial, TheFirstLevelsCreaturesStandStillUntilTheLastStep) {
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    HelloWorld* layer = start(1);
    // Without creatures the loops below would pass without checking anything.
    ASSERT_FALSE(layer->m_vAnimals.empty());
    for (Node* animal : layer->m_vAnimals) EXPECT_FALSE(animal->getPhysicsBody()->isEnabled());
    harness().frame();
    harness().tap(Vec2(320, 100));
    EXPECT_EQ(layer->m_iFreshStep, 2);
    // The tap alone must not wake them: in step 2 the player is still being shown how to cut, and
    // the creatures have to hold still for it.
    for (Node* animal : layer->m_vAnimals) EXPECT_FALSE(animal->getPhysicsBody()->isEnabled());
    // Called directly in place of a real cut, so the test does not depend on where the creatures
    // stand.
    layer->NewLeaderHelp(nullptr);  // the first cut-off piece has fallen
    for (Node* animal : layer->m_vAnimals) EXPECT_TRUE(animal->getPhysicsBody()->isEnabled());
}

TEST_F(Tutorial, TheSteelSpotlightClosesOnATapOrAfterTenSeconds) {
    HelloWorld* layer = start(game_testing::kSteelLevel);
    // The first round closes the spotlight by a tap and the second by its timer, on the same
    // layer. The second opening thus also shows that the first close left nothing behind that
    // blocks it.
    for (int closeByTap = 1; closeByTap >= 0; --closeByTap) {
        layer->dontTouchSteel(nullptr);
        Node* spotlight = layer->getChildByTag(HelloWorld::kTutorialTag);
        ASSERT_NE(spotlight, nullptr);
        EXPECT_TRUE(shows(spotlight, "Images/guider/tip3.png"));
        EXPECT_TRUE(shows(spotlight, "Images/guider/shine.png"));
        harness().frame();
        if (closeByTap) {
            harness().tap(Vec2(320, 100));
        } else {
            // Just past the 10 s of the spotlight's timer.
            harness().advance(10.1f);
        }
        EXPECT_EQ(layer->getChildByTag(HelloWorld::kTutorialTag), nullptr);
    }

    HelloWorld* plain = start(game_testing::kSquareLevel);
    // A level without steel has nothing to point at: the call must leave no node behind and say so
    // once in the log.
    plain->dontTouchSteel(nullptr);
    EXPECT_EQ(plain->getChildByTag(HelloWorld::kTutorialTag), nullptr);
    EXPECT_EQ(logged("has no steel edge"), 1);
}

}  // namespace
