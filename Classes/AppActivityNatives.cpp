// The native functions that the Java activity calls. They arrive on the Java side's threads, so each
// one only writes its name to the device log and hands its work to the main thread, where the work
// runs in the order the calls arrived.
#include <jni.h>

#include <functional>

#include "JniMainThread.h"
#include "engine/platform/device_log.h"
#include "resources/CConfig.h"
#include "shop/CPurchaseMain.h"

namespace {

void onMainThread(const char* name, std::function<void()> work) {
    engine::deviceLog("main", "%s", name);
    handToMainThread(name, std::move(work));
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_SendMyDestroy(JNIEnv*, jobject) {
    engine::deviceLog("main", "jnijnijnijnijnijnijnijnijnijnijnijnijnijnijnijni");
}

JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_cannotbuy(JNIEnv*, jobject) {
    onMainThread(__func__, [] { CConfig::GetInstance()->CanNotBuy(); });
}

JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_canshow(JNIEnv*, jobject) {
    onMainThread(__func__, [] { CConfig::GetInstance()->IsUnityAdsCanShow(true); });
}

JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_cannotshow(JNIEnv*, jobject) {
    onMainThread(__func__, [] { CConfig::GetInstance()->IsUnityAdsCanShow(false); });
}

JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_UnityAdsLater(JNIEnv*, jobject) {
    onMainThread(__func__, [] { CConfig::GetInstance()->UnityAdsLater(); });
}

JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_pushHandle(JNIEnv*, jobject) {
    onMainThread(__func__, [] { CConfig::GetInstance()->pushBegin(); });
}

JNIEXPORT void JNICALL Java_com_zuvoplay_nativeactivity_AppActivity_nativePurchaseCallback(JNIEnv*, jobject,
                                                                                           jboolean ok,
                                                                                           jint type) {
    const bool succeeded = ok != JNI_FALSE;
    const int kind = type;
    onMainThread(__func__,
                 [succeeded, kind] { CPurchaseMain::getInstance()->SucceedCallBack(succeeded, kind); });
}

}  // extern "C"
