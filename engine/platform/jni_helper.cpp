#include "engine/platform/jni_helper.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/base/log.h"

namespace engine {

namespace {

// The class loader remembered at hand-over. Its global reference is never deleted: it stays valid
// for the life of the Java machine, so a thread that copied it can use it without holding a lock.
struct ClassLoader {
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
};

std::atomic<JavaVM*> g_vm{nullptr};
std::mutex g_loaderMutex;
ClassLoader g_loader;

// Android's jni.h takes JNIEnv** where the JDK's takes void**; this hands over whichever is asked.
struct EnvOut {
    JNIEnv** env;
    operator JNIEnv**() const { return env; }                          // NOLINT
    operator void**() const { return reinterpret_cast<void**>(env); }  // NOLINT
};

// Detaches, when the thread ends, a thread that getEnv attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm && vm == g_vm.load()) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// Clears a pending exception without logging it, for lookups whose failure is logged in plain words.
void clearQuietly(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

// The context class loader of the calling thread, or the system loader when it has none.
ClassLoader currentClassLoader(JNIEnv* env) {
    ClassLoader result;
    LocalRef<jclass> threadClass(env, env->FindClass("java/lang/Thread"));
    LocalRef<jclass> loaderClass(env, env->FindClass("java/lang/ClassLoader"));
    if (!threadClass || !loaderClass) {
        JniHelper::clearPendingException(env, "finding the class loader");
        return result;
    }
    jmethodID currentThread =
        env->GetStaticMethodID(threadClass.get(), "currentThread", "()Ljava/lang/Thread;");
    jmethodID getContextLoader =
        env->GetMethodID(threadClass.get(), "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID getSystemLoader =
        env->GetStaticMethodID(loaderClass.get(), "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID loadClass =
        env->GetMethodID(loaderClass.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (JniHelper::clearPendingException(env, "finding the class loader")) return result;

    LocalRef<jobject> thread(env, env->CallStaticObjectMethod(threadClass.get(), currentThread));
    if (JniHelper::clearPendingException(env, "finding the class loader")) return result;
    LocalRef<jobject> loader(env, env->CallObjectMethod(thread.get(), getContextLoader));
    if (JniHelper::clearPendingException(env, "finding the class loader")) return result;
    if (!loader) {
        loader = LocalRef<jobject>(env, env->CallStaticObjectMethod(loaderClass.get(), getSystemLoader));
        if (JniHelper::clearPendingException(env, "finding the class loader") || !loader) return result;
    }
    result.loader = env->NewGlobalRef(loader.get());
    result.loadClass = result.loader ? loadClass : nullptr;
    return result;
}

}  // namespace

void JniMethodInfo::reset() {
    if (classID) env->DeleteLocalRef(classID);
    env = nullptr;
    classID = nullptr;
    methodID = nullptr;
}

void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
    ClassLoader loader;
    if (JNIEnv* env = getEnv()) loader = currentClassLoader(env);
    std::lock_guard<std::mutex> lock(g_loaderMutex);
    g_loader = loader;
}

JavaVM* JniHelper::getJavaVM() {
    return g_vm.load();
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) {
        log("JniHelper: the Java machine refuses JNI 1.4 (status %d)", static_cast<int>(status));
        return nullptr;
    }
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    JavaVMAttachArgs args{JNI_VERSION_1_4, name, nullptr};
    if (vm->AttachCurrentThread(EnvOut{&env}, &args) != JNI_OK) {
        log("JniHelper: could not attach thread \"%s\" to the Java machine", name);
        return nullptr;
    }
    t_attached.vm = vm;
    return env;
}

LocalRef<jclass> JniHelper::findClass(JNIEnv* env, const char* className) {
    ClassLoader loader;
    {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        loader = g_loader;
    }
    LocalRef<jclass> found;
    if (loader.loader) {
        std::string dotted = className;
        std::replace(dotted.begin(), dotted.end(), '/', '.');
        LocalRef<jstring> name = newJavaString(env, dotted);
        if (name)
            found = LocalRef<jclass>(
                env, static_cast<jclass>(env->CallObjectMethod(loader.loader, loader.loadClass, name.get())));
    } else {
        found = LocalRef<jclass>(env, env->FindClass(className));
    }
    clearQuietly(env);
    if (!found) log("JniHelper: class %s not found", className);
    return found;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    info.reset();
    JNIEnv* env = getEnv();
    if (!env) {
        log("JniHelper: no Java machine for %s.%s%s", className, methodName, signature);
        return false;
    }
    LocalRef<jclass> found = findClass(env, className);
    if (!found) return false;
    jmethodID method = env->GetStaticMethodID(found.get(), methodName, signature);
    clearQuietly(env);
    if (!method) {
        log("JniHelper: static method %s.%s%s not found", className, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = found.release();
    info.methodID = method;
    return true;
}

bool JniHelper::clearPendingException(JNIEnv* env, const std::string& context) {
    if (!env->ExceptionCheck()) return false;
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    std::string description = "(no description)";
    LocalRef<jclass> objectClass(env, env->FindClass("java/lang/Object"));
    jmethodID toString =
        objectClass ? env->GetMethodID(objectClass.get(), "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)));
        if (!env->ExceptionCheck()) description = jstringToUtf8(env, text.get());
    }
    clearQuietly(env);
    log("JniHelper: Java exception in %s: %s", context.c_str(), description.c_str());
    return true;
}

}  // namespace engine
