/*
 * Drives touches through a headless engine scene and checks which widget hears them and as what.
 * The tests build overlapping, nested or clipped 100 x 100 widgets, attach a WidgetJournal or a
 * counter, send touches in scene coordinates, and compare what was recorded. A table covers the
 * life of one touch on one widget. The single tests after it cover swallowing, draw order, a
 * blocking layer, removal inside a call-back, clipping and cloning. Counts add up over the taps of
 * a test, so each expectation depends on the taps before it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;
using engine::ui::Widget;
using ui_tests::UiTest;
using ui_tests::WidgetJournal;

namespace {

// A touch-enabled 100 x 100 widget whose rectangle spans (50, 50) to (150, 150) in its parent.
Widget* square(Node* parent, int z = 0) {
    // The position is the widget's centre: 100 minus half the side gives 50, and 100 plus half
    // gives 150. A tap at (100, 100) therefore hits the middle, and x = 151 is just outside.
    Widget* w = Widget::create();
    w->setContentSize(Size(100, 100));
    w->setPosition(100, 100);
    w->setTouchEnabled(true);
    parent->addChild(w, z);
    return w;
}

// One row of the table: prepare changes the widget or its parent before the touch and may be null,
// touch sends the input, and expected is the complete journal in order, so an extra event fails
// the row too.
struct ClickCase {
    const char* name;
    std::function<void(Widget*, Node* holder)> prepare;
    std::function<void(testing_support::Harness&, Widget*)> touch;
    std::vector<std::string> expected;
};

// UiTest already brings the gtest fixture base, so only the parameter interface is mixed in.
class WidgetClickRules : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

// Attaches the journal before prepare runs, so that anything a setting change itself reported
// would show up in the comparison. An empty expected list means the widget heard nothing at all.
TEST_P(WidgetClickRules, ClickOnlyWhenTheTouchEndsInsideAnEnabledVisibleWidget) {
    const ClickCase& c = GetParam();
    auto* holder = ui::Widget::create();  // a widget parent, so enabled state can come from above
    holder->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(holder);
    Widget* w = square(holder);
    WidgetJournal journal;
    journal.attach(w);
    // A null prepare becomes an empty std::function, and calling that would throw.
    if (c.prepare) c.prepare(w, holder);
    c.touch(harness(), w);
    EXPECT_EQ(journal.lines, c.expected) << c.name;
}

const auto kTap = [](testing_support::Harness& h, Widget*) { h.tap(Vec2(100, 100)); };

INSTANTIATE_TEST_SUITE_P(
    Table, WidgetClickRules,
    ::testing::Values(
        ClickCase{"ends inside", nullptr, kTap, {"BEGAN", "ENDED", "click"}},
        ClickCase{"ends inside after wandering out and back",
                  nullptr,
                  [](testing_support::Harness& h, Widget* w) {
                      // The touch stays with the widget once it began inside: both moves are
                      // reported, even the one at (300, 300), and just the highlight follows
                      // whether the finger is over the widget. Only the end point decides about
                      // the click.
                      h.touchBegan(Vec2(60, 60));
                      h.touchMoved(Vec2(300, 300));
                      EXPECT_FALSE(w->isHighlighted());
                      h.touchMoved(Vec2(140, 140));
                      EXPECT_TRUE(w->isHighlighted());
                      h.touchEnded(Vec2(140, 140));
                  },
                  {"BEGAN", "MOVED", "MOVED", "ENDED", "click"}},
        ClickCase{"ends outside",
                  nullptr,
                  [](testing_support::Harness& h, Widget*) {
                      h.touchBegan(Vec2(100, 100));
                      // One unit past the right edge at 150, so the end is reported as CANCELED
                      // and no click follows.
                      h.touchEnded(Vec2(151, 100));
                  },
                  {"BEGAN", "CANCELED"}},
        ClickCase{"cancelled by the system",
                  nullptr,
                  [](testing_support::Harness& h, Widget*) {
                      h.touchBegan(Vec2(100, 100));
                      // The point is inside the widget, yet a cancelled touch does not click.
                      h.touchCancelled(Vec2(100, 100));
                  },
                  {"BEGAN", "CANCELED"}},
        ClickCase{"begins outside, ends inside",
                  nullptr,
                  [](testing_support::Harness& h, Widget*) {
                      // The widget did not take the touch at its beginning, so the end inside its
                      // rectangle is not delivered to it either.
                      h.touchBegan(Vec2(10, 10));
                      h.touchEnded(Vec2(100, 100));
                  },
                  {}},
        ClickCase{"disabled", [](Widget* w, Node*) { w->setEnabled(false); }, kTap, {}},
        ClickCase{"hidden", [](Widget* w, Node*) { w->setVisible(false); }, kTap, {}},
        ClickCase{"hidden ancestor", [](Widget*, Node* holder) { holder->setVisible(false); }, kTap, {}},
        ClickCase{"disabled ancestor widget",
                  [](Widget*, Node* holder) { static_cast<Widget*>(holder)->setEnabled(false); },
                  kTap,
                  {}},
        ClickCase{"touch not enabled", [](Widget* w, Node*) { w->setTouchEnabled(false); }, kTap, {}},
        ClickCase{"disabled while held",
                  nullptr,
                  [](testing_support::Harness& h, Widget* w) {
                      // The widget is still enabled when the touch begins, so BEGAN is heard; the
                      // end then arrives as CANCELED although it lies inside.
                      h.touchBegan(Vec2(100, 100));
                      w->setEnabled(false);
                      h.touchEnded(Vec2(100, 100));
                  },
                  {"BEGAN", "CANCELED"}}),
    [](const ::testing::TestParamInfo<ClickCase>& info) {
        std::string name = info.param.name;
        // gtest accepts letters, digits and underscores in these names, so "ends inside" becomes
        // "ends_inside". The cast keeps a negative char from reaching isalnum, where it would be
        // undefined.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

using WidgetTouch = UiTest;

TEST_F(WidgetTouch, TheTopmostOfTwoOverlappingWidgetsSwallowsTheTap) {
    Widget* bottom = square(scene, 1);
    Widget* top = square(scene, 2);
    WidgetJournal b, t;
    b.attach(bottom);
    t.attach(top);
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(t.clicks(), 1);
    EXPECT_TRUE(b.lines.empty());

    // Without swallowing the touch goes on to the widget below, which clicks as well.
    top->setSwallowTouches(false);
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(t.clicks(), 2);
    EXPECT_EQ(b.clicks(), 1);
}

// Both widgets have z 0 in their own parents, so their order comes from the branches. The three
// taps go to b, a and b, which leaves b with 2 clicks and a with 1.
TEST_F(WidgetTouch, DrawOrderDecidesWhichOverlappingWidgetGetsTheTouch) {
    // Two widgets in different branches: the branch drawn later is on top.
    Node* left = Node::create();
    Node* right = Node::create();
    scene->addChild(left, 1);
    scene->addChild(right, 2);
    Widget* a = square(left);
    Widget* b = square(right);
    WidgetJournal ja, jb;
    ja.attach(a);
    jb.attach(b);
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(jb.clicks(), 1);
    EXPECT_EQ(ja.clicks(), 0);

    left->setLocalZOrder(3);  // now the other branch draws last
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(ja.clicks(), 1);
    EXPECT_EQ(jb.clicks(), 1);

    b->setGlobalZOrder(1);  // global z lifts a node over the whole tree order
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(jb.clicks(), 2);
    EXPECT_EQ(ja.clicks(), 1);
}

// The listener has no hit test and claims every touch it is offered, wherever it lands. It is tied
// to the layer as its scene graph node, so its priority follows the layer's place in the drawing
// order and hiding the layer silences it.
TEST_F(WidgetTouch, ASwallowingModalColourLayerBlocksTheWidgetsBelowUntilHidden) {
    Widget* button = square(scene, 1);
    WidgetJournal journal;
    journal.attach(button);
    LayerColor* modal = LayerColor::create(Color4B(0, 0, 0, 128));
    int modalTaps = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++modalTaps;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, modal);
    scene->addChild(modal, 10);

    harness().tap(Vec2(100, 100));
    EXPECT_EQ(modalTaps, 1);
    EXPECT_TRUE(journal.lines.empty());

    modal->setVisible(false);
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(modalTaps, 1);
    EXPECT_EQ(journal.clicks(), 1);
}

// The name is copied into a string of the test, because the widget must not be touched again once
// the call-back has returned.
TEST_F(WidgetTouch, TheSenderStaysAliveThroughItsOwnCallBack) {
    Widget* w = square(scene);
    w->setName("doomed");
    std::string seen;
    w->addClickEventListener([&](Ref* sender) {
        auto* self = static_cast<Widget*>(sender);
        self->removeFromParent();  // the parent held the only reference
        seen = self->getName();    // still valid until the call-back returns
    });
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(seen, "doomed");
    EXPECT_EQ(scene->getChildByName("doomed"), nullptr);
    harness().frame();
}

TEST_F(WidgetTouch, AClippingLayoutHidesWidgetsOutsideItFromTouches) {
    auto* panel = ui::Layout::create();
    panel->setContentSize(Size(100, 100));  // (0, 0) to (100, 100)
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    Widget* w = square(panel);  // (50, 50) to (150, 150): half of it sticks out
    WidgetJournal journal;
    journal.attach(w);
    // Inside the widget but outside the panel, so clipping rejects it; (75, 75) lies in both. With
    // clipping off the first point counts as well, giving 2 in all.
    harness().tap(Vec2(125, 125));
    EXPECT_EQ(journal.clicks(), 0);
    harness().tap(Vec2(75, 75));
    EXPECT_EQ(journal.clicks(), 1);
    panel->setClippingEnabled(false);
    harness().tap(Vec2(125, 125));
    EXPECT_EQ(journal.clicks(), 2);
}

TEST_F(WidgetTouch, CloneCopiesSettingsListenersAndChildren) {
    Widget* model = square(scene);
    model->setName("row");
    model->setTag(7);
    Widget* child = Widget::create();
    child->setName("inner");
    model->addChild(child);
    Node* plain = Node::create();
    plain->setName("holder");
    model->addChild(plain);
    int clicks = 0;
    // The counter is captured by reference, so a click on the copy shows up in the same variable.
    model->addClickEventListener([&](Ref*) { ++clicks; });

    Widget* copy = model->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "row");
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getContentSize(), Size(100, 100));
    EXPECT_TRUE(copy->isTouchEnabled());
    ASSERT_NE(copy->getChildByName("inner"), nullptr);
    // The copy has a child of its own rather than sharing the model's; the plain node below is
    // carried over as well, though it is no widget.
    EXPECT_NE(copy->getChildByName("inner"), child);
    EXPECT_NE(copy->getChildByName("holder"), nullptr);

    // The model leaves the scene before the tap, so the one click can come only from the copy's
    // listener. The model is not used after this.
    model->removeFromParent();
    copy->setPosition(300, 300);
    scene->addChild(copy);
    harness().tap(Vec2(300, 300));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
