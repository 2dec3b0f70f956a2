#pragma once
// The shop tests' fixture: the game fixture with the shipped content, a fresh prop bar whose game is a
// recorder, no coin-shop panel left from an earlier test, a recording analytics sink, and a plain
// game layer on a running scene to build the bar on.
// The temporary resource folder comes first, so a test can put a file of its own in front of the
// shipped content.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NativeUtils.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/geometry.h"
#include "engine/platform/analytics.h"
#include "engine/platform/analytics_sinks.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "engine/ui/button.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "shop/CBuyInterface.h"
#include "shop/CBuyLayer.h"
#include "shop/CPurchaseMain.h"
#include "tests/Classes/game_fixture.h"

namespace shop_testing {

// What the bar asked of the game, in order.
struct GameCalls {
    // Prop effects started, and the saved "prop%d" of that prop when each was asked for.
    std::vector<int> props;
    std::vector<int> savedWhenStarted;
    // Countdown switches: the layer and stop (true) or restart (false).
    std::vector<std::pair<engine::Node*, bool>> countdown;
    int coinHooks = 0;
    bool playing = true;
};

class RecordingGame : public CPropBarGame {
  public:
    explicit RecordingGame(GameCalls& calls) : m_calls(calls) {}
    void InitAllProps(int type) override {
        m_calls.props.push_back(type);
        m_calls.savedWhenStarted.push_back(
            CConfig::GetInstance()->ReturnDefault("prop" + std::to_string(type)));
    }
    void IsTimePause(engine::Node* gameLayer, bool stop) override {
        m_calls.countdown.emplace_back(gameLayer, stop);
    }
    void JinbiGengxin() override { ++m_calls.coinHooks; }
    bool IsPlayRunning() override { return m_calls.playing; }

  private:
    GameCalls& m_calls;
};

class ShopTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({harness().resources().path(), PLATECUT_RESOURCES});
        CBuyInterface::DestroyInstance();
        CBuyLayer::DestroyInstance();
        CPurchaseMain::DestroyInstance();
        bar()->SetPropGame(std::make_unique<RecordingGame>(m_game));
        m_analytics = std::make_shared<engine::RecordingAnalyticsSink>();
        m_previousSink = engine::setAnalyticsSink(m_analytics);
    }
    void TearDown() override {
        engine::setAnalyticsSink(m_previousSink);
        CBuyInterface::DestroyInstance();
        CBuyLayer::DestroyInstance();
        CPurchaseMain::DestroyInstance();
        GameTest::TearDown();
    }

    CBuyLayer* bar() { return CBuyLayer::GetInstance(); }
    CConfig* config() { return CConfig::GetInstance(); }
    engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
    GameCalls& game() { return m_game; }
    const std::vector<engine::AnalyticsRecord>& analytics() const { return m_analytics->records(); }

    // Runs a scene holding a plain layer as the game layer and gives the layer.
    engine::Layer* runGameLayer() {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        harness().runScene(scene);
        return layer;
    }

    // The player's highest scored level is `next` - 1; the classic level and the stock are set.
    void setPlayer(int next, std::vector<int> stock = {2, 2, 2, 0}, int level = 5) {
        CSNSManager::GetInstance()->GetMySelf()->m_iMaxLevel = next - 1;
        config()->m_iCurrentLevel = level;
        config()->m_vPropNum = std::move(stock);
    }

    // A bar on a running game layer, for a player who has every prop unlocked.
    engine::Layer* buildBar(std::vector<int> stock = {2, 2, 2, 0}) {
        setPlayer(50, std::move(stock));
        engine::Layer* layer = runGameLayer();
        bar()->PropBtn(layer);
        return layer;
    }

    engine::ui::Button* propButton(int index) { return bar()->GetPropBtns().at(index); }
    engine::ui::Button* bag() { return bar()->GetBagArm(); }

    // Taps the bag and lets the fan-out and the bag's tap lock run out.
    void openBag() {
        harness().tap(bag()->getPosition());
        harness().advance(1.0f);
    }
    // Taps prop `index` with the bag open.
    void tapProp(int index) { harness().tap(propButton(index)->getPosition()); }

    // The visible origin (ox, oy) and the banner's room A.
    engine::Vec2 origin() const { return engine::Director::getInstance()->getVisibleOrigin(); }
    static float bannerRoom() { return NativeUtils::isAd ? 70.0f : 0.0f; }

    int effects(const std::string& file) { return audio()->countCalls("playEffect", file); }

  private:
    GameCalls m_game;
    std::shared_ptr<engine::RecordingAnalyticsSink> m_analytics;
    std::shared_ptr<engine::AnalyticsSink> m_previousSink;
};

}  // namespace shop_testing
