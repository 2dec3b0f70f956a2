// Using the prop bar through taps: the bag, each prop with stock, a locked prop, an empty stock, and
// the bag toggled again while its buttons still slide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSwallowTouchLayer.h"
#include "engine/anim/armature.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/label.h"
#include "tests/Classes/shop/shop_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using shop_testing::ShopTest;

// The default harness: no visible-origin offset, ads on (A = 70).
const Vec2 kFolded(580, 140);
// Indexed by prop and 80 apart, with the saw at the top; the lowest place is 70 above the folded
// one.
const Vec2 kFanned[3] = {Vec2(580, 370), Vec2(580, 290), Vec2(580, 210)};
// Where a lone running prop waits while the bag is folded, 90 above the folded place.
const Vec2 kRunningAboveBag(580, 230);
// Where the idle buttons slide, hidden, while another prop runs; it differs from kFolded, where a
// plain fold ends.
const Vec2 kHiddenBesideBag(640, 130);

void expectAt(const Node* node, const Vec2& at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), at.y, 1e-3);
}

// Texture paths may carry a folder in front, so only their end is compared. The size test comes
// first because the subtraction would wrap around for a text shorter than the ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class PropBarUse : public ShopTest {
  protected:
    std::string label(int index) { return bar()->GetPropNumLabels().at(index)->getString(); }
    engine::ProgressTimer* ring(int index) {
        return dynamic_cast<engine::ProgressTimer*>(propButton(index)->getChildByTag(CBuyLayer::kRingTag));
    }
    // Not the opposite of allEnabled: a half-enabled bar answers true here and false there. Tests
    // therefore expect this to be false while a prop runs and allEnabled to be true afterwards.
    bool anyEnabled() {
        for (engine::ui::Button* button : bar()->GetPropBtns())
            if (button->isEnabled()) return true;
        return false;
    }
    bool allEnabled() {
        for (engine::ui::Button* button : bar()->GetPropBtns())
            if (!button->isEnabled()) return false;
        return true;
    }
    // A snow animation in front of the shipped one, with the three movements the bar plays.
    void writeSnow() {
        // The lengths matter to the hourglass test: "start" lasts 39 / 30 = 1.3 seconds and "end"
        // lasts 30 / 30 = 1 second. Changing frames or rate here moves the moments checked there.
        harness().resources().write("Animal/ani_snow.ExportJson", R"({"armatures": [{
            "name": "ani_snow", "boundingBox": [-320, -480, 640, 960],
            "movements": [{"name": "start", "frames": 39, "frameRate": 30, "loop": false},
                          {"name": "loop", "frames": 60, "frameRate": 30, "loop": true},
                          {"name": "end", "frames": 30, "frameRate": 30, "loop": false}]}]})");
    }
};

// The taps fall at 0, 0.6 and 0.9 seconds. The one at 0.6 is inside the lock, so it makes its
// click but leaves the bag open; the one at 0.9 is the first that may fold it. Each slide is over
// after 0.3 seconds.
TEST_F(PropBarUse, TheBagFansOutAndFoldsWithATapLockOfNineTenths) {
    buildBar();
    harness().tap(bag()->getPosition());
    EXPECT_TRUE(config()->m_bPropBagOpen);
    EXPECT_FALSE(bar()->IsBagClosed());
    EXPECT_EQ(bag()->getNormalTextureFile(), "ui_res/bag2.png");
    harness().advance(0.3f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(propButton(i)->isVisible());
        expectAt(propButton(i), kFanned[i]);
    }
    Node* inner = bag()->getChildByName("spe");
    EXPECT_TRUE(inner->isVisible());
    // The piece inside the bag slides up to 450 in the bag's own space, so the expected place
    // needs neither the visible origin nor the banner room.
    expectAt(inner, Vec2(bag()->getContentSize().width / 2, 450));

    harness().advance(0.3f);
    harness().tap(bag()->getPosition());
    EXPECT_TRUE(config()->m_bPropBagOpen) << "a second tap within 0.9 s only clicks";
    EXPECT_EQ(effects("sound/menu_click.wav"), 2);

    harness().advance(0.3f);
    harness().tap(bag()->getPosition());
    EXPECT_FALSE(config()->m_bPropBagOpen);
    EXPECT_TRUE(bar()->IsBagClosed());
    harness().advance(0.3f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(propButton(i)->isVisible());
        expectAt(propButton(i), kFolded);
    }
    EXPECT_FALSE(inner->isVisible());
    EXPECT_EQ(bag()->getNormalTextureFile(), "ui_res/bag1.png");
    EXPECT_TRUE(game().props.empty());
}

// Follows one saw from the tap to its time-up on a single timeline, and each advance continues
// from the last. The stock drops at once, while the label waits for the time-up.
TEST_F(PropBarUse, TheSawSpendsOneSavesItStartsTheEffectOnceAndRunsItsRingForTenSeconds) {
    buildBar({2, 2, 2, 0});
    openBag();
    // Opening the bag made a click of its own, so the record is cleared to let the counts below
    // belong to the prop's tap alone.
    audio()->clearCalls();
    tapProp(ENM_PROP_DIANJU);

    EXPECT_EQ(config()->m_vPropNum[0], 1);
    EXPECT_EQ(config()->ReturnDefault("prop0"), 1);
    EXPECT_EQ(game().props, std::vector<int>{0});
    // The stock as saved at the moment the effect began. A save made later would show 2 here, and
    // a level that ended during the effect could give the prop back.
    EXPECT_EQ(game().savedWhenStarted, std::vector<int>{1}) << "the stock is saved before the effect starts";
    EXPECT_EQ(effects("sound/menu_click.wav"), 1);
    EXPECT_EQ(effects("sound/item_jiguang.mp3"), 1);
    // Asserted because the next lines read the first entry.
    ASSERT_EQ(analytics().size(), 1u);
    EXPECT_EQ(analytics()[0].name, "dianju");
    EXPECT_EQ(analytics()[0].label, "level_5");

    engine::ProgressTimer* sawRing = ring(0);
    ASSERT_NE(sawRing, nullptr);
    EXPECT_EQ(sawRing->getName(), "meifannao");
    EXPECT_EQ(sawRing->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(sawRing->getPercentage(), 100);
    EXPECT_TRUE(sawRing->isReverseDirection());
    EXPECT_EQ(sawRing->getType(), engine::ProgressTimer::Type::RADIAL);
    expectAt(sawRing,
             Vec2(propButton(0)->getContentSize().width / 2, propButton(0)->getContentSize().height / 2));
    EXPECT_FALSE(anyEnabled());
    EXPECT_FALSE(config()->m_bPropBagOpen);
    EXPECT_EQ(label(0), "2") << "the count shows the old number until the prop ends";

    // Using the saw folds the bag as well: the running button goes above it and stays in sight,
    // and the other two are hidden beside it.
    harness().advance(0.3f);
    EXPECT_TRUE(propButton(0)->isVisible());
    expectAt(propButton(0), kRunningAboveBag);
    for (int i : {1, 2}) {
        EXPECT_FALSE(propButton(i)->isVisible());
        expectAt(propButton(i), kHiddenBesideBag);
    }
    harness().tap(propButton(0)->getPosition());
    EXPECT_EQ(game().props.size(), 1u) << "a running prop's buttons take no tap";

    // The clock stands at 0.3 + 8.7 = 9.0 seconds, and 90 steps of 1.1 leave 100 - 99 = 1 percent.
    harness().advance(8.7f);  // 9.0 s: 90 ticks of 1.1
    ASSERT_NE(ring(0), nullptr);
    EXPECT_NEAR(ring(0)->getPercentage(), 1.0f, 1e-3);
    // At 9.15 seconds the step due at 9.1 has passed. The ring is thus gone almost a second before
    // the time-up, so its absence does not mean that the prop has ended.
    harness().advance(0.15f);
    EXPECT_EQ(ring(0), nullptr) << "the 91st tick empties the ring";
    // 9.95 seconds, the last check before the time-up: the buttons are still disabled and the
    // sound has not played.
    harness().advance(0.8f);
    EXPECT_FALSE(anyEnabled());
    EXPECT_EQ(effects("sound/game_timeover.mp3"), 0);

    harness().advance(0.05f);  // 10 s after the tap
    EXPECT_TRUE(allEnabled());
    EXPECT_EQ(label(0), "1");
    EXPECT_EQ(effects("sound/game_timeover.mp3"), 1);
    EXPECT_FALSE(propButton(0)->isVisible());
    // The time-up leaves the button at a place of its own, not at kFolded.
    expectAt(propButton(0), Vec2(600, 60));
    EXPECT_TRUE(bar()->GetRunningProps().empty());
    EXPECT_EQ(game().props.size(), 1u);
}

// A stock of one lets the same test see the button turn grey. The picture, like the label, changes
// only at the time-up.
TEST_F(PropBarUse, TheBalloonHoldsTheCountdownForTwoSecondsWithoutARing) {
    engine::Layer* layer = buildBar({2, 1, 2, 0});
    openBag();
    tapProp(ENM_PROP_QIQIU);
    EXPECT_EQ(game().props, std::vector<int>{1});
    EXPECT_EQ(config()->ReturnDefault("prop1"), 0);
    ASSERT_EQ(game().countdown.size(), 1u);
    // The balloon works through a pair of countdown calls on the bar's layer: true when it starts
    // and false when it ends. A missing second call would leave the countdown held.
    EXPECT_EQ(game().countdown[0], std::make_pair(static_cast<Node*>(layer), true));
    ASSERT_EQ(analytics().size(), 1u);
    EXPECT_EQ(analytics()[0].name, "qiqiu");
    EXPECT_EQ(ring(1), nullptr);
    EXPECT_TRUE(bar()->GetRunningProps().empty());
    EXPECT_FALSE(anyEnabled());
    harness().advance(0.3f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(propButton(i)->isVisible());

    // 0.3 + 1.65 = 1.95 seconds, so the second call must not have come yet; the next 0.05 brings
    // it.
    harness().advance(1.65f);
    EXPECT_EQ(game().countdown.size(), 1u);
    EXPECT_EQ(label(1), "1");
    harness().advance(0.05f);
    ASSERT_EQ(game().countdown.size(), 2u);
    EXPECT_EQ(game().countdown[1], std::make_pair(static_cast<Node*>(layer), false));
    EXPECT_TRUE(allEnabled());
    EXPECT_EQ(label(1), "0");
    EXPECT_EQ(propButton(1)->getNormalTextureFile(), "ui_res/bubbom_2.png");
    EXPECT_EQ(effects("sound/game_timeover.mp3"), 0);
}

// The button timers and the snow run side by side: the ring is empty at 20 seconds, the buttons
// return at 22, and the snow then plays its last movement for one more second.
TEST_F(PropBarUse, TheHourglassSnowsForTwentyTwoSecondsAndThenMelts) {
    // Written before the bar is built and the prop is used, so that the snow is loaded with these
    // movements and lengths.
    writeSnow();
    engine::Layer* layer = buildBar({0, 0, 1, 0});
    openBag();
    tapProp(ENM_PROP_SHALOU);
    EXPECT_EQ(game().props, std::vector<int>{2});
    EXPECT_EQ(effects("sound/FRE.mp3"), 1);
    EXPECT_EQ(effects("sound/item_BOOM.mp3"), 1);
    ASSERT_EQ(analytics().size(), 1u);
    EXPECT_EQ(analytics()[0].name, "shalou");
    auto* snow = dynamic_cast<engine::Armature*>(layer->getChildByName("timeprop"));
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->getArmatureName(), "ani_snow");
    EXPECT_EQ(snow->getLocalZOrder(), 4);
    expectAt(snow, Vec2(320, 480));
    EXPECT_EQ(snow->getAnimation()->getCurrentMovementID(), "start");
    ASSERT_NE(ring(2), nullptr);
    EXPECT_EQ(bar()->GetRunningProps().size(), 1u);

    harness().advance(0.3f);
    expectAt(propButton(2), kRunningAboveBag);
    // 0.3 + 1.05 = 1.35 seconds, just past the 1.3 of "start", so the animation must have moved on
    // to "loop".
    harness().advance(1.05f);
    EXPECT_EQ(snow->getAnimation()->getCurrentMovementID(), "loop");
    EXPECT_TRUE(snow->getAnimation()->isLoop());

    // At 19.95 seconds the ring has one step left. It has 200 steps of 0.5, one each tenth of a
    // second, so the last falls at 20.
    harness().advance(18.6f);  // 19.95 s
    ASSERT_NE(ring(2), nullptr);
    harness().advance(0.1f);
    EXPECT_EQ(ring(2), nullptr) << "200 ticks of 0.5";
    harness().advance(1.9f);  // 21.95 s
    EXPECT_FALSE(anyEnabled());
    harness().advance(0.05f);
    EXPECT_TRUE(allEnabled());
    EXPECT_EQ(label(2), "0");
    EXPECT_EQ(effects("sound/game_timeover.mp3"), 1);
    EXPECT_EQ(snow->getAnimation()->getCurrentMovementID(), "end");
    EXPECT_FALSE(propButton(2)->isVisible());
    expectAt(propButton(2), Vec2(600, 60));
    // Counted from the time-up, 0.95 and then 1.0 seconds: the snow has to stay until "end" has
    // played through and be removed after it.
    harness().advance(0.95f);
    EXPECT_NE(layer->getChildByName("timeprop"), nullptr);
    harness().advance(0.05f);
    EXPECT_EQ(layer->getChildByName("timeprop"), nullptr);
}

// The play flag silences only the sound. The time-up must still enable the buttons, or the bar
// would stay dead.
TEST_F(PropBarUse, WithoutAGameRunningTheTimeUpsAreSilent) {
    buildBar();
    game().playing = false;
    openBag();
    tapProp(ENM_PROP_DIANJU);
    harness().advance(10.0f);
    EXPECT_TRUE(allEnabled());
    EXPECT_EQ(effects("sound/game_timeover.mp3"), 0);
}

// The picture is the end of the expected texture path. It depends on both the prop and the mode,
// so each prop appears once for each mode.
struct LockedTip {
    int prop;
    int mode;
    const char* picture;
};

class PropBarLockedTip : public PropBarUse, public ::testing::WithParamInterface<LockedTip> {};

// Next level 14 is below the three thresholds, and a stock of three rules out the warning for an
// empty stock. The lock must win before anything is spent, started or folded.
TEST_P(PropBarLockedTip, ALockedPropShowsItsTipAndChangesNothing) {
    config()->m_iGameMode = GetParam().mode;
    setPlayer(14, {3, 3, 3, 0});
    engine::Layer* layer = runGameLayer();
    bar()->PropBtn(layer);
    openBag();
    audio()->clearCalls();
    tapProp(GetParam().prop);

    EXPECT_EQ(effects("sound/menu_click.wav"), 1);
    EXPECT_EQ(effects("sound/menu_warning.mp3"), 1);
    auto* tip = dynamic_cast<CSwallowTouchLayer*>(layer->getChildByName("warn"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 10);
    std::vector<std::string> shown;
    // The order of the children counts: the background is added first and the text second, so with
    // equal local order the text is drawn on top.
    for (Node* child : tip->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        ASSERT_NE(sprite, nullptr);
        expectAt(sprite, Vec2(320, 480));
        EXPECT_EQ(sprite->getLocalZOrder(), 1);
        EXPECT_FLOAT_EQ(sprite->getScale(), config()->getRateUI());
        shown.push_back(sprite->getTexture()->getPath());
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(endsWith(shown[0], "ui_res/tishi_bg.png"));
    EXPECT_TRUE(endsWith(shown[1], GetParam().picture)) << shown[1];

    EXPECT_TRUE(game().props.empty());
    EXPECT_EQ(config()->m_vPropNum, (std::vector<int>{3, 3, 3, 0}));
    EXPECT_TRUE(allEnabled());
    EXPECT_TRUE(config()->m_bPropBagOpen) << "a locked prop leaves the bag open";
    EXPECT_EQ(bar()->GetPropNumLabels().at(GetParam().prop)->isVisible(), false);
}

INSTANTIATE_TEST_SUITE_P(
    Props, PropBarLockedTip,
    ::testing::Values(LockedTip{0, ENM_MODE_CLASSIC, "ui_res/ts_shop_locked_15.png"},
                      LockedTip{1, ENM_MODE_CLASSIC, "ui_res/ts_shop_locked_30.png"},
                      LockedTip{2, ENM_MODE_CLASSIC, "ui_res/ts_shop_locked_45.png"},
                      LockedTip{0, ENM_MODE_ARCADE, "ui_res/ts_shop_locked_15_arcade.png"},
                      LockedTip{1, ENM_MODE_ARCADE, "ui_res/ts_shop_locked_30_arcade.png"},
                      LockedTip{2, ENM_MODE_ARCADE, "ui_res/ts_shop_locked_45_arcade.png"}));

// The level is lowered after the bar is built, and the saw still answers as locked. The tip is
// tapped at 0.2 seconds, when it must stay, and at 0.35, when a tap far from its pictures closes
// it.
TEST_F(PropBarUse, TheLockedTipTakesATapOnlyAfterAMomentAndOtherwiseFadesAway) {
    engine::Layer* layer = buildBar();
    setPlayer(10);
    openBag();
    tapProp(ENM_PROP_DIANJU);
    ASSERT_NE(layer->getChildByName("warn"), nullptr);
    harness().advance(0.2f);
    harness().tap(Vec2(320, 480));
    EXPECT_NE(layer->getChildByName("warn"), nullptr) << "too early to close";
    harness().advance(0.15f);
    harness().tap(Vec2(100, 800));
    EXPECT_EQ(layer->getChildByName("warn"), nullptr);
    // If the taps had passed through, the layer below could have folded the bag.
    EXPECT_TRUE(config()->m_bPropBagOpen) << "the tip swallowed the taps";

    // A second tip is left alone to see it fade: at 2.45 seconds it is still there but below an
    // opacity of 150, and by 2.55 it is gone.
    tapProp(ENM_PROP_QIQIU);
    harness().advance(2.45f);
    ASSERT_NE(layer->getChildByName("warn"), nullptr);
    EXPECT_LT(layer->getChildByName("warn")->getOpacity(), 150);
    harness().advance(0.1f);
    EXPECT_EQ(layer->getChildByName("warn"), nullptr);
}

// The saved setting is made to differ from the stock on purpose. A tap must go by the stock, which
// is zero, and must not save: the 7 would otherwise be overwritten.
TEST_F(PropBarUse, AnEmptyStockOnlyWarns) {
    buildBar({0, 0, 0, 0});
    config()->SetDefault("prop0", 7);
    openBag();
    audio()->clearCalls();
    for (int i = 0; i < 3; ++i) tapProp(i);
    EXPECT_EQ(effects("sound/menu_click.wav"), 3);
    EXPECT_EQ(effects("sound/menu_warning.mp3"), 3);
    EXPECT_TRUE(game().props.empty());
    EXPECT_EQ(config()->m_vPropNum, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(config()->ReturnDefault("prop0"), 7);
    EXPECT_TRUE(allEnabled());
    EXPECT_TRUE(bar()->GetRunningProps().empty());
    EXPECT_TRUE(analytics().empty());
    EXPECT_TRUE(config()->m_bPropBagOpen);
}

// PropBack toggles the bag directly and is not held by the 0.9-second lock on taps, so a new slide
// can begin before the last one ends. The latest toggle has to replace the earlier slide along
// with whatever that slide would do at its end.
TEST_F(PropBarUse, ASecondToggleWhileTheButtonsSlideSendsThemWhereTheBagNowSays) {
    buildBar();
    harness().tap(bag()->getPosition());
    harness().advance(0.1f);
    bar()->PropBack();  // the game's touch outside the open bag
    harness().advance(0.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(propButton(i)->isVisible());
        expectAt(propButton(i), kFolded);
    }

    // Open, fold and open again, 0.1 seconds apart. If the fold in the middle still finished, it
    // would hide buttons that now belong to an open bag.
    bar()->PropBack();
    harness().advance(0.1f);
    bar()->PropBack();
    harness().advance(0.1f);
    bar()->PropBack();
    harness().advance(0.5f);
    EXPECT_TRUE(config()->m_bPropBagOpen);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(propButton(i)->isVisible()) << "the interrupted fold hides nothing";
        expectAt(propButton(i), kFanned[i]);
    }
}

// The buttons stay visible and tappable while they slide home, so a prop can be used when the bag
// already counts as closed. Using it must then not toggle the bag, which would open it again.
TEST_F(PropBarUse, APropTappedWhileTheBagFoldsKeepsTheBagFolded) {
    buildBar();
    openBag();
    harness().tap(bag()->getPosition());
    harness().advance(0.1f);
    ASSERT_TRUE(propButton(0)->isVisible());
    tapProp(ENM_PROP_DIANJU);
    EXPECT_EQ(game().props, std::vector<int>{0});
    EXPECT_FALSE(config()->m_bPropBagOpen);
    harness().advance(0.5f);
    // The fold that was under way would have hidden this button at its end; the running place must
    // win over it.
    EXPECT_TRUE(propButton(0)->isVisible());
    expectAt(propButton(0), kRunningAboveBag);
    EXPECT_FALSE(propButton(1)->isVisible());
}

}  // namespace
