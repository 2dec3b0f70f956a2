#pragma once
// The fixtures of the older screens that nothing in the game opens: the game's fresh singletons
// and the shipped content (with the game scene on the shipped levels), and ways to find what a
// screen shows.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/storage/file_utils.h"
#include "engine/text/label.h"
#include "tests/Classes/game/game_scene_fixture.h"

namespace screens_testing {

class ScreensTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    }

    // The texts of the labels among `parent`'s children, in child order.
    static std::vector<std::string> labelTexts(const engine::Node* parent) {
        std::vector<std::string> texts;
        for (const engine::Node* child : parent->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child))
                texts.push_back(label->getString());
        }
        return texts;
    }

    // The first sprite child of `parent` that shows the picture `path`, or null.
    static engine::Sprite* spriteShowing(const engine::Node* parent, const std::string& path) {
        for (engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTexture() &&
                sprite->getTexture()->getPath().find(path) != std::string::npos)
                return sprite;
        }
        return nullptr;
    }
};

// The game scene on the shipped levels.
class ShippedLevelTest : public game_testing::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    }
};

}  // namespace screens_testing
