// The purchase-status panel and its states, the result button row and the spotlight.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CSwallowTouchLayer.h"
#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/text/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "shop/ShopMall.h"
#include "tests/Classes/shop/shop_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

// Every test starts with the panel already built on a running screen and reaches its pieces by
// node name. The bar's panel pointer is read afresh on each lookup, so piece() may be called only
// while the panel exists.
class StatusPanel : public shop_testing::ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        m_screen = runGameLayer();
        bar()->BuyLayer(m_screen);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // panel without testing it again.
        ASSERT_NE(bar()->m_pStatusPanel.get(), nullptr);
    }
    // A name not found directly on the panel is sought inside "menu", so a test need not know
    // which of the two holds a piece. A name in neither place gives null.
    Node* piece(const std::string& name) {
        Node* panel = bar()->m_pStatusPanel;
        Node* node = panel->getChildByName(name);
        return node ? node : panel->getChildByName("menu")->getChildByName(name);
    }
    // A plain pointer that does not keep the layer alive; it must not be used once a test has run
    // another screen.
    engine::Layer* m_screen = nullptr;
};

// The state test checks all of these after every step, so a name left out of a step's list is
// expected to be hidden, not ignored.
const char* const kPieces[] = {"animal", "cheerAnimal", "buytip", "processing", "finish", "circle",
                               "choose", "ready",       "menu",   "back",       "uibuy",  "huifu"};

TEST_F(StatusPanel, IsBuiltOnTheNodeWithEveryPieceAndItsButtons) {
    EXPECT_EQ(bar()->m_pStatusPanel->getParent(), m_screen);
    EXPECT_EQ(bar()->m_pStatusPanel->getLocalZOrder(), 10);
    for (const char* name : kPieces) EXPECT_NE(piece(name), nullptr) << name;
    EXPECT_EQ(piece("uibuy")->getTag(), 1110);
    EXPECT_EQ(piece("uibuy")->getPosition(), Vec2(320, 432));
    EXPECT_EQ(piece("huifu")->getTag(), 1111);
    EXPECT_FALSE(piece("huifu")->isVisible());
    EXPECT_EQ(piece("back")->getTag(), 1109);
    EXPECT_EQ(piece("back")->getPosition(), Vec2(50, 910));
    harness().advance(0.25f);
    // A quarter of a second at 360 degrees a second is 90 degrees; the 2 degrees allowed are under
    // 6 milliseconds of turning.
    EXPECT_NEAR(piece("circle")->getRotation(), 90, 2) << "a turn a second";
}

// After each step of the road, the pieces shown (every other one is hidden).
struct StatusStep {
    // Picks the setter to call; it must be "ready", "wait" or "success", since another word would
    // call none and check the previous state again.
    const char* state;
    std::vector<std::string> shown;
};

TEST_F(StatusPanel, EachStateShowsItsPiecesAndLeavesTheButtonsItDoesNotName) {
    const StatusStep road[] = {
        {"wait", {"animal", "processing", "circle", "menu", "back"}},
        {"ready", {"animal", "buytip", "ready", "menu", "back"}},  // buy and restore stay hidden
        {"success", {"cheerAnimal", "finish", "choose", "menu", "back"}},
        {"ready", {"animal", "buytip", "ready", "menu", "back"}},
    };
    // A hidden menu and back show what Ready and Wait leave alone.
    piece("back")->setVisible(false);
    bar()->setStatusReady();
    EXPECT_FALSE(piece("back")->isVisible()) << "ready leaves back alone";
    // Buy is still visible as it was built. On the road below, the same call finds it already
    // hidden by a wait and leaves it so.
    EXPECT_TRUE(piece("uibuy")->isVisible()) << "ready leaves buy alone";
    piece("menu")->setVisible(false);
    bar()->setStatusWait();
    EXPECT_FALSE(piece("menu")->isVisible()) << "wait leaves the menu alone";
    // Brings the menu back before the road starts: its first step is a wait, which leaves the menu
    // alone yet expects it shown.
    bar()->setStatusReady();
    for (const StatusStep& step : road) {
        const std::string state = step.state;
        if (state == "ready") bar()->setStatusReady();
        if (state == "wait") bar()->setStatusWait();
        if (state == "success") bar()->setStatusSuccess();
        for (const char* name : kPieces) {
            const bool shown = std::find(step.shown.begin(), step.shown.end(), name) != step.shown.end();
            EXPECT_EQ(piece(name)->isVisible(), shown) << name << " after " << state;
        }
    }
}

TEST_F(StatusPanel, BackRemovesThePanelAndTheOtherButtonsDoNothing) {
    harness().tap(piece("uibuy")->getPosition());
    // The frame gives a delayed removal time to happen, so the check that the panel is still there
    // means something.
    harness().frame();
    ASSERT_NE(bar()->m_pStatusPanel.get(), nullptr);
    harness().tap(Vec2(50, 910));
    harness().frame();
    EXPECT_EQ(bar()->m_pStatusPanel.get(), nullptr);
    // One click for each of the two taps: buy sounds too, although it changes nothing here.
    EXPECT_EQ(effects("sound/menu_click.wav"), 2);
    // Without a panel a state call must simply return; after that a new panel can be built on the
    // same screen.
    bar()->setStatusSuccess();
    bar()->BuyLayer(m_screen);
    EXPECT_NE(bar()->m_pStatusPanel.get(), nullptr);
}

TEST_F(StatusPanel, ThePanelIsForgottenWithItsScreen) {
    // Running a new screen replaces the one that holds the panel. Nobody closes the panel, yet the
    // bar's pointer must read null and the state call below must cope with that.
    runGameLayer();
    harness().frame();
    EXPECT_EQ(bar()->m_pStatusPanel.get(), nullptr);
    bar()->setStatusWait();
}

class ResultRow : public shop_testing::ShopTest {};

TEST_F(ResultRow, ThreeButtonsWithTheLevelOnTheReplayButtonAndTheShopOpensFromIt) {
    // Set before the row is built, because the replay button's label is expected to carry this
    // number.
    config()->m_iCurrentLevel = 37;
    engine::Layer* screen = runGameLayer();
    bar()->InitBtn(screen);
    EXPECT_EQ(bar()->m_pResultNode.get(), screen);
    // Relies on the row's menu being the first child of the fresh game layer.
    auto* menu = dynamic_cast<engine::Menu*>(screen->getChildren().at(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 5);
    EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    const int tags[] = {1106, 1107, 1108};
    const float xs[] = {130, 320, 510};
    ASSERT_EQ(menu->getChildrenCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(menu->getChildren().at(i)->getTag(), tags[i]);
        EXPECT_EQ(menu->getChildren().at(i)->getPosition(), Vec2(xs[i], 160));
    }
    auto* replay = dynamic_cast<engine::MenuItemSprite*>(menu->getChildren().at(1));
    // Each face of the replay button has a label of its own, which sits ten lower on the pressed
    // face.
    const std::pair<Node*, float> faces[] = {{replay->getNormalImage(), 35},
                                             {replay->getSelectedImage(), 25}};
    for (const auto& [face, y] : faces) {
        engine::Label* level = nullptr;
        for (Node* child : face->getChildren()) level = level ? level : dynamic_cast<engine::Label*>(child);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getString(), "37");
        EXPECT_EQ(level->getPosition(), Vec2(face->getContentSize().width / 2 + 32, y));
        EXPECT_FLOAT_EQ(level->getScale(), 0.7f);
    }
    EXPECT_TRUE(bar()->GetPropNumLabels().empty()) << "no count label of the prop bar";

    harness().tap(Vec2(130, 160));
    bool shop = false;
    // The shop is looked for among the scene's children, beside the screen and not inside it.
    for (Node* child : screen->getScene()->getChildren()) shop = shop || dynamic_cast<ShopMall*>(child);
    EXPECT_TRUE(shop);

    runGameLayer();
    harness().frame();
    EXPECT_EQ(bar()->m_pResultNode.get(), nullptr);
}

class Spotlight : public shop_testing::ShopTest {};

TEST_F(Spotlight, OpensAHoleAtThePointAndIsGoneAfterASecond) {
    bar()->SeeUnityLater();  // no spot layer: nothing
    engine::Layer* game = runGameLayer();
    // Both the layer and the point must be set before the call; the call above, made without a
    // layer, has to do nothing.
    bar()->m_pSpotLayer = game;
    bar()->m_vSpotPos = Vec2(200, 300);
    bar()->SeeUnityLater();
    CSwallowTouchLayer* swallow = bar()->m_pSpotSwallow;
    ASSERT_NE(swallow, nullptr);
    EXPECT_EQ(swallow->getParent(), game);
    EXPECT_EQ(swallow->getLocalZOrder(), 10);
    engine::ClippingNode* veil = nullptr;
    for (Node* child : swallow->getChildren())
        veil = veil ? veil : dynamic_cast<engine::ClippingNode*>(child);
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getLocalZOrder(), 5);
    // Inverted, the veil is drawn everywhere except where its stencil is, which leaves the hole
    // open at the spot.
    EXPECT_TRUE(veil->isInverted());
    EXPECT_FLOAT_EQ(veil->getAlphaThreshold(), 0.05f);
    Node* hole = veil->getStencil();
    EXPECT_EQ(hole->getPosition(), Vec2(200, 300));
    EXPECT_TRUE(dynamic_cast<engine::Sprite*>(hole)->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->findSpriteFrame("yuan.png")));
    EXPECT_FLOAT_EQ(hole->getScale(), 0.2f);
    harness().advance(0.6f);
    EXPECT_FLOAT_EQ(hole->getScale(), 0.4f);
    EXPECT_EQ(bar()->m_pSpotSwallow.get(), swallow);
    // 0.6 and 0.5 make 1.1 seconds, just past the second after which the swallowing layer is gone.
    harness().advance(0.5f);
    EXPECT_EQ(bar()->m_pSpotSwallow.get(), nullptr);

    runGameLayer();
    harness().frame();
    EXPECT_EQ(bar()->m_pSpotLayer.get(), nullptr) << "the spot layer goes with its scene";
}

}  // namespace
