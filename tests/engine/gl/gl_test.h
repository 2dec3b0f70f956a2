#pragma once
// The fixture of the pixel tests: the render fixture's engine with a real headless screen.

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "tests/engine/render/render_test.h"
#include "tests/support/gl_screen.h"

namespace gl_tests {

using testing_support::Pixel;

constexpr Pixel kBlack = 0x000000FF, kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF,
                kWhite = 0xFFFFFFFF;

class GLTest : public render_tests::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        m_screen = std::make_unique<testing_support::GLScreen>();
        ASSERT_TRUE(m_screen->ready()) << "no headless GL context";
    }
    void TearDown() override {
        m_screen.reset();
        RenderTest::TearDown();
    }
    testing_support::GLScreen& screen() { return *m_screen; }
    // Runs a frame and reads what it drew.
    void drawFrame() {
        harness().frame();
        m_screen->read();
    }
    Pixel at(int x, int y) const { return m_screen->pixel(x, y); }

  private:
    std::unique_ptr<testing_support::GLScreen> m_screen;
};

// A texture of `width` x `height` pixels given as 0xRRGGBBAA, rows from the top, sampled nearest.
inline engine::Texture2D* textureOf(const std::vector<Pixel>& pixels, int width, int height) {
    std::vector<uint8_t> rgba;
    for (Pixel p : pixels)
        rgba.insert(rgba.end(), {uint8_t(p >> 24), uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    auto* texture = new engine::Texture2D();
    texture->initWithData(std::move(rgba), width, height);
    texture->setAliasTexParameters();
    texture->autorelease();
    return texture;
}

}  // namespace gl_tests
