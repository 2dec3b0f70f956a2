// The scroll-list layout: its state widgets, the "CONNECTING" dots, the refresh button and its target.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UIScrollViewLayout.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::ui::ScrollView;

// A screen that counts its refresh calls, and says when it is gone.
class Screen : public Node {
  public:
    // Pass a flag to learn when the screen is destroyed. It is shared, so the test can still read
    // it after the screen has gone; without one the destructor reports nothing.
    static Screen* create(std::shared_ptr<bool> destroyed = nullptr) {
        auto* screen = engine::createWithInit(new Screen());
        screen->m_destroyed = std::move(destroyed);
        return screen;
    }
    ~Screen() override {
        if (m_destroyed) *m_destroyed = true;
    }
    // Has the signature callfuncN_selector expects. The sender is kept only to be compared, and is
    // not owned.
    void onRefresh(Node* sender) {
        ++refreshes;
        this->sender = sender;
    }
    int refreshes = 0;
    Node* sender = nullptr;

  private:
    std::shared_ptr<bool> m_destroyed;
};

// Gives each test a running scene, so that taps and timers reach the layouts put on it. shown() is
// the usual start: it hands a layout its list, which builds the state widgets, and then adds it to
// the scene or to a given parent.
class ScrollList : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Must come before any layout gets its list, because the font and the button picture are
        // loaded from here at that point.
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
        m_scene = engine::Scene::create();
        harness().runScene(m_scene);
    }
    // The list has no parent yet; setScrollView() makes it a child of the layout.
    ScrollView* list(float width, float height) {
        ScrollView* view = ScrollView::create();
        view->setContentSize({width, height});
        return view;
    }
    // A layout on the running scene at the origin around a 400 x 600 list.
    UIScrollViewLayout* shown(Node* parent = nullptr) {
        UIScrollViewLayout* layout = UIScrollViewLayout::create();
        layout->setScrollView(list(400, 600));
        (parent ? parent : m_scene)->addChild(layout);
        return layout;
    }
    // The refresh button's centre on the screen of a layout from shown().
    static Vec2 refreshPoint() { return Vec2(200, 270); }

    engine::Scene* m_scene = nullptr;
};

// The state widgets are built with the first list. Until then each of these calls has to cope with
// their absence, and none may create a child.
TEST_F(ScrollList, BeforeAListTheStateOperationsDoNothing) {
    UIScrollViewLayout* layout = UIScrollViewLayout::create();
    ASSERT_NE(layout, nullptr);
    layout->onLoadingBegin();
    layout->onLoadingEnd();
    layout->SetErrStatus(true);
    layout->setText("nothing");
    EXPECT_EQ(layout->getChildrenCount(), 0u);
    EXPECT_EQ(layout->getScrollView(), nullptr);
    EXPECT_EQ(layout->getLoadingNode(), nullptr);
}

TEST_F(ScrollList, BuildsTheStateWidgetsAroundTheListsCentre) {
    UIScrollViewLayout* layout = shown();
    ScrollView* view = layout->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), layout);
    EXPECT_EQ(view->getLocalZOrder(), 0);

    Node* loading = layout->getLoadingNode();
    ASSERT_NE(loading, nullptr);
    // Half of the 400 x 600 list. The message shares this centre, and the refresh button sits 30
    // below it, at y 270.
    EXPECT_EQ(loading->getPosition(), Vec2(200, 300));
    EXPECT_EQ(loading->getLocalZOrder(), 3);
    EXPECT_FALSE(loading->isVisible());
    engine::Label* dots = layout->getLoadingLabel();
    ASSERT_NE(dots, nullptr) << "the shipped font must load";
    EXPECT_EQ(dots->getParent(), loading);
    // The text starts with all three dots; the first timer step then drops it to one.
    EXPECT_EQ(dots->getString(), "CONNECTING...");
    EXPECT_EQ(dots->getColor(), engine::Color3B(154, 105, 51));
    EXPECT_FLOAT_EQ(dots->getScale(), 0.52f);

    engine::Label* message = layout->getMessageLabel();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "");
    EXPECT_EQ(message->getPosition(), Vec2(200, 300));

    engine::ui::Button* refresh = layout->getRefreshButton();
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->getPosition(), Vec2(200, 270));
    EXPECT_EQ(refresh->getLocalZOrder(), 3);
    EXPECT_FALSE(refresh->isVisible());
    EXPECT_TRUE(refresh->isPressedActionEnabled());
    EXPECT_EQ(refresh->getContentSize(), engine::Size(200, 64)) << "the shipped button picture";
    ASSERT_EQ(refresh->getChildrenCount(), 1u);
    auto* caption = dynamic_cast<engine::Label*>(refresh->getChildren().at(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "INTERNET ERROR");
    // In the button's own coordinates: half of its 200 width, and 64 * 1.3 = 83.2, which is above
    // its top edge at 64.
    EXPECT_EQ(caption->getPosition(), Vec2(100, 64 * 1.3f)) << "just above the button";
}

TEST_F(ScrollList, ConnectingGrowsOneDotPerFifthOfASecondAndStartsOverEveryFourthStep) {
    UIScrollViewLayout* layout = shown();
    layout->onLoadingBegin();
    EXPECT_TRUE(layout->getLoadingNode()->isVisible());
    // Nine steps cover two full rounds of one, two, three and no dots, and the first step of a
    // third, so starting over is seen twice.
    const char* const expected[] = {"CONNECTING.",   "CONNECTING..", "CONNECTING...",
                                    "CONNECTING",    "CONNECTING.",  "CONNECTING..",
                                    "CONNECTING...", "CONNECTING",   "CONNECTING."};
    for (const char* text : expected) {
        harness().advance(0.2f);
        EXPECT_EQ(layout->getLoadingLabel()->getString(), text);
    }
    layout->onLoadingEnd();
    EXPECT_FALSE(layout->getLoadingNode()->isVisible());
}

TEST_F(ScrollList, ASecondListIsSwappedInWithoutBuildingTheWidgetsAgain) {
    UIScrollViewLayout* layout = shown();
    ScrollView* first = layout->getScrollView();
    const size_t children = layout->getChildrenCount();
    // Setting the same list again must leave the layout as it was.
    layout->setScrollView(first);
    EXPECT_EQ(layout->getChildrenCount(), children);

    ScrollView* second = list(300, 200);
    layout->setScrollView(second);
    // One list leaves and one arrives, so an unchanged count means no widget was built twice.
    EXPECT_EQ(layout->getChildrenCount(), children);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), layout);
    // The widgets move to the new list's centre: half of 300 x 200 is (150, 100), with the button
    // again 30 lower, at 70.
    EXPECT_EQ(layout->getLoadingNode()->getPosition(), Vec2(150, 100));
    EXPECT_EQ(layout->getRefreshButton()->getPosition(), Vec2(150, 70));
    harness().advance(0.2f);
    // A second timer would step the text twice in the same time and show two dots. The dots
    // advance here without onLoadingBegin(), so the timer runs from the time the widgets are
    // built.
    EXPECT_EQ(layout->getLoadingLabel()->getString(), "CONNECTING.") << "one timer, not two";
}

TEST_F(ScrollList, TheErrorStateShowsTheRefreshButtonThatCallsTheScreenBack) {
    UIScrollViewLayout* layout = shown();
    Screen* screen = Screen::create();
    layout->SetRequestCallFuncN(screen, callfuncN_selector(Screen::onRefresh));
    // The handler is already set, so only the button being hidden can keep the count at 0.
    harness().tap(refreshPoint());
    EXPECT_EQ(screen->refreshes, 0) << "a hidden button takes no tap";

    layout->SetErrStatus(true);
    EXPECT_TRUE(layout->getRefreshButton()->isVisible());
    harness().tap(refreshPoint());
    EXPECT_EQ(screen->refreshes, 1);
    // The handler receives the layout as its sender, not the button that was tapped.
    EXPECT_EQ(screen->sender, layout);

    layout->SetErrStatus(false);
    layout->setText("NO FRIENDS YET");
    // Clearing the error hides the button again, and the message text is set independently of it.
    EXPECT_FALSE(layout->getRefreshButton()->isVisible());
    EXPECT_EQ(layout->getMessageLabel()->getString(), "NO FRIENDS YET");
}

TEST_F(ScrollList, ARefreshClickWithoutAHandlerDoesNothing) {
    UIScrollViewLayout* layout = shown();
    layout->SetErrStatus(true);
    harness().tap(refreshPoint());
    // The first tap came with no handler set at all; this one has a selector but a null target,
    // which must be ignored just the same.
    layout->SetRequestCallFuncN(nullptr, callfuncN_selector(Screen::onRefresh));
    harness().tap(refreshPoint());
    EXPECT_TRUE(layout->getRefreshButton()->isVisible());
}

TEST_F(ScrollList, TheRefreshTargetCannotDangle) {
    auto destroyed = std::make_shared<bool>(false);
    UIScrollViewLayout* layout = shown();
    // This screen has no parent and the test keeps no pointer to it, so only the layout can keep
    // it alive.
    layout->SetRequestCallFuncN(Screen::create(destroyed), callfuncN_selector(Screen::onRefresh));
    // A frame has to pass first, so that a screen nobody holds would already be gone when the flag
    // is read.
    harness().frame();
    EXPECT_FALSE(*destroyed) << "the layout keeps its target";
    layout->SetErrStatus(true);
    // The target must still be there to take the call.
    harness().tap(refreshPoint());
    layout->removeFromParent();
    harness().frame();
    EXPECT_TRUE(*destroyed) << "a layout off the stage lets its target go";
}

TEST_F(ScrollList, AScreenThatIsItsOwnListsTargetIsFreedWhenItCloses) {
    auto destroyed = std::make_shared<bool>(false);
    Screen* screen = Screen::create(destroyed);
    m_scene->addChild(screen);
    UIScrollViewLayout* layout = shown(screen);
    // This makes a ring: the screen owns the layout as its child, and the layout keeps the screen
    // as its target. Unless the layout lets go when it leaves the stage, neither would ever be
    // freed.
    layout->SetRequestCallFuncN(screen, callfuncN_selector(Screen::onRefresh));
    harness().frame();
    // Only the screen is removed; the layout leaves the stage with it, still as its child, and has
    // to drop its target then.
    screen->removeFromParent();
    harness().frame();
    EXPECT_TRUE(*destroyed);
}

TEST_F(ScrollList, TheScrollBarRequestOnlyLogs) {
    UIScrollViewLayout* layout = shown();
    layout->SetScrollBarY(12.5f);
    // The value is logged with six decimals, and 12.5 is exact as a float, so the text can be
    // compared literally.
    EXPECT_TRUE(harness().log().contains("UIScrollViewLayout::SetScrollBarY y=12.500000"));
}

}  // namespace
