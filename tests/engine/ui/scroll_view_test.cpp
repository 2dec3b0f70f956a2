/*
 * Checks scroll, list and page views by moving their content with code or simulated touches and
 * reading the inner container's position. That position is the container's lower left corner: in a
 * vertical view y is 0 at the bottom end and the view height minus the content height at the top.
 * Time passes only when a test calls `frame` or `advance`, so animations, bounces and flicks are
 * stepped explicitly. The list tests cover stacking and cloning, and the page tests share a view
 * and a log of the page indices seen at each turn event.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;
using engine::ui::ScrollView;
using engine::ui::Widget;
using ui_tests::UiTest;
using ui_tests::WidgetJournal;

namespace {

// A widget of the given size to fill lists with.
Widget* block(float width, float height, const std::string& name = "") {
    Widget* w = Widget::create();
    w->setContentSize(Size(width, height));
    w->setName(name);
    return w;
}

class ScrollTest : public UiTest {
  protected:
    // A 200 x 200 vertical view at the origin over 200 x 600 of content.
    ScrollView* tallView() {
        // Bouncing is left at its default, which is off, so drags stop at the ends unless a test
        // turns it on. The y range is 200 - 600 = -400 at the top to 0 at the bottom.
        ScrollView* view = ScrollView::create();
        view->setContentSize(Size(200, 200));
        view->setInnerContainerSize(Size(200, 600));
        scene->addChild(view);
        return view;
    }
};

TEST_F(ScrollTest, ANewViewShowsTheTopAndJumpsMoveAtOnce) {
    ScrollView* view = tallView();
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));
    view->jumpToBottom();
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    // The percentage counts over the 400 points of travel, not the 600 of content: half of it is
    // 200 points from either end.
    view->jumpToPercentVertical(50);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -200));
    view->jumpToTop();
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));

    // Growing the content keeps its top edge where it was.
    view->setInnerContainerSize(Size(200, 800));
    // The top edge was at -400 + 600 = 200, and -600 + 800 is 200 again, so growth goes downwards
    // and a reader at the top stays there.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
    // Content smaller than the view grows to the view.
    view->setInnerContainerSize(Size(50, 50));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 200));
}

TEST_F(ScrollTest, TimedScrollsArriveExactlyAtTheirEndAndSayTheyStopped) {
    ScrollView* view = tallView();
    std::vector<ScrollView::EventType> events;
    view->addEventListener([&](Ref*, ScrollView::EventType type) { events.push_back(type); });
    view->scrollToBottom(1.0f, false);
    harness().advance(0.5f);
    // Half the time covers half the distance, since the second argument turns easing off. The
    // tolerance absorbs the rounding of summed frame times.
    EXPECT_NEAR(view->getInnerContainerPosition().y, -200, 0.01);
    EXPECT_TRUE(view->isAutoScrolling());
    harness().advance(0.5f);
    // The end position is compared exactly, so the last step has to land on the target and not
    // merely near it.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_FALSE(view->isAutoScrolling());
    // This must stop the test when it fails, because the next lines index back from the end. Three
    // events means at least one came before the closing pair.
    ASSERT_GE(events.size(), 3u);
    // Reaching the edge is reported before the end of the automatic scroll, so a listener hears
    // the two in this order.
    EXPECT_EQ(events[events.size() - 2], ScrollView::EventType::SCROLL_TO_BOTTOM);
    EXPECT_EQ(events.back(), ScrollView::EventType::AUTOSCROLL_ENDED);
}

TEST_F(ScrollTest, ADragPastTheThresholdScrollsAndCancelsThePressUnderTheFinger) {
    ScrollView* view = tallView();
    png("btn.png", 100, 40);
    auto* button = ui::Button::create("btn.png");
    // Content y 500 less the 400 of the top position gives 100 on screen.
    button->setPosition(100, 500);  // shown at y 100 while the top is shown
    view->addChild(button);
    EXPECT_EQ(view->getChildren().size(), 1u);  // children live in the inner container
    WidgetJournal journal;
    journal.attach(button);

    // A short wobble is still a tap.
    harness().touchBegan(Vec2(100, 100));
    harness().touchMoved(Vec2(100, 105));
    harness().touchEnded(Vec2(100, 105));
    EXPECT_EQ(journal.clicks(), 1);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));

    journal.lines.clear();
    harness().touchBegan(Vec2(100, 100));
    harness().touchMoved(Vec2(100, 105));
    harness().touchMoved(Vec2(130, 150));  // past the threshold: the 45-point vertical step scrolls
    // Only the step that passes the threshold is applied: 150 - 105 = 45, and -400 + 45 = -355.
    // The 5 points of the earlier move are not made up.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -355));
    harness().touchMoved(Vec2(130, 160));
    harness().touchEnded(Vec2(130, 160));
    // The next 10-point move is followed in full: -355 + 10 = -345.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -345));
    // The short move still reaches the button as MOVED. Once the view takes over the button gets
    // one CANCELED, and neither the last move nor the lift is reported to it.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"BEGAN", "MOVED", "CANCELED"}));
}

TEST_F(ScrollTest, WithoutBounceADragStopsAtTheEndsAndWithBounceItSpringsBack) {
    ScrollView* view = tallView();
    harness().touchBegan(Vec2(100, 100));
    // Moving the finger down pulls the content down, which at the top end would go below -400, so
    // the position stays clamped.
    harness().touchMoved(Vec2(100, 50));
    harness().touchEnded(Vec2(100, 50));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));  // already at the top end

    view->setBounceEnabled(true);
    harness().touchBegan(Vec2(100, 100));
    harness().touchMoved(Vec2(100, 80));
    // The finger has gone 60 points past the end in all, in two moves, so that the second one
    // happens with the drag already under way.
    harness().touchMoved(Vec2(100, 40));
    EXPECT_LT(view->getInnerContainerPosition().y, -400);
    // The last step of 40 points would alone reach -440 if followed in full, so staying above that
    // shows the drag is damped.
    EXPECT_GT(view->getInnerContainerPosition().y, -440);  // resisted beyond the end
    harness().touchEnded(Vec2(100, 40));
    // The spring back begins with the lift and needs this long to finish.
    harness().advance(ui::Scroller::kBounceSeconds);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));
}

TEST_F(ScrollTest, AFlickCarriesOnAfterTheReleaseAndSlowsToAStopInRange) {
    ScrollView* view = tallView();
    // Starting at the bottom leaves the full 400 points for the content to travel as the finger
    // moves down.
    view->jumpToBottom();
    harness().touchBegan(Vec2(100, 180));
    // Speed is measured per frame, so frames run between the moves to give the drag a duration.
    harness().frame();
    harness().touchMoved(Vec2(100, 160));  // past the threshold: the content follows the finger down
    harness().frame();
    harness().touchMoved(Vec2(100, 130));
    harness().frame();  // 30 points in this frame: 1800 points a second
    harness().touchEnded(Vec2(100, 130));
    const float released = view->getInnerContainerPosition().y;
    // The two moves are followed in full, 20 and then 30 points, so the content stands at -50 when
    // the finger lifts.
    EXPECT_FLOAT_EQ(released, -50);
    harness().frame();
    EXPECT_LT(view->getInnerContainerPosition().y, released);
    EXPECT_TRUE(view->isAutoScrolling());
    // Three seconds is enough for the flick to die out.
    harness().advance(3);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_GE(view->getInnerContainerPosition().y, -400);
    // Anything below -100 means the flick carried the content at least 50 points further than the
    // finger did.
    EXPECT_LT(view->getInnerContainerPosition().y, -100);

    // A drag with no frame in it leaves no speed behind.
    view->jumpToBottom();
    // These touches cover the same 50 points, but with no time passing there is nothing to derive
    // a speed from.
    harness().touchBegan(Vec2(100, 180));
    harness().touchMoved(Vec2(100, 130));
    harness().touchEnded(Vec2(100, 130));
    harness().frame();
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollTest, AViewTakenOffTheStageMidDragTakesNewTouchesWhenBack) {
    ScrollView* view = tallView();
    // The scene's reference goes with the removal, so the test holds its own until the view has
    // been added back.
    view->retain();
    harness().touchBegan(Vec2(100, 100));
    view->removeFromParent();
    // The view is off the stage and misses this lift, so it must drop the touch on leaving, or it
    // would still be waiting for the old one to end.
    harness().touchEnded(Vec2(100, 100));  // never heard
    scene->addChild(view);
    view->release();
    harness().touchBegan(Vec2(100, 100));
    harness().touchMoved(Vec2(100, 120));
    harness().touchMoved(Vec2(100, 150));
    harness().touchEnded(Vec2(100, 150));
    // Both moves of the new drag count: -400 + 20 + 30 = -350.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -350));
}

TEST_F(ScrollTest, ScrollingWaitsWhileTheViewIsPaused) {
    ScrollView* view = tallView();
    view->scrollToBottom(0.5f, false);
    view->pause();
    // This is twice the scroll's duration, so a clock still running under the pause would bring
    // the view to the bottom.
    harness().advance(1);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));
    view->resume();
    // Exactly the full duration is needed after resuming, which shows that no paused time was
    // counted.
    harness().advance(0.5f);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ScrollTest, ListViewStacksItemsFromTheTopWithTheMargin) {
    auto* list = ui::ListView::create();
    list->setContentSize(Size(200, 100));
    list->setItemsMargin(10);
    scene->addChild(list);
    list->pushBackCustomItem(block(100, 40, "a"));
    list->pushBackCustomItem(block(50, 60, "b"));
    // Inserting at 0 pushes the two earlier items down one index, giving "first", "a", "b".
    list->insertCustomItem(block(80, 20, "first"), 0);

    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItem(0)->getName(), "first");
    // An index past the end gives null, so callers can probe without checking the count first.
    EXPECT_EQ(list->getItem(5), nullptr);
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 140));  // 20 + 40 + 60 + 2 margins
    // Bounding boxes stack down from the top, centred across.
    EXPECT_EQ(list->getItem(0)->getBoundingBox(), Rect(60, 120, 80, 20));
    // From the content height of 140, the first item's bottom is 140 - 20 = 120, the second's 120
    // - 10 - 40 = 70 and the third's 70 - 10 - 60 = 0. Across, this one starts at (200 - 100) / 2
    // = 50.
    EXPECT_EQ(list->getItem(1)->getBoundingBox(), Rect(50, 70, 100, 40));
    EXPECT_EQ(list->getItem(2)->getBoundingBox(), Rect(75, 0, 50, 60));
    EXPECT_EQ(list->getIndex(list->getItem(2)), 2);

    list->removeItem(1);
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 100));  // 90 of items, the view's 100 at least
    EXPECT_EQ(list->getItem(1)->getName(), "b");
    // With the content held at the view's 100, items still hang from the top: 100 - 20 - 10 - 60 =
    // 10, and the spare 10 points stay at the bottom.
    EXPECT_EQ(list->getItem(1)->getBoundingBox(), Rect(75, 10, 50, 60));
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // The items must leave the tree as well as the list's own array.
    EXPECT_EQ(list->getChildrenCount(), 0u);
}

TEST_F(ScrollTest, ListViewDefaultItemsAreClonesOfTheModel) {
    auto* list = ui::ListView::create();
    list->setContentSize(Size(200, 100));
    scene->addChild(list);
    list->pushBackDefaultItem();  // no model yet: nothing
    EXPECT_TRUE(list->getItems().empty());

    Widget* model = block(100, 30, "row");
    model->addChild(block(10, 10, "label"));
    list->setItemModel(model);
    list->pushBackDefaultItem();
    list->pushBackDefaultItem();
    ASSERT_EQ(list->getItems().size(), 2u);
    // The model serves only as a pattern: it never becomes an item, and each push makes a separate
    // clone.
    EXPECT_NE(list->getItem(0), model);
    EXPECT_NE(list->getItem(0), list->getItem(1));
    EXPECT_EQ(list->getItem(1)->getName(), "row");
    // The clone goes deep, so the model's children come along with their names.
    EXPECT_NE(list->getItem(1)->getChildByName("label"), nullptr);

    // A clone of the whole list copies its items.
    auto* copy = static_cast<ui::ListView*>(list->clone());
    ASSERT_EQ(copy->getItems().size(), 2u);
    EXPECT_EQ(copy->getItem(0)->getName(), "row");
    EXPECT_NE(copy->getItem(0), list->getItem(0));
}

class PageTest : public UiTest {
  protected:
    ui::PageView* threePages() {
        auto* pages = ui::PageView::create();
        pages->setContentSize(Size(200, 200));
        for (int i = 0; i < 3; ++i) pages->addPage(ui::Layout::create());
        scene->addChild(pages);
        // The listener reads the index through `view`, which is filled in just below, so no turn
        // may be reported before this helper returns.
        pages->addEventListener([this](Ref*, ui::PageView::EventType) { turns.push_back(int(current())); });
        view = pages;
        return pages;
    }
    size_t current() const { return view->getCurrentPageIndex(); }
    // The move is split at the halfway point and no frame runs during it, so a turn is decided by
    // distance and not by speed.
    void swipe(float fromX, float toX) {
        harness().touchBegan(Vec2(fromX, 100));
        harness().touchMoved(Vec2((fromX + toX) / 2, 100));
        harness().touchMoved(Vec2(toX, 100));
        harness().touchEnded(Vec2(toX, 100));
    }

    ui::PageView* view = nullptr;
    std::vector<int> turns;
};

TEST_F(PageTest, PagesTakeTheViewSizeAndStandSideBySide) {
    ui::PageView* pages = threePages();
    EXPECT_EQ(pages->getPageCount(), 3u);
    EXPECT_EQ(pages->getPage(1)->getContentSize(), Size(200, 200));
    EXPECT_EQ(pages->getPage(1)->getPosition(), Vec2(200, 0));
    EXPECT_EQ(pages->getInnerContainerSize(), Size(600, 200));
}

TEST_F(PageTest, ASwipePastTheFractionTurnsOnePageAndReportsOnArrival) {
    ui::PageView* pages = threePages();
    swipe(150, 50);
    // The index changes when the page arrives, not when the finger lifts, so code that reads it
    // straight after a swipe sees the old page.
    EXPECT_EQ(current(), 0u);  // still on its way
    EXPECT_TRUE(turns.empty());
    harness().advance(ui::PageView::kTurnSeconds);
    EXPECT_EQ(current(), 1u);
    EXPECT_EQ(turns, std::vector<int>{1});
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-200, 0));

    swipe(100, 80);  // 20 points: less than 15 % of 200, springs back
    harness().advance(ui::PageView::kTurnSeconds);
    EXPECT_EQ(current(), 1u);
    // Springing back also ends in an event, with the index unchanged, so a listener can't take
    // each event for a new page.
    EXPECT_EQ(turns, (std::vector<int>{1, 1}));

    swipe(50, 150);
    harness().advance(ui::PageView::kTurnSeconds);
    EXPECT_EQ(current(), 0u);
    swipe(50, 150);  // nothing before the first page
    harness().advance(ui::PageView::kTurnSeconds);
    EXPECT_EQ(current(), 0u);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(PageTest, ScrollToPageTurnsByCodeAndSetCurrentPageJumpsSilently) {
    ui::PageView* pages = threePages();
    pages->scrollToPage(2);
    harness().advance(ui::PageView::kTurnSeconds);
    EXPECT_EQ(current(), 2u);
    // Passing page 1 on the way sends no event of its own: only the arrival does.
    EXPECT_EQ(turns, std::vector<int>{2});
    // The last index is 2, so 7 becomes 2, which is already the current page.
    pages->setCurrentPageIndex(7);  // clamped
    EXPECT_EQ(current(), 2u);
    pages->setCurrentPageIndex(0);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(0, 0));
    // Still the one event from the scroll above: both jumps were silent.
    EXPECT_EQ(turns.size(), 1u);
    pages->removeAllPages();
    EXPECT_EQ(pages->getPageCount(), 0u);
    // With no pages left the index falls back to 0, so it doesn't prove that a page exists.
    EXPECT_EQ(current(), 0u);
}

TEST_F(PageTest, ASwipeThatStartsOnAButtonInAPageTurnsWithoutClicking) {
    ui::PageView* pages = threePages();
    png("btn.png", 100, 100);
    auto* button = ui::Button::create("btn.png");
    button->setPosition(100, 100);
    pages->getPage(0)->addChild(button);
    WidgetJournal journal;
    journal.attach(button);
    // The button covers x 50 to 150, so the swipe begins on its right edge, which still counts as
    // a hit.
    swipe(150, 50);
    harness().advance(ui::PageView::kTurnSeconds);
    EXPECT_EQ(current(), 1u);
    EXPECT_EQ(journal.clicks(), 0);
    EXPECT_EQ(journal.lines.back(), "CANCELED");
}

}  // namespace
