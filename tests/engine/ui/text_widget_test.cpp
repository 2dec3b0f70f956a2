/*
 * Checks text widgets, the editable text field and the lookup of nodes by name. Text widgets keep
 * their string and font settings apart from the renderer that draws them, so the tests compare
 * both sides, including when a font or image can't be loaded. The text field tests share a fixture
 * that logs keyboard and editing events as words, which pins down their order. The last test
 * builds a small tree and searches it by name and by type.
 */
#include <gtest/gtest.h>

#include "engine/ui/helper.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;
using engine::ui::TextField;
using ui_tests::UiTest;

namespace {

using TextWidgetTest = UiTest;

TEST_F(TextWidgetTest, TextReadsBackExactlyAndSizesToItsLabel) {
    auto* text = ui::Text::create("LEVEL 12", "font.TTF", 40);
    EXPECT_EQ(text->getString(), "LEVEL 12");
    EXPECT_EQ(text->getFontName(), "font.TTF");
    EXPECT_FLOAT_EQ(text->getFontSize(), 40);
    // The widget's size follows its renderer, so layout code sees the real extent of the text.
    EXPECT_EQ(text->getContentSize(), text->getVirtualRenderer()->getContentSize());
    text->setFontName("");
    // An empty font name is read back as it was given, not replaced by the name of whatever font
    // draws the text.
    EXPECT_EQ(text->getFontName(), "");
    text->setString("日本");
    // The length counts characters: these two take three bytes each in UTF-8, so a byte count
    // would give 6.
    EXPECT_EQ(text->getStringLength(), 2u);
    EXPECT_EQ(text->getString(), "日本");
}

TEST_F(TextWidgetTest, AFontThatCannotBeLoadedKeepsTheTextAndLogs) {
    auto* bm = ui::TextBMFont::create("1234", "res/missing.fnt");
    EXPECT_EQ(bm->getString(), "1234");
    // There is no renderer after a failed load, so code that reaches for it has to check for null.
    EXPECT_EQ(bm->getVirtualRenderer(), nullptr);
    EXPECT_TRUE(harness().log().contains("res/missing.fnt"));
    auto* atlas = ui::TextAtlas::create("5", "missing_digits.png", 20, 30, "0");
    EXPECT_EQ(atlas->getString(), "5");
    // Changing the text must also work with no digits image behind it.
    atlas->setString("42");
    EXPECT_EQ(atlas->getString(), "42");
    EXPECT_TRUE(harness().log().contains("missing_digits.png"));
}

TEST_F(TextWidgetTest, TextAtlasLaysDigitsOutOneCellEach) {
    png("digits.png", 200, 30);  // ten cells of 20 x 30 from '0'
    auto* atlas = ui::TextAtlas::create("123", "digits.png", 20, 30, "0");
    ASSERT_NE(atlas->getVirtualRenderer(), nullptr);
    // Three digits at 20 points each give a width of 60, and a shorter string shrinks the widget
    // again.
    EXPECT_EQ(atlas->getContentSize(), Size(60, 30));
    atlas->setString("5");
    EXPECT_EQ(atlas->getContentSize(), Size(20, 30));
}

class TextFieldTest : public UiTest {
  protected:
    TextField* field() {
        TextField* f = TextField::create("search friends", "", 30);
        f->setPosition(320, 480);
        scene->addChild(f);
        f->addEventListener([this](Ref*, TextField::EventType type) {
            // The enum value indexes this array, so the names must stay in the same order as the
            // values of `EventType`.
            static const char* names[] = {"attach", "detach", "insert", "delete"};
            events.push_back(names[static_cast<int>(type)]);
        });
        return f;
    }
    std::vector<std::string> events;
};

TEST_F(TextFieldTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    TextField* f = field();
    f->setPlaceHolderColor(Color4B(96, 96, 96, 128));
    // The placeholder exists only in the renderer: the field's own string stays empty, so it can't
    // be mistaken for input.
    EXPECT_EQ(f->getString(), "");
    EXPECT_EQ(f->getVirtualRenderer()->getString(), "search friends");
    EXPECT_EQ(f->getVirtualRenderer()->getTextColor(), Color4B(96, 96, 96, 128));
    f->setString("an");
    EXPECT_EQ(f->getVirtualRenderer()->getString(), "an");
    // Real text brings its own colour back in place of the placeholder's.
    EXPECT_EQ(f->getVirtualRenderer()->getTextColor(), f->getTextColor());
    f->setPasswordEnabled(true);
    // Masking changes what is drawn, one star per character, and leaves the stored string alone.
    EXPECT_EQ(f->getVirtualRenderer()->getString(), "**");
    EXPECT_EQ(f->getString(), "an");
}

TEST_F(TextFieldTest, AClickAttachesAndTypingIsCutAtTheMaximumLength) {
    TextField* f = field();
    f->setMaxLengthEnabled(true);
    f->setMaxLength(4);
    f->insertText("ignored");  // no keyboard yet
    EXPECT_EQ(f->getString(), "");

    // The tap lands on the field's position and attaches the keyboard, which is what lets the next
    // insertions through.
    harness().tap(Vec2(320, 480));
    EXPECT_TRUE(f->isAttachedWithIME());
    f->insertText("ab");
    // Only two places are left of the four, so "cdef" is cut to "cd" rather than refused as a
    // whole.
    f->insertText("cdef");
    EXPECT_EQ(f->getString(), "abcd");
    f->insertText("x");  // full: nothing changes, nothing is sent
    f->deleteBackward();
    f->deleteBackward();
    f->detachWithIME();
    EXPECT_EQ(f->getString(), "ab");
    // The insertion that was cut still counts as one event, while the ones made without a keyboard
    // or into a full field send none.
    EXPECT_EQ(events, (std::vector<std::string>{"attach", "insert", "insert", "delete", "delete", "detach"}));

    f->setString("abcdefgh");
    EXPECT_EQ(f->getString(), "abcd");
    // Lowering the limit trims the text already there at once, not at the next edit.
    f->setMaxLength(2);
    EXPECT_EQ(f->getString(), "ab");
}

TEST_F(TextFieldTest, DeletingWholeCharactersOfUtf8Text) {
    TextField* f = field();
    f->attachWithIME();
    f->insertText("né日");
    // The last two characters take more than one byte each, so removing a single byte would leave
    // broken UTF-8 behind.
    f->deleteBackward();
    EXPECT_EQ(f->getString(), "né");
    f->deleteBackward();
    EXPECT_EQ(f->getString(), "n");
    EXPECT_EQ(f->getStringLength(), 1u);
}

TEST_F(TextWidgetTest, SeekFindsNodesDepthFirstThroughTheTree) {
    Node* root = Node::create();
    root->setName("root");
    Node* board = Node::create();
    board->setName("img_board");
    root->addChild(board);
    auto* deep = ui::Text::create("x", "", 10);
    deep->setName("txt_name");
    board->addChild(deep);
    Node* plain = Node::create();
    plain->setName("txt_name");  // a later, shallower node of the same name is not the first
    root->addChild(plain);
    // Depth first means the whole branch under "img_board" is searched before the root's second
    // child, so the deeper node wins.
    EXPECT_EQ(ui::seekNodeByName(root, "txt_name"), deep);
    // The search includes the node it starts from.
    EXPECT_EQ(ui::seekNodeByName(root, "root"), root);
    EXPECT_EQ(ui::seekNodeByName(root, "missing"), nullptr);
    EXPECT_EQ(ui::seekByName<ui::Text*>(root, "txt_name"), deep);
    EXPECT_EQ(ui::seekWidgetByName(root, "img_board"), nullptr);  // not a widget
    // A null root gives null, so lookups can be chained without a check in between.
    EXPECT_EQ(ui::seekNodeByName(nullptr, "x"), nullptr);
}

}  // namespace
