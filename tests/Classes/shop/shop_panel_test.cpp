// The second coin-shop panel: its build, buying props with coins and the refusals, the video's coins,
// and what the panel sets while it is open and gives back when it goes.
#include <gtest/gtest.h>

#include "CSwallowTouchLayer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/storage/user_default.h"
#include "engine/text/label.h"
#include "engine/ui/menu_item.h"
#include "shop/CBuyInterface.h"
#include "tests/Classes/shop/shop_fixture.h"

namespace {

using engine::Vec2;

// Drives the one shared panel and reads its public fields back, together with the config and the
// saved values. Each test first sets the stock, then opens the panel, because initShop takes the
// coins and counts from there. item() gives null once the panel is gone, while home() and
// tipShows() go through m_pPanel and so need an open panel.
class ShopPanel : public shop_testing::ShopTest {
  protected:
    CBuyInterface* panel() { return CBuyInterface::GetInstance(); }

    // The panel on a running screen, slid into place.
    engine::Layer* open() {
        engine::Layer* screen = runGameLayer();
        panel()->initShop(screen);
        // 0.6 s outlasts the slide, so positions read after open() are the final ones.
        harness().advance(0.6f);
        return screen;
    }
    engine::MenuItemSprite* item(int tag) {
        // Only the items kept in m_vPropItems are searched; an item of another type than
        // MenuItemSprite also comes back as null.
        for (engine::MenuItem* item : panel()->m_vPropItems)
            if (item->getTag() == tag) return dynamic_cast<engine::MenuItemSprite*>(item);
        return nullptr;
    }
    // The home button, the one item of the panel's first menu.
    engine::MenuItem* home() {
        // Looks exactly two levels down, panel to menu to item; a button put straight on the panel
        // or nested deeper would not be found.
        for (engine::Node* child : panel()->m_pPanel->getChildren())
            for (engine::Node* grandchild : child->getChildren())
                if (grandchild->getTag() == CBuyInterface::kTagHome)
                    return dynamic_cast<engine::MenuItem*>(grandchild);
        return nullptr;
    }
    // Whether the tip up on the panel shows `picture`.
    bool tipShows(const std::string& picture) {
        engine::Node* tip = panel()->m_pPanel->getChildByName("unlocknametips");
        if (!tip) return false;
        for (engine::Node* child : tip->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Compares texture pointers against the cache's entry for the picture, so the tip has
            // to use the cached texture itself.
            if (sprite &&
                sprite->getTexture() == engine::TextureCache::getInstance()->getTextureForKey(picture))
                return true;
        }
        return false;
    }
    bool showsFrame(engine::Node* node, const std::string& frame) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        engine::SpriteFrame* expected = engine::SpriteFrameCache::getInstance()->findSpriteFrame(frame);
        // The texture alone would not do: frames packed in one sheet share it, and the rectangle
        // tells them apart. A frame missing from the cache gives false.
        return sprite && expected && sprite->getTexture() == expected->getTexture() &&
               sprite->getTextureRect() == expected->getRect();
    }
    // Fills both places the game keeps its stock: the saved defaults and the live config. `stock`
    // needs at least three entries because the loop reads 0 to 2; a fourth goes into the config
    // only. The move has to come last, since it empties `stock`.
    void setStock(int best, int coins, std::vector<int> stock) {
        config()->SetDefault("bestScore", best);
        config()->m_iJinbiNum = coins;
        for (int i = 0; i < 3; ++i) config()->SetDefault("prop" + std::to_string(i), stock[i]);
        config()->m_vPropNum = std::move(stock);
    }
    // A key that was never written reads as -1, which keeps it apart from a saved 0.
    int saved(const std::string& key) {
        return engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), -1);
    }
};

TEST_F(ShopPanel, SlidesInWithTheCoinsTheItemsAndTheirCounts) {
    // The counts differ from each other, so labels set on the wrong props would show.
    setStock(30, 4321, {4, 0, 7, 0});
    config()->m_bVideoReady = false;
    engine::Layer* screen = open();
    CSwallowTouchLayer* shown = panel()->m_pPanel;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getParent(), screen);
    EXPECT_EQ(shown->getLocalZOrder(), 15);
    EXPECT_EQ(shown->getPosition(), Vec2(0, 0));
    EXPECT_EQ(panel()->m_pCoinLabel->getString(), "4321");
    EXPECT_EQ(panel()->m_pCoinLabel->getPosition(), Vec2(550, 960 - 47));
    EXPECT_EQ(home()->getPosition(), Vec2(50, 910));
    EXPECT_EQ(panel()->m_vPrices, (std::vector<int>{2000, 2000, 1000}));
    EXPECT_EQ(panel()->m_iBestLevel, 30);

    const int tags[] = {CBuyInterface::kTagSaw, CBuyInterface::kTagBalloon, CBuyInterface::kTagHourglass};
    const float heights[] = {250, 380, 510};
    const char* counts[] = {"4", "0", "7"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(item(tags[i]), nullptr);
        EXPECT_EQ(item(tags[i])->getPosition(), Vec2(320, heights[i]));
        EXPECT_EQ(panel()->m_vCountLabels.at(i)->getString(), counts[i]);
        EXPECT_EQ(panel()->m_vCountLabels.at(i)->getParent(), item(tags[i]));
        EXPECT_EQ(panel()->m_vCountLabels.at(i)->getPosition(), Vec2(110, 30));
    }
    // The item is built even without a video and is only hidden, so it can still be found by its
    // tag.
    EXPECT_FALSE(item(CBuyInterface::kTagVideo)->isVisible()) << "no video ready";
    EXPECT_TRUE(showsFrame(item(CBuyInterface::kTagSaw)->getNormalImage(), "shangcheng_dianju.png"));
}

TEST_F(ShopPanel, ThePropsTheCoinsDoNotReachLookGrey) {
    // At best level 30 all three props are past their locks, so only the coins decide: 1500 is
    // below 2000 for the saw and the balloon but covers 1000 for the hourglass.
    setStock(30, 1500, {0, 0, 0, 0});
    open();
    panel()->PropStadus();
    EXPECT_TRUE(showsFrame(item(CBuyInterface::kTagSaw)->getNormalImage(), "shangcheng_dianju3.png"));
    EXPECT_TRUE(showsFrame(item(CBuyInterface::kTagBalloon)->getNormalImage(), "shangcheng_qiqiu3.png"));
    EXPECT_TRUE(showsFrame(item(CBuyInterface::kTagHourglass)->getNormalImage(), "shangcheng_shalou.png"));
}

// `prop` runs from 0 to 2 and serves as the offset from kTagSaw, the index into prices and counts,
// and the number in the saved key.
struct PanelBuyCase {
    const char* what;
    int best;
    int coins;
    int prop;
    bool bought;
    const char* tip;  // null: none
};

void PrintTo(const PanelBuyCase& c, std::ostream* os) {
    *os << c.what;
}

class ShopPanelBuy : public ShopPanel, public ::testing::WithParamInterface<PanelBuyCase> {};

TEST_P(ShopPanelBuy, APropIsBoughtWithCoinsOrRefusedWithItsTip) {
    const PanelBuyCase& c = GetParam();
    setStock(c.best, c.coins, {5, 5, 5, 0});
    open();
    // Read before the click, like the saved coins below, so the expectations rest on the state the
    // purchase started from.
    const int price = panel()->m_vPrices[c.prop];
    // setStock does not write this key, so a refusal is checked against whatever was there, even
    // the -1 of a missing key.
    const int savedCoins = saved("bestjinbi");
    // Relies on the saw, balloon and hourglass tags being consecutive and in that order.
    panel()->onBtnClick(item(CBuyInterface::kTagSaw + c.prop));

    const int coins = c.bought ? c.coins - price : c.coins;
    const int count = c.bought ? 6 : 5;
    EXPECT_EQ(config()->m_iJinbiNum, coins) << c.what;
    EXPECT_EQ(panel()->m_pCoinLabel->getString(), std::to_string(coins)) << c.what;
    EXPECT_EQ(saved("bestjinbi"), c.bought ? coins : savedCoins) << c.what;
    EXPECT_EQ(config()->m_vPropNum[c.prop], count) << c.what;
    EXPECT_EQ(saved("prop" + std::to_string(c.prop)), count) << c.what;
    EXPECT_EQ(panel()->m_vCountLabels.at(c.prop)->getString(), std::to_string(count)) << c.what;
    // Buying one prop must leave the other two at 5.
    for (int other = 0; other < 3; ++other) {
        if (other != c.prop) {
            EXPECT_EQ(config()->m_vPropNum[other], 5) << c.what;
        }
    }
    EXPECT_EQ(panel()->m_pPanel->getChildByName("unlocknametips") != nullptr, c.tip != nullptr) << c.what;
    if (c.tip) {
        EXPECT_TRUE(tipShows(c.tip)) << c.what;
    }
    // Only the refusal for missing coins sounds the warning; a locked prop shows its tip without
    // it. The null check has to come first, as a std::string cannot be built from null.
    const bool short_of_coins = c.tip && std::string(c.tip) == "Images/shangcheng_buzhu.png";
    EXPECT_EQ(effects("sound/menu_warning.mp3"), short_of_coins ? 1 : 0) << c.what;
}

// The cases sit on both sides of each limit: the saw opens at 23, the balloon at 18, the hourglass
// at 11. Exactly 2000 coins buy the saw and leave 0, while 999 miss the hourglass by one. The last
// case fails on both grounds, and the lock's tip wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopPanelBuy,
    ::testing::Values(PanelBuyCase{"saw, exact coins", 23, 2000, 0, true, nullptr},
                      PanelBuyCase{"saw locked at 22", 22, 9000, 0, false, "Images/Unlock_22.png"},
                      PanelBuyCase{"balloon locked at 17", 17, 9000, 1, false, "Images/Unlock_17.png"},
                      PanelBuyCase{"balloon at 18", 18, 9000, 1, true, nullptr},
                      PanelBuyCase{"hourglass one coin short", 11, 999, 2, false,
                                   "Images/shangcheng_buzhu.png"},
                      PanelBuyCase{"hourglass locked at 10", 10, 999, 2, false, "Images/Unlock_10.png"}));

TEST_F(ShopPanel, ATipDropsToTheCentreAndIsGoneAfterTwoAndAHalfSeconds) {
    setStock(30, 0, {0, 0, 0, 0});
    open();
    panel()->onBtnClick(item(CBuyInterface::kTagSaw));
    engine::Node* tip = panel()->m_pPanel->getChildByName("unlocknametips");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(panel()->m_pNoCoinTip.get(), tip);
    engine::Node* picture = tip->getChildren().at(0);
    EXPECT_GT(picture->getPositionY(), 960) << "starts above the screen";
    harness().advance(1.0f);
    EXPECT_EQ(picture->getPosition(), Vec2(320, 480));
    EXPECT_EQ(tip->getLocalZOrder(), 10);
    // Together with the first second this makes 2.6 s, just past the tip's 2.5 s.
    harness().advance(1.6f);
    EXPECT_EQ(panel()->m_pPanel->getChildByName("unlocknametips"), nullptr);
    EXPECT_EQ(panel()->m_pNoCoinTip.get(), nullptr);
}

TEST_F(ShopPanel, TheVideoPaysTheCoinsOfItsBadgeOnceAndThePanelShowsThem) {
    setStock(30, 500, {0, 0, 0, 0});
    config()->m_bVideoReady = true;
    open();
    engine::MenuItemSprite* video = item(CBuyInterface::kTagVideo);
    ASSERT_TRUE(video->isVisible());
    EXPECT_EQ(video->getPosition(), Vec2(320, 140));
    // The click hides the button and notes which reward is due; the payment is left to
    // UnityAdsLater.
    panel()->onBtnClick(video);
    EXPECT_FALSE(video->isVisible());
    EXPECT_EQ(config()->m_iVideoReward, ENM_VIDEO_COINSHOP);
    EXPECT_EQ(audio()->countCalls("pauseBackgroundMusic"), 1);

    config()->UnityAdsLater();
    // The second call must pay nothing: 500 plus one reward of 1000 is 1500, where a double
    // payment would give 2500.
    config()->UnityAdsLater();
    EXPECT_EQ(config()->m_iJinbiNum, 1500);
    EXPECT_EQ(saved("bestjinbi"), 1500);
    EXPECT_EQ(panel()->m_pCoinLabel->getString(), "1500");
}

// Scene 2 is the one the test treats as the game; any other number counts as outside it.
struct HomeCase {
    int scene;
};

void PrintTo(const HomeCase& c, std::ostream* os) {
    *os << "scene " << c.scene;
}

class ShopPanelHome : public ShopPanel, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(ShopPanelHome, TheHomeButtonGivesEverythingBackInEveryScene) {
    engine::Layer* screen = buildBar({1, 1, 1, 0});
    config()->m_iSceneId = GetParam().scene;
    engine::Layer* before = engine::Layer::create();
    screen->addChild(before);
    // Gives the panel a modal layer to displace, so that closing has something definite to put
    // back.
    config()->m_pModalLayer = before;
    panel()->initShop(screen);
    harness().advance(0.6f);
    EXPECT_EQ(config()->m_pModalLayer.get(), panel()->m_pPanel);
    EXPECT_TRUE(config()->m_bShopOpen);
    EXPECT_EQ(myLayer, panel());

    // Only the saved value changes, so the live count reveals whether a reload took place: 9 after
    // one, still 1 without.
    config()->SetDefault("prop0", 9);  // bought elsewhere while the panel was up
    // The button's position inside the panel works as a screen position only because the panel has
    // come to rest at (0, 0).
    harness().tap(home()->getPosition());
    harness().frame();
    EXPECT_EQ(panel()->m_pPanel, nullptr);
    EXPECT_EQ(config()->m_pModalLayer.get(), before);
    EXPECT_FALSE(config()->m_bShopOpen);
    EXPECT_EQ(myLayer, nullptr);
    const bool inGame = GetParam().scene == 2;
    EXPECT_EQ(config()->m_vPropNum[0], inGame ? 9 : 1) << "the prop bar reloads its counts in the game";
    using Countdown = std::vector<std::pair<engine::Node*, bool>>;
    // In the game closing logs a single countdown entry with no node and false; elsewhere the log
    // stays empty.
    const Countdown restarted = inGame ? Countdown{{nullptr, false}} : Countdown{};
    EXPECT_EQ(game().countdown, restarted) << "the game's countdown restarts in the game";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShopPanelHome, ::testing::Values(HomeCase{1}, HomeCase{2}));

TEST_F(ShopPanel, GoingWithItsScreenLeavesNothingPointingAtIt) {
    open();
    EXPECT_NE(myLayer, nullptr);
    // Replaces the running screen, so the panel goes down with its parent and without the home
    // button.
    runGameLayer();
    harness().frame();
    EXPECT_EQ(myLayer, nullptr);
    EXPECT_EQ(panel()->m_pPanel, nullptr);
    EXPECT_EQ(panel()->m_pCoinLabel, nullptr);
    EXPECT_TRUE(panel()->m_vPropItems.empty());
    EXPECT_EQ(config()->m_pModalLayer.get(), nullptr) << "what was there before the panel";
    EXPECT_FALSE(config()->m_bShopOpen);
    // These last calls have no expectations; they must simply return while there is no panel, even
    // with a null sender.
    panel()->SucceedCallBack(10);
    panel()->onBtnClick(nullptr);
    panel()->InitBtn();
}

TEST_F(ShopPanel, PurchaseMarksGoOnTheOpenPanelForKindsTenToTwelve) {
    open();
    const size_t before = panel()->m_pPanel->getChildrenCount();
    // Kinds 9 and 13 lie just outside the range and must add nothing, hence three new children
    // from five calls.
    for (int kind : {9, 10, 11, 12, 13}) panel()->SucceedCallBack(kind);
    ASSERT_EQ(panel()->m_pPanel->getChildrenCount(), before + 3);
    const auto& children = panel()->m_pPanel->getChildren();
    const float xs[] = {220, 320, 420};
    int seen = 0;
    for (engine::Node* child : children) {
        auto* mark = dynamic_cast<engine::Label*>(child);
        // Order 7 separates the marks from the panel's other labels. They are met in the order
        // they were added: kind 10 is "1" at x 220, kind 12 is "3" at x 420.
        if (!mark || child->getLocalZOrder() != 7) continue;
        EXPECT_EQ(mark->getString(), std::to_string(seen + 1));
        EXPECT_EQ(mark->getPosition(), Vec2(xs[seen], 800));
        ++seen;
    }
    EXPECT_EQ(seen, 3);
}

TEST_F(ShopPanel, OpeningASecondPanelClosesTheFirstAndKeepsTheModalLayerBeforeBoth) {
    engine::Layer* screen = open();
    // Holding the first panel lets its parent be read after it closes, and keeps the second from
    // being created at the same address, which would defeat the comparison below.
    engine::RefPtr<CSwallowTouchLayer> first = panel()->m_pPanel;
    panel()->initShop(screen);
    EXPECT_NE(panel()->m_pPanel, first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    panel()->onBtnClick(home());
    // Had the second panel taken the first as the layer before it, closing would bring that one
    // back instead of null.
    EXPECT_EQ(config()->m_pModalLayer.get(), nullptr);
}

}  // namespace
