/*
 * Calls static Java methods through JniHelper on the main thread and checks both ends of the call.
 * The StandIn tests use the recorder, which lists the calls that arrived and lets a test choose
 * answers or failures; the JniCalls tests mostly use the Java class JniProbe, whose methods return
 * something computed from their arguments. callStaticMethod derives the Java signature from the
 * C++ argument types and the requested result type, so the type of an argument decides which
 * method is found. The recorder lives in the one Java machine of the run, so tests that read its
 * calls clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/jni_helper.h"
#include "tests/jni/java_machine.h"
#include "tests/jni/probe/probe.h"

namespace {

using engine::JniHelper;
using jni_testing::EngineLog;
using jni_testing::JavaMachine;
namespace recorder = jni_testing::recorder;

// Class names use slashes, as JNI lookups expect. The recorder names a method by the short class
// name and a dot instead, as in "AppActivity.checkNet".
constexpr const char* kActivity = "com/zuvoplay/nativeactivity/AppActivity";
constexpr const char* kHelper = "com/zuvoplay/nativeactivity/ZuvoHelper";
constexpr const char* kConnect = "org/FBPlugin/FacebookConnectPlugin";
constexpr const char* kProbe = "com/zuvoplay/jnitest/JniProbe";

class StandIn : public ::testing::Test {
  protected:
    // Without this, calls left by an earlier test would shift the positions in calls() and
    // stringArgument().
    void SetUp() override { recorder::clear(); }
};

// Only looks the methods up and calls none, so it can cover methods that the other tests never
// run.
TEST_F(StandIn, EveryStaticMethodTheGameCallsIsThereWithItsSignature) {
    struct Method {
        const char* className;
        const char* name;
        const char* signature;
    };
    // Signatures hold the parameter types in brackets, then the result: "(Ljava/lang/String;I)V"
    // takes a string and an int and returns nothing. A method that exists with other types still
    // counts as missing.
    const Method methods[] = {
        {kActivity, "changeAdShow", "(Z)V"},
        {kActivity, "requestBannerAd", "()V"},
        {kActivity, "changeBannerAd", "(Z)V"},
        {kActivity, "OnRateHandle", "()V"},
        {kActivity, "OnShareHandle", "(II)V"},
        {kActivity, "showToast", "(Ljava/lang/String;)V"},
        {kActivity, "OnAdHandle", "(Ljava/lang/String;)V"},
        {kActivity, "OnEndLoading", "(Z)V"},
        {kActivity, "checkNet", "(Ljava/lang/String;)I"},
        {kActivity, "addVedioAds", "()V"},
        {kActivity, "addVedioAdsCanShow", "()V"},
        {kActivity, "GetIemi", "()Ljava/lang/String;"},
        {kActivity, "addAlias", "(Ljava/lang/String;)V"},
        {kActivity, "addAlarm", "(Ljava/lang/String;I)V"},
        {kActivity, "addLifeAlarm", "(Ljava/lang/String;I)V"},
        {kActivity, "delAlarm", "(I)V"},
        {kActivity, "showAlert", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {kActivity, "OnMoregameHander", "()V"},
        {kActivity, "OnFeedbackHander", "()V"},
        {kActivity, "OnCheckNewVersionsHander", "()V"},
        {kActivity, "unlockAchievement", "(Ljava/lang/String;)V"},
        {kActivity, "incrementAchievement", "(Ljava/lang/String;I)V"},
        {kActivity, "showAchievements", "()V"},
        {kActivity, "showLeaderboard", "(Ljava/lang/String;)V"},
        {kHelper, "getUUID", "()Ljava/lang/String;"},
        {kConnect, "login", "(ILjava/lang/String;)V"},
        {kConnect, "logout", "(I)V"},
        {kConnect, "isLogin", "()Z"},
        {kConnect, "getStatus", "(I)Ljava/lang/String;"},
        {kConnect, "request", "(ILjava/lang/String;Ljava/lang/String;)V"},
        {"org/FBPlugin/FacebookPickFriendPlugin", "pickFriend", "(I)V"},
        {"org/FBPlugin/FacebookPostPlugin", "postStatus",
         "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"org/FBPlugin/FacebookSendRequestsPlugin", "sendRequests", "(I)V"},
        {"org/FBPlugin/FacebookSendRequestsPlugin", "sendInvite", "(Ljava/lang/String;)V"},
    };
    for (const Method& m : methods) {
        engine::JniMethodInfo info;
        // EXPECT and not ASSERT, so one run names every missing method.
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, m.className, m.name, m.signature))
            << m.className << "." << m.name << m.signature;
    }
}

TEST_F(StandIn, CallsAreRecordedWithTheirArgumentsInOrder) {
    JniHelper::callStaticMethod(kActivity, "changeAdShow", true);
    JniHelper::callStaticMethod(kActivity, "OnShareHandle", 1, 0);
    JniHelper::callStaticMethod(kActivity, "showToast", std::string("Zo\xC3\xAB wins \xF0\x9F\x8F\x86"));
    JniHelper::callStaticMethod(kActivity, "addAlarm", "life", 2);
    for (int id = 1; id <= 3; ++id) JniHelper::callStaticMethod(kActivity, "delAlarm", id);
    // The cast gives the null a string type, from which the signature is derived; a bare nullptr
    // has no such type. It is recorded as null without quotes, unlike an empty string.
    JniHelper::callStaticMethod(kConnect, "login", 0, static_cast<const char*>(nullptr));
    JniHelper::callStaticMethod("org/FBPlugin/FacebookPostPlugin", "postStatus", 6, "name", "caption", "text",
                                "link", "picture");

    EXPECT_EQ(recorder::calls(),
              (std::vector<std::string>{
                  "AppActivity.changeAdShow(true)",
                  "AppActivity.OnShareHandle(1, 0)",
                  "AppActivity.showToast(\"Zo\xC3\xAB wins \xF0\x9F\x8F\x86\")",
                  "AppActivity.addAlarm(\"life\", 2)",
                  "AppActivity.delAlarm(1)",
                  "AppActivity.delAlarm(2)",
                  "AppActivity.delAlarm(3)",
                  "FacebookConnectPlugin.login(0, null)",
                  "FacebookPostPlugin.postStatus(6, \"name\", \"caption\", \"text\", \"link\", "
                  "\"picture\")",
              }));
    // Both positions count from zero: call 2 is showToast, after changeAdShow and OnShareHandle.
    // This reads the argument itself, without the quotes of the recorded line.
    EXPECT_EQ(recorder::stringArgument(2, 0), "Zo\xC3\xAB wins \xF0\x9F\x8F\x86");
}

TEST_F(StandIn, AnswersAreTheOnesTheTestSet) {
    EXPECT_EQ(JniHelper::callStaticMethod<int>(kActivity, "checkNet", ""), 0);
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kActivity, "GetIemi"), "");
    EXPECT_FALSE(JniHelper::callStaticMethod<bool>(kConnect, "isLogin"));

    recorder::setIntAnswer("AppActivity.checkNet", 3);
    recorder::setStringAnswer("AppActivity.GetIemi", "imei-\xE2\x98\x83-\xF0\x9D\x84\x9E");
    recorder::setStringAnswer("ZuvoHelper.getUUID", "uuid-17");
    recorder::setBooleanAnswer("FacebookConnectPlugin.isLogin", true);
    recorder::setStringAnswer("FacebookConnectPlugin.getStatus", "{\"state\":1}");

    EXPECT_EQ(JniHelper::callStaticMethod<int>(kActivity, "checkNet", ""), 3);
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kActivity, "GetIemi"),
              "imei-\xE2\x98\x83-\xF0\x9D\x84\x9E");
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kHelper, "getUUID"), "uuid-17");
    EXPECT_TRUE(JniHelper::callStaticMethod<bool>(kConnect, "isLogin"));
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kConnect, "getStatus", 4), "{\"state\":1}");
    // A call with a prepared answer is recorded like any other, with its argument.
    EXPECT_EQ(recorder::calls().back(), "FacebookConnectPlugin.getStatus(4)");
}

TEST(JniCalls, TheLoadHookStoredTheMachine) {
    // The hook ran once for the whole program, however many tests have used the library.
    EXPECT_EQ(jni_probe::loadCount(), 1);
    EXPECT_EQ(JniHelper::getJavaVM(), JavaMachine::get().vm());
    // A thread has a single JNIEnv per machine, so on the main thread the helper must return the
    // very one that JavaMachine got at start.
    EXPECT_EQ(JniHelper::getEnv(), JavaMachine::get().env());
}

TEST(JniCalls, EachSignatureKindRoundTrips) {
    EXPECT_EQ(JniHelper::callStaticMethod<int>(kProbe, "add", 40, 2), 42);
    EXPECT_EQ(JniHelper::callStaticMethod<int>(kProbe, "add", -7, 0), -7);
    EXPECT_FALSE(JniHelper::callStaticMethod<bool>(kProbe, "negate", true));
    EXPECT_TRUE(JniHelper::callStaticMethod<bool>(kProbe, "negate", false));
    // 5.0, 2.5 and 0.25 are exact in binary, so these floats and their printed forms can be
    // compared for equality.
    EXPECT_EQ(JniHelper::callStaticMethod<float>(kProbe, "half", 5.0f), 2.5f);
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kProbe, "describe", "a", 7, true, 0.25f),
              "a|7|true|0.25");
    // 1 << 40 does not fit in 32 bits: passed as an int it would lose its only set bit and arrive
    // as 0.
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kProbe, "describeLong", "n=", 1LL << 40),
              "n=1099511627776");
    // A void call returns nothing to check, so a second call reads back what the first one stored.
    JniHelper::callStaticMethod(kProbe, "remember", std::string("kept"));
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kProbe, "remembered"), "kept");
}

TEST(JniCalls, TextCrossesIntactInBothDirections) {
    // The length 10 covers "nul", the zero byte and "inside"; without it the string would end at
    // the zero byte and the case would test only "nul".
    const std::string texts[] = {
        "", "plain", "Zo\xC3\xAB", "\xE2\x98\x83", "\xF0\x9D\x84\x9E clef", std::string("nul\0inside", 10),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kProbe, "echo", text), text);
    }
    // Java's own view of what arrived, and a string Java made without our converter.
    struct Case {
        // The UTF-8 bytes sent, and the UTF-16 units Java should see, in hex and separated by
        // spaces. An echo alone would miss two conversion errors that cancel each other out.
        std::string text;
        const char* units;
    };
    // U+1D11E less 0x10000 is 0xD11E; its upper bits 0x34 and lower ten bits 0x11E give the pair
    // d834 dd1e. The byte FF can't occur in UTF-8 and becomes the replacement character fffd.
    const Case cases[] = {
        {"\xF0\x9D\x84\x9E", "d834 dd1e"},
        {"\xC3\xA9", "e9"},
        {std::string("a\0b", 3), "61 0 62"},
        {"\xFF", "fffd"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kProbe, "units", c.text), c.units);
    }
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kProbe, "units", static_cast<const char*>(nullptr)),
              "null");
    // The expected text is written as two literals because a hex escape takes in every hex digit
    // that follows, and the A would be read as part of \x9E.
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kProbe, "fromUnits", 0xD834, 0xDD1E, 0x41),
              "\xF0\x9D\x84\x9E"
              "A");
}

TEST(JniCalls, MissingMethodsAndClassesAnswerTheFailedLookupValue) {
    recorder::clear();
    // Must exist before the calls below, as it catches only lines logged while it is alive.
    EngineLog log;
    JniHelper::callStaticMethod(kActivity, "noSuchMethod");
    EXPECT_EQ(JniHelper::callStaticMethod<int>(kActivity, "noSuchMethod", 1), 0);
    EXPECT_FALSE(JniHelper::callStaticMethod<bool>(kActivity, "noSuchMethod"));
    EXPECT_EQ(JniHelper::callStaticMethod<float>(kActivity, "noSuchMethod"), 0.0f);
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kActivity, "noSuchMethod"), "");
    // The int argument makes the signature (I)I, while checkNet takes a string, so the lookup
    // fails although the name exists.
    EXPECT_EQ(JniHelper::callStaticMethod<int>(kActivity, "checkNet", 5), 0)
        << "a wrong signature is a missing method";
    EXPECT_EQ(JniHelper::callStaticMethod<int>("com/zuvoplay/NoSuchClass", "checkNet", ""), 0);

    // A failed JNI lookup leaves a Java exception pending, and most JNI calls are not allowed
    // until it is cleared.
    EXPECT_FALSE(JavaMachine::get().env()->ExceptionCheck());
    EXPECT_TRUE(recorder::calls().empty());
    // One line for each of the seven failed calls above, whatever their result type.
    EXPECT_EQ(log.lines().size(), 7u);
    EXPECT_TRUE(log.contains("static method com/zuvoplay/nativeactivity/AppActivity.checkNet(I)I not found"));
    EXPECT_TRUE(log.contains("class com/zuvoplay/NoSuchClass not found"));
    EXPECT_EQ(JniHelper::callStaticMethod<int>(kProbe, "add", 1, 2), 3) << "later calls still work";
}

// A plain void call gives its caller no sign of failure; this variant returns true only when the
// method was found and ended without an exception.
TEST(JniCalls, ATriedVoidCallTellsWhetherItWasMade) {
    recorder::clear();
    EngineLog log;
    EXPECT_TRUE(JniHelper::tryCallStaticVoidMethod(kActivity, "BuyHandler", 2));
    EXPECT_EQ(recorder::calls(), std::vector<std::string>{"AppActivity.BuyHandler(2)"});
    EXPECT_FALSE(JniHelper::tryCallStaticVoidMethod(kActivity, "noSuchMethod", 2));
    recorder::failWith("AppActivity.BuyHandler", "no store");
    // The method exists this time but throws, so false covers more than a failed lookup.
    EXPECT_FALSE(JniHelper::tryCallStaticVoidMethod(kActivity, "BuyHandler", 2)) << "a Java exception";
    EXPECT_TRUE(log.contains("no store"));
    EXPECT_FALSE(JavaMachine::get().env()->ExceptionCheck());
    // Leaves the shared recorder clear for whichever test comes next.
    recorder::clear();
}

TEST(JniCalls, AJavaExceptionIsClearedAndLoggedAndAnswersTheDefault) {
    recorder::clear();
    EngineLog log;
    EXPECT_EQ(JniHelper::callStaticMethod<std::string>(kProbe, "thrower", "boom"), "");
    EXPECT_TRUE(
        log.contains("JniHelper: Java exception in com/zuvoplay/jnitest/JniProbe.thrower: "
                     "java.lang.IllegalStateException: boom"));
    EXPECT_FALSE(JavaMachine::get().env()->ExceptionCheck());

    // An answer and a failure are both set. The result is 0 and not 5, so a thrown exception wins
    // over the prepared answer.
    recorder::setIntAnswer("AppActivity.checkNet", 5);
    recorder::failWith("AppActivity.checkNet", "no network service");
    EXPECT_EQ(JniHelper::callStaticMethod<int>(kActivity, "checkNet", ""), 0);
    EXPECT_TRUE(log.contains("no network service"));
    EXPECT_EQ(JniHelper::callStaticMethod<int>(kProbe, "add", 1, 2), 3) << "later calls still work";
}

}  // namespace
