#pragma once
// What the game's JNI tests share: the frame driver of the main thread and a fresh start of the
// game's state for each test. Everything of the engine and the game here lives in libgame.so.

#include <gtest/gtest.h>

#include "tests/jni/java_machine.h"

namespace game_jni {

// Runs one frame of 1/60 s on this, the main thread (the first makes the Director).
void frame();
// Runs `count` frames.
void frames(int count);

class GameJniTest : public ::testing::Test {
  protected:
    // Forgets the stand-in's calls, the configuration store and the running scene.
    void SetUp() override;
    void TearDown() override;
};

}  // namespace game_jni
