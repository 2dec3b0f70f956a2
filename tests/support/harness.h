#pragma once
// The engine under test: a fresh Director with a headless view, frames of a fixed dt, a fixed
// random seed, a manual clock, a captured log, temporary resource and writable folders (the
// file utilities' only search path and writable path), and touches injected in design coordinates.
// Everything is torn down when the harness goes, so each test starts from nothing.

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
class Scene;
}

namespace testing_support {

struct HarnessOptions {
    engine::Size frameSize{640, 960};
    engine::Size designSize{640, 960};
    float frameInterval = 1.f / 60;
    long seed = 1;
    double clockStart = 1798243200;  // 2026-12-26 00:00:00 UTC
};

class Harness {
  public:
    explicit Harness(const HarnessOptions& options = HarnessOptions());
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs one frame of the fixed dt.
    void frame();
    // Runs whole frames until `seconds` of game time have passed (rounded to frames); the clock
    // moves with them.
    void advance(float seconds);
    // Makes `scene` the running scene and runs one frame so it has entered.
    void runScene(engine::Scene* scene);

    void touchBegan(const engine::Vec2& at, int id = 0);
    void touchMoved(const engine::Vec2& at, int id = 0);
    void touchEnded(const engine::Vec2& at, int id = 0);
    void touchCancelled(const engine::Vec2& at, int id = 0);
    // Began and ended at one point.
    void tap(const engine::Vec2& at, int id = 0);

    engine::ManualClock& clock() { return m_clock; }
    LogCapture& log() { return m_log; }
    const TempDir& writable() const { return m_writable; }
    const TempDir& resources() const { return m_resources; }
    float dt() const { return m_options.frameInterval; }

      // Drops every engine singleton so the next user starts afresh.
    static void resetSingletons();

private:
    HarnessOptions m_options;
    engine::ManualClock m_clock;
    LogCapture m_log;
    TempDir m_writable;
    TempDir m_resources;
};

// A GoogleTest fixture that owns a Harness with the default options.
class EngineTest : public ::testing::Test {
  protected:
    Harness& harness() { return *m_harness; }
    void SetUp() override { m_harness = std::make_unique<Harness>(); }
    void TearDown() override { m_harness.reset(); }

  private:
    std::unique_ptr<Harness> m_harness;
};

}  // namespace testing_support
