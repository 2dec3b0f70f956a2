// Losing a level through touches and frames: a stroke through a creature (level 1 only hints), the
// revive popup and its countdown, the final popup once per level, time running out, and the
// interstitial counter the failures share with the result panels.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/Classes/fail/fail_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace fail_testing;

// In these tests m_bFailStop reads the other way round from its name: it is false once the level
// is lost, and true after a stroke that leaves play going, such as the hint in level 1 or a stroke
// that does not cross the plate.
class Fail : public FailTest {};

TEST_F(Fail, AStrokeThroughACreatureFreezesPlayAndOffersARevivalWhenAVideoIsReady) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    layer->m_iGoldPro = 40;
    Node* sheep = creatureOf(layer, 1, Vec2(320, 500));
    Node* other = creatureOf(layer, 2, Vec2(320, 650));
    config()->m_iAdCounter = 1;
    strokeThrough();
    EXPECT_FALSE(m_bFailStop);
    EXPECT_FALSE(layer->m_bPlaying);
    EXPECT_EQ(layer->m_pDeadAnimal.get(), sheep);
    EXPECT_EQ(layer->m_iGoldPro, 0) << "the attempt's coins are lost";
    EXPECT_EQ(played("sound/game_anideath.mp3"), 1);
    EXPECT_FALSE(config()->m_bVideoReady) << "asked afresh";
    EXPECT_TRUE(other->isPaused());
    EXPECT_TRUE(layer->m_pPlayLayer->isPaused());
    // The answer has to come after the stroke, which clears m_bVideoReady, and before the popup is
    // chosen. Without it the final popup would open instead, as the next test shows.
    videoReady(true);
    harness().advance(1.1f);
    EXPECT_EQ(played("sound/fail.mp3"), 1);
    EXPECT_EQ(revivePopup(layer), nullptr);

    // 1.8 s after the stroke in total: the fail sound has played by 1.1 s, and the popup follows
    // within the next 0.7 s.
    harness().advance(0.7f);
    Node* popup = revivePopup(layer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(config()->m_iAdCounter, 2);
    EXPECT_TRUE(sent("event(\"u_msg_video_show_num\", \"\")"));
    EXPECT_TRUE(engine::ui::seekNodeByName(popup, "lose1_revive")->isVisible());
    auto* countdown = dynamic_cast<engine::ui::LabelWidget*>(engine::ui::seekNodeByName(popup, "countdown"));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getString(), "5");

    // Declined: the countdown runs 5 to 0 with a beep each second, then the final popup.
    engine::AudioEngine::getInstance()->clearCalls();
    // Five one-second steps and a small margin, which take the label from 5 to 0. Reaching 0 does
    // not yet swap the popups; that happens within the following second.
    harness().advance(5.1f);
    EXPECT_EQ(countdown->getString(), "0");
    EXPECT_EQ(played("sound/game_warning.mp3"), 5);
    EXPECT_EQ(finalPopup(layer), nullptr);
    harness().advance(1.0f);
    EXPECT_NE(finalPopup(layer), nullptr);
    EXPECT_EQ(revivePopup(layer), nullptr);
    EXPECT_EQ(failEvents(2), 1);
    EXPECT_NE(modal(layer)->getChildByTag(10086), nullptr) << "the rank board";
    EXPECT_EQ(config()->m_iOverLevel, 2);
}

TEST_F(Fail, WithoutAVideoTheFinalPopupFollowsAtOnceAndOnlyOnce) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    creatureOf(layer, 1, Vec2(320, 500));
    strokeThrough();
    harness().advance(1.8f);
    EXPECT_EQ(revivePopup(layer), nullptr);
    ASSERT_NE(finalPopup(layer), nullptr);
    EXPECT_EQ(failEvents(2), 1);

    // A return from the background and a late reward change nothing any more.
    layer->m_bWaitVideo = true;
    m_application.applicationWillEnterForeground();
    harness().advance(2.0f);
    config()->m_iVideoReward = ENM_VIDEO_REVIVE;
    videoWatched();
    harness().frame();
    EXPECT_EQ(failEvents(2), 1);
    EXPECT_EQ(layer->getChildByName("tapToPlay"), nullptr);
    EXPECT_FALSE(layer->m_bPlaying);
}

TEST_F(Fail, InLevelOneAHitOnlyHintsAndPlayGoesOn) {
    HelloWorld* layer = start(1);
    tapSpotlightAway();
    layer->m_iGoldPro = 25;
    creatureOf(layer, 1, Vec2(320, 500));
    // The finger stays down after press(), unlike drag(), so the block on cutting can be seen
    // before touchEnded is sent by hand.
    press({Vec2(60, 500), Vec2(580, 500)});
    EXPECT_FALSE(layer->m_bCanCut) << "until the finger is lifted";
    harness().touchEnded(Vec2(580, 500));
    EXPECT_TRUE(m_bFailStop);
    EXPECT_EQ(layer->m_iGoldPro, 0);
    EXPECT_NE(layer->getChildByTag(1989), nullptr) << "the tip";
    ASSERT_NE(layer->getChildByTag(1990), nullptr) << "the cross";
    harness().advance(1.1f);
    EXPECT_EQ(layer->getChildByTag(1990), nullptr);
    // 3.1 s in all, well past the 1.8 s after which other levels show a popup, so finding none
    // here means that none is coming.
    harness().advance(2.0f);
    EXPECT_EQ(revivePopup(layer), nullptr);
    EXPECT_EQ(finalPopup(layer), nullptr);
    EXPECT_EQ(failEvents(1), 0);
}

TEST_F(Fail, OnlyTheFirstCreatureWithinReachDiesAndAStrokeThatHasNotCrossedKillsNone) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    Node* first = creatureOf(layer, 1, Vec2(300, 500));
    creatureOf(layer, 1, Vec2(340, 500));
    // Inside the plate only: no crossing, no death.
    drag({Vec2(200, 500), Vec2(450, 500)});
    EXPECT_TRUE(m_bFailStop);
    strokeThrough();
    EXPECT_EQ(layer->m_pDeadAnimal.get(), first);
}

TEST_F(Fail, TimeRunningOutFreezesPlayAndNeverOffersARevival) {
    HelloWorld* layer = start(game_testing::kSteelLevel);
    Node* rabbit = creatureOf(layer, 2, Vec2(320, 400));
    harness().advance(61.1f);
    EXPECT_FALSE(m_bFailStop);
    EXPECT_FALSE(layer->m_bPlaying);
    EXPECT_EQ(played("sound/fail.mp3"), 1);
    // A ready video would bring the revive popup after a creature's death; after a timeout it must
    // make no difference.
    videoReady(true);
    harness().advance(2.1f);
    EXPECT_TRUE(rabbit->isPaused());
    EXPECT_EQ(revivePopup(layer), nullptr);
    EXPECT_NE(finalPopup(layer), nullptr);
    EXPECT_EQ(failEvents(5), 1);
}

TEST_F(Fail, TheInterstitialCounterGrowsAtEveryReviveStepAndTheFinalPopupResetsItPastThree) {
    struct Case {
        int before;
        int after;
        bool ad;
    };
    // No video is ready, so each round goes straight to the final popup. The step before it adds
    // one: 2 becomes 3, which is not past three and stays, while 3 becomes 4, which is reset to 0
    // and calls for the ad.
    for (const Case c : {Case{2, 3, false}, Case{3, 0, true}}) {
        HelloWorld* layer = start(game_testing::kSquareLevel);
        creatureOf(layer, 1, Vec2(320, 500));
        config()->m_iAdCounter = c.before;
        strokeThrough();
        harness().advance(1.8f);
        ASSERT_NE(finalPopup(layer), nullptr) << c.before;
        EXPECT_EQ(config()->m_iAdCounter, c.after) << c.before;
        EXPECT_EQ(logged("changeAdShow"), c.ad ? 1 : 0) << c.before;
        // logged() counts over the whole log, so a line left from one round would be counted again
        // in the next.
        harness().log().clear();
    }
}

}  // namespace
