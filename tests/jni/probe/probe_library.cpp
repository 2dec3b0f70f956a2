#include <jni.h>

#include <atomic>
#include <mutex>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/device_log.h"
#include "engine/platform/jni_helper.h"
#include "engine/scene/director.h"
#include "engine/scheduler/scheduler.h"
#include "tests/jni/probe/probe.h"

namespace {

std::atomic<int> g_loads{0};
// Guards g_deliveries: it is held to append, to copy and to clear.
std::mutex g_mutex;
std::vector<jni_probe::Delivery> g_deliveries;

// The test makes the Director on the main thread (runFrame) before any Java thread calls in.
void handToMainThread(const char* name, const std::string& arguments = {}) {
    engine::deviceLog("main", "%s", name);
    // Arguments follow the name after one space, as in "nativeNotifyObserver 0 2"; without
    // arguments the name stands alone, with no trailing space.
    const std::string what = arguments.empty() ? name : std::string(name) + " " + arguments;
    // Taken here because inside the queued function get_id would give the main thread. Both
    // captures are copies, since the function runs after this call has returned.
    const std::thread::id caller = std::this_thread::get_id();
    engine::Director::getInstance()->getScheduler()->performInMainThread([what, caller] {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_deliveries.push_back({what, caller, std::this_thread::get_id()});
    });
}

// Keeps a Java null apart from an empty string: null becomes "(null)", empty stays empty.
std::string textOrNull(JNIEnv* env, jstring text) {
    return text ? engine::jstringToUtf8(env, text) : "(null)";
}

}  // namespace

extern "C" {

// Java runs this hook while loading the library, so the machine is stored before an export can
// need it. The returned number is the JNI version the library asks for; one the machine does not
// know would make the load fail.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    ++g_loads;
    return JNI_VERSION_1_4;
}

// Queues nothing, so it leaves a log line but no delivery.
JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_SendMyDestroy(JNIEnv*, jobject) {
    engine::deviceLog("main", "SendMyDestroy");
}
JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_cannotbuy(JNIEnv*, jobject) {
    handToMainThread("cannotbuy");
}
JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_canshow(JNIEnv*, jobject) {
    handToMainThread("canshow");
}
JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_cannotshow(JNIEnv*, jobject) {
    handToMainThread("cannotshow");
}
JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_UnityAdsLater(JNIEnv*, jobject) {
    handToMainThread("UnityAdsLater");
}
JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_pushHandle(JNIEnv*, jobject) {
    handToMainThread("pushHandle");
}
JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_nativePurchaseCallback(JNIEnv*, jobject,
                                                                                           jboolean succeeded,
                                                                                           jint type) {
    // A jboolean is a small integer, so it is spelled out as a word: true and 3 give "true 3".
    handToMainThread("nativePurchaseCallback",
                     engine::formatString("%s %d", succeeded ? "true" : "false", type));
}

JNIEXPORT void JNICALL Java_org_FBPlugin_FacebookConnectPlugin_nativeCallback(JNIEnv* env, jobject, jint id,
                                                                              jstring json) {
    // The text is converted here and not in the queued function: env and the jstring are valid
    // only on this thread and during this call.
    handToMainThread("nativeCallback", engine::formatString("%d %s", id, textOrNull(env, json).c_str()));
}
JNIEXPORT void JNICALL Java_org_FBPlugin_FacebookConnectPlugin_nativeNotifyObserver(JNIEnv*, jobject,
                                                                                    jint event, jint error) {
    handToMainThread("nativeNotifyObserver", engine::formatString("%d %d", event, error));
}
JNIEXPORT void JNICALL Java_org_FBPlugin_FacebookConnectPlugin_nativeAutoLoginedNotifyObserver(JNIEnv*,
                                                                                               jobject) {
    handToMainThread("nativeAutoLoginedNotifyObserver");
}

// Takes a jclass where the others take a jobject, as a static native method does. The second
// string is left out of the delivery.
JNIEXPORT void JNICALL Java_com_feedback_FeedbackActivity_SNSActionFeedback(JNIEnv* env, jclass,
                                                                            jstring content, jstring) {
    handToMainThread("SNSActionFeedback", textOrNull(env, content));
}

}  // extern "C"

namespace jni_probe {

int loadCount() {
    return g_loads.load();
}

void runFrame() {
    engine::Director::getInstance()->mainLoop(1.0f / 60);
}

std::vector<Delivery> deliveries() {
    // Returns a copy made under the lock, so a caller can walk the result while new work is being
    // added.
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_deliveries;
}

void clearDeliveries() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_deliveries.clear();
}

}  // namespace jni_probe
