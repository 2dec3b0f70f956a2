// The launch scene: the logo for 0.5 s, then a 0.4 s cross-fade to the loading scene of the title.
#include <gtest/gtest.h>

#include "ZuvoLounch.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/storage/file_utils.h"
#include "tests/Classes/game_fixture.h"
#include "ui/UILoadingScene.h"

namespace {

using engine::Scene;

// Runs the real launch scene and moves the harness clock past each of its stages, looking at the
// director's running scene after each step. That scene is first the launch scene, then the
// transition, then the loading scene.
class LaunchScene : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The real resource folder makes the logo loadable; the missing-logo test replaces this
        // path again.
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    }

    // The loading layer of a running loading scene, or null.
    UILoadingScene* loadingLayer() {
        Scene* scene = director()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        // The cast gives null when the first child is of another type, so a test can tell that a
        // different scene is running.
        return dynamic_cast<UILoadingScene*>(scene->getChildren().at(0));
    }
};

TEST_F(LaunchScene, ShowsTheLogoInTheMiddleAboveTheLayer) {
    harness().runScene(ZuvoLounch::createScene());
    ZuvoLounch* layer = dynamic_cast<ZuvoLounch*>(director()->getRunningScene()->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* logo = dynamic_cast<engine::Sprite*>(layer->getChildren().at(0));
    ASSERT_NE(logo, nullptr);
    // The middle of the 640 x 960 design area.
    EXPECT_EQ(logo->getPosition(), engine::Vec2(320, 480));
    EXPECT_EQ(logo->getLocalZOrder(), 2);
    EXPECT_GT(logo->getContentSize().width, 0);
}

TEST_F(LaunchScene, KeepsTheLogoForHalfASecondThenCrossFadesToTheTitlesLoadingScene) {
    harness().runScene(ZuvoLounch::createScene());
    Scene* launch = director()->getRunningScene();
    // 0.48 s is just short of the 0.5 s, and the 0.05 s further down brings the total to 0.53 s,
    // just past it.
    harness().advance(0.48f);
    EXPECT_EQ(director()->getRunningScene(), launch) << "the logo stays at least 0.5 s";

    harness().advance(0.05f);
    // While the fade runs, the transition itself is the running scene, so the loading layer has to
    // be reached through its incoming scene.
    auto* fade = dynamic_cast<engine::TransitionCrossFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.4f);
    auto* incoming = dynamic_cast<UILoadingScene*>(fade->getInScene()->getChildren().at(0));
    ASSERT_NE(incoming, nullptr);
    EXPECT_EQ(incoming->m_eTargetScene, SCENE_START);

    // 0.42 s outlasts the 0.4 s fade, after which the loading scene runs by itself.
    harness().advance(0.42f);
    ASSERT_NE(loadingLayer(), nullptr);
    EXPECT_EQ(loadingLayer()->m_eTargetScene, SCENE_START);
}

TEST_F(LaunchScene, AMissingLogoLeavesTheLayerEmptyButStillMovesOn) {
    // Only the harness's own resource folder is searched now, so the logo cannot be found.
    engine::FileUtils::getInstance()->setSearchPaths({harness().resources().path()});
    harness().runScene(ZuvoLounch::createScene());
    EXPECT_EQ(director()->getRunningScene()->getChildren().at(0)->getChildrenCount(), 0u);
    EXPECT_TRUE(harness().log().contains("Images/zuvo.png"));
    // One second covers the 0.5 s wait and the 0.4 s fade together.
    harness().advance(1.0f);
    EXPECT_NE(loadingLayer(), nullptr);
}

}  // namespace
