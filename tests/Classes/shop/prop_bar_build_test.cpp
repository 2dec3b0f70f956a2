// The prop bar as a level starts: its nodes and places, the bag's visibility, the locks and counts,
// and the number labels of ShowGameScore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "tests/Classes/shop/shop_fixture.h"

namespace {

using engine::Label;
using engine::Node;
using engine::Vec2;
using shop_testing::ShopTest;

// Compares both coordinates to within 0.001 and names the node in a failure message. It uses the
// node without a null check, so callers must assert a looked-up node first.
void expectAt(const Node* node, const Vec2& at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 1e-3) << node->getName();
    EXPECT_NEAR(node->getPositionY(), at.y, 1e-3) << node->getName();
}

class PropBarBuild : public ShopTest {};

// One row of the place table: the frame size decides the visible origin, and the ads flag decides
// how much room the banner takes.
struct Screen {
    engine::Size frame;
    bool ads;
};

class PropBarPlaces : public ShopTest, public ::testing::WithParamInterface<Screen> {};

// The expected places are computed from origin() and bannerRoom() and not written as constants, so
// the same body serves every row of the table. Both must be read after the harness reset and after
// the ads flag is set, or they would describe the previous screen.
TEST_P(PropBarPlaces, TheBagAndItsFoldedButtonsStandAtTheVisibleCornerAboveTheBanner) {
    testing_support::HarnessOptions options;
    options.frameSize = GetParam().frame;
    resetHarness(options);
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    // Set before buildBar, because the bar is laid out with the banner room that holds at that
    // moment.
    NativeUtils::isAd = GetParam().ads;
    engine::Layer* layer = buildBar();
    const Vec2 o = origin();
    const float a = bannerRoom();

    engine::ui::Button* bagButton = bag();
    ASSERT_NE(bagButton, nullptr);
    EXPECT_EQ(layer->getChildByName("m_pBagArm"), bagButton);
    EXPECT_EQ(bagButton->getTag(), CBuyLayer::kBagTag);
    EXPECT_EQ(bagButton->getLocalZOrder(), 6);
    EXPECT_FLOAT_EQ(bagButton->getScale(), 0.7f);
    EXPECT_EQ(bagButton->getNormalTextureFile(), "ui_res/bag1.png");
    // With no origin offset and a banner room of 70 this is (580, 137), three units below the
    // folded buttons at (580, 140).
    expectAt(bagButton, Vec2(580 - o.x, o.y + 67 + a));

    Node* inner = bagButton->getChildByName("spe");
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->isVisible());
    EXPECT_EQ(inner->getLocalZOrder(), -1);
    // Half of the bag's content size is its centre in the bag's own space, so the 0.7 scale of the
    // bag plays no part in the expected value.
    expectAt(inner, Vec2(bagButton->getContentSize().width / 2, bagButton->getContentSize().height / 2));

    const std::vector<std::string> pictures = {"ui_res/elecCut.png", "ui_res/bubbom.png", "ui_res/time.png"};
    // An assertion and not an expectation, since the loop below indexes the buttons.
    ASSERT_EQ(bar()->GetPropBtns().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The index is the link between the lists: prop i has tag kFirstPropTag + i, picture i and
        // label i. Order 5 keeps the folded buttons beneath the bag, which has order 6.
        engine::ui::Button* button = propButton(i);
        EXPECT_EQ(button->getParent(), layer);
        EXPECT_EQ(button->getTag(), CBuyLayer::kFirstPropTag + i);
        EXPECT_EQ(button->getLocalZOrder(), 5);
        EXPECT_FLOAT_EQ(button->getScale(), 0.4f);
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(button->getNormalTextureFile(), pictures[i]);
        expectAt(button, Vec2(580 - o.x, o.y + 70 + a));
    }
    EXPECT_FALSE(config()->m_bPropBagOpen);
    EXPECT_TRUE(bar()->IsBagClosed());
}

INSTANTIATE_TEST_SUITE_P(Screens, PropBarPlaces,
                         ::testing::Values(Screen{{640, 960}, true}, Screen{{640, 960}, false},
                                           Screen{{640, 1136}, true}, Screen{{768, 960}, false}));

// Guards the table above. If the 640 by 1136 frame gave an origin of zero, a bar that ignored the
// origin would still pass the place test.
TEST_F(PropBarBuild, TheScreensUsedAboveReallyMoveTheVisibleOrigin) {
    testing_support::HarnessOptions options;
    options.frameSize = {640, 1136};
    resetHarness(options);
    EXPECT_GT(origin().x, 1.0f) << "otherwise the table above would not test the visible origin";
}

// The stock holds four numbers but the bar has three buttons, so the last entry has no label. The
// zero in the middle also checks that an empty stock is written as "0" and not left blank.
TEST_F(PropBarBuild, CountLabelsSitOnTheirButtonsWithTheStock) {
    buildBar({3, 0, 12, 0});
    const std::vector<std::string> texts = {"3", "0", "12"};
    ASSERT_EQ(bar()->GetPropNumLabels().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Label* label = bar()->GetPropNumLabels().at(i);
        EXPECT_EQ(label->getParent(), propButton(i));
        EXPECT_EQ(label->getString(), texts[i]);
        EXPECT_EQ(label->getLocalZOrder(), 2);
        // Anchored at the right edge, so a longer number such as "12" grows to the left and its
        // end stays in place.
        EXPECT_EQ(label->getAnchorPoint(), Vec2(1, 0.5f));
        EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
        // The cast cuts the fraction off and does not round: a button 105 wide gives 73.5 + 40 =
        // 113.5, so the label stands at 113. Comparing with the uncut value would miss by up to
        // one unit.
        const int x = static_cast<int>(propButton(i)->getContentSize().width * 0.7 + 40);
        expectAt(label, Vec2(static_cast<float>(x), 22));
        EXPECT_TRUE(label->isVisible());
    }
    EXPECT_EQ(propButton(0)->getNormalTextureFile(), "ui_res/elecCut.png");
    EXPECT_EQ(propButton(1)->getNormalTextureFile(), "ui_res/bubbom_2.png") << "none left: grey";
    EXPECT_EQ(propButton(2)->getNormalTextureFile(), "ui_res/time.png");
}

// A next level and, for each of the three props in button order, whether its count is expected to
// show.
struct LockCase {
    int nextLevel;
    std::vector<bool> labelShown;
};

class PropBarLocks : public ShopTest, public ::testing::WithParamInterface<LockCase> {};

// Each prop has a stock of one, so a missing count can come only from the lock, and a grey picture
// for an empty stock cannot be mistaken for a locked one.
TEST_P(PropBarLocks, ALockedPropShowsNoCountButKeepsItsPicture) {
    setPlayer(GetParam().nextLevel, {1, 1, 1, 0});
    bar()->PropBtn(runGameLayer());
    EXPECT_EQ(bar()->GetNextLevel(), GetParam().nextLevel);
    const std::vector<std::string> pictures = {"ui_res/elecCut.png", "ui_res/bubbom.png", "ui_res/time.png"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar()->GetPropNumLabels().at(i)->isVisible(), GetParam().labelShown[i]) << "prop " << i;
        EXPECT_EQ(propButton(i)->getNormalTextureFile(), pictures[i]);
    }
}

// Both sides of each threshold are covered: the first prop opens at 15, the second at 30 and the
// third at 45, while 14, 29 and 44 still keep them locked.
INSTANTIATE_TEST_SUITE_P(
    NextLevels, PropBarLocks,
    ::testing::Values(LockCase{1, {false, false, false}}, LockCase{14, {false, false, false}},
                      LockCase{15, {true, false, false}}, LockCase{29, {true, false, false}},
                      LockCase{30, {true, true, false}}, LockCase{44, {true, true, false}},
                      LockCase{45, {true, true, true}}));

// The flag shown serves twice: as the bag's expected visibility and as the expected open state
// after a tap on its place.
struct BagCase {
    int mode;
    int level;
    bool shown;
};

class PropBarBag : public ShopTest, public ::testing::WithParamInterface<BagCase> {};

// Next level 50 lies above the last lock at 45, so only the mode and the level of the case can
// make a difference. The mode has to be set before PropBtn, which decides the visibility while it
// builds the bar.
TEST_P(PropBarBag, TheBagIsHiddenOnlyInTheFirstClassicLevel) {
    setPlayer(50, {1, 1, 1, 0}, GetParam().level);
    config()->m_iGameMode = GetParam().mode;
    bar()->PropBtn(runGameLayer());
    EXPECT_EQ(bag()->isVisible(), GetParam().shown);
    harness().tap(bag()->getPosition());
    EXPECT_EQ(config()->m_bPropBagOpen, GetParam().shown) << "a hidden bag takes no tap";
}

INSTANTIATE_TEST_SUITE_P(Modes, PropBarBag,
                         ::testing::Values(BagCase{ENM_MODE_CLASSIC, 1, false},
                                           BagCase{ENM_MODE_CLASSIC, 2, true},
                                           BagCase{ENM_MODE_ARCADE, 1, true}));

// PropBtn runs a second time while the bar still has a running saw, as when a level is restarted
// in the middle of a prop. The bar object outlives the layer, so it has to clear its own lists:
// otherwise there would be six buttons, and the old saw would still count as running.
TEST_F(PropBarBuild, ANewLevelForgetsTheBarOfTheLastOne) {
    buildBar();
    openBag();
    tapProp(ENM_PROP_DIANJU);
    ASSERT_EQ(bar()->GetRunningProps().size(), 1u);

    engine::Layer* next = runGameLayer();
    bar()->PropBtn(next);
    EXPECT_TRUE(bar()->GetRunningProps().empty());
    EXPECT_TRUE(bar()->IsBagClosed());
    EXPECT_FALSE(config()->m_bPropBagOpen);
    EXPECT_EQ(bar()->GetPropBtns().size(), 3u);
    // Three buttons alone could still be the old ones; the parent shows that they belong to the
    // new layer.
    EXPECT_EQ(propButton(0)->getParent(), next);
    EXPECT_EQ(bar()->GetPropNumLabels().size(), 3u);
    EXPECT_EQ(bar()->PropHidde(true), 0);
}

// ShowGameScore is given a place, a number and a scale here: 12 and 34, then 0, then 0.7. Given a
// parent that is not a prop button, it must leave the count list alone, because that list is
// indexed by prop and an extra entry would break the pairing.
TEST_F(PropBarBuild, ANumberLabelOutsideTheBarIsNoCountLabel) {
    buildBar();
    Node* parent = Node::create();
    bar()->ShowGameScore(parent, 12, 34, 0, 0.7f);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    auto* label = dynamic_cast<Label*>(parent->getChildren().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "0");
    // Anchored at the left edge, unlike the count labels, so this number grows to the right.
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(label->getScale(), 0.7f);
    expectAt(label, Vec2(12, 34));
    EXPECT_EQ(label->getLocalZOrder(), 2);
    EXPECT_EQ(m_pScore, label);
    EXPECT_EQ(bar()->GetPropNumLabels().size(), 3u);
}

// The settings change behind the bar's back, and PropNumChange carries them into the stock, the
// labels and the pictures without a rebuild. The second prop stays at zero and must stay grey
// while its neighbours change.
TEST_F(PropBarBuild, ReloadingTheCountsReadsTheSettingsAndCallsTheCoinHook) {
    buildBar({0, 0, 0, 0});
    config()->SetDefault("prop0", 4);
    config()->SetDefault("prop2", 1);
    bar()->PropNumChange();
    EXPECT_EQ(config()->m_vPropNum, (std::vector<int>{4, 0, 1, 0}));
    EXPECT_EQ(bar()->GetPropNumLabels().at(0)->getString(), "4");
    EXPECT_EQ(bar()->GetPropNumLabels().at(2)->getString(), "1");
    EXPECT_EQ(propButton(0)->getNormalTextureFile(), "ui_res/elecCut.png");
    EXPECT_EQ(propButton(1)->getNormalTextureFile(), "ui_res/bubbom_2.png");
    EXPECT_EQ(game().coinHooks, 1);
}

// Advancing by 1.9 and then 0.2 seconds puts the checks at 1.9 and 2.1, on either side of the
// two-second limit. Order 7 places the layer over both the bag and the buttons.
TEST_F(PropBarBuild, TheDimmingLayerGoesAfterTwoSeconds) {
    engine::Layer* layer = buildBar();
    bar()->PropStartAction(layer, "unused", 3);
    Node* dim = layer->getChildByName("beijingceng");
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getLocalZOrder(), 7);
    EXPECT_EQ(dim->getOpacity(), 150);
    harness().advance(1.9f);
    EXPECT_NE(layer->getChildByName("beijingceng"), nullptr);
    harness().advance(0.2f);
    EXPECT_EQ(layer->getChildByName("beijingceng"), nullptr);
}

}  // namespace
