// The game library's entry: the JNI load hook and the app-init hook.
#include "jni/app_init.h"

#include "GameApplication.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device_log.h"
#include "engine/platform/jni_helper.h"
#include "engine/scene/director.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void platecut_app_init(JNIEnv* /*env*/) {
    engine::deviceLog("main", "set umeng evn");
    engine::initAnalytics(engine::JniHelper::getJavaVM());
    engine::deviceLog("main", "%s", __func__);
    // Every random choice of a run comes from this one stream, seeded before the game exists.
    engine::srand48(static_cast<long>(engine::clock().unixTime()));
    // The Java side's callbacks reach the main thread through the Director's scheduler from their
    // own threads, so the Director must exist before the first one can arrive.
    engine::Director::getInstance();
    // The one application object lives until the process ends.
    static GameApplication* application = new GameApplication();
    (void)application;
}

}  // extern "C"
