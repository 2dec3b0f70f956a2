/*
 * Starts a Java machine inside the host process, has a Java class load the game library, and can
 * later set up and start a scripted Facebook login. startJavaSide must have succeeded first, since
 * startFacebookLogin needs the environment it returns. Built without PLATECUT_HOST_JAVA_JAR, the
 * same three functions only report that there is no Java.
 */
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
    // dladdr names the loaded file that contains a given address, here that of a function of the
    // game library. Java is thus pointed at the file already in this process rather than at
    // another copy.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&platecut_app_init), &info) || !info.dli_fname) return "";
    return info.dli_fname;
}

// Returns true in every case, so callers can join it to their test with && and have the message
// set in the same condition. The exception is cleared because most JNI calls may not be made while
// one is pending.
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
    // The option only points into classPath, so that string must stay alive until the machine has
    // been created.
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 1;
    args.options = options;
    // An option the machine does not know makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // The environment belongs to the thread that makes this call and must not be used on another
    // one.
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
    // The call returns nothing, so a pending exception is the only sign that loading failed.
    if (env->ExceptionCheck() && failed(env, error, "the game library does not load in Java")) return nullptr;
    return env;
}

namespace {

// The text as a JSON string literal.
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // Control characters are dropped, as JSON does not allow them raw in a string. Without the
        // unsigned cast, UTF-8 bytes from 0x80 up could be negative and would be lost too.
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

}  // namespace

bool startFacebookLogin(JNIEnv* env, const std::string& id, const std::string& name) {
    engine::LocalRef<jclass> recorder(env, env->FindClass("com/zuvoplay/standin/Recorder"));
    engine::LocalRef<jclass> calls(env, env->FindClass("com/zuvoplay/standin/JavaThreadCalls"));
    if (!recorder || !calls) {
        env->ExceptionClear();
        return false;
    }
    jmethodID setBoolean =
        env->GetStaticMethodID(recorder.get(), "setBooleanAnswer", "(Ljava/lang/String;Z)V");
    jmethodID setInt = env->GetStaticMethodID(recorder.get(), "setIntAnswer", "(Ljava/lang/String;I)V");
    jmethodID setString =
        env->GetStaticMethodID(recorder.get(), "setStringAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
    jmethodID autoLogin = env->GetStaticMethodID(calls.get(), "facebookAutoLogin", "()V");
    if (!setBoolean || !setInt || !setString || !autoLogin) {
        env->ExceptionClear();
        return false;
    }
    // The returned reference is a temporary that lives to the end of the full statement, so the
    // pointer from get() stays valid during the Java call.
    const auto text = [env](const std::string& value) { return engine::newJavaString(env, value); };
    env->CallStaticVoidMethod(recorder.get(), setBoolean, text("FacebookConnectPlugin.isLogin").get(),
                              JNI_TRUE);
    env->CallStaticVoidMethod(recorder.get(), setInt, text("AppActivity.checkNet").get(), 1);
    // For id 42 and name Ann the answer is {"id":"42","name":"Ann"}. Only the name is escaped,
    // because parseOptions lets nothing but digits through as the id.
    env->CallStaticVoidMethod(recorder.get(), setString, text("FacebookConnectPlugin.request /me").get(),
                              text("{\"id\":\"" + id + "\",\"name\":" + jsonString(name) + "}").get());
    env->CallStaticVoidMethod(recorder.get(), setString,
                              text("FacebookConnectPlugin.request /me/friends").get(),
                              text("{\"data\":[]}").get());
    env->CallStaticVoidMethod(recorder.get(), setString,
                              text("FacebookConnectPlugin.request me/invitable_friends").get(),
                              text("{\"data\":[]}").get());
    // Comes last, so the answers set above are in place before the login begins.
    env->CallStaticVoidMethod(calls.get(), autoLogin);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        return false;
    }
    return true;
}

#else

// Keeps the interface whole in a build without Java. FacebookLoginRun does not get this far there,
// because its environment is null.
bool startFacebookLogin(JNIEnv*, const std::string&, const std::string&) {
    return false;
}

// Makes startLibrary skip startJavaSide and go straight to the app-init hook.
bool javaBuiltIn() {
    return false;
}

JNIEnv* startJavaSide(std::string& error) {
    error = "this host has no Java machine built in";
    return nullptr;
}

#endif

}  // namespace host
