#include "desktop/java_side.h"

#include <dlfcn.h>

#include "engine/platform/jni_string.h"
#include "engine/platform/local_ref.h"
#include "jni/app_init.h"

namespace host {

#ifdef PLATECUT_HOST_JAVA_JAR

namespace {

// The file of the game library that this process runs (the one the host is linked with).
std::string gameLibraryPath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&platecut_app_init), &info) || !info.dli_fname) return "";
    return info.dli_fname;
}

bool failed(JNIEnv* env, std::string& error, const std::string& what) {
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    error = what;
    return true;
}

}  // namespace

bool javaBuiltIn() {
    return true;
}

JNIEnv* startJavaSide(std::string& error) {
    const std::string library = gameLibraryPath();
    if (library.empty()) {
        error = "the game library's file cannot be found";
        return nullptr;
    }
    std::string classPath = std::string("-Djava.class.path=") + PLATECUT_HOST_JAVA_JAR;
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 1;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        error = "the Java machine does not start";
        return nullptr;
    }
    engine::LocalRef<jclass> activity(env, env->FindClass("com/zuvoplay/nativeactivity/AppActivity"));
    if (!activity && failed(env, error, "the stand-in activity is missing")) return nullptr;
    jmethodID load = env->GetStaticMethodID(activity.get(), "loadNativeLibrary", "(Ljava/lang/String;)V");
    if (!load && failed(env, error, "AppActivity.loadNativeLibrary is missing")) return nullptr;
    engine::LocalRef<jstring> path = engine::newJavaString(env, library);
    env->CallStaticVoidMethod(activity.get(), load, path.get());
    if (env->ExceptionCheck() && failed(env, error, "the game library does not load in Java")) return nullptr;
    return env;
}

#else

bool javaBuiltIn() {
    return false;
}

JNIEnv* startJavaSide(std::string& error) {
    error = "this host has no Java machine built in";
    return nullptr;
}

#endif

}  // namespace host
