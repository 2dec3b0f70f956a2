// Revival through the revive popup and the Java side's video: a watched video revives once behind the
// tap-to-play overlay and the first touch lets play go on; a return to the foreground waits a moment
// for a reward still on its way; the clone's split after a revival; the coin bonus of a result panel.
#include <gtest/gtest.h>

#include "engine/scene/transition.h"
#include "engine/storage/user_default.h"
#include "engine/ui/text.h"
#include "tests/Classes/fail/fail_fixture.h"
#include "ui/CStartLayer.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace fail_testing;

class Revive : public FailTest {
  protected:
    // Fails the square level on `species` and opens the revive popup with a video ready.
    HelloWorld* failWithVideo(int species = 1, Vec2 velocity = Vec2(0, 40)) {
        HelloWorld* layer = start(game_testing::kSquareLevel);
        layer->m_iScore = 1234;
        m_dead = creatureOf(layer, species, Vec2(320, 500), velocity);
        strokeThrough();
        videoReady(true);
        harness().advance(1.8f);
        return layer;
    }
    // Taps the popup's revive button: the video starts.
    void watchVideo(HelloWorld* layer) {
        ASSERT_NE(revivePopup(layer), nullptr);
        tapButton(revivePopup(layer), "lose1_revive");
        ASSERT_TRUE(layer->m_bWaitVideo);
        ASSERT_EQ(config()->m_iVideoReward, ENM_VIDEO_REVIVE);
    }
    int overlays(HelloWorld* layer) {
        int n = 0;
        for (Node* child : layer->getChildren()) n += child->getName() == "tapToPlay";
        return n;
    }

    Node* m_dead = nullptr;
};

TEST_F(Revive, AWatchedVideoRevivesOnceAndTheFirstTouchResumesPlay) {
    HelloWorld* layer = failWithVideo();
    watchVideo(layer);
    EXPECT_EQ(revivePopup(layer), nullptr) << "the popup goes while the video plays";
    harness().advance(6.0f);
    EXPECT_EQ(finalPopup(layer), nullptr) << "no countdown runs during the video";

    videoWatched();
    EXPECT_TRUE(m_bFailStop);
    EXPECT_TRUE(layer->m_bWaitTapToPlay);
    EXPECT_FALSE(layer->m_bWaitVideo);
    EXPECT_EQ(overlays(layer), 1);
    EXPECT_EQ(layer->m_pModalLayer, nullptr);
    EXPECT_EQ(layer->m_iScore, 1234) << "the score is kept";
    // The same reward reported again, or straight to the layer, revives nothing more.
    videoWatched();
    layer->UnityBackGame();
    EXPECT_EQ(overlays(layer), 1);

    EXPECT_TRUE(m_dead->isPaused());
    harness().tap(Vec2(600, 100));
    EXPECT_FALSE(m_dead->isPaused());
    EXPECT_FALSE(layer->m_pPlayLayer->isPaused());
    EXPECT_EQ(overlays(layer), 0);
    harness().advance(3.0f);
    EXPECT_EQ(finalPopup(layer), nullptr);
    EXPECT_EQ(failEvents(2), 0);
}

TEST_F(Revive, AStalledDeadCreatureWalksAgain) {
    HelloWorld* layer = failWithVideo(1, Vec2::ZERO);
    watchVideo(layer);
    videoWatched();
    EXPECT_EQ(m_dead->getPhysicsBody()->getVelocity(), Vec2(120, 160));
}

TEST_F(Revive, AReviveStepWithoutAReadyVideoOpensTheFinalPopupInstead) {
    HelloWorld* layer = failWithVideo();
    ASSERT_NE(revivePopup(layer), nullptr);
    config()->m_bVideoReady = false;
    layer->CryAndRecive();
    EXPECT_EQ(revivePopup(layer), nullptr);
    EXPECT_NE(finalPopup(layer), nullptr);
}

struct ForegroundCase {
    const char* what;
    float rewardAfter;  // seconds after the return, or below 0 for none
    bool revived;
};

class Foreground : public Revive, public ::testing::WithParamInterface<ForegroundCase> {};

TEST_P(Foreground, AReturnWhileWaitingGivesTheRewardAMomentToArrive) {
    const ForegroundCase& c = GetParam();
    HelloWorld* layer = failWithVideo();
    watchVideo(layer);
    m_application.applicationDidEnterBackground();
    m_application.applicationWillEnterForeground();
    if (c.rewardAfter >= 0) {
        harness().advance(c.rewardAfter);
        videoWatched();
    }
    harness().advance(2.0f);
    EXPECT_EQ(overlays(layer) == 1, c.revived) << c.what;
    EXPECT_EQ(finalPopup(layer) != nullptr, !c.revived) << c.what;
    EXPECT_EQ(failEvents(2), c.revived ? 0 : 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Foreground,
                         ::testing::Values(ForegroundCase{"no reward", -1, false},
                                           ForegroundCase{"the reward within the grace time", 0.5f, true},
                                           ForegroundCase{"the reward after the final popup", 1.5f, false}));

TEST_F(Revive, TheClonesSplitAfterARevivalWaitsByItsOwnRow) {
    HelloWorld* layer = failWithVideo(9);  // the splitter: 6 to 10 s before it turns
    watchVideo(layer);
    harness().advance(5.0f);  // the video plays
    layer->randomTime(1);     // the sheep's row, read last, has no wait at all
    videoWatched();
    harness().tap(Vec2(600, 100));
    harness().advance(9.9f);
    EXPECT_EQ(played("sound/ani_xingxing.mp3"), 0) << "2 s, at least 6 of its own, then 2 s of turning";
    harness().advance(4.2f);
    EXPECT_EQ(played("sound/ani_xingxing.mp3"), 1);
}

// The older popup's coin revival: short of coins it opens an offer panel over the hidden popup, and
// the next tap anywhere closes the panel and brings the popup and its countdown back.
TEST_F(Revive, TheOlderCoinRevivalOffersAPanelWhenCoinsAreShortAndATapBringsThePopupBack) {
    HelloWorld* layer = failWithVideo();
    Node* modalLayer = modal(layer);
    ASSERT_NE(modalLayer, nullptr);
    config()->m_iJinbiNum = 999;
    Node* button = Node::create();
    button->setTag(1054);
    layer->OnBtnClick(button);
    EXPECT_FALSE(modalLayer->isVisible());
    EXPECT_NE(layer->getChildByName("UnityBtn"), nullptr);
    EXPECT_FALSE(layer->isScheduled(schedule_selector(HelloWorld::ShowTime)));

    harness().tap(Vec2(320, 100));
    EXPECT_EQ(layer->getChildByName("UnityBtn"), nullptr);
    EXPECT_TRUE(modalLayer->isVisible());
    EXPECT_FALSE(config()->m_bRevivePanelPending);
    EXPECT_TRUE(layer->isScheduled(schedule_selector(HelloWorld::ShowTime)));
    EXPECT_EQ(config()->m_iJinbiNum, 999) << "nothing spent";

    config()->m_iJinbiNum = 1500;
    layer->OnBtnClick(button);
    EXPECT_EQ(config()->m_iJinbiNum, 500);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("bestjinbi", 0), 500);
    EXPECT_EQ(layer->getChildByName("UnityBtn"), nullptr);
}

// The older popup's give-up: back to the level map, or to the title when the top bar's replay
// started this game.
struct GiveUpCase {
    bool replayFromMenu;
    bool toTitle;
};

class OlderGiveUp : public Revive, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(OlderGiveUp, LeavesForTheTitleOnlyAfterTheTopBarsReplay) {
    const GiveUpCase& c = GetParam();
    HelloWorld* layer = failWithVideo();
    config()->m_bReplayFromMenu = c.replayFromMenu;
    Node* button = Node::create();
    button->setTag(1050);
    layer->OnBtnClick(button);
    EXPECT_FALSE(config()->m_bReplayFromMenu);
    EXPECT_EQ(failEvents(2), 1);
    // Where the fade leads is read at its start: later, the loading scene's pictures, decoded on
    // another thread, may or may not have let it move on to the map's own fade.
    harness().frame();
    auto* fade = dynamic_cast<engine::TransitionScene*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    engine::Scene* next = fade->getInScene();
    ASSERT_FALSE(next->getChildren().empty());
    EXPECT_EQ(dynamic_cast<CStartLayer*>(next->getChildren().front()) != nullptr, c.toTitle);
    if (!c.toTitle) {
        EXPECT_EQ(loadingTarget(), SCENE_SELECTLEVEL);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OlderGiveUp,
                         ::testing::Values(GiveUpCase{false, false}, GiveUpCase{true, true}));

class VideoBonus : public FailTest {
  protected:
    // A result panel's three nested nodes named "success" with the coin label "gold".
    engine::ui::Text* openPanel() {
        Node* outer = Node::create();
        Node* holder = Node::create();
        Node* panel = Node::create();
        engine::ui::Text* gold = engine::ui::Text::create("0", "", 20);
        panel->addChild(gold, 0, "gold");
        holder->addChild(panel, 0, "success");
        outer->addChild(holder, 0, "success");
        director()->getRunningScene()->addChild(outer, 10, "success");
        return gold;
    }
};

TEST_F(VideoBonus, TheCoinsAreCreditedWhenTheRewardArrivesAndTheLabelCountsUpToThem) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    config()->m_iStarScore1 = 100;
    config()->m_iStarScore2 = 200;
    config()->m_iStarScore3 = 300;
    layer->m_iScore = 150;     // one star
    layer->m_iSavedStars = 3;  // already saved more: no star coins, and no negative base
    layer->m_iGoldPro = 50;
    config()->m_iAdCounter = 3;
    engine::ui::Text* gold = openPanel();
    config()->m_iVideoReward = ENM_VIDEO_REVIVE;
    videoWatched();
    EXPECT_EQ(layer->m_iGoldPro, 1050) << "credited at once";
    EXPECT_EQ(config()->m_iAdCounter, 0);
    EXPECT_EQ(gold->getString(), "50");
    harness().frame();
    EXPECT_EQ(gold->getString(), "83");
    harness().advance(1.0f);
    EXPECT_EQ(gold->getString(), "1050");
    EXPECT_EQ(layer->m_iGoldPro, 1050) << "the count-up adds nothing";
}

TEST_F(VideoBonus, LeavingThePanelEarlyKeepsTheCoins) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    layer->m_iGoldPro = 10;
    openPanel();
    config()->m_iVideoReward = ENM_VIDEO_REVIVE;
    videoWatched();
    director()->getRunningScene()->removeChildByName("success");
    harness().advance(1.0f);
    EXPECT_EQ(layer->m_iGoldPro, 1010);
}

}  // namespace
