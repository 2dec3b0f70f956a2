#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/SpriteBlur.h"
#include "tests/Classes/renderhelpers/render_helpers_test.h"
#include "tests/support/gl_screen.h"

namespace {

class SpriteBlurPixelTest : public renderhelpers_tests::RenderHelpersTest {
  protected:
    void SetUp() override {
        RenderHelpersTest::SetUp();
        m_screen = std::make_unique<testing_support::GLScreen>();
        ASSERT_TRUE(m_screen->ready()) << "no headless GL context";
    }
    void TearDown() override {
        m_screen.reset();
        RenderHelpersTest::TearDown();
    }

    // Grey levels strictly between black and white inside the square of `side` points around `centre`.
    int greysAround(const engine::Vec2& centre, int side) const {
        int greys = 0;
        for (int y = int(centre.y) - side / 2; y < int(centre.y) + side / 2; ++y)
            for (int x = int(centre.x) - side / 2; x < int(centre.x) + side / 2; ++x) {
                const unsigned red = m_screen->pixel(x, y) >> 24;
                if (red > 24 && red < 231) ++greys;
            }
        return greys;
    }

    std::unique_ptr<testing_support::GLScreen> m_screen;
};

TEST_F(SpriteBlurPixelTest, TheBlurredSpriteSmoothsWhatThePlainOneShowsSharp) {
    // A checkerboard of single black and white pixels, shown 8 times larger without smoothing.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint8_t v = (x + y) % 2 ? 255 : 0;
            pixels.insert(pixels.end(), {v, v, v, 255});
        }
    auto* texture = new engine::Texture2D();
    ASSERT_TRUE(texture->initWithData(pixels, 16, 16));
    texture->setAliasTexParameters();
    engine::Scene* scene = engine::Scene::create();
    harness().runScene(scene);
    engine::Sprite* plain = engine::Sprite::createWithTexture(texture);
    texture->release();
    SpriteBlur* blurred = SpriteBlur::create(plain, 4, 4);
    ASSERT_NE(blurred, nullptr);
    for (auto [sprite, x] : {std::pair<engine::Sprite*, float>{plain, 160}, {blurred, 480}}) {
        sprite->setScale(8);  // 128 x 128
        sprite->setPosition(x, 480);
        scene->addChild(sprite);
    }
    harness().frame();
    m_screen->read();
    EXPECT_FALSE(harness().log().contains("does not compile"))
        << testing::PrintToString(harness().log().lines());
    // Sharp squares are all black or white; the blur mixes them into greys almost everywhere.
    EXPECT_EQ(greysAround(engine::Vec2(160, 480), 96), 0);
    EXPECT_GT(greysAround(engine::Vec2(480, 480), 96), 96 * 96 * 3 / 4);
    // A radius below one draws the texture as it is.
    blurred->setBlurRadius(0);
    harness().frame();
    m_screen->read();
    EXPECT_EQ(greysAround(engine::Vec2(480, 480), 96), 0);
}

}  // namespace
