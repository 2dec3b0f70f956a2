/*
 * Drives menus with simulated touches and checks which items get activated. The fixture writes two
 * 100 x 50 images, and its helpers build image items whose callbacks append their names to
 * `activated`, so a test reads back both which items fired and in what order. Menus are added to
 * the fixture's scene at the origin, then the harness taps or sends the began, moved, ended and
 * cancelled steps one by one. Later tests cover tree changes during a touch, sprite and label
 * items, a missing image and vertical alignment.
 */
#include <gtest/gtest.h>

#include "engine/input/event_dispatcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/ui/menu.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;
using ui_tests::UiTest;

namespace {

class MenuTest : public UiTest {
  protected:
    void SetUp() override {
        // The base set-up goes first, because the png helper and the scene belong to it.
        UiTest::SetUp();
        png("next_1.png", 100, 50);
        png("next_2.png", 100, 50);
    }
    // An image item centred at `at` (relative to the menu) that counts its activations under `name`.
    MenuItemImage* item(const std::string& name, const Vec2& at) {
        auto* i = MenuItemImage::create("next_1.png", "next_2.png",
                                        [this, name](Ref*) { activated.push_back(name); });
        // The name serves twice: callbacks record it, and tests find or remove the item through
        // it.
        i->setName(name);
        i->setPosition(at);
        return i;
    }
    // A menu at the origin, so item positions are screen positions.
    Menu* menuOf(MenuItem* a, MenuItem* b = nullptr) {
        Menu* menu = Menu::create(a, b);
        menu->setPosition(0, 0);
        scene->addChild(menu);
        return menu;
    }

    std::vector<std::string> activated;
};

TEST_F(MenuTest, ATapActivatesTheItemUnderTheFinger) {
    menuOf(item("next", Vec2(100, 100)), item("home", Vec2(300, 100)));
    // Centred items reach 50 points across and 25 up and down, so "home" covers x 250 to 350 and y
    // 75 to 125, and (310, 110) is inside.
    harness().tap(Vec2(310, 110));
    harness().tap(Vec2(200, 100));  // between the items: nothing
    // "next" covers x 50 to 150 and y 75 to 125, so this hits near its lower left corner.
    harness().tap(Vec2(60, 80));
    EXPECT_EQ(activated, (std::vector<std::string>{"home", "next"}));
}

TEST_F(MenuTest, TheSelectionFollowsTheFingerAndOnlyTheItemWhereItLiftsIsActivated) {
    MenuItemImage* next = item("next", Vec2(100, 100));
    MenuItemImage* home = item("home", Vec2(300, 100));
    Menu* menu = menuOf(next, home);
    harness().touchBegan(Vec2(100, 100));
    EXPECT_TRUE(next->isSelected());
    EXPECT_TRUE(next->getSelectedImage()->isVisible());
    EXPECT_FALSE(next->getNormalImage()->isVisible());
    // Sliding within one touch drops the first selection and takes the second, with no lift in
    // between.
    harness().touchMoved(Vec2(300, 100));
    EXPECT_FALSE(next->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), home);
    harness().touchMoved(Vec2(500, 500));
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    // Lifting where nothing is selected activates nothing, even though the touch began on an item.
    harness().touchEnded(Vec2(500, 500));
    EXPECT_TRUE(activated.empty());

    // A cancel over a selected item must not count as a lift, and the menu must return to WAITING
    // to be ready for another touch.
    harness().touchBegan(Vec2(100, 100));
    harness().touchCancelled(Vec2(100, 100));
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
}

TEST_F(MenuTest, DisabledHiddenItemsAndDisabledMenusTakeNoTap) {
    MenuItemImage* next = item("next", Vec2(100, 100));
    MenuItemImage* home = item("home", Vec2(300, 100));
    Menu* menu = menuOf(next, home);
    next->setEnabled(false);
    home->setVisible(false);
    harness().tap(Vec2(100, 100));
    harness().tap(Vec2(300, 100));
    EXPECT_TRUE(activated.empty());
    // With the item enabled again, only the menu's own flag can stop the next tap.
    next->setEnabled(true);
    menu->setEnabled(false);
    harness().tap(Vec2(100, 100));
    EXPECT_TRUE(activated.empty());
    menu->setEnabled(true);
    harness().tap(Vec2(100, 100));
    // A single entry shows that the refused taps were dropped, not kept for later.
    EXPECT_EQ(activated, std::vector<std::string>{"next"});
}

TEST_F(MenuTest, TheMenuSwallowsItsTapsUnlessToldNotTo) {
    Layer* below = Layer::create();
    // The lower z order puts this layer behind the menu, so its listener is offered a touch after
    // the menu.
    scene->addChild(below, -1);
    int heard = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // The count is at least 1 after the increment, so this returns true and claims the touch while
    // counting it.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++heard > 0; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    Menu* menu = menuOf(item("next", Vec2(100, 100)));
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(heard, 0);
    menu->setSwallowTouches(false);
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(heard, 1);
    // The item fired on both taps: swallowing decides only whether the layer below hears the
    // touch.
    EXPECT_EQ(activated.size(), 2u);
}

TEST_F(MenuTest, AnItemMayRemoveItsMenuFromInsideItsCallBack) {
    // The item must exist before its menu, so the callback captures this variable by reference and
    // reads it at tap time, once it has been filled in.
    Menu* menu = nullptr;
    auto* close = MenuItemImage::create("next_1.png", "next_2.png", [&](Ref* sender) {
        menu->removeFromParent();
        // The name is read after the removal, so the item has to outlive its menu's departure at
        // least until the callback returns.
        activated.push_back(static_cast<Node*>(sender)->getName());
    });
    close->setName("close");
    close->setPosition(100, 100);
    menu = menuOf(close);
    harness().tap(Vec2(100, 100));
    EXPECT_EQ(activated, std::vector<std::string>{"close"});
    harness().frame();
}

// A screen may take away the item under a finger that is still down (rebuilt on news from the
// network, say); the touch goes on without it, and the item is not touched again once it is gone.
TEST_F(MenuTest, AnItemTakenAwayUnderAHeldFingerIsLeftAlone) {
    struct Case {
        const char* name;
        Vec2 liftAt;
        std::vector<std::string> activated;
    };
    const std::vector<Case> cases = {
        {"lifted where it was", Vec2(100, 100), {}},
        {"moved onto another item", Vec2(300, 100), {"home"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activated.clear();
        Menu* menu = menuOf(item("next", Vec2(100, 100)), item("home", Vec2(300, 100)));
        harness().touchBegan(Vec2(100, 100));
        // The menu has "next" selected at this point, so it must forget the item as it goes, or
        // the later move and lift would reach a dead object.
        menu->removeChildByName("next");
        harness().frame();  // nothing else holds the item
        harness().touchMoved(c.liftAt);
        harness().touchEnded(c.liftAt);
        EXPECT_EQ(activated, c.activated);
        // Without this, the first case's menu would still be in the scene and could take the
        // second case's touches.
        menu->removeFromParent();
    }
}

TEST_F(MenuTest, ItemsOfSpritesAndLabelsTakeTheirContentsSize) {
    auto* sprite = MenuItemSprite::create(Sprite::create("next_1.png"), Sprite::create("next_2.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));
    auto* font = MenuItemFont::create("GO");
    // The width depends on the font in use, so the test asks only that it is positive.
    EXPECT_GT(font->getContentSize().width, 0);
    auto* label = MenuItemLabel::create(Label::createWithSystemFont("START", "", 20),
                                        [this](Ref*) { activated.push_back("label"); });
    label->setPosition(320, 480);
    menuOf(label);
    harness().touchBegan(Vec2(320, 480));
    // A label item shows its selection by scaling up, and the lift must bring the scale back to 1.
    EXPECT_FLOAT_EQ(label->getScale(), MenuItemLabel::kSelectedZoom);
    harness().touchEnded(Vec2(320, 480));
    EXPECT_FLOAT_EQ(label->getScale(), 1);
    EXPECT_EQ(activated, std::vector<std::string>{"label"});
}

TEST_F(MenuTest, AMissingImageLeavesAnItemThatCannotBeHit) {
    auto* broken =
        MenuItemImage::create("nowhere.png", "next_2.png", [this](Ref*) { activated.push_back("x"); });
    EXPECT_TRUE(harness().log().contains("nowhere.png"));
    broken->setPosition(100, 100);
    menuOf(broken);
    // The tap lands exactly on the item's position, so it is the missing normal image that keeps
    // it from firing, although the selected image exists.
    harness().tap(Vec2(100, 100));
    EXPECT_TRUE(activated.empty());
}

TEST_F(MenuTest, AlignItemsVerticallyStacksThemAroundTheOrigin) {
    Menu* menu = menuOf(item("a", Vec2()), item("b", Vec2()));
    // Two 50-point items and 10 of padding make 110, so the stack runs from 55 down to -55: the
    // first centre is 55 - 25 = 30 and the second is -55 + 25 = -30.
    menu->alignItemsVerticallyWithPadding(10);
    EXPECT_EQ(menu->getChildByName("a")->getPosition(), Vec2(0, 30));
    EXPECT_EQ(menu->getChildByName("b")->getPosition(), Vec2(0, -30));
}

}  // namespace
