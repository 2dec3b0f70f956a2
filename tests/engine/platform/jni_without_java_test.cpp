/*
 * Covers the Java bridge in a process that has no Java machine: signatures are still worked out
 * from C++ types, while lookups and calls fail softly with a log line. A call builds its signature
 * from its return and argument types, and the log names class, method and signature, which lets
 * the tests check all three.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/jni_helper.h"
#include "tests/support/log_capture.h"

namespace {

using engine::JniHelper;
using engine::jniSignature;

constexpr const char* kActivity = "com/zuvoplay/nativeactivity/AppActivity";

TEST(JniSignature, FollowsFromTheCallTypes) {
    EXPECT_EQ((jniSignature<void>()), "()V");
    EXPECT_EQ((jniSignature<void, bool>()), "(Z)V");
    EXPECT_EQ((jniSignature<void, int, int>()), "(II)V");
    EXPECT_EQ((jniSignature<void, unsigned int>()), "(I)V");
    EXPECT_EQ((jniSignature<void, float>()), "(F)V");
    EXPECT_EQ((jniSignature<void, long long>()), "(J)V");
    EXPECT_EQ((jniSignature<int, std::string>()), "(Ljava/lang/String;)I");
    EXPECT_EQ((jniSignature<void, const char*, int>()), "(Ljava/lang/String;I)V");
    // char[4] is the array type of a three-letter string literal; it must map to a Java string
    // just as const char* does.
    EXPECT_EQ((jniSignature<void, char[4], std::string>()), "(Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ((jniSignature<std::string>()), "()Ljava/lang/String;");
    EXPECT_EQ((jniSignature<bool>()), "()Z");
    EXPECT_EQ((jniSignature<float>()), "()F");
}

TEST(JniWithoutJava, CallsAnswerTheFailedLookupValueAndSaySo) {
    // The remaining checks only make sense without a machine, so the test stops here if one is
    // set.
    ASSERT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    testing_support::LogCapture log;

    JniHelper::callStaticMethod(kActivity, "requestBannerAd");
    EXPECT_EQ(JniHelper::callStaticMethod<int>(kActivity, "checkNet", ""), 0);
    EXPECT_FALSE(JniHelper::callStaticMethod<bool>(kActivity, "isReady"));
    EXPECT_EQ(JniHelper::callStaticMethod<float>(kActivity, "volume"), 0.0f);
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kActivity, "GetIemi"), "");

    // One line per call above: five calls, five lines, the void one included.
    ASSERT_EQ(log.lines().size(), 5u);
    EXPECT_TRUE(
        log.contains("no Java machine for com/zuvoplay/nativeactivity/AppActivity.requestBannerAd()V"));
    EXPECT_TRUE(log.contains("AppActivity.checkNet(Ljava/lang/String;)I"));
    EXPECT_TRUE(log.contains("AppActivity.GetIemi()Ljava/lang/String;"));
}

TEST(JniWithoutJava, LookupFailsAndLeavesTheInfoEmpty) {
    testing_support::LogCapture log;
    engine::JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kActivity, "changeAdShow", "(Z)V"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_TRUE(log.contains("changeAdShow(Z)V"));
}

}  // namespace
