// The native functions that the Java Facebook plug-in calls, on a thread of its own: each copies
// what it received and hands the work to the main thread before any state is touched.
#include <jni.h>

#include <memory>
#include <string>

#include "JniMainThread.h"
#include "engine/base/log.h"
#include "engine/platform/jni_string.h"
#include "net/CSNSManager.h"
#include "net/FacebookMgr.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_FBPlugin_FacebookConnectPlugin_nativeCallback(JNIEnv* env, jobject, jint id,
                                                                              jstring json) {
    // A null answer stays null: the manager tells it from an empty one only by the pointer.
    std::shared_ptr<const std::string> text;
    if (json) text = std::make_shared<const std::string>(engine::jstringToUtf8(env, json));
    const int exchange = id;
    handToMainThread(__func__, [exchange, text] {
        FacebookMgr::GetInstance()->OnGetResponse(exchange, text ? text->c_str() : nullptr);
    });
}

JNIEXPORT void JNICALL Java_org_FBPlugin_FacebookConnectPlugin_nativeNotifyObserver(JNIEnv*, jobject,
                                                                                    jint event, jint error) {
    engine::log("JNI>>NotifyObserver cbEvent=%d,params=%d", event, error);
    const int which = event;
    const int failure = error;
    handToMainThread(__func__,
                     [which, failure] { FacebookMgr::GetInstance()->NotifyObserver(which, failure); });
}

JNIEXPORT void JNICALL Java_org_FBPlugin_FacebookConnectPlugin_nativeAutoLoginedNotifyObserver(JNIEnv*,
                                                                                               jobject) {
    engine::log("JNI>>nativeAutoLoginedNotifyObserver");
    engine::log("JNI>>OnStateChangeHandler()FB登陆成功＝＝＝＝＝");
    handToMainThread(__func__, [] {
        CSNSManager::GetInstance()->OnAutoPluginLoagined();
        FacebookMgr::GetInstance()->NotifyObserver(0, 0);
    });
}

}  // extern "C"
