// DBMenu: a menu whose touches also reach what lies below.
#include <gtest/gtest.h>

#include "DBMenu.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/scene.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::MenuItem;
using engine::Vec2;

// Sends taps at a DBMenu and reads back its layout and children. SetUp puts a full-screen touch
// listener on a plain node, and the first test adds the menu to the same scene at order 5, so one
// tap can be counted twice: in the item's own counter and in m_touchesBelow. The other tests leave
// the menu out of the scene and read only the state its create functions give it.
class DBMenuTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        m_scene = engine::Scene::create();
        // A full-screen listener under everything, like the screen a menu sits on.
        m_below = engine::EventListenerTouchOneByOne::create();
        // Counts on the touch's beginning, so the count does not depend on where the finger is
        // lifted.
        m_below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++m_touchesBelow;
            return true;
        };
        engine::Node* screen = engine::Node::create();
        screen->setContentSize({640, 960});
        m_scene->addChild(screen);
        // The priority follows the node's place in the scene, so a menu added at order 5 is
        // offered the touch before this listener.
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_below, screen);
        harness().runScene(m_scene);
    }
    // An 80 x 40 item at `at` (menu space) that counts its activations.
    MenuItem* item(const Vec2& at, int* activations) {
        // The callback holds the raw pointer, so the counter must outlive the last tap on the
        // item.
        MenuItem* it = MenuItem::create([activations](engine::Ref*) { ++*activations; });
        it->setContentSize({80, 40});
        it->setPosition(at);
        return it;
    }

    engine::Scene* m_scene = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_below;
    int m_touchesBelow = 0;
};

TEST_F(DBMenuTest, ATapActivatesTheItemAndStillReachesWhatLiesBelow) {
    int first = 0, second = 0;
    // Menu x -100 and 100 are screen x 220 and 420, so the tap at (420, 480) hits the second
    // item's position.
    DBMenu* menu = DBMenu::create(item({-100, 0}, &first), item({100, 0}, &second));
    ASSERT_NE(menu, nullptr);
    m_scene->addChild(menu, 5);
    // The menu is full-screen and centred, so its origin is the screen centre.
    harness().tap({420, 480});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(m_touchesBelow, 1) << "the menu's listener does not swallow";
    // Far from both items, so only the count below moves, from 1 to 2.
    harness().tap({10, 10});
    EXPECT_EQ(m_touchesBelow, 2);
}

TEST_F(DBMenuTest, IsLaidOutLikeTheEngineMenu) {
    int count = 0;
    MenuItem* a = item({0, 0}, &count);
    MenuItem* b = item({0, 0}, &count);
    // A null inside the list is skipped and takes no order: b gets 1, not 2.
    DBMenu* menu = DBMenu::createWithItems(a, {nullptr, b});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getContentSize(), engine::Size(640, 960));
    EXPECT_EQ(menu->getPosition(), Vec2(320, 480));
    EXPECT_TRUE(menu->isEnabled());
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    EXPECT_FALSE(menu->isSwallowTouches());
}

TEST_F(DBMenuTest, ANullFirstItemGivesAnEmptyMenu) {
    int count = 0;
    // Here a null in first place ends the list, and the valid item after it is not added.
    EXPECT_EQ(DBMenu::create(nullptr, item({0, 0}, &count))->getChildrenCount(), 0u);
    EXPECT_EQ(DBMenu::createWithItem(nullptr)->getChildrenCount(), 0u);
    EXPECT_EQ(DBMenu::create()->getChildrenCount(), 0u);
    engine::Vector<MenuItem*> items;
    items.pushBack(item({0, 0}, &count));
    EXPECT_EQ(DBMenu::createWithArray(items)->getChildrenCount(), 1u);
}

}  // namespace
