// The splash animation with which a spent life flies to its counter.
#include <gtest/gtest.h>

#include "CLifeValueManager.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/motion_streak.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "tests/Classes/game_fixture.h"

namespace {

// Launches splash flights between two points of a running scene and checks their duration, the
// nodes they build and the click on arrival. AnimateSplashExpend returns the flight time at once,
// while the flight itself needs harness().advance() to move on. Each test starts with a fresh
// manager and scene, and the sound is judged by counting the effect calls that the audio engine
// recorded.
constexpr const char* kPicture = "box_40x30.png";

class Splash : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        CLifeValueManager::DestroyInstance();
        engine::FileUtils::getInstance()->addSearchPath(std::string(PLATECUT_FIXTURES) + "/render");
        m_scene = engine::Scene::create();
        harness().runScene(m_scene);
    }
    void TearDown() override {
        CLifeValueManager::DestroyInstance();
        GameTest::TearDown();
    }
    float splash(const engine::Vec2& from, const engine::Vec2& to, float speed, int count) {
        return CLifeValueManager::getInstance()->AnimateSplashExpend(m_scene, from, to, speed, kPicture,
                                                                     kPicture, count);
    }
    int clicks() {
        return engine::AudioEngine::getInstance()->countCalls("playEffect", "sound/menu_click.wav");
    }

    engine::Scene* m_scene = nullptr;
};

TEST_F(Splash, TheFlightTakesDistanceOverSpeedButAtLeastAThirdOfASecond) {
    // The distance is 500, so 500 / 250 = 2 s. The next case covers 50, and its 0.2 s is raised to
    // 0.3.
    EXPECT_FLOAT_EQ(splash({0, 0}, {300, 400}, 250, 0), 2.0f);
    EXPECT_FLOAT_EQ(splash({0, 0}, {30, 40}, 250, 0), 0.3f);
    EXPECT_FLOAT_EQ(splash({0, 0}, {300, 400}, 0, 0), 0.3f) << "no speed must not mean an endless flight";
}

TEST_F(Splash, EachFlyerIsASpriteAndATrailThatRemoveThemselvesOnArrival) {
    const engine::Vec2 from(100, 100), to(500, 800);
    // The way is (400, 700), about 806 long, so at speed 1000 a flight takes about 0.8 s.
    splash(from, to, 1000, 4);
    ASSERT_EQ(m_scene->getChildrenCount(), 4u);
    for (engine::Node* holder : m_scene->getChildren()) {
        EXPECT_EQ(holder->getLocalZOrder(), 10);
        ASSERT_EQ(holder->getChildrenCount(), 2u);
        // Child order matters: the first child is drawn first and so lies beneath the second.
        auto* streak = dynamic_cast<engine::MotionStreak*>(holder->getChildren().at(0));
        auto* sprite = dynamic_cast<engine::Sprite*>(holder->getChildren().at(1));
        ASSERT_TRUE(streak && sprite) << "the trail draws under the sprite";
        EXPECT_EQ(sprite->getPosition(), from);
        EXPECT_FLOAT_EQ(sprite->getScale(), 0.5333f);
    }
    // Well before the shortest flight ends, so a click now would come from the launch and not from
    // an arrival.
    harness().advance(0.3f);
    EXPECT_EQ(clicks(), 0);
    harness().advance(1.0f);  // the longest flight: 0.8 s + 0.2 s
    // The holders may stay in the scene, but those that do must have lost both trail and sprite.
    for (engine::Node* holder : m_scene->getChildren()) EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(clicks(), 1) << "only the first trail clicks on arrival";
}

TEST_F(Splash, SilentWithTheSoundSwitchOff) {
    CConfig::GetInstance()->m_bSoundOn = false;
    splash({0, 0}, {10, 10}, 100, 2);
    // The short way takes the minimum of 0.3 s, so one second carries the flight past its arrival.
    harness().advance(1.0f);
    EXPECT_EQ(clicks(), 0);
}

}  // namespace
