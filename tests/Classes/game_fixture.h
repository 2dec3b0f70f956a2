#pragma once
// The fixture of the game's tests: a fresh engine harness (headless view, manual clock, seeded
// random source, temporary folders, captured log) and fresh game singletons, before and after each
// test. `resetHarness` starts over with other options (a frame of another size, no view at all).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "CLifeValueManager.h"
#include "CMissionManager.h"
#include "CUIManager.h"
#include "NativeUtils.h"
#include "engine/network/http_client.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "net/CCredentialStore.h"
#include "net/CHttpClient.h"
#include "net/CSNSManager.h"
#include "net/CServiceHost.h"
#include "resources/CConfig.h"
#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"

namespace game_testing {

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override { resetHarness(harnessOptions()); }
    // The options of the harness each test starts with.
    virtual testing_support::HarnessOptions harnessOptions() const {
        return testing_support::HarnessOptions();
    }
    void TearDown() override {
        resetGame();
        m_harness.reset();
    }

    // Drops the harness and the game's singletons and starts over with `options`.
    void resetHarness(const testing_support::HarnessOptions& options) {
        resetGame();
        m_harness.reset();
        m_harness = std::make_unique<testing_support::Harness>(options);
        // The credential key of a test lives apart from its writable folder, as on the desktop.
        CCredentialStore::SetKeyFolder(m_keys.path());
    }

    // Runs frames until `done` holds, sleeping a little between them so that worker threads can
    // answer; gives up after ten seconds of real time. Whether `done` held.
    bool frameUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            m_harness->frame();
        }
        return true;
    }

    testing_support::Harness& harness() { return *m_harness; }
    engine::Director* director() { return engine::Director::getInstance(); }

  private:
    static void resetGame() {
        CHttpClient::destroyInstance();
        engine::HttpClient::destroyInstance();
        CConfig::DestroyInstance();
        CSNSManager::DestroyInstance();
        CLifeValueManager::DestroyInstance();
        CMissionManager::DestroyInstance();
        CUIManager::destroyInstance();
        NativeUtils::isAd = true;
        CServiceHost::SetMainHost("");
    }

    testing_support::TempDir m_keys;
    std::unique_ptr<testing_support::Harness> m_harness;
};

}  // namespace game_testing
