/*
 * Feeds font descriptions to the bitmap font parser as strings, first a well-formed one and then
 * broken ones, and checks the UTF-8 conversion that turns text into character codes. No font file
 * or texture is needed; the file name passed to the parser serves for log messages and for
 * locating the pages.
 */
#include "engine/text/bmfont.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"
#include "tests/support/log_capture.h"

namespace {

using engine::BMFontConfiguration;

TEST(BMFontTest, ParsesQuotedValuesCharactersAndKernings) {
    const auto font = BMFontConfiguration::parse(
        "info face=\"Some Face\" size=32\n"
        "common lineHeight=36 base=29 pages=1\n"
        "page id=0 file=\"pages/font 0.png\"\n"
        "char id=65 x=2 y=3 width=20 height=22 xoffset=-1 yoffset=5 xadvance=19 page=0\n"
        "char id=20320 x=30 y=3 width=30 height=30 xoffset=0 yoffset=2 xadvance=32 page=0\n"
        "kerning first=65 second=65 amount=-2\n"
        "unknown line=1\n",
        "fonts/some.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->face, "Some Face");
    EXPECT_EQ(font->lineHeight, 36);
    EXPECT_EQ(font->base, 29);
    ASSERT_EQ(font->pages.size(), 1u);
    // The page's file name is taken relative to the folder of the .fnt file: "fonts/" comes from
    // "fonts/some.fnt".
    EXPECT_EQ(font->pages[0], "fonts/pages/font 0.png");
    const auto* a = font->glyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, engine::Rect(2, 3, 20, 22));
    EXPECT_EQ(a->xOffset, -1);
    EXPECT_EQ(a->xAdvance, 19);
    EXPECT_NE(font->glyph(20320), nullptr);
    EXPECT_EQ(font->kerning('A', 'A'), -2);
    // A pair without a kerning line gives 0, so callers can add the result without a check.
    EXPECT_EQ(font->kerning('A', 'B'), 0);
}

TEST(BMFontTest, HostileInputIsRejectedOrIgnoredWithoutCrashing) {
    testing_support::LogCapture log;
    EXPECT_EQ(BMFontConfiguration::parse("", "empty.fnt"), nullptr);
    EXPECT_EQ(BMFontConfiguration::parse("common lineHeight=0\n", "zero.fnt"), nullptr);
    EXPECT_TRUE(log.contains("zero.fnt"));
    // A usable line height is enough for a font; the bad lines after it are dropped or read as far
    // as they go, and do not reject the whole file.
    const auto font = BMFontConfiguration::parse(
        "common lineHeight=10\n"
        "page id=99999999 file=\"x.png\"\n"
        "page id=-1 file=\"y.png\"\n"
        "char id=-5 xadvance=3\n"
        "char id=99999999999 xadvance=3\n"
        "char id=66 xadvance=abc width=\n"
        "char\n"
        "kerning first=1\n"
        "info face=\"unterminated\n",
        "odd.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->pages.empty());
    ASSERT_EQ(font->glyphs.size(), 2u);  // 'B' and the id-less line, read as 0
    // "abc" is not a number and reads as 0; the character itself is kept.
    EXPECT_EQ(font->glyph('B')->xAdvance, 0);
}

TEST(Utf8Test, MalformedPiecesBecomeOneReplacementEach) {
    // The three bytes carry 4, 0x38 and 0: 0x4000 + 0xE00 + 0 = 0x4E00.
    EXPECT_EQ(engine::utf8ToUtf32("a\xE4\xB8\x80"), (std::u32string{U'a', 0x4E00}));
    EXPECT_EQ(engine::utf8ToUtf32("\xFF"), std::u32string{0xFFFD});
    EXPECT_EQ(engine::utf8ToUtf32("\xE4\xB8"), std::u32string{0xFFFD});               // truncated
    // Both bytes together give one replacement and not the '/' (0x2F) that their bits would spell.
    EXPECT_EQ(engine::utf8ToUtf32("\xC0\xAF"), std::u32string{0xFFFD});               // overlong
    EXPECT_EQ(engine::utf8ToUtf32("\xED\xA0\x80x"), (std::u32string{0xFFFD, U'x'}));  // surrogate
    const std::string text = "\xF0\x9F\x98\x80 ok \xE4\xB8\x80";
    EXPECT_EQ(engine::utf32ToUtf8(engine::utf8ToUtf32(text)), text);
}

}  // namespace
