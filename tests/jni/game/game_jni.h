#pragma once
// What the game's JNI tests share: the frame driver of the main thread and a fresh start of the
// game's state for each test. Everything of the engine and the game here lives in libgame.so.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/jni/java_machine.h"
#include "tests/support/http_server.h"

namespace game_jni {

// Runs one frame of 1/60 s on this, the main thread (the first makes the Director).
void frame();
// Runs `count` frames.
void frames(int count);
// Runs frames, sleeping a little between them so that the plug-in's and the transfers' threads can
// answer, until `done` holds; false when it still does not after ten seconds of real time.
bool frameUntil(const std::function<bool()>& done);
// Makes `server` answer the service action `action` with the JSON `body`.
void serveJson(testing_support::HttpServer& server, const std::string& action, const std::string& body);

class GameJniTest : public ::testing::Test {
  protected:
    // Forgets the stand-in's calls, the configuration store and the running scene.
    void SetUp() override;
    void TearDown() override;
};

}  // namespace game_jni
