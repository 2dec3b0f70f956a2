// The result panels as a player sees them: the success panel reveals the stars the score reached
// and counts the coins up to their total, pays 500 for each star above those already saved, saves
// the stars when it is left and the coins when the scene goes; the interstitial counter decides
// between the animation, the video bonus and an interstitial; the arcade panel shows the run.
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/audio_engine.h"
#include "engine/render/sprite.h"
#include "engine/storage/user_default.h"
#include "tests/Classes/success/success_fixture.h"

namespace {

using engine::Node;

// The cases drive a real win through its cut and then read the panel only by node name, label text
// and visibility. Play state such as the thresholds and the level's coins is changed after the
// level has ended but before untilPanel() returns, because the panel works out its stars and coins
// from the values it finds when it opens. Saved stars and the coin balance are set before the
// level starts.
class ResultPanel : public success_testing::SuccessTest {
  protected:
    static int savedStars(int level) {
        return engine::UserDefault::getInstance()->getIntegerForKey(
            ("tovi_star" + std::to_string(level)).c_str(), 0);
    }
    // Writes the count as given, without limiting it to 0..3, so that OddSavedStars can store a
    // negative or too large count as an edited save would have it.
    static void saveStars(int level, int stars) {
        engine::UserDefault::getInstance()->setIntegerForKey(("tovi_star" + std::to_string(level)).c_str(),
                                                             stars);
    }
    void thresholds(int one, int two, int three) {
        config()->m_iStarScore1 = one;
        config()->m_iStarScore2 = two;
        config()->m_iStarScore3 = three;
    }
    // The square level won from 100 coins, with `saved` stars saved before, the star thresholds
    // given and `levelCoins` picked up in play; true once its panel is up.
    bool winFromSavedStars(int saved, const int (&starThresholds)[3], int levelCoins) {
        saveStars(game_testing::kSquareLevel, saved);
        config()->m_iJinbiNum = 100;
        HelloWorld* layer = winSquare();
        thresholds(starThresholds[0], starThresholds[1], starThresholds[2]);
        layer->m_iGoldPro = levelCoins;
        return untilPanel();
    }
    // Counts the visible nodes among star_1 to star_3. A closed panel or a missing node counts as
    // not shown, so 0 alone does not prove that a panel is open; call it after untilPanel() has
    // succeeded.
    static int starsShown() {
        int shown = 0;
        for (int k = 1; k <= 3; ++k) shown += panelShows("star_" + std::to_string(k));
        return shown;
    }
    // The looping coin sound stands in for the count-up itself: it is live while figures are still
    // running and has to be gone once they have settled.
    static bool coinSoundLive() {
        for (const auto& effect : engine::AudioEngine::getInstance()->liveEffects())
            if (effect.second.path == "sound/game_PointUp.mp3") return true;
        return false;
    }
    // Returns -1 when the icon or its "blink" child is missing, so a check for 0 proves both that
    // the node exists and that it has faded out.
    static int blinkOpacity() {
        Node* icon = engine::ui::seekNodeByName(panel(), "game_golden_1_10");
        Node* blink = icon ? icon->getChildByName("blink") : nullptr;
        return blink ? blink->getOpacity() : -1;
    }
    // The running scene's game layer has gone.
    bool sceneReplaced() { return runningLayer() == nullptr; }
};

// The expected values follow from the others: starCoins is 500 for each star above the saved ones,
// never below 0, and savedAfter is the larger of stars and saved. With 1 saved and 3 reached that
// is 2 * 500 = 1000 coins and 3 stars kept; with 3 saved and 2 reached it is 0 coins and still 3
// stars.
struct StarCase {
    const char* what;
    int saved;
    int thresholds[3];  // the winning cut scores 15000
    int levelCoins;
    int stars;
    int starCoins;
    int savedAfter;
};

class Stars : public ResultPanel, public ::testing::WithParamInterface<StarCase> {};

TEST_P(Stars, TheRevealAndTheCountUpEndOnTheStarsReachedAndOnlyNewStarsPay) {
    const StarCase& c = GetParam();
    ASSERT_TRUE(winFromSavedStars(c.saved, c.thresholds, c.levelCoins)) << c.what;
    EXPECT_EQ(panelText("gold"), "0") << c.what;
    EXPECT_EQ(panelText("score"), "15000") << c.what;
    EXPECT_EQ(starsShown(), c.saved) << "the saved stars show at once: " << c.what;

    // Six seconds outlast the whole reveal: the count-up starts after 1 s, the third star follows
    // 2.4 s later, and its coins are counted in well under another second and a half.
    harness().advance(6.0f);
    EXPECT_EQ(starsShown(), std::max(c.stars, c.saved)) << c.what;
    EXPECT_EQ(panelText("gold"), std::to_string(c.starCoins + c.levelCoins)) << c.what;
    EXPECT_FALSE(coinSoundLive()) << "the count-up ended: " << c.what;
    EXPECT_EQ(blinkOpacity(), 0) << c.what;
    EXPECT_EQ(savedStars(game_testing::kSquareLevel), c.saved) << "saved only when the panel is left";

    // Three moments are kept apart here. The stars are written as the button is tapped, the label
    // must not change through that tap, and the balance is checked once the scene has been
    // replaced. In the first case the label reads 1000 + 140 = 1140 and the balance ends at 100 +
    // 1140 = 1240.
    tapButton(panel(), "success_back");
    EXPECT_EQ(savedStars(game_testing::kSquareLevel), c.savedAfter) << c.what;
    EXPECT_EQ(panelText("gold"), std::to_string(c.starCoins + c.levelCoins)) << c.what;
    harness().advance(1.5f);
    ASSERT_TRUE(sceneReplaced()) << c.what;
    EXPECT_EQ(config()->m_iJinbiNum, 100 + c.starCoins + c.levelCoins) << c.what;
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("bestjinbi", 0), config()->m_iJinbiNum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stars,
    ::testing::Values(StarCase{"exactly at the second threshold", 0, {10000, 15000, 20000}, 140, 2, 1000, 2},
                      StarCase{"one star before, three now", 1, {1, 2, 3}, 100, 3, 1000, 3},
                      StarCase{"three saved, two now", 3, {10000, 15000, 20000}, 100, 2, 0, 3},
                      StarCase{
                          "below the first threshold, a few coins", 0, {20000, 25000, 30000}, 20, 0, 0, 0},
                      StarCase{"three new stars, no level coins", 0, {1, 2, 3}, 0, 3, 1500, 3}));

// A saved star count is 0..3; one edited to anything else counts as the nearest of those.
struct OddSavedCase {
    int saved;
    int starCoins;
};

class OddSavedStars : public ResultPanel, public ::testing::WithParamInterface<OddSavedCase> {};

// The count has to be limited before it is subtracted. The score of 15000 reaches all three stars,
// so -2 counts as 0 and pays 3 * 500 = 1500, while 9 counts as 3 and pays nothing. With the
// smallest int, 3 minus the raw value would not fit in an int. The label and the balance are both
// checked, so that a limit applied to only one of them fails.
TEST_P(OddSavedStars, CountAsTheNearestCountAndTheShownCoinsAreThoseCredited) {
    const OddSavedCase& c = GetParam();
    ASSERT_TRUE(winFromSavedStars(c.saved, {1, 2, 3}, 40)) << c.saved;
    harness().advance(6.0f);
    EXPECT_EQ(panelText("gold"), std::to_string(c.starCoins + 40)) << c.saved;
    tapButton(panel(), "success_back");
    harness().advance(1.5f);
    ASSERT_TRUE(sceneReplaced()) << c.saved;
    EXPECT_EQ(config()->m_iJinbiNum, 100 + c.starCoins + 40) << c.saved;
}

INSTANTIATE_TEST_SUITE_P(Cases, OddSavedStars,
                         ::testing::Values(OddSavedCase{-2, 1500},
                                           OddSavedCase{std::numeric_limits<int>::min(), 1500},
                                           OddSavedCase{9, 0}));

TEST_F(ResultPanel, ThreeNewStarsTickEveryEightTenthsOfASecondAfterTheCountUpStarts) {
    HelloWorld* layer = winSquare();
    thresholds(1, 2, 3);
    layer->m_iGoldPro = 90;
    ASSERT_TRUE(untilPanel());
    harness().advance(1.0f);  // the count-up starts
    EXPECT_TRUE(coinSoundLive());
    harness().advance(0.7f);
    EXPECT_EQ(panelText("gold"), "90") << "the level's coins are counted in 0.6 s";
    EXPECT_EQ(starsShown(), 0);
    // Star k is due 0.8 * k s after the count-up starts, and the checks fall at 1.5, 2.3 and 3.1
    // s. Each one therefore comes 0.7 s after its own star and, for the first two, only 0.1 s
    // before the next, so a reveal that runs early fails as well as one that runs late.
    for (int star = 1; star <= 3; ++star) {
        harness().advance(0.8f);
        EXPECT_EQ(starsShown(), star);
        if (star == 2) {
            EXPECT_TRUE(coinSoundLive()) << "the star coins are still counting";
        }
    }
    harness().advance(1.0f);
    EXPECT_EQ(panelText("gold"), "1590");
    EXPECT_FALSE(coinSoundLive());
}

// A score of 15000 passes the thresholds 1 and 2 but not 30000, so two new stars pay 1000 and the
// final figure is 3000 + 1000 = 4000. The skip comes about 0.1 s into the count, while both the
// figure and the stars still have steps waiting that could write over the settled panel.
TEST_F(ResultPanel, LeavingDuringTheCountUpSettlesTheFiguresAndNoCountUpRunsOn) {
    HelloWorld* layer = winSquare();
    thresholds(1, 2, 30000);
    layer->m_iGoldPro = 3000;
    ASSERT_TRUE(untilPanel());
    harness().advance(1.1f);  // the level coins are being counted
    ASSERT_TRUE(coinSoundLive());
    layer->cancelShow(nullptr);
    EXPECT_EQ(panelText("gold"), "4000");
    EXPECT_FALSE(coinSoundLive());
    EXPECT_EQ(savedStars(game_testing::kSquareLevel), 2);
    harness().advance(3.0f);
    EXPECT_EQ(panelText("gold"), "4000") << "no count-up overwrites the final figure";
    EXPECT_EQ(starsShown(), 2);
    // By now the save already holds 2 stars. Working the reward out again from the save would give
    // 2 - 2 = 0 new stars and drop the 1000 coins, so a repeated skip has to keep the first
    // result.
    layer->cancelShow(nullptr);
    EXPECT_EQ(layer->m_iStarGold, 1000) << "a second skip gives the same figures";
    EXPECT_EQ(savedStars(game_testing::kSquareLevel), 2);
}

struct CounterCase {
    int before;
    bool video;
    bool bonus;
    bool interstitial;
    int after;
};

class Counter : public ResultPanel, public ::testing::WithParamInterface<CounterCase> {};

// The counter goes up by one with each panel until it stands at 3; that panel shows the
// interstitial and sets it back to 0, even if a video is ready. The bonus needs both a counter of
// 2 and a ready video. The log is cleared just before the panel opens, so that only calls made
// from then on are counted.
TEST_P(Counter, TheInterstitialCounterChoosesTheAnimationTheVideoBonusOrAnInterstitial) {
    const CounterCase& c = GetParam();
    config()->m_iAdCounter = c.before;
    HelloWorld* layer = winSquare();
    thresholds(1, 2, 3);
    layer->m_bNewRecord = true;
    videoReady(c.video);
    harness().log().clear();
    ASSERT_TRUE(untilPanel());
    EXPECT_EQ(panel()->getChildByName("videoAward") != nullptr, c.bonus) << c.before;
    EXPECT_EQ(logged("changeAdShow"), c.interstitial ? 1 : 0) << c.before;
    EXPECT_EQ(config()->m_iAdCounter, c.after) << c.before;
    // With an interstitial nothing is animated: the panel is settled and the stars are saved as it
    // opens, without a tap. The level's coins are read from the layer because this test does not
    // set them.
    if (c.interstitial) {
        EXPECT_EQ(starsShown(), 3) << "the final figures at once";
        EXPECT_EQ(panelText("gold"), std::to_string(1500 + layer->m_iGoldPro));
        EXPECT_TRUE(panelShows("new_1"));
        EXPECT_EQ(savedStars(game_testing::kSquareLevel), 3);
    } else {
        EXPECT_FALSE(panelShows("new_1")) << "the badge pops with the count-up";
        harness().advance(1.0f);
        EXPECT_TRUE(panelShows("new_1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Counter,
                         ::testing::Values(CounterCase{2, true, true, false, 3},
                                           CounterCase{2, false, false, false, 3},
                                           CounterCase{1, true, false, false, 2},
                                           CounterCase{3, true, false, true, 0}));

// Starting the counter at 2 with a video ready is what puts the button on the panel. One star pays
// 500, the level 50 and the video 1000, which makes 1550. The star is already saved by the tap,
// before the video has been watched.
TEST_F(ResultPanel, TheVideoBonusSettlesTheStarsAndPaysAThousandCoins) {
    config()->m_iAdCounter = 2;
    config()->m_iJinbiNum = 0;
    HelloWorld* layer = winSquare();
    thresholds(1, 20000, 30000);
    layer->m_iGoldPro = 50;
    videoReady(true);
    ASSERT_TRUE(untilPanel());
    ASSERT_NE(panel()->getChildByName("videoAward"), nullptr);
    tapButton(panel(), "videoAward");
    EXPECT_EQ(savedStars(game_testing::kSquareLevel), 1);
    videoWatched();
    harness().advance(3.0f);
    EXPECT_EQ(panelText("gold"), "1550");
    tapButton(panel(), "success_back");
    harness().advance(1.5f);
    EXPECT_EQ(config()->m_iJinbiNum, 1550);
}

class ArcadePanel : public ResultPanel {
  protected:
    // Ends stage `index` (0-based) of a run of `stages` square levels, the run total so far `total`:
    // won (the cut) or lost.
    HelloWorld* endStage(int stages, int index, bool won, int total = 0) {
        HelloWorld* layer = arcadeStage(stages, index, total);
        if (won) {
            winByCut(layer);
        } else {
            layer->GameSuccees(false);
        }
        return layer;
    }
};

// The run's coins are the balance gained since the run began plus this stage's own: (400 - 300) +
// 20 = 120. Index 19 of 20 is the last stage, so winning it clears the run, and "score" shows the
// number of stages rather than points.
TEST_F(ArcadePanel, AClearedRunShowsEveryStageAndTheCongratulationTitle) {
    config()->m_iJinbiNum = 400;
    config()->m_iArcadeStartGold = 300;
    HelloWorld* layer = endStage(20, 19, true, 5000);
    layer->m_iGoldPro = 20;
    ASSERT_TRUE(untilPanel());
    EXPECT_EQ(panelText("score"), "20");
    EXPECT_EQ(panelText("score_0"), "5000");
    EXPECT_EQ(panelText("best"), "20") << "the record already holds the run";
    EXPECT_EQ(panelText("gold"), "0");
    auto* title = dynamic_cast<engine::Sprite*>(engine::ui::seekNodeByName(panel(), "ui_lb_result"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->getTexture(), nullptr);
    EXPECT_NE(title->getTexture()->getPath().find("ui_lb_congrats.png"), std::string::npos);
    harness().advance(3.0f);
    EXPECT_EQ(panelText("gold"), "120") << "the earlier stages' 100 coins and this stage's 20";
    EXPECT_FALSE(coinSoundLive());
}

// The order of the sum matters: the balance plus this stage's 20 would pass the largest int by 10.
// Taking the start balance off first keeps each step small: 100, then 120.
TEST_F(ArcadePanel, TheRunsCoinsCountFromATotalNearTheLargestInt) {
    config()->m_iJinbiNum = std::numeric_limits<int>::max() - 10;
    config()->m_iArcadeStartGold = config()->m_iJinbiNum - 100;
    HelloWorld* layer = endStage(20, 19, true);
    layer->m_iGoldPro = 20;
    ASSERT_TRUE(untilPanel());
    harness().advance(3.0f);
    EXPECT_EQ(panelText("gold"), "120");
}

// The balance is 100 below where the run began, and the panel shows such a loss as 0 without
// starting the coin sound. Index 2 is lost, so the stages 0 and 1 are the two won.
TEST_F(ArcadePanel, ALostRunShowsTheStagesWonAndARunWithoutCoinsCountsNothing) {
    config()->m_iJinbiNum = 200;
    config()->m_iArcadeStartGold = 300;  // spent in the run
    endStage(20, 2, false, 800);
    ASSERT_TRUE(untilPanel());
    EXPECT_EQ(panelText("score"), "2");
    auto* title = dynamic_cast<engine::Sprite*>(engine::ui::seekNodeByName(panel(), "ui_lb_result"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getTexture()->getPath().find("ui_lb_congrats.png"), std::string::npos);
    harness().advance(3.0f);
    EXPECT_EQ(panelText("gold"), "0");
    EXPECT_FALSE(coinSoundLive());
    harness().tap(engine::Vec2(20, 20));  // a tap on the panel's layer skips nothing in arcade mode
    EXPECT_EQ(panelText("gold"), "0");
}

// Two fingers on "back" and on a button that starts a level, the back finger lifted first in the
// same frame: the touch-blocking layer the back button adds comes too late for the other finger,
// which had already pressed its button.
struct TogetherCase {
    const char* what;
    bool win;  // the success panel, else the final failure popup
    const char* other;
};

class BackWithAnother : public ResultPanel, public ::testing::WithParamInterface<TogetherCase> {};

TEST_P(BackWithAnother, TheBackFingerLiftedFirstLeavesForTheMapAndSpendsNoLife) {
    const TogetherCase& c = GetParam();
    lives()->m_iCurLifeValue = 5;
    engine::Node* root = nullptr;
    if (c.win) {
        winSquare();
        ASSERT_TRUE(untilPanel()) << c.what;
        harness().advance(6.0f);
        root = panel();
    } else {
        HelloWorld* layer = start(game_testing::kSquareLevel);
        creatureOf(layer, 1, engine::Vec2(320, 500));
        strokeThrough();
        harness().advance(2.8f);
        root = finalPopup(layer);
        ASSERT_NE(root, nullptr) << c.what;
    }
    // Gives the button's centre in world coordinates, where touches are sent. A missing button
    // gives (-1, -1), which the asserts below catch before a touch lands on nothing.
    auto centre = [root](const std::string& name) {
        engine::Node* button = engine::ui::seekNodeByName(root, name);
        const engine::Size size = button ? button->getContentSize() : engine::Size();
        return button ? button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))
                      : engine::Vec2(-1, -1);
    };
    const std::string backName = c.win ? "success_back" : "lose2_back";
    const engine::Vec2 back = centre(backName);
    const engine::Vec2 other = centre(c.other);
    ASSERT_NE(back, engine::Vec2(-1, -1)) << c.what;
    ASSERT_NE(other, engine::Vec2(-1, -1)) << c.what;
    // No frame runs between these four calls. Both buttons are pressed before the first release,
    // so the layer added by "back" cannot keep the second finger from its button; leaving has to
    // win by itself. A started level would show as a lost life or as a running "HelloWorld" scene.
    harness().touchBegan(back, 0);
    harness().touchBegan(other, 1);
    harness().touchEnded(back, 0);
    harness().touchEnded(other, 1);
    harness().advance(3.0f);
    EXPECT_EQ(lives()->m_iCurLifeValue, 5) << c.what;
    engine::Scene* running = director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(running->getName(), "HelloWorld") << "no level was started again: " << c.what;
    EXPECT_EQ(sentCount("event(\"u_msg_gamebackbtn_num\", \"2\")"), 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, BackWithAnother,
                         ::testing::Values(TogetherCase{"success panel, next", true, "success_next"},
                                           TogetherCase{"final failure popup, retry", false, "lose2_retry"}));

}  // namespace
