// The exported functions, called from a Java thread as the activity does: each logs its name there
// and its work runs later on the main thread, in the order the calls arrived.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CLifeValueManager.h"
#include "engine/platform/device_log.h"
#include "engine/platform/jni_string.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "resources/CConfig.h"
#include "shop/CPurchaseMain.h"
#include "tests/jni/game/game_jni.h"

namespace {

using engine::LocalRef;
using jni_testing::JavaMachine;

// The stand-in's JavaThreadCalls, which calls the exports on a Java thread of its own.
class JavaThread {
  public:
    // A JNIEnv belongs to one thread, so the object has to be used on the thread that built it;
    // the Java class starts the other thread itself.
    JavaThread()
        : m_env(JavaMachine::get().env()),
          m_class(JavaMachine::get().appClass("com/zuvoplay/standin/JavaThreadCalls")) {}

    // Passes the names as one Java String array, so that a single call makes all the exports run
    // in the given order. The tests look at the results right after it returns, so they rely on
    // the exports having been called by then.
    void activity(const std::vector<std::string>& names) {
        LocalRef<jclass> stringClass(m_env, m_env->FindClass("java/lang/String"));
        LocalRef<jobjectArray> array(
            m_env, m_env->NewObjectArray(static_cast<jsize>(names.size()), stringClass.get(), nullptr));
        // The temporary string reference lives until the end of the statement; afterwards the
        // array keeps the string alive.
        for (size_t i = 0; i < names.size(); ++i) {
            m_env->SetObjectArrayElement(array.get(), static_cast<jsize>(i),
                                         engine::newJavaString(m_env, names[i]).get());
        }
        call("activity", "([Ljava/lang/String;)V", array.get());
    }
    void purchase(bool succeeded, int type) {
        call("purchaseCallback", "(ZI)V", static_cast<jboolean>(succeeded), static_cast<jint>(type));
    }

  private:
    template <typename... Args>
    void call(const char* name, const char* signature, Args... args) {
        jmethodID method = m_env->GetStaticMethodID(m_class, name, signature);
        // A fatal assertion in a helper leaves just the helper; the test body carries on with the
        // failure recorded.
        ASSERT_NE(method, nullptr) << name;
        m_env->CallStaticVoidMethod(m_class, method, args...);
        JavaMachine::get().expectNoException(std::string("JavaThreadCalls.") + name);
    }

    JNIEnv* m_env;
    jclass m_class;
};

// The singletons are looked up at each use, because GameJniTest::SetUp destroys the CConfig
// instance after this fixture has been constructed.
class Exports : public game_jni::GameJniTest {
  protected:
    CConfig* config() { return CConfig::GetInstance(); }
    CLifeValueManager* lives() { return CLifeValueManager::getInstance(); }
    JavaThread m_java;
};

// No frame runs here, so these messages come from the exports themselves and not from queued work.
// The third one is a fixed text instead of the function's name.
TEST_F(Exports, EachLogsItsNameOnTheCallingThread) {
    engine::DeviceLogRecorder log;
    m_java.activity({"canshow", "cannotbuy", "SendMyDestroy"});
    EXPECT_EQ(log.messages("main"),
              (std::vector<std::string>{"Java_com_zuvoplay_nativeactivity_AppActivity_canshow",
                                        "Java_com_zuvoplay_nativeactivity_AppActivity_cannotbuy",
                                        "jnijnijnijnijnijnijnijnijnijnijnijnijnijnijnijni"}));
}

// The later call wins: canshow then cannotshow ends in false, the reverse in true. Trying both
// orders rules out a result that is right merely because one of the two calls has no effect.
TEST_F(Exports, VideoAvailabilityChangesOnTheMainThreadInArrivalOrder) {
    config()->m_bVideoReady = true;
    m_java.activity({"canshow", "cannotshow"});
    EXPECT_TRUE(config()->m_bVideoReady) << "nothing runs before the main thread's next frame";
    game_jni::frame();
    EXPECT_FALSE(config()->m_bVideoReady);

    m_java.activity({"cannotshow", "canshow"});
    game_jni::frame();
    EXPECT_TRUE(config()->m_bVideoReady);
}

// Two calls arrive but one life is granted: 19 becomes 20, not 21.
TEST_F(Exports, AWatchedVideoGrantsItsLifeOnTheMainThread) {
    lives()->m_iCurLifeValue = 19;
    config()->m_iVideoReward = ENM_VIDEO_LIFE;
    m_java.activity({"UnityAdsLater", "UnityAdsLater"});
    EXPECT_EQ(lives()->m_iCurLifeValue, 19);
    game_jni::frame();
    EXPECT_EQ(lives()->m_iCurLifeValue, 20);
}

TEST_F(Exports, CannotBuyLogsTheSettingOnTheMainThread) {
    jni_testing::EngineLog log;
    m_java.activity({"cannotbuy"});
    EXPECT_FALSE(log.contains("CConfig::CanNotBuy"));
    game_jni::frame();
    EXPECT_TRUE(log.contains("CConfig::CanNotBuy CanBuy=0"));
}

TEST_F(Exports, SendMyDestroyOnlyLogs) {
    jni_testing::EngineLog log;
    m_java.activity({"SendMyDestroy"});
    // Two frames give queued work, and anything it might queue in turn, the chance to reach the
    // engine's log.
    game_jni::frames(2);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Exports, PushRearmsTheNotificationsOnTheRunningScene) {
    lives()->m_iCurLifeValue = 12;
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    // Lets the scene start before the push, so the calls recorded later belong to the push alone.
    game_jni::frame();
    m_java.activity({"pushHandle"});
    EXPECT_TRUE(jni_testing::recorder::calls().empty()) << "nothing runs on the Java thread";
    game_jni::frames(2);
    // The old alarms are deleted before the new ones are added, and the life alarm carries the
    // current value of 12.
    EXPECT_EQ(jni_testing::recorder::calls(),
              (std::vector<std::string>{"AppActivity.delAlarm(1)", "AppActivity.delAlarm(2)",
                                        "AppActivity.delAlarm(3)", "AppActivity.addAlarm(\"\", 2)",
                                        "AppActivity.addLifeAlarm(\"\", 12)"}));
}

// Each requestProducts call can be answered once. In the first round the success raises the lives
// from 15 to 25 and the failure finds nothing left to answer; in the second the failure uses up
// the request, so the success adds nothing.
TEST_F(Exports, PurchaseResultsAreAppliedInArrivalOrderOnceToTheirRequest) {
    CPurchaseMain* purchases = CPurchaseMain::getInstance();
    lives()->m_iCurLifeValue = 15;
    purchases->m_iPurchaseType = ENM_PURCHASE_DIALOG_LIVES;
    purchases->requestProducts(1);
    m_java.purchase(true, 5);
    m_java.purchase(false, 5);
    EXPECT_EQ(lives()->m_iCurLifeValue, 15);
    game_jni::frame();
    EXPECT_EQ(lives()->m_iCurLifeValue, 25) << "the success came first and answered the request";

    purchases->requestProducts(1);
    m_java.purchase(false, 5);
    m_java.purchase(true, 5);
    game_jni::frame();
    EXPECT_EQ(lives()->m_iCurLifeValue, 25) << "the failure answered it; the later success has no request";
}

}  // namespace
