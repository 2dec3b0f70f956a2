#include "tests/jni/java_machine.h"

#include <cstdarg>
#include <cstdio>

#include "engine/platform/jni_string.h"
#include "engine/platform/local_ref.h"

namespace jni_testing {

namespace {

using engine::LocalRef;

JavaMachine* g_machine = nullptr;
// The machine's own threads may print (its -Xcheck:jni warnings) until the process is gone, after
// the static objects have been destroyed, so the lines are kept in an object that never is.
struct Messages {
    std::mutex mutex;
    std::vector<std::string> lines;
};

Messages& machineMessages() {
    static Messages* const kept = new Messages;
    return *kept;
}

jint JNICALL catchMessage(FILE* stream, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char line[2048];
    std::vsnprintf(line, sizeof line, format, copy);
    va_end(copy);
    {
        std::lock_guard<std::mutex> lock(machineMessages().mutex);
        machineMessages().lines.emplace_back(line);
    }
    return std::vfprintf(stream, format, args);
}

// Stops the program when the machine cannot be set up: no test means anything then.
void require(bool ok, JNIEnv* env, const char* what) {
    if (ok && !(env && env->ExceptionCheck())) return;
    if (env && env->ExceptionCheck()) env->ExceptionDescribe();
    std::fprintf(stderr, "JNI test set-up failed: %s\n", what);
    std::abort();
}

// An app class loader over `jars`, like the loader Android gives an app.
jobject makeLoader(JNIEnv* env, const std::vector<std::string>& jars) {
    LocalRef<jclass> fileClass(env, env->FindClass("java/io/File"));
    LocalRef<jclass> uriClass(env, env->FindClass("java/net/URI"));
    LocalRef<jclass> urlClass(env, env->FindClass("java/net/URL"));
    LocalRef<jclass> loaderClass(env, env->FindClass("java/net/URLClassLoader"));
    require(fileClass && uriClass && urlClass && loaderClass, env, "core classes");
    jmethodID newFile = env->GetMethodID(fileClass.get(), "<init>", "(Ljava/lang/String;)V");
    jmethodID toUri = env->GetMethodID(fileClass.get(), "toURI", "()Ljava/net/URI;");
    jmethodID toUrl = env->GetMethodID(uriClass.get(), "toURL", "()Ljava/net/URL;");
    jmethodID newLoader = env->GetMethodID(loaderClass.get(), "<init>", "([Ljava/net/URL;)V");
    require(newFile && toUri && toUrl && newLoader, env, "loader methods");

    LocalRef<jobjectArray> urls(
        env, env->NewObjectArray(static_cast<jsize>(jars.size()), urlClass.get(), nullptr));
    require(urls.get() != nullptr, env, "jar list");
    for (std::size_t i = 0; i < jars.size(); ++i) {
        LocalRef<jstring> path = engine::newJavaString(env, jars[i]);
        LocalRef<jobject> file(env, env->NewObject(fileClass.get(), newFile, path.get()));
        require(file.get() != nullptr, env, "jar file");
        LocalRef<jobject> uri(env, env->CallObjectMethod(file.get(), toUri));
        require(uri.get() != nullptr, env, "jar address");
        LocalRef<jobject> url(env, env->CallObjectMethod(uri.get(), toUrl));
        require(url.get() != nullptr, env, "jar address");
        env->SetObjectArrayElement(urls.get(), static_cast<jsize>(i), url.get());
        require(true, env, "jar list");
    }
    LocalRef<jobject> loader(env, env->NewObject(loaderClass.get(), newLoader, urls.get()));
    require(loader.get() != nullptr, env, "app class loader");
    return env->NewGlobalRef(loader.get());
}

// The loading thread's context loader is the app's, as on Android's main thread.
void useAsContextLoader(JNIEnv* env, jobject loader) {
    LocalRef<jclass> threadClass(env, env->FindClass("java/lang/Thread"));
    require(threadClass.get() != nullptr, env, "java.lang.Thread");
    jmethodID currentThread =
        env->GetStaticMethodID(threadClass.get(), "currentThread", "()Ljava/lang/Thread;");
    require(currentThread != nullptr, env, "Thread.currentThread");
    jmethodID setLoader =
        env->GetMethodID(threadClass.get(), "setContextClassLoader", "(Ljava/lang/ClassLoader;)V");
    require(setLoader != nullptr, env, "Thread.setContextClassLoader");
    LocalRef<jobject> thread(env, env->CallStaticObjectMethod(threadClass.get(), currentThread));
    require(thread.get() != nullptr, env, "current thread");
    env->CallVoidMethod(thread.get(), setLoader, loader);
    require(true, env, "context class loader");
}

jclass recorderClass() {
    return JavaMachine::get().appClass("com/zuvoplay/standin/Recorder");
}

jmethodID recorderMethod(const char* name, const char* signature) {
    jmethodID method = JavaMachine::get().env()->GetStaticMethodID(recorderClass(), name, signature);
    JavaMachine::get().expectNoException(std::string("Recorder.") + name);
    return method;
}

}  // namespace

JavaMachine::JavaMachine(std::vector<std::string> jars, std::string library)
    : m_jars(std::move(jars)), m_library(std::move(library)) {}

JavaMachine& JavaMachine::get() {
    return *g_machine;
}

void JavaMachine::SetUp() {
    g_machine = this;
    JavaVMOption options[] = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&catchMessage)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    require(JNI_CreateJavaVM(&m_vm, reinterpret_cast<void**>(&m_env), &args) == JNI_OK, nullptr,
            "JNI_CreateJavaVM");

    m_loader = makeLoader(m_env, m_jars);
    useAsContextLoader(m_env, m_loader);
    jclass activity = appClass("com/zuvoplay/nativeactivity/AppActivity");
    jmethodID load = m_env->GetStaticMethodID(activity, "loadNativeLibrary", "(Ljava/lang/String;)V");
    require(load != nullptr, m_env, "AppActivity.loadNativeLibrary");
    LocalRef<jstring> path = engine::newJavaString(m_env, m_library);
    m_env->CallStaticVoidMethod(activity, load, path.get());
    require(true, m_env, "loading the library");
}

jclass JavaMachine::appClass(const std::string& slashName) {
    for (const auto& entry : m_classes)
        if (entry.first == slashName) return entry.second;
    std::string dotted = slashName;
    for (char& c : dotted)
        if (c == '/') c = '.';
    LocalRef<jclass> loaderClass(m_env, m_env->FindClass("java/lang/ClassLoader"));
    require(loaderClass.get() != nullptr, m_env, "java.lang.ClassLoader");
    jmethodID loadClass =
        m_env->GetMethodID(loaderClass.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    require(loadClass != nullptr, m_env, "ClassLoader.loadClass");
    LocalRef<jstring> name = engine::newJavaString(m_env, dotted);
    LocalRef<jclass> found(m_env,
                           static_cast<jclass>(m_env->CallObjectMethod(m_loader, loadClass, name.get())));
    require(found.get() != nullptr, m_env, slashName.c_str());
    auto global = static_cast<jclass>(m_env->NewGlobalRef(found.get()));
    m_classes.emplace_back(slashName, global);
    return global;
}

std::vector<std::string> JavaMachine::messages() const {
    std::lock_guard<std::mutex> lock(machineMessages().mutex);
    return machineMessages().lines;
}

void JavaMachine::expectNoException(const std::string& where) const {
    if (!m_env->ExceptionCheck()) return;
    m_env->ExceptionDescribe();
    ADD_FAILURE() << "Java exception pending after " << where;
}

namespace recorder {

std::vector<std::string> calls() {
    JNIEnv* env = JavaMachine::get().env();
    static jmethodID method = recorderMethod("calls", "()[Ljava/lang/String;");
    LocalRef<jobjectArray> array(
        env, static_cast<jobjectArray>(env->CallStaticObjectMethod(recorderClass(), method)));
    JavaMachine::get().expectNoException("Recorder.calls");
    std::vector<std::string> result;
    for (jsize i = 0; array && i < env->GetArrayLength(array.get()); ++i) {
        LocalRef<jstring> text(env, static_cast<jstring>(env->GetObjectArrayElement(array.get(), i)));
        JavaMachine::get().expectNoException("reading Recorder.calls");
        result.push_back(engine::jstringToUtf8(env, text.get()));
    }
    return result;
}

std::string stringArgument(int call, int index) {
    JNIEnv* env = JavaMachine::get().env();
    static jmethodID method = recorderMethod("stringArgument", "(II)Ljava/lang/String;");
    LocalRef<jstring> text(
        env, static_cast<jstring>(env->CallStaticObjectMethod(recorderClass(), method, call, index)));
    JavaMachine::get().expectNoException("Recorder.stringArgument");
    return engine::jstringToUtf8(env, text.get());
}

void clear() {
    static jmethodID method = recorderMethod("clear", "()V");
    JavaMachine::get().env()->CallStaticVoidMethod(recorderClass(), method);
    JavaMachine::get().expectNoException("Recorder.clear");
}

void setIntAnswer(const std::string& name, int value) {
    JNIEnv* env = JavaMachine::get().env();
    static jmethodID method = recorderMethod("setIntAnswer", "(Ljava/lang/String;I)V");
    LocalRef<jstring> key = engine::newJavaString(env, name);
    env->CallStaticVoidMethod(recorderClass(), method, key.get(), static_cast<jint>(value));
    JavaMachine::get().expectNoException("Recorder.setIntAnswer");
}

void setBooleanAnswer(const std::string& name, bool value) {
    JNIEnv* env = JavaMachine::get().env();
    static jmethodID method = recorderMethod("setBooleanAnswer", "(Ljava/lang/String;Z)V");
    LocalRef<jstring> key = engine::newJavaString(env, name);
    env->CallStaticVoidMethod(recorderClass(), method, key.get(), static_cast<jboolean>(value));
    JavaMachine::get().expectNoException("Recorder.setBooleanAnswer");
}

void setStringAnswer(const std::string& name, const std::string& value) {
    JNIEnv* env = JavaMachine::get().env();
    static jmethodID method = recorderMethod("setStringAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
    LocalRef<jstring> key = engine::newJavaString(env, name);
    LocalRef<jstring> text = engine::newJavaString(env, value);
    env->CallStaticVoidMethod(recorderClass(), method, key.get(), text.get());
    JavaMachine::get().expectNoException("Recorder.setStringAnswer");
}

void failWith(const std::string& name, const std::string& message) {
    JNIEnv* env = JavaMachine::get().env();
    static jmethodID method = recorderMethod("failWith", "(Ljava/lang/String;Ljava/lang/String;)V");
    LocalRef<jstring> key = engine::newJavaString(env, name);
    LocalRef<jstring> text = engine::newJavaString(env, message);
    env->CallStaticVoidMethod(recorderClass(), method, key.get(), text.get());
    JavaMachine::get().expectNoException("Recorder.failWith");
}

}  // namespace recorder

EngineLog::EngineLog() {
    m_previous = engine::setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    });
}

EngineLog::~EngineLog() {
    engine::setLogSink(std::move(m_previous));
}

std::vector<std::string> EngineLog::lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

bool EngineLog::contains(const std::string& text) const {
    for (const std::string& line : lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace jni_testing
