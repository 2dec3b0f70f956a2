// NativeUtils::changeBannerAd and the banner placeholder "selfBannerAd"; and the Java calls when
// there is no Java machine.
#include <gtest/gtest.h>

#include "JniCallHelpers.h"
#include "NativeUtils.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "tests/Classes/game_fixture.h"

namespace {

class Banner : public game_testing::GameTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the search paths, the scene and harness() rely on
        // it.
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
        m_scene = engine::Scene::create();
        harness().runScene(m_scene);
    }
    engine::Node* placeholder() { return m_scene->getChildByName("selfBannerAd"); }

    engine::Scene* m_scene = nullptr;
};

TEST_F(Banner, HiddenWithAdsOnCreatesThePlaceholderHiddenOnTheVisibleBottomEdge) {
    testing_support::HarnessOptions options;
    // The width sets the scale: 1200 / 640 = 1.875, so 900 / 1.875 = 480 units of height are
    // visible. The 960 high design loses 240 at the bottom and 240 at the top.
    options.frameSize = engine::Size(1200, 900);  // visible 640 x 480, origin y 240
    resetHarness(options);
    // SetUp did this for the harness that was just replaced, so it is repeated, and m_scene has to
    // point to the new scene before placeholder() searches it.
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    m_scene = engine::Scene::create();
    harness().runScene(m_scene);

    NativeUtils::changeBannerAd(false, m_scene);
    engine::Node* banner = placeholder();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->getLocalZOrder(), 100000);
    const float height = banner->getContentSize().height;
    // With a height of zero the position check below would hold without proving that the banner
    // rests on the visible edge.
    ASSERT_GT(height, 0);
    EXPECT_EQ(banner->getPosition(), engine::Vec2(320, 240 + height / 2));

    NativeUtils::changeBannerAd(true, m_scene);
    // The same pointer shows that the second call reuses the placeholder instead of adding
    // another.
    EXPECT_EQ(placeholder(), banner);
    EXPECT_TRUE(banner->isVisible());
}

TEST_F(Banner, WithAdsOffNoPlaceholderIsMadeAndAnExistingOneIsHidden) {
    NativeUtils::isAd = false;
    NativeUtils::changeBannerAd(true, m_scene);
    EXPECT_EQ(placeholder(), nullptr);

    // The placeholder can only be made with ads on, so the flag is switched on for that and off
    // again; the last call asks for the banner to be shown and it must still end up hidden.
    NativeUtils::isAd = true;
    NativeUtils::changeBannerAd(true, m_scene);
    ASSERT_NE(placeholder(), nullptr);
    NativeUtils::isAd = false;
    NativeUtils::changeBannerAd(true, m_scene);
    EXPECT_FALSE(placeholder()->isVisible());
}

TEST_F(Banner, WithoutANodeNothingIsAdded) {
    NativeUtils::changeBannerAd(true, nullptr);
    EXPECT_EQ(placeholder(), nullptr);
}

TEST_F(Banner, WithoutAJavaMachineCallsAnswerWhatAFailedLookupAnswers) {
    EXPECT_EQ(NativeUtils::checkNet(), 0);
    EXPECT_EQ(NativeUtils::getImei(), "");
    EXPECT_EQ(JniCallHelpers::jniCommonStringCall("getUUID", "com/zuvoplay/nativeactivity/ZuvoHelper"), "");
    EXPECT_FALSE(JniCallHelpers::jniCommonBoolCall("anything", "com/zuvoplay/nativeactivity/AppActivity"));
    EXPECT_FLOAT_EQ(JniCallHelpers::jniCommonFloatCall("anything", "com/zuvoplay/nativeactivity/AppActivity"),
                    0);
    // These two return nothing to compare; the test only needs them to come back without a Java
    // machine.
    NativeUtils::delAlarm();
    NativeUtils::showToast("hello");
}

TEST_F(Banner, TheDeviceIdIsNotLoggedInTheClear) {
    NativeUtils::getImei();
    // The log gives the length of the id in place of its text, and the id is empty here, hence 0.
    EXPECT_TRUE(harness().log().contains("NativeUtils::getImei() //// 1sIemi=<0 characters>"));
}

TEST(NativeUtilsPurchase, BuyCallsTheStoredCallbackWithTheResult) {
    int result = -1;
    // This result comes before buy has been given the callback, so it must not reach the variable;
    // only the 7 does.
    NativeUtils::getInstance()->buyCallback(4);
    NativeUtils::getInstance()->buy(1, 1, [&result](int n) { result = n; });
    NativeUtils::getInstance()->buyCallback(7);
    EXPECT_EQ(result, 7);
    // The callback refers to the local variable, while the NativeUtils instance outlives the test.
    // Passing nullptr keeps it from holding a reference to a variable that is gone.
    NativeUtils::getInstance()->buy(1, 1, nullptr);
}

}  // namespace
