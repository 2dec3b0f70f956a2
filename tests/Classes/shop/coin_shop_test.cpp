// The coin shop: buying props with coins and its refusals, the store's results for lives and the
// adverts, the scrolling list and its clip window.
#include <gtest/gtest.h>

#include "CLifeValueManager.h"
#include "CSwallowTouchLayer.h"
#include "engine/input/notification_center.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/renderer.h"
#include "engine/storage/user_default.h"
#include "engine/ui/text.h"
#include "shop/CutNode.h"
#include "shop/ShopMall.h"
#include "tests/Classes/shop/shop_fixture.h"

namespace {

using engine::Vec2;

// Purchases with real money run in two halves here: a click sends the request to the store set in
// SetUp, which accepts it, and the test then plays the answer through SucceedCallBack. Purchases
// with coins need no answer and are complete when the click returns.
class CoinShop : public shop_testing::ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The store takes every request; the tests answer for it.
        CPurchaseMain::getInstance()->setStore([](int) { return true; });
        // The fixture is the observer's key, which lets TearDown remove the callback with that key
        // alone.
        engine::NotificationCenter::getInstance()->addObserver(this, "sns_gold_change",
                                                               [this](engine::Ref*) { ++m_goldChanges; });
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture, while the notification center is shared
        // and outlives it; left registered, it would be called on a destroyed object in a later
        // test.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        ShopTest::TearDown();
    }

    // A shop on a running screen, slid into place.
    ShopMall* open() {
        engine::Layer* screen = runGameLayer();
        ShopMall* shop = ShopMall::create();
        screen->getScene()->addChild(shop);
        // Lets the slide-in finish, so that positions and taps refer to the shop's resting place.
        harness().advance(0.3f);
        return shop;
    }
    // Slots are counted from 0 but tagged from 1. Inside a slot the buy button has the slot's own
    // tag, and the other parts add the index to a base: 10 for the count, 20 for the times sign,
    // 70 for the icon.
    static engine::Node* slot(ShopMall* shop, int i) { return shop->m_pList->getChildByTag(i + 1); }
    static engine::ui::Button* buyButton(ShopMall* shop, int i) {
        return dynamic_cast<engine::ui::Button*>(slot(shop, i)->getChildByTag(i + 1));
    }
    static std::string count(ShopMall* shop, int i) {
        return dynamic_cast<engine::ui::LabelWidget*>(slot(shop, i)->getChildByTag(i + 10))->getString();
    }
    // The picture of the warning on the shop, or "" without one.
    static bool warns(ShopMall* shop, const std::string& picture) {
        engine::Node* warn = shop->getChildByName("warn");
        if (!warn) return false;
        for (engine::Node* child : warn->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Textures are compared by identity with the one the cache holds for that file name,
            // so the picture must have been loaded through the cache.
            if (sprite &&
                sprite->getTexture() == engine::TextureCache::getInstance()->getTextureForKey(picture))
                return true;
        }
        return false;
    }
    // The default of -1 tells a key that was never saved from a saved 0.
    int savedInt(const char* key) { return engine::UserDefault::getInstance()->getIntegerForKey(key, -1); }

    int m_goldChanges = 0;
};

struct BuyCase {
    const char* what;
    // Handed to setPlayer, and decides which props are unlocked: at 15 prop 0 can be bought while
    // prop 1 is still locked.
    int next;
    int mode;
    int coins;
    // How many of the prop are owned before the click.
    int count;
    int prop;
    bool bought;
    const char* warning;  // null: none
};

// CoinShop is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class CoinShopBuy : public CoinShop, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(CoinShopBuy, APropIsBoughtWithCoinsOrRefusedWithItsWarning) {
    const BuyCase& c = GetParam();
    // Gives every prop a count of 3 first; the lines below then overwrite the one under test, so
    // the order matters. The other two must still be 3 at the end.
    setPlayer(c.next, {3, 3, 3, 0});
    config()->m_iGameMode = c.mode;
    config()->m_vPropNum[c.prop] = c.count;
    // The count is stored as well as set in memory, because a refused purchase is checked to leave
    // the saved value at c.count.
    config()->SetDefault("prop" + std::to_string(c.prop), c.count);
    config()->m_iJinbiNum = c.coins;
    ShopMall* shop = open();
    // Calls the handler directly, so these cases do not depend on where the button stands or
    // whether it can be tapped.
    shop->onClick(buyButton(shop, c.prop));
    const int price = ShopMall::kPrices[c.prop];
    // With exactly 6000 coins prop 0 leaves 0 coins and a count of 1; with 5999 both stay as they
    // were.
    EXPECT_EQ(config()->m_iJinbiNum, c.bought ? c.coins - price : c.coins) << c.what;
    EXPECT_EQ(config()->m_vPropNum[c.prop], c.bought ? c.count + 1 : c.count) << c.what;
    EXPECT_EQ(savedInt(("prop" + std::to_string(c.prop)).c_str()), c.bought ? c.count + 1 : c.count)
        << c.what;
    EXPECT_EQ(count(shop, c.prop), std::to_string(c.bought ? c.count + 1 : c.count)) << c.what;
    EXPECT_EQ(m_goldChanges, c.bought ? 1 : 0) << c.what;
    for (int other = 0; other < 3; ++other) {
        if (other != c.prop) {
            EXPECT_EQ(config()->m_vPropNum[other], 3) << c.what;
        }
    }
    // The saved coins are checked only after a purchase, as a refusal has no reason to write them.
    if (c.bought) {
        EXPECT_EQ(savedInt("bestjinbi"), c.coins - price) << c.what;
    }
    EXPECT_EQ(shop->getChildByName("warn") != nullptr, c.warning != nullptr) << c.what;
    if (c.warning) {
        EXPECT_TRUE(warns(shop, c.warning)) << c.what;
    }
}

// The cases sit on both sides of each limit: 6000 and 5999 coins, 98 and 99 owned. Each refusal
// has just one cause, so the warning is unambiguous: the player with 99 has coins and level
// enough, and the locked ones have coins to spare and own none.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinShopBuy,
    ::testing::Values(BuyCase{"exact coins", 15, 0, 6000, 0, 0, true, nullptr},
                      BuyCase{"98 owned", 50, 0, 20000, 98, 2, true, nullptr},
                      BuyCase{"99 owned", 50, 0, 20000, 99, 1, false, "ui_res/ts_shop_shangxian.png"},
                      BuyCase{"one coin short", 15, 0, 5999, 0, 0, false, "ui_res/ts_shop_nomoney.png"},
                      BuyCase{"locked", 15, 0, 20000, 0, 1, false, "ui_res/ts_shop_locked_30.png"},
                      BuyCase{"locked in arcade", 30, 1, 20000, 0, 2, false,
                              "ui_res/ts_shop_locked_45_arcade.png"}));

TEST_F(CoinShop, AWarningStaysUntilItIsTapped) {
    setPlayer(15);
    // Prop 0 is unlocked at 15, so the empty purse is what brings the warning up.
    config()->m_iJinbiNum = 0;
    ShopMall* shop = open();
    shop->onClick(buyButton(shop, 0));
    EXPECT_EQ(effects("sound/menu_warning.mp3"), 2) << "the shop's and the warning's own";
    harness().tap(Vec2(320, 480));
    harness().frame();
    EXPECT_EQ(shop->getChildByName("warn"), nullptr);
}

TEST_F(CoinShop, LockedSlotsLookGreyWithTheirOwnPictures) {
    setPlayer(20);  // the saw is usable, the balloon and the hourglass are not
    ShopMall* shop = open();
    EXPECT_EQ(buyButton(shop, 0)->getNormalTextureFile(), "ui_res/shop_btn_bg.png");
    EXPECT_EQ(buyButton(shop, 1)->getNormalTextureFile(), "ui_res/shop_btn_bg_2.png");
    // Two pictures share the place: 40 plus the index shows while the slot is locked, 30 plus the
    // index while it is usable.
    EXPECT_TRUE(slot(shop, 1)->getChildByTag(41)->isVisible());
    EXPECT_FALSE(slot(shop, 1)->getChildByTag(31)->isVisible());
    EXPECT_FALSE(slot(shop, 0)->getChildByTag(40)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Label*>(slot(shop, 2)->getChildByTag(52))->getString(), "12000");
}

// The icon is drawn over the count and the times sign, so they must stand clear of it to be seen,
// and inside their slot.
TEST_F(CoinShop, CountsAndTimesSignsStandClearOfTheIconsAndInsideTheirSlots) {
    ShopMall* shop = open();
    for (int i = 0; i < 5; ++i) {
        if (i == 3) continue;  // the adverts' slot shows neither
        SCOPED_TRACE(i);
        engine::Node* background = slot(shop, i);
        // A bounding box is given in the parent's coordinates, so the slot's own rectangle starts
        // at zero and everything can be compared without conversion.
        const engine::Rect inside(Vec2::ZERO, background->getContentSize());
        const engine::Rect icon = background->getChildByTag(i + 70)->getBoundingBox();
        for (int tag : {i + 10, i + 20}) {
            const engine::Rect box = background->getChildByTag(tag)->getBoundingBox();
            EXPECT_FALSE(box.intersectsRect(icon)) << tag;
            // Two opposite corners inside are enough for the whole box to be inside.
            EXPECT_TRUE(inside.containsPoint(box.origin) &&
                        inside.containsPoint(Vec2(box.getMaxX(), box.getMaxY())))
                << tag;
        }
    }
}

TEST_F(CoinShop, TheListScrollsOnlyUpAndDownWithinItsRange) {
    ShopMall* shop = open();
    const Vec2 start = shop->m_pList->getPosition();
    EXPECT_EQ(start, Vec2(65, 170));
    const float h = slot(shop, 0)->getContentSize().height;
    EXPECT_FLOAT_EQ(shop->m_ptListLimit.y, 346 + h / 2);
    // The first move is 100 down and would put the list at 70, but it is held at 170. The next two
    // are 100 up each and bring it to 370, which shows that each move counts from the previous
    // touch point and not from where the touch began.
    harness().touchBegan(Vec2(300, 400));
    harness().touchMoved(Vec2(200, 300));
    EXPECT_EQ(shop->m_pList->getPosition(), start) << "not below its starting place, x never moves";
    harness().touchMoved(Vec2(200, 400));
    harness().touchMoved(Vec2(100, 500));
    EXPECT_EQ(shop->m_pList->getPosition(), Vec2(65, 370));
    // A move of 1000 up would overshoot, so the list stops at its upper limit.
    harness().touchMoved(Vec2(100, 1500));
    EXPECT_FLOAT_EQ(shop->m_pList->getPositionY(), shop->m_ptListLimit.y);
    EXPECT_EQ(shop->m_pList->getPositionX(), 65);
    harness().touchEnded(Vec2(100, 1500));
}

TEST_F(CoinShop, TheClipWindowFollowsTheShopsScaleAndStaysWhileTheListScrolls) {
    // Must be set before the shop is opened, since the shop is built at this scale.
    config()->setRateUI(0.5f);
    ShopMall* shop = open();
    // Returns a pointer into the renderer's own list of commands, so it is asked again after each
    // frame instead of being kept.
    const auto scissor = [&]() -> const engine::DrawCommand* {
        for (const engine::DrawCommand& command : director()->getRenderer()->commands()) {
            if (command.kind == "ScissorOn") return &command;
        }
        return nullptr;
    };
    ASSERT_NE(scissor(), nullptr);
    // The root stands at (160, 290) at half size; the window is the list's 480 x 535 from (65, 170).
    EXPECT_EQ(scissor()->scissor.origin, Vec2(160 + 32.5f, 290 + 85));
    // Half of 480 x 535; the origin is halved in the same way, 65 to 32.5 and 170 to 85, before
    // the root's position is added.
    EXPECT_EQ(scissor()->scissor.size, engine::Size(240, 267.5f));
    // Moves the list as scrolling would. The window must stay where it was, or it would travel
    // with the slots and clip nothing.
    shop->m_pList->setPositionY(300);
    harness().frame();
    EXPECT_EQ(scissor()->scissor.origin, Vec2(160 + 32.5f, 290 + 85));
    // The slots draw between the window's start and end.
    const auto& commands = director()->getRenderer()->commands();
    // If the last slot were never drawn, slotAt would stay 0 and the first comparison below would
    // fail, so a missing slot cannot pass unnoticed.
    size_t on = 0, off = 0, slotAt = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].kind == "ScissorOn") on = i;
        if (commands[i].kind == "ScissorOff") off = i;
        if (commands[i].node == slot(shop, 4)) slotAt = i;
    }
    EXPECT_LT(on, slotAt);
    EXPECT_LT(slotAt, off);
}

// A walk draws most childless nodes without calling their visit; the window is set by the clip's own.
TEST_F(CoinShop, AnEmptyClipStillOpensAndClosesItsWindow) {
    runGameLayer()->addChild(CutNode::create());
    harness().frame();
    std::vector<std::string> kinds;
    for (const engine::DrawCommand& command : director()->getRenderer()->commands())
        kinds.emplace_back(command.kind);
    // The frame's whole list is compared, which works because the bare game layer adds no commands
    // of its own.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Custom", "ScissorOn", "Custom", "ScissorOff"}));
}

// A slot scrolled out of the window is not drawn, so its buy button must not take the tap either:
// the player would spend coins by touching the board around the window.
TEST_F(CoinShop, ABuyButtonScrolledOutOfTheWindowTakesNoTap) {
    setPlayer(50);
    config()->m_iJinbiNum = 20000;
    ShopMall* shop = open();
    engine::ui::Button* saw = buyButton(shop, 0);
    // Worked out anew at each call, because the button moves with the list.
    const auto sawAt = [&] { return saw->getParent()->convertToWorldSpace(saw->getPosition()); };
    const engine::Rect clip = shop->m_pList->getClipRect();
    // The clip rectangle is in the root's coordinates. Converting a point covers only its origin,
    // so the size has to be scaled by hand.
    const engine::Rect window(shop->m_pRoot->convertToWorldSpace(clip.origin),
                              engine::Size(clip.size.width * shop->m_pRoot->getScaleX(),
                                           clip.size.height * shop->m_pRoot->getScaleY()));
    // This tap shows that the aim is right and the button live, so the later tap can fail only
    // because of the scrolling. 20000 less 6000 leaves 14000.
    harness().tap(sawAt());
    EXPECT_EQ(config()->m_iJinbiNum, 14000) << "inside the window the tap buys";

    shop->m_pList->setPositionY(shop->m_ptListLimit.y);
    harness().frame();
    const Vec2 above = sawAt();
    // Both conditions are needed for a fair test: no part of the button may reach into the window,
    // and the tap must still land on the screen.
    ASSERT_GT(above.y - saw->getContentSize().height / 2, window.getMaxY()) << "wholly above the window";
    ASSERT_LT(above.y, 960) << "still on the screen";
    harness().tap(above);
    EXPECT_EQ(config()->m_iJinbiNum, 14000);
    EXPECT_EQ(config()->m_vPropNum[0], 3);
    // The single change is that of the first tap.
    EXPECT_EQ(m_goldChanges, 1);
}

TEST_F(CoinShop, TenLivesFromTheStoreAreGrantedWithOrWithoutAnOpenShop) {
    CLifeValueManager* lives = CLifeValueManager::getInstance();
    lives->m_iCurLifeValue = 15;
    ShopMall* shop = open();
    shop->onClick(buyButton(shop, 4));
    EXPECT_EQ(CPurchaseMain::getInstance()->m_iPurchaseType, ENM_PURCHASE_SHOP_LIVES);
    CPurchaseMain::getInstance()->SucceedCallBack(true, 1);
    // 15 and 10 make 25; if the shop granted them along with the purchase singleton, it would be
    // 35.
    EXPECT_EQ(lives->m_iCurLifeValue, 25) << "once, not also by the shop";
    EXPECT_EQ(savedInt("lifevalue_iCurLifeValue"), 25);
    EXPECT_EQ(count(shop, 4), "25");

    shop->onClickClose(nullptr);
    // With the shop closed there is no button to click, so the type and the request are set up by
    // hand before the store's answer.
    CPurchaseMain::getInstance()->m_iPurchaseType = ENM_PURCHASE_SHOP_LIVES;
    CPurchaseMain::getInstance()->requestProducts(1);
    CPurchaseMain::getInstance()->SucceedCallBack(true, 1);
    EXPECT_EQ(lives->m_iCurLifeValue, 35);
}

TEST_F(CoinShop, RemovingTheAdvertsLeavesTheirSlotOwnedAndDisabled) {
    // Three different counts, in memory and in storage, so that a label showing the wrong prop's
    // number would be noticed.
    config()->m_vPropNum = {4, 5, 6, 0};
    for (int i = 0; i < 3; ++i) config()->SetDefault("prop" + std::to_string(i), 4 + i);
    ShopMall* shop = open();
    EXPECT_EQ(buyButton(shop, 3)->getNormalTextureFile(), "ui_res/btn_sale_5.png");
    shop->onClick(buyButton(shop, 3));
    EXPECT_EQ(CPurchaseMain::getInstance()->m_iPurchaseType, ENM_PURCHASE_NO_ADS);
    // The answer must reach both the global advert flag and the slot of the shop that is still
    // open.
    CPurchaseMain::getInstance()->SucceedCallBack(true, 3);
    EXPECT_FALSE(NativeUtils::isAd);
    EXPECT_EQ(buyButton(shop, 3)->getNormalTextureFile(), "ui_res/shop_btn_bg_2_ok.png");
    EXPECT_FALSE(buyButton(shop, 3)->isEnabled());
    EXPECT_EQ(count(shop, 1), "5") << "the counts still show what is owned";
}

}  // namespace
