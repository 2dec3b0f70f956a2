// The rewarded-video state and the local notifications of CConfig.
#include <gtest/gtest.h>

#include "CLifeValueManager.h"
#include "engine/scene/scene.h"
#include "engine/storage/user_default.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "tests/Classes/game_fixture.h"

namespace {

// A game layer that counts the video rewards it is handed.
class CountingGameLayer : public HelloWorld {
  public:
    // The frame's pool is all that holds the new layer, so the raw pointer is good only until the
    // next frame unless something else retains it.
    static CountingGameLayer* create() { return engine::createWithInit(new CountingGameLayer()); }
    // The base class is not called, so a reward changes nothing but the counter.
    void UnityBackGame() override { ++rewards; }
    int rewards = 0;
};

class Video : public game_testing::GameTest {
  protected:
    CLifeValueManager* lives() { return CLifeValueManager::getInstance(); }
    // No life count is -1, so a value that was never saved can't pass for a real one.
    int savedLives() {
        return engine::UserDefault::getInstance()->getIntegerForKey("lifevalue_iCurLifeValue", -1);
    }
};

struct LifeCase {
    int before, after;
};

class VideoLife : public Video, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(VideoLife, ALifeVideoAddsOneLifeUpToTwenty) {
    lives()->m_iCurLifeValue = GetParam().before;
    CConfig* config = CConfig::GetInstance();
    config->m_iVideoReward = ENM_VIDEO_LIFE;
    config->UnityAdsLater();
    EXPECT_EQ(lives()->m_iCurLifeValue, GetParam().after);
    // At the cap nothing is added, and whether the count is saved again is left open.
    if (GetParam().after != GetParam().before) {
        EXPECT_EQ(savedLives(), GetParam().after);
    }
}

// 19 reaches the cap, 20 would become 21 without it, and 0 shows that an empty count can grow.
INSTANTIATE_TEST_SUITE_P(Counts, VideoLife,
                         ::testing::Values(LifeCase{19, 20}, LifeCase{20, 20}, LifeCase{0, 1}));

TEST_F(Video, AVideoReportedTwiceGrantsOnce) {
    // From 17 even two grants stay below the cap of 20, so a double grant shows up as 19 instead
    // of being hidden by the cap.
    lives()->m_iCurLifeValue = 17;
    CConfig* config = CConfig::GetInstance();
    config->m_iVideoReward = ENM_VIDEO_LIFE;
    config->UnityAdsLater();
    config->UnityAdsLater();
    EXPECT_EQ(lives()->m_iCurLifeValue, 18);
    // The pending kind is cleared by the grant, which leaves the second call nothing to pay out.
    EXPECT_EQ(config->m_iVideoReward, ENM_VIDEO_NONE);
}

TEST_F(Video, ACoinShopVideoGrantsTheThousandCoinsOfItsBadgeOnce) {
    lives()->m_iCurLifeValue = 10;
    CConfig* config = CConfig::GetInstance();
    // A balance other than zero tells adding from overwriting: 250 + 1000 = 1250, while a second
    // grant would give 2250.
    config->m_iJinbiNum = 250;
    config->m_iVideoReward = ENM_VIDEO_COINSHOP;
    config->UnityAdsLater();
    config->UnityAdsLater();
    EXPECT_EQ(config->m_iJinbiNum, 1250);
    EXPECT_EQ(config->ReturnDefault("bestjinbi"), 1250);
    // 10 is below the cap, so a life granted by mistake would show.
    EXPECT_EQ(lives()->m_iCurLifeValue, 10);
}

TEST_F(Video, AReviveVideoReachesTheRunningGameLayerOnce) {
    CountingGameLayer* layer = CountingGameLayer::create();
    CConfig* config = CConfig::GetInstance();
    ASSERT_EQ(config->m_pGameLayer, layer) << "a game layer registers itself";
    config->m_iVideoReward = ENM_VIDEO_REVIVE;
    config->UnityAdsLater();
    config->UnityAdsLater();
    EXPECT_EQ(layer->rewards, 1);
}

TEST_F(Video, AReviveVideoWithoutAGameLayerDoesNothing) {
    CountingGameLayer::create();
    harness().frame();  // nothing holds the layer: it goes with the frame's pool
    CConfig* config = CConfig::GetInstance();
    EXPECT_EQ(config->m_pGameLayer, nullptr) << "a destroyed layer unregisters";
    config->m_iVideoReward = ENM_VIDEO_REVIVE;
    // Nothing is checked afterwards: the test passes when the call returns although m_pGameLayer
    // is null.
    config->UnityAdsLater();
}

TEST_F(Video, AvailabilityFollowsTheLastAnswer) {
    CConfig* config = CConfig::GetInstance();
    config->IsUnityAdsCanShow(true);
    config->IsUnityAdsCanShow(false);
    EXPECT_FALSE(config->m_bVideoReady);
    config->IsUnityAdsCanShow(true);
    EXPECT_TRUE(config->m_bVideoReady);
}

TEST_F(Video, CanNotBuyOnlyLogsTheSetting) {
    engine::UserDefault::getInstance()->setIntegerForKey("CanBuy", 3);
    CConfig::GetInstance()->CanNotBuy();
    EXPECT_TRUE(harness().log().contains("CanBuy=3"));
}

TEST_F(Video, PushBeginRearmsTheNotificationsOneHundredthOfASecondLater) {
    harness().runScene(engine::Scene::create());
    CConfig::GetInstance()->pushBegin();
    EXPECT_FALSE(harness().log().contains("pushHandle enter")) << "never inside the call";
    // Five times the delay of 0.01 s, so the callback is due well within the wait.
    harness().advance(0.05f);
    EXPECT_TRUE(harness().log().contains("pushHandle enter"));
}

TEST_F(Video, PushBeginWithoutARunningSceneIsDropped) {
    CConfig::GetInstance()->pushBegin();
    // The same wait as in the test with a scene, where it is long enough for the log line to
    // appear.
    harness().advance(0.05f);
    EXPECT_FALSE(harness().log().contains("pushHandle enter"));
}

}  // namespace
