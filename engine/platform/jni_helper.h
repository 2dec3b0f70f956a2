#pragma once
// JniHelper: the engine's road to the Java side, written against jni.h as it runs on Android.
//
// Promises:
// - The load hook hands over the Java machine with `setJavaVM`; from then on any thread may call.
//   A thread that is not attached is attached on its first call and detached when it ends; threads
//   attached by someone else are left alone.
// - Classes are found through the class loader of the thread that handed over the machine (the
//   app's loader on Android), so threads started natively find the app's classes too.
// - Every local reference made here is deleted before the call returns; a pending Java exception
//   is cleared and logged, never left to the caller.
// - Without a Java machine, or when the class or method is missing, a call makes no Java call,
//   logs one line and answers what a failed lookup answers: nothing, 0, false or empty text.

#include <jni.h>

#include <array>
#include <string>
#include <type_traits>

#include "engine/platform/jni_arguments.h"
#include "engine/platform/jni_string.h"
#include "engine/platform/local_ref.h"

namespace engine {

// A static method found by `JniHelper::getStaticMethodInfo`. It owns `classID` (a local reference
// deleted with it), so callers never delete it themselves.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;

    JniMethodInfo() = default;
    JniMethodInfo(const JniMethodInfo&) = delete;
    JniMethodInfo& operator=(const JniMethodInfo&) = delete;
    ~JniMethodInfo() { reset(); }
    // Deletes the class reference and clears the fields.
    void reset();
};

class JniHelper {
  public:
    // Stores the Java machine and remembers the calling thread's class loader; null forgets both.
    // Called once by the load hook, on the thread that loads the library.
    static void setJavaVM(JavaVM* vm);
    // The stored Java machine, or null.
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when needed; null without a machine.
    static JNIEnv* getEnv();

    // Finds a class by its slash-separated name ("com/example/Foo"); null (logged) when missing.
    static LocalRef<jclass> findClass(JNIEnv* env, const char* className);
    // Looks a static method up by class, name and signature; false (logged) without a Java
    // machine or when the class or method is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // Clears a pending Java exception, logging it with `context`; whether there was one.
    static bool clearPendingException(JNIEnv* env, const std::string& context);

    // Calls a static Java method whose signature follows from R and the argument types: bool Z,
    // 32-bit integers I, 64-bit integers J, float F, text (std::string, or const char* where null
    // passes a Java null) Ljava/lang/String;. R is void, bool, int, float or std::string.
    template <typename R = void, typename... Args>
    static R callStaticMethod(const char* className, const char* methodName, const Args&... args);
    // Calls a static void Java method as callStaticMethod does, and tells whether the call was made
    // and returned without a Java exception (false without a Java machine or when it is missing).
    template <typename... Args>
    static bool tryCallStaticVoidMethod(const char* className, const char* methodName, const Args&... args);
};

// The JNI signature of a static method returning R and taking Args, e.g. "(Ljava/lang/String;I)V".
template <typename R, typename... Args>
std::string jniSignature() {
    std::string signature = "(";
    (signature.append(jni_detail::JavaType<Args>::signature()), ...);
    signature += ')';
    signature += jni_detail::JavaType<R>::signature();
    return signature;
}

template <typename... Args>
bool JniHelper::tryCallStaticVoidMethod(const char* className, const char* methodName, const Args&... args) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, jniSignature<void, Args...>().c_str()))
        return false;
    JNIEnv* env = info.env;
    jni_detail::JavaArguments arguments(env);
    const std::array<jvalue, sizeof...(Args)> values{arguments.convert(args)...};
    env->CallStaticVoidMethodA(info.classID, info.methodID, values.data());
    return !clearPendingException(env, std::string(className) + "." + methodName);
}

template <typename R, typename... Args>
R JniHelper::callStaticMethod(const char* className, const char* methodName, const Args&... args) {
    if constexpr (std::is_void_v<R>) {
        tryCallStaticVoidMethod(className, methodName, args...);
    } else {
        JniMethodInfo info;
        if (!getStaticMethodInfo(info, className, methodName, jniSignature<R, Args...>().c_str())) return R();
        JNIEnv* env = info.env;
        jni_detail::JavaArguments arguments(env);
        const std::array<jvalue, sizeof...(Args)> values{arguments.convert(args)...};
        const auto failed = [&] {
            return clearPendingException(env, std::string(className) + "." + methodName);
        };
        if constexpr (std::is_same_v<R, bool>) {
            const jboolean result = env->CallStaticBooleanMethodA(info.classID, info.methodID, values.data());
            return !failed() && result != JNI_FALSE;
        } else if constexpr (std::is_same_v<R, int>) {
            const jint result = env->CallStaticIntMethodA(info.classID, info.methodID, values.data());
            return failed() ? 0 : result;
        } else if constexpr (std::is_same_v<R, float>) {
            const jfloat result = env->CallStaticFloatMethodA(info.classID, info.methodID, values.data());
            return failed() ? 0.0f : result;
        } else {
            static_assert(std::is_same_v<R, std::string>,
                          "results are void, bool, int, float or std::string");
            LocalRef<jstring> result(env, static_cast<jstring>(env->CallStaticObjectMethodA(
                                              info.classID, info.methodID, values.data())));
            return failed() ? std::string() : jstringToUtf8(env, result.get());
        }
    }
}

}  // namespace engine
