/*
 * Uses JniHelper from threads that C++ started and Java does not know. The first test follows one
 * worker from its attachment in getEnv, through calls to app classes, to its detachment at the
 * end; the second runs several threads at once and looks for mixed-up results and leaked
 * references. Workers write to variables of the test, which reads them only after join.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/jni_helper.h"
#include "tests/jni/java_machine.h"

namespace {

using engine::JniHelper;
using jni_testing::JavaMachine;
namespace recorder = jni_testing::recorder;

constexpr const char* kActivity = "com/zuvoplay/nativeactivity/AppActivity";
constexpr const char* kProbe = "com/zuvoplay/jnitest/JniProbe";

// Asks Java for a living thread of this name. An attached native thread counts as one, so the
// answer shows whether a worker is attached.
bool javaThreadAlive(const char* name) {
    return JniHelper::callStaticMethod<bool>(kProbe, "threadAlive", name);
}

// Warnings of -Xcheck:jni that reached the machine's message hook.
std::vector<std::string> jniWarnings() {
    // JavaMachine offers no way to reset its messages, so a warning printed earlier in the run
    // counts too.
    std::vector<std::string> warnings;
    for (const std::string& line : JavaMachine::get().messages())
        if (line.find("WARNING") != std::string::npos) warnings.push_back(line);
    return warnings;
}

TEST(JniThreads, ANativeThreadIsAttachedFindsTheAppClassesAndIsDetachedWhenItEnds) {
    recorder::clear();
    // The starting values are ones the checks below reject, so a worker that stops early can't
    // pass unnoticed.
    bool plainLookupFound = true;
    std::string javaName;
    int sum = 0;
    bool aliveInside = false;
    std::thread worker([&] {
        // Named before getEnv, because the attachment happens there and the test expects Java to
        // know the thread by this name.
        pthread_setname_np(pthread_self(), "jni-worker");
        JNIEnv* env = JniHelper::getEnv();
        // Leaves only the lambda, not the test.
        ASSERT_NE(env, nullptr);
        // Plain FindClass on a native thread sees only the class path, where the app's classes are not.
        engine::LocalRef<jclass> plain(env, env->FindClass(kActivity));
        plainLookupFound = plain.get() != nullptr;
        // The failed FindClass left an exception pending, which has to go before the next JNI
        // call.
        env->ExceptionClear();

        javaName = JniHelper::callStaticMethod<std::string>(kProbe, "currentThreadName");
        sum = JniHelper::callStaticMethod<int>(kProbe, "add", 20, 22);
        JniHelper::callStaticMethod(kActivity, "showToast", "from a worker");
        aliveInside = javaThreadAlive("jni-worker");
    });
    // Returns once the thread has ended, its exit cleanup included, so the last check can expect
    // it to be detached.
    worker.join();

    EXPECT_FALSE(plainLookupFound) << "the test would not show the remembered loader at work";
    EXPECT_EQ(javaName, "jni-worker");
    EXPECT_EQ(sum, 42);
    EXPECT_EQ(recorder::calls(), (std::vector<std::string>{"AppActivity.showToast(\"from a worker\")"}));
    EXPECT_TRUE(aliveInside);
    EXPECT_FALSE(javaThreadAlive("jni-worker")) << "the ended thread is still attached";
}

TEST(JniThreads, ManyThreadsCallAtOnceAndLeaveNoLocalReferencesBehind) {
    constexpr int kThreads = 4;
    constexpr int kCalls = 500;
    // One counter per thread, so the threads need no lock.
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < kCalls; ++i) {
                // Thread and call number make each text unique, so an answer that reached the
                // wrong thread would be noticed.
                const std::string text =
                    "thread " + std::to_string(t) + " call " + std::to_string(i) + " \xF0\x9D\x84\x9E";
                if (JniHelper::callStaticMethod<std::string>(kProbe, "echo", text) != text) ++wrong[t];
                if (JniHelper::callStaticMethod<std::string>(kProbe, "describe", text, i, true, 1.5f).empty())
                    ++wrong[t];
            }
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
    // An attached native thread never returns to Java, so every leaked local reference would stay and
    // -Xcheck:jni would warn about the growing frame.
    EXPECT_TRUE(jniWarnings().empty()) << jniWarnings().front();
}

}  // namespace
