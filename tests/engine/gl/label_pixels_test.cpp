#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "tests/engine/gl/gl_test.h"

namespace {

using namespace gl_tests;

constexpr const char* kPackageFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelPixelTest : public GLTest {
  protected:
    // The lit pixels of the screen, and how many of them lie outside `box` (world coordinates).
    std::pair<int, int> litPixels(const engine::Rect& box) {
        int lit = 0, outside = 0;
        for (int y = 0; y < screen().height(); ++y)
            for (int x = 0; x < screen().width(); ++x) {
                if (at(x, y) == kBlack) continue;
                ++lit;
                if (!box.containsPoint(engine::Vec2(float(x) + 0.5f, float(y) + 0.5f))) ++outside;
            }
        return {lit, outside};
    }
};

TEST_F(LabelPixelTest, ALabelsPixelsLieInsideItsContentSize) {
    struct Case {
        const char* name;
        const char* font;  // a missing file draws with the package font
    };
    for (const Case& c : {Case{"named font", kPackageFont}, Case{"missing font", "font.TTF"}}) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = runScene();
        engine::Label* label = engine::Label::createWithTTF("Plate 42\nWg", c.font, 32);
        ASSERT_NE(label, nullptr);
        label->setTextColor(engine::Color4B(255, 255, 0, 255));
        label->setPosition(320, 480);
        scene->addChild(label);
        drawFrame();
        const engine::Size size = label->getContentSize();
        const engine::Rect box(320 - size.width / 2, 480 - size.height / 2, size.width, size.height);
        const auto [lit, outside] = litPixels(box);
        EXPECT_GT(lit, 200);                                        // the glyphs show
        EXPECT_LT(lit, int(box.size.width * box.size.height / 2));  // not a filled box
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace
