#include <gtest/gtest.h>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/ui/button.h"
#include "engine/ui/offset_scroll_view.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;
using engine::ui::OffsetScrollView;
using ui_tests::UiTest;
using ui_tests::WidgetJournal;

namespace {

// The level map's arrangement: a 640 x 960 vertical view over 640 x 3000 of content.
class OffsetScrollTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        view = OffsetScrollView::create(Size(640, 960));
        view->setDirection(OffsetScrollView::Direction::VERTICAL);
        view->setContentSize(Size(640, 3000));
        scene->addChild(view);
        png("level.png", 80, 80);
    }
    void drag(float fromY, float toY) {
        harness().touchBegan(Vec2(320, fromY));
        harness().touchMoved(Vec2(320, fromY + (toY > fromY ? 20 : -20)));  // past the threshold
        harness().touchMoved(Vec2(320, toY));
        harness().touchEnded(Vec2(320, toY));
    }
    // A level button at `contentY` in the content.
    ui::Button* levelButton(float contentY) {
        auto* button = ui::Button::create("level.png");
        button->setPosition(320, contentY);
        view->addChild(button, 2);
        return button;
    }

    OffsetScrollView* view = nullptr;
};

TEST_F(OffsetScrollTest, TheOffsetRunsFromTheBottomOfTheContentUpToItsTop) {
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -2040));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(view->getContentSize(), Size(640, 3000));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(640, 3000));
    view->setContentOffset(Vec2(0, -1000));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -1000));
    EXPECT_EQ(view->getContainer()->getPosition(), Vec2(0, -1000));

    // Without bouncing an offset beyond the ends is clamped.
    view->setBounceable(false);
    view->setContentOffset(Vec2(0, -5000));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -2040));
}

TEST_F(OffsetScrollTest, AnAnimatedOffsetArrivesAfterItsDurationAndWaitsWhilePaused) {
    int changes = 0;
    view->setScrollCallback([&](OffsetScrollView*) { ++changes; });
    view->setContentOffset(Vec2(0, -300), true);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));  // starts at the next frame
    view->pause();
    harness().advance(1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->resume();
    harness().advance(OffsetScrollView::kAnimatedOffsetSeconds);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_GT(changes, 1);
}

TEST_F(OffsetScrollTest, DraggingScrollsAlongTheDirectionOnlyAndChildrenLiveInTheContent) {
    view->addChild(Node::create(), 1, "uimap1");
    EXPECT_NE(view->getContainer()->getChildByName("uimap1"), nullptr);
    EXPECT_NE(view->getChildByName("uimap1"), nullptr);

    view->setContentOffset(Vec2(0, -1000));
    harness().touchBegan(Vec2(300, 500));
    harness().touchMoved(Vec2(310, 480));
    harness().touchMoved(Vec2(400, 300));  // 200 down, 100 across: only the vertical part counts
    harness().touchEnded(Vec2(400, 300));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -1200));
}

TEST_F(OffsetScrollTest, TheViewDoesNotSwallowSoTheLayerBelowStillHearsTouches) {
    Layer* back = Layer::create();
    scene->addChild(back, -1);
    int heard = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++heard;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, back);
    view->setContentOffset(Vec2(0, -1000));
    drag(300, 600);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -700));
}

TEST_F(OffsetScrollTest, ADragThatStartsOnALevelButtonScrollsAndCancelsItsPress) {
    view->setContentOffset(Vec2(0, -1000));
    ui::Button* button = levelButton(1500);  // on screen at y 500
    WidgetJournal journal;
    journal.attach(button);

    harness().tap(Vec2(320, 500));
    EXPECT_EQ(journal.clicks(), 1);

    journal.lines.clear();
    drag(500, 400);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -1100));
    // The first move already passes the threshold: the press is cancelled before any MOVED.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"BEGAN", "CANCELED"}));
    EXPECT_EQ(journal.clicks(), 0);
}

TEST_F(OffsetScrollTest, ButtonsScrolledOutOfTheViewCannotBeHit) {
    ui::Button* button = levelButton(1000);  // beyond the view's top at offset 0
    WidgetJournal journal;
    journal.attach(button);
    view->setPosition(0, -500);  // the view's rectangle now ends at y 460; the button would show at 500
    harness().tap(Vec2(320, 500));
    EXPECT_EQ(journal.clicks(), 0);
    view->setPosition(0, 0);
    view->setContentOffset(Vec2(0, -500));
    harness().tap(Vec2(320, 500));
    EXPECT_EQ(journal.clicks(), 1);
}

TEST_F(OffsetScrollTest, TurningTouchOffKeepsThePendingDragUntilItIsCleared) {
    view->setContentOffset(Vec2(0, -1000));
    harness().touchBegan(Vec2(320, 500));
    harness().touchMoved(Vec2(320, 470));
    EXPECT_TRUE(view->isTouchMoved());
    const Vec2 frozen = view->getContentOffset();

    // Streaming: touch off and the view paused; the finger goes on and up unheard.
    view->setTouchEnabled(false);
    view->pause();
    harness().touchMoved(Vec2(320, 300));
    harness().touchEnded(Vec2(320, 300));
    EXPECT_EQ(view->getContentOffset(), frozen);
    EXPECT_TRUE(view->isDragging());  // the interrupted drag is still pending

    view->setTouchEnabled(true);
    view->resume();
    view->clearPendingDrag();
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());

    // A new touch scrolls from where the view stands, not from the old drag.
    drag(500, 300);
    EXPECT_EQ(view->getContentOffset(), frozen + Vec2(0, -200));
}

TEST_F(OffsetScrollTest, ABounceBringsAnOvershootBackIntoRange) {
    drag(500, 700);  // the content is at its bottom end: pulling it up overshoots
    EXPECT_GT(view->getContentOffset().y, 0);
    harness().advance(ui::Scroller::kBounceSeconds);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

}  // namespace
