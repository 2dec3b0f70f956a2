// The prop bar on a real game scene with the default game behind it: the bar reads the game layer's
// play flag, and nothing reaches a game when none runs.
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/ui/button.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "shop/CBuyLayer.h"
#include "tests/Classes/game/game_scene_fixture.h"

namespace {

// The bar is a single shared instance, so it is destroyed before and after each test, and no
// running prop or open bag carries over. A highest level of 60 lies above the last lock at 45,
// which leaves all three props usable.
class PropBarOnGame : public game_testing::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        CBuyLayer::DestroyInstance();
        CSNSManager::GetInstance()->GetMySelf()->m_iMaxLevel = 60;
    }
    void TearDown() override {
        CBuyLayer::DestroyInstance();
        GameSceneTest::TearDown();
    }
    CBuyLayer* bar() { return CBuyLayer::GetInstance(); }
    // Counts the calls recorded so far, so a later check in the same test compares with the
    // running total.
    int timeOvers() {
        return engine::AudioEngine::getInstance()->countCalls("playEffect", "sound/game_timeover.mp3");
    }

    // Uses the saw from the bar on `layer` and lets it run out.
    void useSaw(HelloWorld* layer) {
        // The stock is set before PropBtn so that the labels and pictures start from it. The
        // assertions below end only this helper, and the calling test goes on after a failure.
        config()->m_vPropNum = {1, 1, 1, 0};
        bar()->PropBtn(layer);
        harness().tap(bar()->GetBagArm()->getPosition());
        harness().advance(1.0f);
        harness().tap(bar()->GetPropBtns().at(ENM_PROP_DIANJU)->getPosition());
        // Shows that the tap was taken as a use, and not refused or missed, before ten seconds are
        // spent waiting for its time-up.
        ASSERT_EQ(config()->m_vPropNum[0], 0);
        harness().advance(10.0f);
        ASSERT_TRUE(bar()->GetPropBtns().at(ENM_PROP_DIANJU)->isEnabled());
    }
};

// The same steps run twice and only m_bPlaying differs. The time-up itself still happens in the
// second round, since useSaw asserts that the button is enabled again.
TEST_F(PropBarOnGame, TheTimeUpSoundFollowsTheGameLayersPlayFlag) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(config()->m_pGameLayer, layer);
    layer->m_bPlaying = true;
    useSaw(layer);
    EXPECT_EQ(timeOvers(), 1);

    layer = startLevel(game_testing::kSquareLevel);
    layer->m_bPlaying = false;
    useSaw(layer);
    EXPECT_EQ(timeOvers(), 1) << "no game is being played: silent";
}

// A plain layer stands in the scene, so there is no game layer to ask for an effect or for the
// play flag. The balloon must still cost one from the stock and release the buttons after two
// seconds.
TEST_F(PropBarOnGame, WithoutAGameLayerThePropIsTakenButNoEffectStarts) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    harness().runScene(scene);
    ASSERT_EQ(config()->m_pGameLayer, nullptr);
    // Any level but the first will do: in classic level 1 the bag is hidden and would not take the
    // tap.
    config()->m_iCurrentLevel = 5;
    config()->m_vPropNum = {1, 1, 1, 0};
    bar()->PropBtn(layer);
    harness().tap(bar()->GetBagArm()->getPosition());
    harness().advance(1.0f);
    harness().tap(bar()->GetPropBtns().at(ENM_PROP_QIQIU)->getPosition());
    EXPECT_EQ(config()->m_vPropNum[1], 0);
    harness().advance(2.0f);
    EXPECT_TRUE(bar()->GetPropBtns().at(ENM_PROP_QIQIU)->isEnabled());
    EXPECT_EQ(timeOvers(), 0);
}

}  // namespace
