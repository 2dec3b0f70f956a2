/*
 * Draws labels and reads the screen back, judging text by the number and colour of its pixels
 * instead of a stored picture. Each case gets a new scene, adds one label, draws a frame and only
 * then reads pixels. Two tests compare the lit pixels with the box that the label's content size
 * gives around its position; the last one writes its own small font files and probes single points
 * of the letters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/ref_ptr.h"
#include "engine/render/image.h"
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
                // The background is black, so a pixel that differs from it at all counts as drawn,
                // faint glyph edges included.
                if (at(x, y) == kBlack) continue;
                ++lit;
                // The pixel's middle is tested: pixel 10 covers 10 to 11, so 10.5 decides which
                // side of the box it is on.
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
        // The label's position is taken as its middle, so a size of 100 x 40 gives a box from
        // (270, 460) to (370, 500).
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
             // Switching the outline on first makes this case show that disableEffect undoes it,
             // not merely that plain text has no halo.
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
        // Read with the effect already on, so the content size has to leave room for the outline
        // or glow too.
        const engine::Size size = label->getContentSize();
        const engine::Rect box(320 - size.width / 2, 480 - size.height / 2, size.width, size.height);
        int halo = 0, text = 0, outside = 0;
        for (int y = 0; y < screen().height(); ++y)
            for (int x = 0; x < screen().width(); ++x) {
                const Pixel p = at(x, y);
                // A Pixel keeps red in its top byte and alpha in its lowest, which puts blue at
                // bit 8.
                const unsigned r = (p >> 24) & 0xFF, b = (p >> 8) & 0xFF;
                // The gap between the limits drops blended edges: a pixel halfway between halo and
                // text, about 0x80 in both channels, counts as neither, while pure red counts as
                // halo.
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

// Bitmap-font and character-map letters show their cut of the picture: "A" is red over blue, "B"
// green, each cell 4 x 4; the label, scaled 10 from its bottom left at (100, 100), draws "BA".
TEST_F(LabelPixelTest, BitmapAndCharacterMapLettersShowTheirCutOfThePicture) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const Pixel p = x >= 4 ? kGreen : y < 2 ? kRed : kBlue;
            rgba.insert(rgba.end(), {uint8_t(p >> 24), uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
        }
    // The page line names the picture without a folder, and both files go into cells/, so it has
    // to be found beside the description.
    harness().resources().write(
        "cells/cells.fnt",
        "common lineHeight=4 base=4 scaleW=8 scaleH=4 pages=1\n"
        "page id=0 file=\"cells.png\"\n"
        "char id=65 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4 page=0\n"
        "char id=66 x=4 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4 page=0\n");
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();  // the RefPtr holds it
    ASSERT_TRUE(image->initWithRawData(std::move(rgba), 8, 4));
    ASSERT_TRUE(image->saveToFile(harness().resources().path() + "cells/cells.png"));
    struct Case {
        const char* name;
        std::function<engine::Label*()> make;
    };
    const Case cases[] = {
        {"bitmap font", [] { return engine::Label::createWithBMFont("cells/cells.fnt", "BA"); }},
        {"character map",
         [] {
             // The map's first cell stands for 'A', so 'B' is one cell on, at x = 4, just as in
             // the font description.
             engine::Label* label = engine::Label::createWithCharMap("cells/cells.png", 4, 4, 'A');
             if (label) label->setString("BA");
             return label;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = runScene();
        engine::Label* label = c.make();
        ASSERT_NE(label, nullptr);
        label->setAnchorPoint(engine::Vec2::ZERO);
        label->setPosition(100, 100);
        label->setScale(10);
        scene->addChild(label);
        drawFrame();
        // B covers x 100 to 140 and A 140 to 180, both y 100 to 140. At y = 135 the picture's row
        // is (140 - 135) / 10, so row 0, red; at y = 105 it is row 3, blue. A picture drawn upside
        // down would swap the two.
        EXPECT_TRUE(testing_support::near(at(120, 120), kGreen)) << testing_support::hex(at(120, 120));
        EXPECT_TRUE(testing_support::near(at(160, 135), kRed)) << testing_support::hex(at(160, 135));
        EXPECT_TRUE(testing_support::near(at(160, 105), kBlue)) << testing_support::hex(at(160, 105));
        EXPECT_EQ(at(200, 120), kBlack);
        EXPECT_EQ(at(120, 160), kBlack);
    }
}

}  // namespace
