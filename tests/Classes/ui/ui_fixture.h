#pragma once
// The fixture of the front-end tests: the game fixture with the shipped resources as the only
// search path, fresh login settings and a fresh first start of the title, an analytics recorder,
// and helpers that find nodes of the running screen and count the sounds played.

#include <memory>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/platform/analytics.h"
#include "engine/platform/analytics_sinks.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "net/CSNSConfig.h"
#include "tests/Classes/game_fixture.h"
#include "ui/CStartLayer.h"

namespace ui_testing {

class UiTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        restart();
        m_previousSink = engine::setAnalyticsSink(m_analytics);
    }
    void TearDown() override {
        engine::setAnalyticsSink(m_previousSink);
        CSNSConfig::DestroyInstance();
        GameTest::TearDown();
    }

    // Starts over with `options` and the fixture's own settings.
    void restartWith(const testing_support::HarnessOptions& options) {
        resetHarness(options);
        restart();
    }

    // The first child of the running scene as T, or null.
    template <typename T>
    T* runningLayer() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().at(0));
    }

    // The first child of `parent` of kind T, or null.
    template <typename T>
    static T* childOfKind(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }

    // How often `file` was started as an effect.
    static int effectsPlayed(const std::string& file) {
        return engine::AudioEngine::getInstance()->countCalls("playEffect", file);
    }

    // Every sound started since the last clearCalls is a file of the shipped content.
    static void expectPlayedSoundsShipped() {
        for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->calls()) {
            if (call.name != "playEffect" && call.name != "playBackgroundMusic") continue;
            EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(std::string(PLATECUT_RESOURCES) + "/" +
                                                                      call.path))
                << call.path << " is played but not shipped";
        }
    }

    // Whether an analytics event `name` was sent.
    bool eventSent(const std::string& name) const {
        for (const engine::AnalyticsRecord& record : m_analytics->records()) {
            if (record.call == engine::AnalyticsCall::Event && record.name == name) return true;
        }
        return false;
    }

  private:
    void restart() {
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
        CSNSConfig::DestroyInstance();
        CStartLayer::bFirstStart = true;
    }

    std::shared_ptr<engine::RecordingAnalyticsSink> m_analytics =
        std::make_shared<engine::RecordingAnalyticsSink>();
    std::shared_ptr<engine::AnalyticsSink> m_previousSink;
};

}  // namespace ui_testing
