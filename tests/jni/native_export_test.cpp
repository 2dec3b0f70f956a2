#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/device_log.h"
#include "engine/platform/jni_string.h"
#include "tests/jni/java_machine.h"
#include "tests/jni/probe/probe.h"

namespace {

using engine::LocalRef;
using jni_testing::JavaMachine;

// Calls a static method of the stand-in's JavaThreadCalls, which runs the exports on a Java thread.
class JavaThreadCalls {
  public:
    // The environment is the main thread's, and a JNIEnv is valid only on its own thread, so use
    // this class from there. The class reference is borrowed from JavaMachine and must not be
    // released here.
    JavaThreadCalls()
        : m_env(JavaMachine::get().env()),
          m_class(JavaMachine::get().appClass("com/zuvoplay/standin/JavaThreadCalls")) {}

    void activity(const std::vector<std::string>& names) {
        LocalRef<jclass> stringClass(m_env, m_env->FindClass("java/lang/String"));
        LocalRef<jobjectArray> array(
            m_env, m_env->NewObjectArray(static_cast<jsize>(names.size()), stringClass.get(), nullptr));
        // The temporary LocalRef lasts until the end of the statement, long enough for the array
        // to take its own reference to the string.
        for (std::size_t i = 0; i < names.size(); ++i)
            m_env->SetObjectArrayElement(array.get(), static_cast<jsize>(i),
                                         engine::newJavaString(m_env, names[i]).get());
        call("activity", "([Ljava/lang/String;)V", array.get());
    }
    void purchaseCallback(bool succeeded, int type) {
        call("purchaseCallback", "(ZI)V", static_cast<jboolean>(succeeded), static_cast<jint>(type));
    }
    // A null json is passed on as a Java null, not as an empty string, so the export's null case
    // can be reached.
    void facebookCallback(int id, const char* json) {
        LocalRef<jstring> text = json ? engine::newJavaString(m_env, json) : LocalRef<jstring>();
        call("facebookCallback", "(ILjava/lang/String;)V", static_cast<jint>(id), text.get());
    }
    void facebookNotify(int event, int error) {
        call("facebookNotify", "(II)V", static_cast<jint>(event), static_cast<jint>(error));
    }
    void facebookAutoLogin() { call("facebookAutoLogin", "()V"); }
    void feedback(const std::string& content) {
        LocalRef<jstring> text = engine::newJavaString(m_env, content);
        LocalRef<jstring> extra = engine::newJavaString(m_env, "ignored");
        call("feedback", "(Ljava/lang/String;Ljava/lang/String;)V", text.get(), extra.get());
    }

  private:
    // The arguments travel as C varargs, which the compiler does not check against the signature
    // text. Callers therefore cast to the exact JNI types: "(ZI)V" needs a jboolean, then a jint.
    template <typename... Args>
    void call(const char* name, const char* signature, Args... args) {
        jmethodID method = m_env->GetStaticMethodID(m_class, name, signature);
        // ASSERT_NE leaves only this function, and it compiles only because call returns void; the
        // test itself goes on.
        ASSERT_NE(method, nullptr) << name;
        m_env->CallStaticVoidMethod(m_class, method, args...);
        JavaMachine::get().expectNoException(std::string("JavaThreadCalls.") + name);
    }

    JNIEnv* m_env;
    jclass m_class;
};

class NativeExports : public ::testing::Test {
  protected:
    // The frame comes before the clearing: work still queued by an earlier test runs now and is
    // dropped with the rest. The other way round it would show up among this test's deliveries.
    void SetUp() override {
        jni_probe::runFrame();  // makes the Director on this, the main thread
        jni_probe::clearDeliveries();
    }

    static std::vector<std::string> delivered() {
        std::vector<std::string> what;
        for (const jni_probe::Delivery& d : jni_probe::deliveries()) what.push_back(d.what);
        return what;
    }
};

TEST_F(NativeExports, CallsFromJavaThreadsRunOnTheMainThreadInALaterFrameInArrivalOrder) {
    engine::DeviceLogRecorder log;
    JavaThreadCalls java;
    java.activity({"canshow", "cannotshow", "pushHandle"});
    java.purchaseCallback(true, 3);
    // The last character lies outside the 16-bit range, so Java holds it as two units. It arrives
    // as the same four UTF-8 bytes only if both conversions handle such pairs.
    java.facebookCallback(7, "{\"name\":\"Zo\xC3\xAB \xF0\x9D\x84\x9E\"}");
    java.facebookCallback(8, nullptr);
    java.facebookNotify(0, 2);
    java.facebookAutoLogin();
    java.feedback("great game \xE2\x98\x83");
    java.activity({"UnityAdsLater", "cannotbuy"});

    EXPECT_TRUE(jni_probe::deliveries().empty()) << "work ran on the Java thread";
    // The log is already complete although no frame has run, because the exports log on the
    // calling thread before they queue their work.
    EXPECT_EQ(log.messages("main"),
              (std::vector<std::string>{"canshow", "cannotshow", "pushHandle", "nativePurchaseCallback",
                                        "nativeCallback", "nativeCallback", "nativeNotifyObserver",
                                        "nativeAutoLoginedNotifyObserver", "SNSActionFeedback",
                                        "UnityAdsLater", "cannotbuy"}));

    jni_probe::runFrame();

    EXPECT_EQ(delivered(), (std::vector<std::string>{
                               "canshow",
                               "cannotshow",
                               "pushHandle",
                               "nativePurchaseCallback true 3",
                               "nativeCallback 7 {\"name\":\"Zo\xC3\xAB \xF0\x9D\x84\x9E\"}",
                               "nativeCallback 8 (null)",
                               "nativeNotifyObserver 0 2",
                               "nativeAutoLoginedNotifyObserver",
                               "SNSActionFeedback great game \xE2\x98\x83",
                               "UnityAdsLater",
                               "cannotbuy",
                           }));
    for (const jni_probe::Delivery& d : jni_probe::deliveries()) {
        // Both ids are checked: the work ran on this thread, while the export was entered on
        // another one.
        EXPECT_EQ(d.ranOn, std::this_thread::get_id()) << d.what;
        EXPECT_NE(d.calledOn, std::this_thread::get_id()) << d.what;
    }
}

TEST_F(NativeExports, WorkArrivingDuringAFrameWaitsForTheNext) {
    JavaThreadCalls java;
    java.activity({"canshow"});
    jni_probe::runFrame();
    // Queued after the first frame has finished, so the list still holds only "canshow" until the
    // second frame runs.
    java.activity({"cannotshow"});
    EXPECT_EQ(delivered(), (std::vector<std::string>{"canshow"}));
    jni_probe::runFrame();
    EXPECT_EQ(delivered(), (std::vector<std::string>{"canshow", "cannotshow"}));
}

TEST_F(NativeExports, SendMyDestroyOnlyLogs) {
    engine::DeviceLogRecorder log;
    JavaThreadCalls().activity({"SendMyDestroy"});
    jni_probe::runFrame();
    EXPECT_TRUE(jni_probe::deliveries().empty());
    EXPECT_EQ(log.messages("main"), (std::vector<std::string>{"SendMyDestroy"}));
}

}  // namespace
