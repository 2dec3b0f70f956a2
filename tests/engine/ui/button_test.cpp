/*
 * Drives buttons, a check box and an image view with simulated touches and checks what they show,
 * how large they are and which events they send. Images are made in the fixture with known sizes,
 * and widgets are placed in the scene, so touches pass through the scene to the widget under the
 * point. A touch that has begun is ended before the next one starts, so no pressed state leaks
 * into the following step.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;
using engine::ui::Button;
using engine::ui::TouchEventType;
using ui_tests::UiTest;
using ui_tests::WidgetJournal;

namespace {

class ButtonTest : public UiTest {
  protected:
    // The three images differ in size, so a content size tells which image it was taken from.
    void SetUp() override {
        UiTest::SetUp();
        png("normal.png", 120, 60);
        png("pressed.png", 130, 70);
        png("disabled.png", 110, 50);
    }
    Button* placed(Button* button) {
        button->setPosition(320, 480);  // spans (260, 450) to (380, 510) with the normal image
        scene->addChild(button);
        return button;
    }
};

TEST_F(ButtonTest, ShowsTheImageOfItsStateAndTakesTheNormalImagesSize) {
    Button* b = placed(Button::create("normal.png", "pressed.png", "disabled.png"));
    // Stays the normal image's size; the pressed one would give 130 x 70.
    EXPECT_EQ(b->getContentSize(), Size(120, 60));
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());

    harness().touchBegan(Vec2(320, 480));
    EXPECT_EQ(b->getShownRenderer(), b->getRendererClicked());
    harness().touchMoved(Vec2(10, 10));  // off the button: normal again
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
    // Ends the touch before the enabled state is tested, as the button is otherwise still being
    // touched.
    harness().touchEnded(Vec2(10, 10));

    b->setEnabled(false);
    EXPECT_EQ(b->getShownRenderer(), b->getRendererDisabled());
    b->setEnabled(true);
    // Being dull gives the disabled look to a button that is still enabled, so look and enabled
    // state can be set apart.
    b->setBright(false);
    EXPECT_EQ(b->getShownRenderer(), b->getRendererDisabled());
    b->setBright(true);
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
    // The three images are separate sprites, and exactly the one for the current state may be
    // visible; otherwise two would be drawn over each other.
    for (Sprite* s : {b->getRendererNormal(), b->getRendererClicked(), b->getRendererDisabled()})
        EXPECT_EQ(s->isVisible(), s == b->getShownRenderer());
}

TEST_F(ButtonTest, WithoutPressedOrDisabledImagesTheNormalImageStands) {
    Button* b = placed(Button::create("normal.png"));
    harness().touchBegan(Vec2(320, 480));
    // An image that was not given falls back to the normal one, so a press does not leave the
    // button blank.
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
    harness().touchEnded(Vec2(320, 480));
    b->setEnabled(false);
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
}

TEST_F(ButtonTest, PressedZoomGrowsTheImageWhileHeldOnly) {
    Button* b = placed(Button::create("normal.png"));
    b->setScale(0.5f);  // the widget's own scale is left alone
    b->setPressedActionEnabled(true);
    harness().touchBegan(Vec2(320, 480));
    // The zoom goes to the image inside the widget. The two scales stay independent, so releasing
    // the button brings the image back to 1 without having to know the widget's 0.5.
    EXPECT_FLOAT_EQ(b->getShownRenderer()->getScaleX(), 1 + Button::kDefaultZoomScale);
    EXPECT_FLOAT_EQ(b->getScale(), 0.5f);
    harness().touchEnded(Vec2(320, 480));
    EXPECT_FLOAT_EQ(b->getShownRenderer()->getScaleX(), 1);

    b->setPressedActionEnabled(false);
    harness().touchBegan(Vec2(320, 480));
    // With the zoom switched off, a press leaves the image's scale at 1.
    EXPECT_FLOAT_EQ(b->getShownRenderer()->getScaleX(), 1);
    harness().touchEnded(Vec2(320, 480));
}

TEST_F(ButtonTest, AMissingImageLogsAndLeavesAWorkingButton) {
    Button* b = placed(Button::create("nowhere.png", "pressed.png"));
    EXPECT_TRUE(harness().log().contains("nowhere.png"));
    EXPECT_EQ(b->getRendererNormal(), nullptr);
    // The name asked for is kept although no image was loaded from it.
    EXPECT_EQ(b->getNormalTextureFile(), "nowhere.png");
    EXPECT_EQ(b->getContentSize(), Size());
    // Gives the button its size, and with it an area to touch; until here it was of zero size, so
    // the tap below has to come afterwards.
    b->loadTextureNormal("normal.png");
    EXPECT_EQ(b->getContentSize(), Size(120, 60));
    WidgetJournal journal;
    journal.attach(b);
    harness().tap(Vec2(320, 480));
    EXPECT_EQ(journal.clicks(), 1);
}

TEST_F(ButtonTest, ImagesCanComeFromSpriteFrames) {
    png("sheet.png", 64, 64);
    // The frame is a 40 x 20 part of a 64 x 64 sheet, so the button's size shows that the frame
    // was used and not the whole texture.
    auto* frame = SpriteFrame::create("sheet.png", Rect(0, 0, 40, 20));
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "btn_frame.png");
    Button* b = placed(Button::create("btn_frame.png", "", "", ui::TextureResType::PLIST));
    EXPECT_EQ(b->getContentSize(), Size(40, 20));
}

TEST_F(ButtonTest, TitleTextReadsBackAndIsCentred) {
    Button* b = placed(Button::create("normal.png"));
    EXPECT_EQ(b->getTitleText(), "");
    b->setTitleText("PLAY");
    b->setTitleFontSize(20);
    b->setTitleColor(Color3B(10, 20, 30));
    EXPECT_EQ(b->getTitleText(), "PLAY");
    EXPECT_FLOAT_EQ(b->getTitleFontSize(), 20);
    EXPECT_EQ(b->getTitleColor(), Color3B(10, 20, 30));
    ASSERT_NE(b->getTitleRenderer(), nullptr);
    // Half of the normal image's 120 x 60, in the button's own coordinates.
    EXPECT_EQ(b->getTitleRenderer()->getPosition(), Vec2(60, 30));
    EXPECT_EQ(b->getContentSize(), Size(120, 60));  // the image decides the size
}

TEST_F(ButtonTest, CloneKeepsImagesZoomAndClickHandler) {
    Button* model = Button::create("normal.png", "pressed.png");
    model->setPressedActionEnabled(true);
    int clicks = 0;
    model->addClickEventListener([&](Ref*) { ++clicks; });
    // The model itself is not added to the scene, so the touches below reach the copy alone, and
    // the click counted shows that the handler was copied along.
    Button* copy = placed(static_cast<Button*>(model->clone()));
    EXPECT_EQ(copy->getPressedTextureFile(), "pressed.png");
    EXPECT_EQ(copy->getContentSize(), Size(120, 60));
    harness().touchBegan(Vec2(320, 480));
    EXPECT_EQ(copy->getShownRenderer(), copy->getRendererClicked());
    EXPECT_FLOAT_EQ(copy->getShownRenderer()->getScaleX(), 1 + Button::kDefaultZoomScale);
    harness().touchEnded(Vec2(320, 480));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, CheckBoxFlipsAfterTheClickAndReportsTheNewState) {
    png("box.png", 50, 50);
    png("cross.png", 30, 30);
    auto* box = ui::CheckBox::create("box.png", "cross.png");
    box->setPosition(100, 100);
    scene->addChild(box);
    EXPECT_EQ(box->getContentSize(), Size(50, 50));
    std::vector<std::string> seen;
    box->addTouchEventListener([&](Ref*, TouchEventType type) {
        // Notes the state during the touch event. The flip comes after it, so the first tap still
        // finds the box clear, and the change event follows with the new state.
        if (type == TouchEventType::ENDED)
            seen.push_back(box->isSelected() ? "ended while ticked" : "ended while clear");
    });
    box->addEventListener([&](Ref*, ui::CheckBox::EventType type) {
        seen.push_back(type == ui::CheckBox::EventType::SELECTED ? "selected" : "unselected");
    });
    harness().tap(Vec2(100, 100));
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(seen, (std::vector<std::string>{"ended while clear", "selected", "ended while ticked",
                                              "unselected"}));

    seen.clear();
    // Changing the state from code sends no change event, so code that sets it from a listener
    // does not call itself again.
    box->setSelected(true);  // no event
    EXPECT_TRUE(box->isSelected());
    harness().touchBegan(Vec2(100, 100));
    // The press began on the box, but the release at (300, 300) is far outside its 50 x 50, so it
    // is no click.
    harness().touchEnded(Vec2(300, 300));  // released outside: no flip
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(box->isSelected());
}

TEST_F(ButtonTest, ImageViewTakesItsImagesSizeUnlessScale9StretchesIt) {
    auto* view = ui::ImageView::create("normal.png");
    EXPECT_EQ(view->getContentSize(), Size(120, 60));
    view->setContentSize(Size(10, 10));
    // Without scale 9 the size set is ignored and the image's own size stands.
    EXPECT_EQ(view->getContentSize(), Size(120, 60));
    view->setScale9Enabled(true);
    view->setContentSize(Size(240, 30));
    EXPECT_EQ(view->getContentSize(), Size(240, 30));
    // The stretch is the ratio of the set size to the image: 240 / 120 = 2 across and 30 / 60 =
    // 0.5 up.
    EXPECT_FLOAT_EQ(view->getRenderer()->getScaleX(), 2);
    EXPECT_FLOAT_EQ(view->getRenderer()->getScaleY(), 0.5f);
    view->loadTexture("pressed.png");
    EXPECT_EQ(view->getTextureFile(), "pressed.png");
    // Unlike a button, an image view does not take touches unless asked to.
    EXPECT_FALSE(view->isTouchEnabled());
}

}  // namespace
