#pragma once
// The fixture of the render-helper tests: a fresh engine harness whose resources are the shipped
// ones (for the blur shader), render caches that start empty, and sprites of generated textures.

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/gl_program.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/storage/file_utils.h"
#include "tests/support/harness.h"

namespace renderhelpers_tests {

class RenderHelpersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_harness = std::make_unique<testing_support::Harness>();
        engine::FileUtils::getInstance()->addSearchPath(PLATECUT_RESOURCES);
    }
    void TearDown() override {
        m_harness.reset();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::GLProgramCache::destroyInstance();
    }

    testing_support::Harness& harness() { return *m_harness; }

    // A sprite showing `rect` of an opaque white texture of `width` x `height` pixels.
    static engine::Sprite* spriteOf(int width, int height, const engine::Rect& rect) {
        auto* texture = new engine::Texture2D();
        texture->initWithData(std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 255), width, height);
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, rect);
        texture->release();
        return sprite;
    }

  private:
    std::unique_ptr<testing_support::Harness> m_harness;
};

}  // namespace renderhelpers_tests
