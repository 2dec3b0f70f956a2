/*
 * Checks how labels measure, break, align and draw text, for TrueType, system, bitmap and
 * character-map fonts. TrueType and system fonts go through a fixed metric, so the expected sizes
 * are plain arithmetic on character count and font size; the bitmap and atlas cases take theirs
 * from fixture files and cell sizes. Tests change a label through its setters and read the new
 * layout back straight away, with no frame run in between except where the drawing itself is
 * tested.
 */
#include "engine/text/label.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "engine/text/bmfont.h"
#include "tests/support/harness.h"

namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

class LabelTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Makes the fixture files, such as digits.fnt and its page, findable by bare name.
        engine::FileUtils::getInstance()->addSearchPath(std::string(PLATECUT_FIXTURES) + "/text");
        harness().resources().write("font.TTF", "a font file; the fixed metric does not read it");
    }
    // Empties the font and texture caches before the base class takes down the engine, so that
    // nothing cached here reaches the next test.
    void TearDown() override {
        engine::BMFontConfiguration::purgeCache();
        engine::TextureCache::destroyInstance();
        EngineTest::TearDown();
    }
};

// Advance 0.5 x size per character (1.0 for wide ones), 1.25 x size per line.
TEST_F(LabelTest, TtfTextMeasuresWithTheFixedMetric) {
    struct Case {
        const char* text;
        float size;
        Size expected;
    };
    // "LOADING." has 8 characters: 8 * 0.5 * 32 = 128 wide and 1.25 * 32 = 40 high. With a line
    // break the widest line counts: "cdef" gives 4 * 5 = 20, and two lines give 2 * 12.5 = 25.
    // Empty text has no height either, not that of one line.
    const Case cases[] = {
        {"0", 18, Size(9, 22.5f)},
        {"LOADING.", 32, Size(128, 40)},
        {"12000", 22, Size(55, 27.5f)},
        {"\xE5\x8A\xA0\xE8\xBD\xBD", 20, Size(40, 25)},  // two wide characters
        {"ab\ncdef", 10, Size(20, 25)},
        {"", 30, Size(0, 0)},
    };
    for (const auto& c : cases) {
        Label* label = Label::createWithTTF(c.text, "font.TTF", c.size);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getLabelType(), engine::LabelType::TTF);
    }
    EXPECT_FALSE(harness().log().contains("font.TTF"));
}

TEST_F(LabelTest, TextReadsBackExactly) {
    Label* label = Label::createWithTTF("", "font.TTF", 20);
    // The text must come back byte for byte, even where layout changes or skips something: outer
    // spaces, a final line break, a zero byte (hence the explicit length 10) and a byte that is
    // not valid UTF-8.
    for (const std::string& text : std::vector<std::string>{
             "00:00", "Loading...", "  spaced  ", "line\nbreak\n", "\xE8\xAE\xBE\xE7\xBD\xAE url",
             std::string("nul\0inside", 10), "bad \xFF byte"}) {
        label->setString(text);
        EXPECT_EQ(label->getString(), text);
    }
    label->setString("\xE8\xAE\xBE a");
    // Counts characters and not bytes: the first one takes three bytes, so the text has 5 bytes
    // but 3 characters.
    EXPECT_EQ(label->getStringLength(), 3u);
}

TEST_F(LabelTest, MissingTtfFileLogsAndStillLaysOut) {
    Label* label = Label::createWithTTF("abc", "res/tips.ttf", 24);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(harness().log().contains("res/tips.ttf"));
    // The metric needs no font file, so the size is the usual one: 3 * 12 = 36 by 1.25 * 24 = 30.
    EXPECT_EQ(label->getContentSize(), Size(36, 30));
}

TEST_F(LabelTest, WidthBreaksLinesAtSpacesThenBetweenCharacters) {
    // size 10: 5 per character; a width of 40 holds 8.
    Label* label = Label::createWithTTF("HELLO WORLD AGAIN", "font.TTF", 10, Size(40, 0));
    // "HELLO WORLD" would need 11 * 5 = 55, so the line breaks at the space, which belongs to
    // neither line.
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"HELLO", "WORLD", "AGAIN"}));
    EXPECT_EQ(label->getStringNumLines(), 3u);
    // The width is the 40 that was asked for and not the 25 of the widest line; the height, given
    // as 0, follows the text: 3 * 12.5.
    EXPECT_EQ(label->getContentSize(), Size(40, 37.5f));

    // Without a space to break at, the line is cut after the 8 characters that fit.
    label->setString("ABCDEFGHIJKL");
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"ABCDEFGH", "IJKL"}));

    label->setString("AB CD EF");
    // A width of 20 holds 4 characters, and "AB CD" has 5, so each pair gets its own line.
    label->setDimensions(20, 0);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"AB", "CD", "EF"}));
    // Now lines are filled to 4 characters wherever that falls, and spaces count like other
    // characters.
    label->setLineBreakWithoutSpace(true);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"AB C", "D EF"}));

    label->setString("\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89");  // three wide characters, 10 each
    // Two wide characters fill the 20, and the third goes to a second line. The breaks belong to
    // the layout: getString() below shows none.
    EXPECT_EQ(label->getStringNumLines(), 2u);
    EXPECT_EQ(label->getString(), "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89");
}

TEST_F(LabelTest, DimensionsAndAlignmentPlaceTheLines) {
    Label* label = Label::createWithTTF("AB\nABCD", "font.TTF", 10, Size(100, 50), TextHAlignment::CENTER,
                                        TextVAlignment::CENTER);
    EXPECT_EQ(label->getContentSize(), Size(100, 50));
    // Letters are numbered through the whole text, and the line break gets none: 0 and 1 are the
    // first line, 2 to 5 the second.
    ASSERT_EQ(label->getLetters().size(), 6u);
    // Lines 10 and 20 wide, 25 high in total: centred in 100 x 50.
    EXPECT_EQ(label->getLetters()[0].box, engine::Rect(45, 25, 5, 12.5f));
    // y grows upwards. The block's top is at (50 + 25) / 2 = 37.5, so the first line starts at 25
    // and the second at 12.5; the second line's x is (100 - 20) / 2 = 40.
    EXPECT_EQ(label->getLetters()[2].box, engine::Rect(40, 12.5f, 5, 12.5f));
    label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::TOP);
    // Right: 100 - 10 = 90. Top: 50 - 12.5 = 37.5.
    EXPECT_EQ(label->getLetters()[0].box.origin, engine::Vec2(90, 37.5f));
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::RIGHT);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::TOP);
}

TEST_F(LabelTest, ColourShadowAndOutlineAreRecordedAndTheOutlineWidens) {
    Label* label = Label::createWithTTF("Loading", "font.TTF", 50);
    label->setTextColor(engine::Color4B(255, 129, 121, 255));
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 129, 121, 255));
    label->enableShadow(engine::Color4B::BLACK, Size(2, -2), 0);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowOffset(), Size(2, -2));
    EXPECT_EQ(label->getShadowBlurRadius(), 0);
    EXPECT_EQ(label->getContentSize(), Size(175, 62.5f)) << "a shadow does not change the size";
    label->enableOutline(engine::Color4B::WHITE, 3);
    EXPECT_EQ(label->getOutlineSize(), 3);
    // The outline adds its 3 on both sides: 175 + 2 * 3 = 181 and 62.5 + 2 * 3 = 68.5.
    EXPECT_EQ(label->getContentSize(), Size(181, 68.5f));
    label->disableEffect(engine::LabelEffect::OUTLINE);
    EXPECT_EQ(label->getContentSize(), Size(175, 62.5f));
    EXPECT_TRUE(label->isShadowEnabled());
    // Without an argument the shadow goes too, whereas the call for the outline above left it on.
    label->disableEffect();
    EXPECT_FALSE(label->isShadowEnabled());
}

TEST_F(LabelTest, BitmapFontWidthsComeFromTheFile) {
    Label* label = Label::createWithBMFont("digits.fnt", "120");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLabelType(), engine::LabelType::BMFONT);
    EXPECT_EQ(label->getContentSize(), Size(36, 24));
    label->setString("AV 1");  // 14 - 3 kerning + 13 + 6 + 12
    EXPECT_EQ(label->getContentSize().width, 42);
    label->setString("1?2");  // the font has no '?': it takes no room
    // The two digits still give 12 + 12 = 24. The '?' gets no letter, yet stays in the string.
    EXPECT_EQ(label->getContentSize().width, 24);
    EXPECT_EQ(label->getLetters().size(), 2u);
    EXPECT_EQ(label->getString(), "1?2");
    ASSERT_NE(engine::TextureCache::getInstance()->getTextureForKey("digits.png"), nullptr)
        << "the page is loaded";
}

TEST_F(LabelTest, BitmapGlyphBoxesFollowOffsets) {
    Label* label = Label::createWithBMFont("digits.fnt", "0");
    ASSERT_EQ(label->getLetters().size(), 1u);
    EXPECT_EQ(label->getLetters()[0].box, engine::Rect(1, 4, 10, 16));  // top 24 - yoffset 4 - height 16
}

TEST_F(LabelTest, MissingOrBrokenBitmapFontGivesNull) {
    EXPECT_EQ(Label::createWithBMFont("plist/absent.fnt", "1"), nullptr);
    EXPECT_TRUE(harness().log().contains("plist/absent.fnt"));
    harness().resources().write("broken.fnt", "info face=x\nchar id=49 xadvance=3\n");
    // The file has a character but no "common" line, so there is no line height to lay out with.
    EXPECT_EQ(Label::createWithBMFont("broken.fnt", "1"), nullptr);
    Label* label = Label::createWithBMFont("digits.fnt", "1");
    // A failed change leaves the label with the font and path it had.
    EXPECT_FALSE(label->setBMFontFilePath("broken.fnt"));
    EXPECT_EQ(label->getBMFontFilePath(), "digits.fnt");
}

TEST_F(LabelTest, CharMapCellsGiveTheSize) {
    Label* label = Label::createWithCharMap("atlas_digits.png", 12, 16, '0');
    ASSERT_NE(label, nullptr);
    // The width is the cell width times the character count, 5 * 12 = 60, and the height is one
    // cell.
    label->setString("10086");
    EXPECT_EQ(label->getContentSize(), Size(60, 16));
    label->setString("1:2");  // ':' follows '9' and lies outside a 10-cell atlas: room, but no glyph
    // Unlike a bitmap font, which gives an unknown character no room, a character map still
    // advances by a full cell: 3 * 12 = 36.
    EXPECT_EQ(label->getContentSize(), Size(36, 16));
    EXPECT_EQ(label->getLetters().size(), 2u);
    EXPECT_EQ(Label::createWithCharMap("absent.png", 12, 16, '0'), nullptr);
    // A cell width of 0 is refused just like an image that cannot be found.
    EXPECT_EQ(Label::createWithCharMap("atlas_digits.png", 0, 16, '0'), nullptr);
}

TEST_F(LabelTest, DrawRecordsFourVerticesPerVisibleCharacterPerPass) {
    engine::Scene* scene = engine::Scene::create();
    harness().runScene(scene);
    Label* label = Label::createWithTTF("A B", "font.TTF", 10);
    scene->addChild(label);
    harness().frame();
    const auto& commands = engine::Director::getInstance()->getRenderer()->commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, "Label");
    // "A" and "B" give four vertices each; the space has nothing to draw.
    EXPECT_EQ(commands[0].vertices, 8u);
    label->enableShadow();
    harness().frame();
    // The shadow is a second pass over the same two characters: 2 * 2 * 4 = 16.
    EXPECT_EQ(engine::Director::getInstance()->getRenderer()->commands()[0].vertices, 16u);
    label->setString("");
    harness().frame();
    // With no letters the label records no command at all, not one with zero vertices.
    EXPECT_TRUE(engine::Director::getInstance()->getRenderer()->commands().empty());
}

TEST_F(LabelTest, SystemFontUsesTheSameMetric) {
    Label* label = Label::createWithSystemFont("Arial text", "Arial", 20);
    EXPECT_EQ(label->getLabelType(), engine::LabelType::SYSTEM_FONT);
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    // Ten characters at 0.5 * 20 = 10 each; halving the font size below halves both sides.
    EXPECT_EQ(label->getContentSize(), Size(100, 25));
    label->setSystemFontSize(10);
    EXPECT_EQ(label->getContentSize(), Size(50, 12.5f));
}

}  // namespace
