#include <gtest/gtest.h>

#include <functional>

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

TEST_F(LabelPixelTest, OutlineAndGlowDrawAroundTheGlyphsInTheirColour) {
    struct Case {
        const char* name;
        std::function<void(engine::Label*)> effect;
        bool expectsHalo;
    };
    const engine::Color4B red(255, 0, 0, 255);
    const Case cases[] = {
        {"plain", [](engine::Label*) {}, false},
        {"outline", [red](engine::Label* l) { l->enableOutline(red, 3); }, true},
        {"glow", [red](engine::Label* l) { l->enableGlow(red); }, true},
        {"outline then switched off",
         [red](engine::Label* l) {
             l->enableOutline(red, 3);
             l->disableEffect(engine::LabelEffect::OUTLINE);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = runScene();
        engine::Label* label = engine::Label::createWithTTF("HOME", kPackageFont, 48);
        label->setTextColor(engine::Color4B(0, 0, 255, 255));
        label->setPosition(320, 480);
        c.effect(label);
        scene->addChild(label);
        drawFrame();
        const engine::Size size = label->getContentSize();
        const engine::Rect box(320 - size.width / 2, 480 - size.height / 2, size.width, size.height);
        int halo = 0, text = 0, outside = 0;
        for (int y = 0; y < screen().height(); ++y)
            for (int x = 0; x < screen().width(); ++x) {
                const Pixel p = at(x, y);
                const unsigned r = (p >> 24) & 0xFF, b = (p >> 8) & 0xFF;
                if (r > 0x80 && b < 0x40) ++halo;
                if (b > 0x80 && r < 0x40) ++text;
                if (p != kBlack && !box.containsPoint(engine::Vec2(float(x) + 0.5f, float(y) + 0.5f)))
                    ++outside;
            }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(text, 300);  // the glyphs stay on top, in the text colour
        if (c.expectsHalo) {
            EXPECT_GT(halo, 150);
        } else {
            EXPECT_EQ(halo, 0);
        }
    }
}

}  // namespace
