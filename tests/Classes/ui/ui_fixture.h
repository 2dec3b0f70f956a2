#pragma once
// The fixture of the front-end tests: the game fixture with the shipped resources as the only
// search path, and helpers that find the running screen and run frames until a condition holds.

#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "tests/Classes/game_fixture.h"
#include "ui/CStartLayer.h"

namespace ui_testing {

class UiTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
        CStartLayer::bFirstStart = true;
    }

    // The first child of the running scene as T, or null.
    template <typename T>
    T* runningLayer() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().at(0));
    }
};

}  // namespace ui_testing
