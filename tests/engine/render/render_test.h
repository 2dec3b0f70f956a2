#pragma once
// The fixture of the render tests: an engine harness whose resources are the render fixtures, and
// caches that start empty and are dropped after each test.

#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/render/animate.h"
#include "engine/render/gl_program.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "tests/support/harness.h"

namespace render_tests {

inline std::string fixture(const std::string& name) {
    return std::string(PLATECUT_FIXTURES) + "/render/" + name;
}

inline void dropRenderCaches() {
    engine::AnimationCache::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::GLProgramCache::destroyInstance();
}

class RenderTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        dropRenderCaches();
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(std::string(PLATECUT_FIXTURES) + "/render");
    }
    void TearDown() override {
        dropRenderCaches();
        EngineTest::TearDown();
    }

    // A running scene to put nodes in.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        harness().runScene(scene);
        return scene;
    }
    const std::vector<engine::DrawCommand>& lastFrame() const {
        return engine::Director::getInstance()->getRenderer()->commands();
    }
    // The kinds of the last frame's commands, in draw order.
    std::vector<std::string> lastFrameKinds() const {
        std::vector<std::string> kinds;
        for (const auto& command : lastFrame()) kinds.emplace_back(command.kind);
        return kinds;
    }
};

}  // namespace render_tests
