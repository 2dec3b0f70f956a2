// The panel buttons of the game scene, the replay that costs a life, and the coin credit when the
// scene goes.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "CLifeValueManager.h"
#include "CSwallowTouchLayer.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/transition.h"
#include "engine/storage/user_default.h"
#include "tests/Classes/game/game_scene_fixture.h"
#include "ui/UILifeValueTipDialogLayer.h"
#include "ui/UILoadingScene.h"

namespace {

using engine::AudioEngine;
using engine::Node;
using engine::Scene;
using engine::Vec2;

// The tests hang a button with a given name under the game layer, pass it to the layer's click
// handler and follow the result through the saved values, the running scene and the recorded
// sounds and analytics.
class Panel : public game_testing::GameSceneTest {
  protected:
    CLifeValueManager* lives() { return CLifeValueManager::getInstance(); }
    static int savedInt(const char* key) {
        // The default of -1 tells a key that was never written from a saved 0, which the replay
        // test expects once the last life is spent.
        return engine::UserDefault::getInstance()->getIntegerForKey(key, -1);
    }
    static int clicks() {
        // A running total of calls, so tests compare it before and after a tap.
        return AudioEngine::getInstance()->countCalls("playEffect", "sound/menu_click.wav");
    }

    // A panel holding one button of that name, on the game layer.
    Node* addButton(HelloWorld* layer, const std::string& name) {
        Node* popup = Node::create();
        layer->addChild(popup, 20, "popup");
        Node* button = Node::create();
        // The size matters to the replay test: the life icon is expected at the button's middle,
        // (60, 30).
        button->setContentSize(engine::Size(120, 60));
        popup->addChild(button, 0, name);
        return button;
    }

    // Children of the running scene of type T.
    template <typename T>
    int countOnScene() {
        int n = 0;
        // Only direct children count. While a fade runs, the running scene is the transition
        // itself, so its children are counted instead of the game scene's.
        for (Node* child : director()->getRunningScene()->getChildren()) n += dynamic_cast<T*>(child) ? 1 : 0;
        return n;
    }
};

TEST_F(Panel, AReplayTakesALifeForfeitsTheCoinsAndStartsTheLevelAgain) {
    lives()->m_iCurLifeValue = 1;
    lives()->m_bExpendPending = false;
    config()->m_iJinbiNum = 100;
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    // The shown 80 is 50 + 30. If the replay left these amounts in place, the old layer would
    // credit them when it goes and the total would end at 180 instead of 100.
    layer->m_iGoldPro = 50;
    layer->m_iStarGold = 30;
    layer->m_iShownGold = 80;
    Node* retry = addButton(layer, "lose2_retry");
    layer->onClick(retry);

    EXPECT_EQ(lives()->m_iCurLifeValue, 0);
    EXPECT_EQ(savedInt("lifevalue_iCurLifeValue"), 0);
    EXPECT_FALSE(lives()->m_bExpendPending) << "a won replay does not hand the life back";
    EXPECT_EQ(layer->m_iGoldPro, 0);
    EXPECT_EQ(layer->m_iStarGold, 0);
    EXPECT_EQ(layer->m_iShownGold, 0);
    EXPECT_TRUE(layer->m_bButtonsLocked);
    EXPECT_TRUE(config()->m_vDrawPoints.empty());
    EXPECT_EQ(countOnScene<CSwallowTouchLayer>(), 1);
    ASSERT_EQ(retry->getChildrenCount(), 1u) << "the life icon";
    EXPECT_EQ(retry->getChildren().at(0)->getPosition(), Vec2(60, 30));

    // The steps follow one replay: by 0.65 s the icon has burst and the start sound has played, at
    // 0.9 s the fade is running, and at 2 s the new game scene has taken over.
    harness().advance(0.65f);
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("playEffect", "sound/menu_start.mp3"), 1);
    EXPECT_EQ(retry->getChildrenCount(), 2u) << "the icon and its burst";
    harness().advance(0.25f);
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(director()->getRunningScene()), nullptr);
    harness().advance(1.1f);
    HelloWorld* again = runningLayer();
    ASSERT_NE(again, nullptr);
    // The new layer is created while the old one still exists, and a layer that goes on its own
    // leaves this pointer null. Here the old layer's end must not wipe out the new layer's entry.
    EXPECT_EQ(config()->m_pGameLayer, again);
    EXPECT_EQ(again->m_iLevelId, game_testing::kSquareLevel);
    EXPECT_FALSE(again->m_bButtonsLocked);
    EXPECT_EQ(config()->m_iJinbiNum, 100) << "the forfeited coins are not credited";
    EXPECT_EQ(savedInt("bestjinbi"), 100);
}

TEST_F(Panel, WithoutLivesTheReplayOpensTheDialogAndSpendsNothing) {
    lives()->m_iCurLifeValue = 0;
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    layer->m_iGoldPro = 40;
    layer->OnPlayGame(addButton(layer, "lose2_retry"));
    EXPECT_EQ(countOnScene<UILifeValueTipDialogLayer>(), 1);
    EXPECT_EQ(lives()->m_iCurLifeValue, 0);
    EXPECT_EQ(layer->m_iGoldPro, 40);
    EXPECT_FALSE(layer->m_bButtonsLocked);
    // As long as a whole replay takes, so a restart begun by mistake would show as a different
    // running layer.
    harness().advance(2.0f);
    EXPECT_EQ(runningLayer(), layer) << "the panel stays";
}

TEST_F(Panel, AReplayUnderWaySpendsNoSecondLife) {
    lives()->m_iCurLifeValue = 5;
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    layer->OnPlayGame(addButton(layer, "lose2_retry"));
    // Called directly rather than through onClick, so OnPlayGame itself has to refuse the second
    // start; otherwise the count would drop to 3.
    layer->OnPlayGame(layer->getChildByName("popup")->getChildByName("lose2_retry"));
    EXPECT_EQ(lives()->m_iCurLifeValue, 4);
}

TEST_F(Panel, AnArcadeReplayStartsTheRunAgain) {
    lives()->m_iCurLifeValue = 3;
    config()->m_iGameMode = ENM_MODE_ARCADE;
    config()->m_vArcadeLevels = {game_testing::kSquareLevel, game_testing::kLLevel};
    // The run stands at its second level with points scored, so both resets can be seen.
    config()->m_iArcadeIndex = 1;
    config()->m_iArcadeScore = 900;
    HelloWorld* layer = runGameScene();
    layer->onClick(addButton(layer, "lose2_retry"));
    harness().advance(2.0f);
    EXPECT_EQ(config()->m_iArcadeIndex, 0);
    EXPECT_EQ(config()->m_iArcadeScore, 0);
    ASSERT_NE(runningLayer(), nullptr);
    // Compared with the level CConfig now names, not with a fixed id, so the test does not depend
    // on the order of the restarted run.
    EXPECT_EQ(runningLayer()->m_iLevelId, config()->GetCurArcadeLevelID());
}

TEST_F(Panel, TheShareZeroButtonsOnlyClick) {
    for (const char* name : {"success_share_0", "lose2_share_0"}) {
        HelloWorld* layer = startLevel(game_testing::kSquareLevel);
        const int before = clicks();
        layer->onClick(addButton(layer, name));
        EXPECT_EQ(clicks(), before + 1) << name;
        EXPECT_EQ(countOnScene<CSwallowTouchLayer>(), 0) << name;
        // Long enough for a replay or a way back to have begun its fade, in which case
        // runningLayer would no longer give this layer.
        harness().advance(1.5f);
        EXPECT_EQ(runningLayer(), layer) << name;
    }
}

TEST_F(Panel, AShareBlocksTouchesForHalfASecond) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    layer->onClick(addButton(layer, "success_share"));
    EXPECT_EQ(countOnScene<CSwallowTouchLayer>(), 1);
    EXPECT_TRUE(sent("event(\"u_msg_share_everypalybtn_num\", \"\")"));
    harness().advance(0.55f);
    EXPECT_EQ(countOnScene<CSwallowTouchLayer>(), 0);
    EXPECT_EQ(runningLayer(), layer);
}

struct BackCase {
    const char* button;
    int mode;
    int target;
};

class BackButton : public Panel, public ::testing::WithParamInterface<BackCase> {};

// The mode is set before the scene is built, and runGameScene is used because startLevel would
// force classic mode.
TEST_P(BackButton, LeavesThroughTheLoadingSceneOfTheMode) {
    config()->m_iGameMode = GetParam().mode;
    config()->m_iCurrentLevel = game_testing::kSquareLevel;
    config()->m_vArcadeLevels = {game_testing::kSquareLevel};
    config()->m_iArcadeIndex = 0;
    HelloWorld* layer = runGameScene();
    layer->onClick(addButton(layer, GetParam().button));
    EXPECT_EQ(countOnScene<CSwallowTouchLayer>(), 1);
    harness().advance(0.5f);
    EXPECT_EQ(loadingTarget(), GetParam().target);
    const bool classic = GetParam().mode == ENM_MODE_CLASSIC;
    // Comparing with classic checks both sides: the event must be sent in classic mode and must
    // not be sent in arcade mode.
    EXPECT_EQ(sent("event(\"u_msg_gamebackbtn_num\", \"2\")"), classic);
}

// success_back appears in both modes with different targets, so it is the mode and not the button
// that picks the destination.
INSTANTIATE_TEST_SUITE_P(Buttons, BackButton,
                         ::testing::Values(BackCase{"success_back", ENM_MODE_CLASSIC, SCENE_SELECTLEVEL},
                                           BackCase{"lose1_back", ENM_MODE_CLASSIC, SCENE_SELECTLEVEL},
                                           BackCase{"lose2_back", ENM_MODE_ARCADE, SCENE_GAMEMODE},
                                           BackCase{"success_back", ENM_MODE_ARCADE, SCENE_GAMEMODE}));

TEST_F(Panel, NextGoesStraightToTheNextLevelAndOnlyOnce) {
    lives()->m_iCurLifeValue = 7;
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    // Set after startLevel, which writes the same field. Level 3 is within the 10 offered so far,
    // so no trip through the map is needed, and the unlock flag raised below must come down.
    config()->m_iCurrentLevel = game_testing::kLLevel;  // as the success handler advanced it
    config()->m_iMaxOfferedLevel = 10;
    config()->m_bNewLevelUnlocked = true;
    Node* next = addButton(layer, "success_next");
    layer->onClick(next);
    EXPECT_TRUE(layer->m_bButtonsLocked);
    EXPECT_FALSE(config()->m_bNewLevelUnlocked);
    const int clicksAfterFirst = clicks();
    layer->onClick(next);
    layer->onClick(addButton(layer, "success_back"));
    // An accepted tap would play the click sound, so an unchanged count shows that both the
    // repeated tap and the other button were refused.
    EXPECT_EQ(clicks(), clicksAfterFirst) << "later taps are ignored";
    harness().advance(1.1f);
    ASSERT_NE(runningLayer(), nullptr);
    EXPECT_EQ(runningLayer()->m_iLevelId, game_testing::kLLevel);
    EXPECT_EQ(lives()->m_iCurLifeValue, 7);
}

TEST_F(Panel, NextToANewlyUnlockedLevelGoesThroughTheMap) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    // Level 11 is past the 10 offered so far, which makes it newly unlocked. Both flags are raised
    // at the tap, before the map is reached.
    config()->m_iCurrentLevel = 11;
    config()->m_iMaxOfferedLevel = 10;
    layer->onClick(addButton(layer, "success_next"));
    EXPECT_TRUE(config()->m_bNewLevelUnlocked);
    EXPECT_TRUE(config()->m_bOpenPrepareOnArrival);
    harness().advance(0.5f);
    EXPECT_EQ(loadingTarget(), SCENE_SELECTLEVEL);
}

TEST_F(Panel, ReviveStartsTheVideoOnlyWhenOneIsReady) {
    for (const bool ready : {false, true}) {
        HelloWorld* layer = startLevel(game_testing::kSquareLevel);
        config()->m_bVideoReady = ready;
        // CConfig outlives the scene, so the reward kind is reset by hand for each pass, while the
        // layer's own flags start afresh with the new level.
        config()->m_iVideoReward = ENM_VIDEO_NONE;
        layer->onClick(addButton(layer, "lose1_revive"));
        EXPECT_EQ(layer->m_bWaitVideo, ready);
        EXPECT_EQ(layer->m_bReviveVideo, ready);
        EXPECT_EQ(config()->m_iVideoReward, ready ? ENM_VIDEO_REVIVE : ENM_VIDEO_NONE);
        EXPECT_EQ(layer->getChildByName("popup") == nullptr, ready) << "the popup goes with the video";
    }
    EXPECT_TRUE(sent("event(\"u_msg_video_btn_num\", \"\")"));
}

TEST_F(Panel, TheVideoAwardButtonHidesAndAsksForTheVideo) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    Node* award = addButton(layer, "videoAward");
    layer->onClick(award);
    EXPECT_FALSE(award->isVisible());
    // The same value as for a revival, so m_iVideoReward alone does not tell the two requests
    // apart.
    EXPECT_EQ(config()->m_iVideoReward, ENM_VIDEO_REVIVE);
}

// The saved total before, the level's two coin amounts, and the total expected once the scene has
// gone.
struct CreditCase {
    int total, gold, starGold, after;
};

class CoinCredit : public Panel, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(CoinCredit, TheLevelsCoinsReachTheSavedTotalWhenTheSceneGoes) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    config()->m_iJinbiNum = GetParam().total;
    layer->m_iGoldPro = GetParam().gold;
    layer->m_iStarGold = GetParam().starGold;
    // Running an empty scene destroys the game scene, and the layer's destructor makes the credit.
    // From here on the layer pointer is dead, so only CConfig, the saved value and the log are
    // read.
    harness().runScene(Scene::create());
    EXPECT_EQ(config()->m_iJinbiNum, GetParam().after);
    EXPECT_EQ(savedInt("bestjinbi"), GetParam().after);
    EXPECT_EQ(config()->m_pGameLayer, nullptr);
    EXPECT_TRUE(harness().log().contains(engine::formatString(
        "HelloWorld::~HelloWorld() CConfig::GetInstance()->m_iJinbiNum=%d", GetParam().after)));
}

// The first case adds up to 100 + 20 + 5 = 125. In the second, 999989 + 20 = 1000009 is held at
// 999999. In the last, adding 520 to a total 5 below the int limit would overflow, so the cap has
// to hold without an int sum that wraps.
INSTANTIATE_TEST_SUITE_P(Totals, CoinCredit,
                         ::testing::Values(CreditCase{100, 20, 5, 125}, CreditCase{999989, 20, 0, 999999},
                                           CreditCase{999999, 0, 0, 999999},
                                           // a saved total edited to near the largest int
                                           CreditCase{std::numeric_limits<int>::max() - 5, 20, 500, 999999}));

}  // namespace
