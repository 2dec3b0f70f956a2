// Every Java call of the bridge reaches the stand-in with its class, method and signature (a call
// with another signature would not find the stand-in's method and record nothing).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "JniCallHelpers.h"
#include "NativeUtils.h"
#include "shop/CPurchaseMain.h"
#include "tests/jni/game/game_jni.h"

namespace {

using Calls = std::vector<std::string>;
namespace recorder = jni_testing::recorder;

struct JavaCall {
    const char* operation;
    std::function<void()> call;
    Calls recorded;
};

class JavaCalls : public game_jni::GameJniTest, public ::testing::WithParamInterface<JavaCall> {};

TEST_P(JavaCalls, ReachTheStandInAsWritten) {
    jni_testing::EngineLog log;
    GetParam().call();
    jni_testing::JavaMachine::get().expectNoException(GetParam().operation);
    EXPECT_EQ(recorder::calls(), GetParam().recorded) << GetParam().operation;
    EXPECT_FALSE(log.contains("JniHelper:")) << GetParam().operation;
}

const char* const kActivity = "com/zuvoplay/nativeactivity/AppActivity";
const char* const kHelper = "com/zuvoplay/nativeactivity/ZuvoHelper";
const char* const kProbe = "com/zuvoplay/gametest/GameProbe";

INSTANTIATE_TEST_SUITE_P(
    NativeUtils, JavaCalls,
    ::testing::Values(
        JavaCall{"showAds", [] { NativeUtils::showAds(true); }, {"AppActivity.changeAdShow(true)"}},
        JavaCall{
            "requestBannerAd", [] { NativeUtils::requestBannerAd(); }, {"AppActivity.requestBannerAd()"}},
        JavaCall{"changeBannerAd",
                 [] { NativeUtils::changeBannerAd(true, nullptr); },
                 {"AppActivity.changeBannerAd(true)"}},
        JavaCall{"rateHandle", [] { NativeUtils::rateHandle(); }, {"AppActivity.OnRateHandle()"}},
        JavaCall{"shareHandle", [] { NativeUtils::shareHandle(1, 0); }, {"AppActivity.OnShareHandle(1, 0)"}},
        JavaCall{"showToast",
                 [] { NativeUtils::showToast("well done"); },
                 {"AppActivity.showToast(\"well done\")"}},
        JavaCall{"onAdHandle",
                 [] { NativeUtils::onAdHandle("market://game"); },
                 {"AppActivity.OnAdHandle(\"market://game\")"}},
        JavaCall{"onResultFeedback",
                 [] { NativeUtils::onResultFeedback(true); },
                 {"AppActivity.OnEndLoading(true)"}},
        JavaCall{"checkNet", [] { NativeUtils::checkNet(); }, {"AppActivity.checkNet(\"\")"}},
        JavaCall{"showUnityAds", [] { NativeUtils::showUnityAds(); }, {"AppActivity.addVedioAds()"}},
        JavaCall{"IsCanshowUnityAds",
                 [] { NativeUtils::IsCanshowUnityAds(); },
                 {"AppActivity.addVedioAdsCanShow()"}},
        JavaCall{"getImei", [] { NativeUtils::getImei(); }, {"AppActivity.GetIemi()"}},
        JavaCall{"addAlias", [] { NativeUtils::addAlias("alias-1"); }, {"AppActivity.addAlias(\"alias-1\")"}},
        JavaCall{"addAlarm", [] { NativeUtils::addAlarm("Ann", 1); }, {"AppActivity.addAlarm(\"Ann\", 1)"}},
        JavaCall{"addLifeAlarm",
                 [] { NativeUtils::addLifeAlarm("Ann", 17); },
                 {"AppActivity.addLifeAlarm(\"Ann\", 17)"}},
        JavaCall{"delAlarm",
                 [] { NativeUtils::delAlarm(); },
                 {"AppActivity.delAlarm(1)", "AppActivity.delAlarm(2)", "AppActivity.delAlarm(3)"}},
        JavaCall{"showAlert",
                 [] { NativeUtils::showAlert("Title", "Text"); },
                 {"AppActivity.showAlert(\"Title\", \"Text\")"}},
        JavaCall{"moreApp", [] { NativeUtils::moreApp(); }, {"AppActivity.OnMoregameHander()"}},
        JavaCall{"OpenFeedback", [] { NativeUtils::OpenFeedback(); }, {"AppActivity.OnFeedbackHander()"}},
        JavaCall{"checkNewVersions",
                 [] { NativeUtils::checkNewVersions(); },
                 {"AppActivity.OnCheckNewVersionsHander()"}},
        JavaCall{"unlockAchievement",
                 [] { NativeUtils::unlockAchievement("first"); },
                 {"AppActivity.unlockAchievement(\"first\")"}},
        JavaCall{"incrementAchievement",
                 [] { NativeUtils::incrementAchievement("cuts", 3); },
                 {"AppActivity.incrementAchievement(\"cuts\", 3)"}},
        JavaCall{
            "showAchievements", [] { NativeUtils::showAchievements(); }, {"AppActivity.showAchievements()"}},
        JavaCall{"showLeaderboard",
                 [] { NativeUtils::showLeaderboard("world"); },
                 {"AppActivity.showLeaderboard(\"world\")"}},
        JavaCall{"requestProducts",
                 [] {
                     CPurchaseMain::getInstance()->m_iPurchaseType = ENM_PURCHASE_NO_ADS;
                     CPurchaseMain::getInstance()->requestProducts(2);
                 },
                 {"AppActivity.BuyHandler(2)"}},
        JavaCall{"getUUID",
                 [] { JniCallHelpers::jniCommonStringCall("getUUID", kHelper); },
                 {"ZuvoHelper.getUUID()"}},
        JavaCall{"signIn and the empty operations",
                 [] {
                     NativeUtils::signIn();
                     NativeUtils::signOut();
                     NativeUtils::submitScore("world", 10);
                     NativeUtils::showLeaderboards();
                     NativeUtils::rateAlert();
                     NativeUtils::showEveryplaySharingModal();
                     NativeUtils::startRecording();
                     NativeUtils::stopRecording();
                     NativeUtils::pauseRecording();
                     NativeUtils::resumeRecording();
                     NativeUtils::showEveryplay();
                 },
                 {}}));

INSTANTIATE_TEST_SUITE_P(
    UnusedOverloads, JavaCalls,
    ::testing::Values(JavaCall{"(Ljava/lang/String;Z)V",
                               [] { JniCallHelpers::jniCommonVoidCall("textAndFlag", kProbe, "t", true); },
                               {"GameProbe.textAndFlag(\"t\", true)"}},
                      JavaCall{"(Ljava/lang/String;J)V",
                               [] {
                                   JniCallHelpers::jniCommonVoidCall("textAndLong", kProbe, "t",
                                                                     int64_t{1} << 40);
                               },
                               {"GameProbe.textAndLong(\"t\", 1099511627776)"}},
                      JavaCall{"(J)V",
                               [] { JniCallHelpers::jniCommonVoidCall("longValue", kProbe, int64_t{-5}); },
                               {"GameProbe.longValue(-5)"}},
                      JavaCall{"(I)V from unsigned",
                               [] { JniCallHelpers::jniCommonVoidCall("intValue", kProbe, 7u); },
                               {"GameProbe.intValue(7)"}},
                      JavaCall{"(F)V",
                               [] { JniCallHelpers::jniCommonVoidCall("floatValue", kProbe, 1.5f); },
                               {"GameProbe.floatValue(1.5)"}}));

class JavaAnswers : public game_jni::GameJniTest {};

TEST_F(JavaAnswers, ResultsComeBackFromTheStandIn) {
    recorder::setIntAnswer("AppActivity.checkNet", 3);
    recorder::setStringAnswer("AppActivity.GetIemi", "35-209900-176148-1");
    recorder::setStringAnswer("ZuvoHelper.getUUID", "caf\xC3\xA9-\xF0\x9F\x98\x80");
    recorder::setIntAnswer("GameProbe.textAndFlagCount", 9);
    recorder::setBooleanAnswer("GameProbe.ready", true);
    EXPECT_EQ(NativeUtils::checkNet(), 3);
    EXPECT_EQ(NativeUtils::getImei(), "35-209900-176148-1");
    EXPECT_EQ(JniCallHelpers::jniCommonStringCall("getUUID", kHelper), "caf\xC3\xA9-\xF0\x9F\x98\x80");
    EXPECT_EQ(JniCallHelpers::jniCommonIntCall("textAndFlagCount", kProbe, "t", false), 9);
    EXPECT_FLOAT_EQ(JniCallHelpers::jniCommonFloatCall("fraction", kProbe), 0.25f);
    EXPECT_TRUE(JniCallHelpers::jniCommonBoolCall("ready", kProbe));
    EXPECT_TRUE(JniCallHelpers::jniCommonBoolCall("odd", kProbe, 3u));
    EXPECT_FALSE(JniCallHelpers::jniCommonBoolCall("odd", kProbe, 4u));
}

TEST_F(JavaAnswers, ANullJavaStringIsEmptyText) {
    EXPECT_EQ(JniCallHelpers::jniCommonStringCall("nothing", kProbe), "");
    EXPECT_EQ(recorder::calls(), Calls{"GameProbe.nothing()"});
}

TEST_F(JavaAnswers, AMissingMethodIsSkipped) {
    EXPECT_EQ(JniCallHelpers::jniCommonIntCall("noSuchMethod", kActivity, ""), 0);
    EXPECT_EQ(JniCallHelpers::jniCommonStringCall("noSuchMethod", kActivity), "");
    JniCallHelpers::jniCommonVoidCall("noSuchMethod", "com/zuvoplay/NoSuchClass");
    jni_testing::JavaMachine::get().expectNoException("missing methods");
    EXPECT_TRUE(recorder::calls().empty());
}

TEST_F(JavaAnswers, WithAdsOffNoAdIsAskedForAndTheBannerIsToldToHide) {
    NativeUtils::isAd = false;
    NativeUtils::showAds(true);
    NativeUtils::requestBannerAd();
    NativeUtils::changeBannerAd(true, nullptr);
    EXPECT_EQ(recorder::calls(), Calls{"AppActivity.changeBannerAd(false)"});
}

}  // namespace
