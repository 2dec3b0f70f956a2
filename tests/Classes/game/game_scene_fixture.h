#pragma once
// The game scene over the small levels of tests/fixtures/game (see its README), found before the
// shipped content, so the plate textures and borders are the shipped pictures.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/analytics.h"
#include "engine/platform/analytics_sinks.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/storage/file_utils.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "tests/Classes/game_fixture.h"
#include "ui/UILoadingScene.h"

namespace game_testing {

// Levels of the fixture table.
constexpr int kSquareLevel = 2;     // 400 x 400, theme 2
constexpr int kLLevel = 3;          // concave, area 188000
constexpr int kOddCanvasLevel = 4;  // 601 x 961 canvas, steel on the top edge
constexpr int kSteelLevel = 5;      // steel on the top edge, 60 s, theme 4
constexpr int kBowTieLevel = 6;     // does not validate
constexpr int kULevel = 7;          // two reflex corners, area 222000, theme 7 (none)

class GameSceneTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(PLATECUT_FIXTURES) + "/game", PLATECUT_RESOURCES});
        m_previousSink = engine::setAnalyticsSink(m_analytics);
    }
    void TearDown() override {
        engine::setAnalyticsSink(m_previousSink);
        GameTest::TearDown();
    }

    // Whether the analytics call `described` (as engine::describe writes it) was made.
    bool sent(const std::string& described) const {
        for (const engine::AnalyticsRecord& record : m_analytics->records()) {
            if (engine::describe(record) == described) return true;
        }
        return false;
    }
    // How many times the analytics call `described` was made.
    int sentCount(const std::string& described) const {
        int n = 0;
        for (const engine::AnalyticsRecord& record : m_analytics->records())
            n += engine::describe(record) == described;
        return n;
    }
    // Whether any analytics call of this kind was made.
    bool sentAny(engine::AnalyticsCall call) const {
        for (const engine::AnalyticsRecord& record : m_analytics->records()) {
            if (record.call == call) return true;
        }
        return false;
    }

    CConfig* config() { return CConfig::GetInstance(); }

    // Runs a new game scene of classic level `level` and gives its layer.
    HelloWorld* startLevel(int level) {
        config()->m_iGameMode = ENM_MODE_CLASSIC;
        config()->m_iCurrentLevel = level;
        return runGameScene();
    }

    // Runs a new game scene for what CConfig holds now.
    HelloWorld* runGameScene() {
        engine::Scene* scene = HelloWorld::createScene();
        harness().runScene(scene);
        return scene->getChildByName<HelloWorld*>("layer");
    }

    // The game layer of the running scene, or null.
    HelloWorld* runningLayer() {
        engine::Scene* scene = director()->getRunningScene();
        return scene && scene->getName() == "HelloWorld" ? scene->getChildByName<HelloWorld*>("layer")
                                                         : nullptr;
    }

    // The target of the loading scene that runs or that the running transition leads into, or -1.
    int loadingTarget() {
        engine::Scene* scene = director()->getRunningScene();
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
            scene = transition->getInScene();
        for (engine::Node* child : scene->getChildren()) {
            if (auto* loading = dynamic_cast<UILoadingScene*>(child)) return loading->m_eTargetScene;
        }
        return -1;
    }

  private:
    std::shared_ptr<engine::RecordingAnalyticsSink> m_analytics =
        std::make_shared<engine::RecordingAnalyticsSink>();
    std::shared_ptr<engine::AnalyticsSink> m_previousSink;
};

// Signed area of a ring (positive counter-clockwise), in double.
inline double ringArea(const std::vector<engine::Vec2>& ring) {
    double twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const engine::Vec2& p = ring[i];
        const engine::Vec2& q = ring[(i + 1) % ring.size()];
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    return twice / 2;
}

}  // namespace game_testing
