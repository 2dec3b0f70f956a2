// Background and foreground of GameApplication.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameApplication.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/scene.h"
#include "game/HelloWorld.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::AudioEngine;
using engine::Vec2;

// A game layer that only records what the foreground handler asks of it.
class RecordingGameLayer : public HelloWorld {
  public:
    // Creates the derived type, so that the virtual calls of the foreground handler land in the
    // overrides below.
    static RecordingGameLayer* create() { return engine::createWithInit(new RecordingGameLayer()); }
    // None of the three overrides calls its base version, so the level neither fails nor redraws;
    // only the call is kept. The argument is part of the text, so a test checks it together with
    // the name.
    void SkipToFail(int reason) override { calls.push_back("SkipToFail(" + std::to_string(reason) + ")"); }
    void InitDrawPoints(std::vector<Vec2> points, std::vector<int> edgeIds) override {
        calls.push_back("InitDrawPoints");
        drawnPoints = points;
        drawnEdgeIds = edgeIds;
    }
    void UnityBackGame() override { calls.push_back("UnityBackGame"); }

    // In call order. Comparing the whole list also shows that none of the other recorded methods
    // was called.
    std::vector<std::string> calls;
    std::vector<Vec2> drawnPoints;
    std::vector<int> drawnEdgeIds;
};

// Drives the two lifecycle handlers by hand, against either an empty scene or a game scene with a
// recording layer. The handler's choice shows in the layer's call list, the director's animation
// state and the state of the music.
class Lifecycle : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Music has to be playing before a test starts, or there would be nothing to pause and
        // resume.
        AudioEngine::getInstance()->playBackgroundMusic("sound/grassland.mp3", true);
    }

    // Runs a game scene named "HelloWorld" whose "layer" records the calls.
    RecordingGameLayer* runGameScene() {
        engine::Scene* scene = engine::Scene::create();
        // The layer is found by the scene's name and its own name "layer" together; a later test
        // changes only the second and gets no calls.
        scene->setName("HelloWorld");
        RecordingGameLayer* layer = RecordingGameLayer::create();
        layer->m_vShapePoints = {Vec2(0, 0), Vec2(100, 0), Vec2(100, 80)};
        // One id per point, each belonging to the edge that starts there.
        layer->m_vShapeEdgeIds = {300, 301, 302};
        scene->addChild(layer, 0, "layer");
        harness().runScene(scene);
        layer->calls.clear();  // the level build drew its outline once
        return layer;
    }

    // No frame runs between or after the two calls, so work that the handler delays is still
    // pending when this returns.
    void goAwayAndBack() {
        m_application.applicationDidEnterBackground();
        m_application.applicationWillEnterForeground();
    }

    GameApplication m_application;
};

TEST_F(Lifecycle, BackgroundStopsTheLoopPausesTheMusicAndRearmsTheNotifications) {
    harness().runScene(engine::Scene::create());
    m_application.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPaused());
    // The log line is the visible trace of the notifications being set up again.
    EXPECT_TRUE(harness().log().contains("pushHandle enter"));
}

TEST_F(Lifecycle, ForegroundOnAnotherSceneRestartsTheLoopAndTheMusic) {
    harness().runScene(engine::Scene::create());
    goAwayAndBack();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

TEST_F(Lifecycle, ForegroundWithTheSoundOffLeavesTheMusicPaused) {
    harness().runScene(engine::Scene::create());
    // Switched off only after the music has started, so the background call still pauses it and
    // the foreground call must leave it so.
    CConfig::GetInstance()->m_bSoundOn = false;
    goAwayAndBack();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPaused());
}

TEST_F(Lifecycle, ForegroundWhileWaitingForAReviveVideoFailsTheLevelWhenNoRewardFollows) {
    RecordingGameLayer* layer = runGameScene();
    layer->m_bWaitVideo = true;
    goAwayAndBack();
    EXPECT_TRUE(layer->calls.empty()) << "the reward may still be on its way";
    // The failure is delayed: it is absent right after the return and has happened by 1.1 s. Only
    // this one call may be recorded, so the outline is not redrawn as well.
    harness().advance(1.1f);
    EXPECT_EQ(layer->calls, std::vector<std::string>{"SkipToFail(0)"});
}

TEST_F(Lifecycle, ForegroundDuringPlayRedrawsTheSameOutline) {
    RecordingGameLayer* layer = runGameScene();
    goAwayAndBack();
    // An ASSERT on the complete list: exactly one redraw, and no failure or resume call with it.
    ASSERT_EQ(layer->calls, std::vector<std::string>{"InitDrawPoints"});
    EXPECT_EQ(layer->drawnPoints, layer->m_vShapePoints);
    EXPECT_EQ(layer->drawnEdgeIds, layer->m_vShapeEdgeIds);
}

TEST_F(Lifecycle, ForegroundOnAGameThatIsNotPlayingLeavesItAlone) {
    RecordingGameLayer* layer = runGameScene();
    // Changed after the scene is running, so that the level build cannot overwrite it.
    layer->m_bPlaying = false;
    goAwayAndBack();
    EXPECT_TRUE(layer->calls.empty());
    // The music resumes independently of whether the game layer is touched.
    EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

TEST_F(Lifecycle, ALayerOfAnotherNameIsNotTheGameLayer) {
    engine::Scene* scene = engine::Scene::create();
    scene->setName("HelloWorld");
    RecordingGameLayer* layer = RecordingGameLayer::create();
    // The type and the scene name are right and only the layer's name differs.
    scene->addChild(layer, 0, "notTheLayer");
    harness().runScene(scene);
    layer->calls.clear();  // the level build drew its outline once
    goAwayAndBack();
    EXPECT_TRUE(layer->calls.empty());
}

}  // namespace
