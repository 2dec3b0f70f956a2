// The loading scene: the files it loads for each target, what it shows while it waits, and its
// leave for the target once every load has completed.
#include <gtest/gtest.h>

#include "tests/Classes/ui/ui_fixture.h"
#include "ui/UILoadingScene.h"

namespace {

class LoadingScene : public ui_testing::UiTest {};

TEST_F(LoadingScene, TheTitleTargetEndsOnTheTitle) {
    harness().runScene(UILoadingScene::CreateScene(SCENE_START));
    ASSERT_TRUE(frameUntil([&] { return runningLayer<CStartLayer>() != nullptr; }));
}

}  // namespace
