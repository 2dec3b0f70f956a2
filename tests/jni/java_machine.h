#pragma once
// The Java machine of the JNI test program, and what the tests need to look into it.
//
// The machine starts once per program with the stand-in jar and the test jar on an app class loader
// of their own, not on the class path: as on Android, a thread started natively finds those classes
// only through the loader the library remembered at load. The library under test is then loaded
// through the stand-in activity (AppActivity.loadNativeLibrary), so its load hook and exports are
// reached for real; any library with the game's exports can take the probe's place.

#include <gtest/gtest.h>
#include <jni.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace jni_testing {

class JavaMachine : public ::testing::Environment {
  public:
    JavaMachine(std::vector<std::string> jars, std::string library);
    // Starts the machine and loads the library.
    void SetUp() override;

    // The running machine (after SetUp).
    static JavaMachine& get();
    JavaVM* vm() const { return m_vm; }
    // The environment of the thread that started the machine (the test's main thread).
    JNIEnv* env() const { return m_env; }
    // A class of the jars, found through their loader; the reference lives as long as the machine.
    jclass appClass(const std::string& slashName);
    // Lines the machine printed through its message hook (-Xcheck:jni warnings among them).
    std::vector<std::string> messages() const;
    // Fails the running test when a Java exception is pending, and clears it.
    void expectNoException(const std::string& where) const;

  private:
    std::vector<std::string> m_jars;
    std::string m_library;
    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
    jobject m_loader = nullptr;
    std::vector<std::pair<std::string, jclass>> m_classes;
};

// The stand-in's Recorder (com.zuvoplay.standin.Recorder), through plain JNI.
namespace recorder {
// Every recorded call, written like the call: AppActivity.addAlarm("life", 2).
std::vector<std::string> calls();
// Text argument `index` of call `call`.
std::string stringArgument(int call, int index);
void clear();
void setIntAnswer(const std::string& method, int value);
void setBooleanAnswer(const std::string& method, bool value);
void setStringAnswer(const std::string& method, const std::string& value);
void failWith(const std::string& method, const std::string& message);
}  // namespace recorder

// Catches the engine's log lines while alive. (The engine lives in the library under test, so the
// shared test_support harness, which links an engine of its own, is not used in this program.)
class EngineLog {
  public:
    EngineLog();
    ~EngineLog();
    EngineLog(const EngineLog&) = delete;
    EngineLog& operator=(const EngineLog&) = delete;
    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;

  private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    engine::LogSink m_previous;
};

}  // namespace jni_testing
