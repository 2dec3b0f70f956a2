// The running props' timers: held while the game is paused, laid out around the folded bag, and
// dropped when the level fails (PropHidde).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/progress_timer.h"
#include "engine/text/label.h"
#include "tests/Classes/shop/shop_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using shop_testing::ShopTest;

void expectAt(const Node* node, const Vec2& at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), at.y, 1e-3);
}

class PropTimers : public ShopTest {
  protected:
    // Gives null both when the button has no child with the ring's tag and when that child is of
    // another type, so a null result stands for "no ring".
    engine::ProgressTimer* ring(int index) {
        return dynamic_cast<engine::ProgressTimer*>(propButton(index)->getChildByTag(CBuyLayer::kRingTag));
    }
    bool enabled() { return propButton(0)->isEnabled(); }
    std::string label(int index) { return bar()->GetPropNumLabels().at(index)->getString(); }
    // Starts the saw from the open bag.
    void startSaw() {
        openBag();
        tapProp(ENM_PROP_DIANJU);
    }
};

// After two seconds the ring has made 20 steps of 1.1, which is 100 - 22 = 78. The nine paused
// seconds would take an unheld saw past its ten seconds, so both the ring and the time-up must
// stand still. After the pause the remaining eight seconds are split at 7.95 to catch a time-up
// that fires early.
TEST_F(PropTimers, APauseHoldsTheRingAndTheTimeUpTogether) {
    buildBar();
    startSaw();
    harness().advance(2.0f);
    ASSERT_NE(ring(0), nullptr);
    const float before = ring(0)->getPercentage();
    EXPECT_NEAR(before, 78.0f, 1e-3);

    bar()->isPause(true);
    harness().advance(9.0f);
    EXPECT_FLOAT_EQ(ring(0)->getPercentage(), before);
    EXPECT_FALSE(enabled()) << "the time-up waits too";

    bar()->isPause(false);
    harness().advance(7.95f);
    EXPECT_FALSE(enabled());
    EXPECT_EQ(label(0), "2");
    harness().advance(0.05f);
    EXPECT_TRUE(enabled());
    EXPECT_EQ(label(0), "1");
}

// The balloon is not among the running props, so isPause does not reach it: its second countdown
// call, with false, comes after two seconds although the pause is still on.
TEST_F(PropTimers, APauseLeavesTheBalloonsTimerAlone) {
    buildBar();
    bar()->isPause(true);  // nothing runs: nothing to hold
    openBag();
    tapProp(ENM_PROP_QIQIU);
    bar()->isPause(true);
    harness().advance(2.0f);
    EXPECT_TRUE(enabled());
    ASSERT_EQ(game().countdown.size(), 2u);
    EXPECT_FALSE(game().countdown[1].second);
    bar()->isPause(false);
}

TEST_F(PropTimers, NothingRunningDropsNothing) {
    buildBar();
    EXPECT_EQ(bar()->PropHidde(false), 0);
    EXPECT_EQ(bar()->PropHidde(true), 0);
    openBag();
    tapProp(ENM_PROP_QIQIU);
    EXPECT_EQ(bar()->PropHidde(true), 0) << "the balloon never counts as running";
}

// The argument decides whether anything is dropped; with false the call returns 0 and touches
// neither the ring nor the list.
TEST_F(PropTimers, WithFalseARunningSawIsLeftAlone) {
    buildBar();
    startSaw();
    EXPECT_EQ(bar()->PropHidde(false), 0);
    EXPECT_NE(ring(0), nullptr);
    EXPECT_EQ(bar()->GetRunningProps().size(), 1u);
}

// The result is a code and not a count: 1 for the saw, 2 for the hourglass, and their sum 3 when
// both are dropped.
struct DropCase {
    int prop;
    int result;
};

class PropDrop : public PropTimers, public ::testing::WithParamInterface<DropCase> {};

// Dropping a prop removes its ring and its list entry at once, but the time-up is a separate timer
// that must run on, as it is what enables the buttons and refreshes the count. A second call finds
// an empty list and returns 0.
TEST_P(PropDrop, AFailureDuringOnePropHidesItAndItsTimeUpStillFires) {
    buildBar();
    openBag();
    tapProp(GetParam().prop);
    harness().advance(3.0f);
    ASSERT_NE(ring(GetParam().prop), nullptr);

    EXPECT_EQ(bar()->PropHidde(true), GetParam().result);
    engine::ui::Button* button = propButton(GetParam().prop);
    EXPECT_FALSE(button->isVisible());
    expectAt(button, Vec2(600, 90));
    EXPECT_EQ(ring(GetParam().prop), nullptr);
    EXPECT_EQ(button->getChildByName("meifannao"), nullptr);
    EXPECT_TRUE(bar()->GetRunningProps().empty());
    EXPECT_EQ(bar()->PropHidde(true), 0) << "dropped once";
    EXPECT_FALSE(enabled()) << "the buttons wait for the time-up";

    // Time-ups are counted from the tap, so the three seconds already spent are taken off: 7
    // remain for the saw and 19 for the hourglass.
    const float timeUp = GetParam().prop == ENM_PROP_DIANJU ? 10.0f : 22.0f;
    harness().advance(timeUp - 3.0f);
    EXPECT_TRUE(enabled());
    EXPECT_EQ(label(GetParam().prop), "1");
    EXPECT_FALSE(button->isVisible());
    expectAt(button, Vec2(600, 60));
}

INSTANTIATE_TEST_SUITE_P(Props, PropDrop,
                         ::testing::Values(DropCase{ENM_PROP_DIANJU, 1}, DropCase{ENM_PROP_SHALOU, 2}));

// Covers two props at once, which taps cannot produce because the first one disables the buttons.
TEST_F(PropTimers, TwoRunningPropsStandAboveTheFoldedBagAndDropTogether) {
    buildBar();
    startSaw();
    // Starts the hourglass directly, since its button is disabled while the saw runs.
    bar()->ShaLouJianxie(1);
    EXPECT_TRUE(propButton(2)->isVisible());
    expectAt(propButton(2), Vec2(600, 190));
    ASSERT_EQ(bar()->GetRunningProps().size(), 2u);
    EXPECT_EQ(bar()->GetRunningProps().at(0), propButton(0));

    // Two toggles open the bag and fold it again, which lays the running props out afresh: in
    // starting order, 110 apart, at 240 and 350. The idle balloon goes to 130 and is hidden.
    bar()->PropBack();
    bar()->PropBack();
    harness().advance(0.3f);
    expectAt(propButton(0), Vec2(600, 240));
    expectAt(propButton(2), Vec2(600, 350));
    EXPECT_TRUE(propButton(0)->isVisible());
    EXPECT_TRUE(propButton(2)->isVisible());
    EXPECT_FALSE(propButton(1)->isVisible());
    expectAt(propButton(1), Vec2(600, 130));

    // The codes add up, 1 + 2. The two buttons end at different heights, and neither is the 90 of
    // a prop dropped alone.
    EXPECT_EQ(bar()->PropHidde(true), 3);
    expectAt(propButton(0), Vec2(600, 75));
    expectAt(propButton(2), Vec2(600, 60));
    EXPECT_FALSE(propButton(0)->isVisible());
    EXPECT_FALSE(propButton(2)->isVisible());
    EXPECT_EQ(ring(0), nullptr);
    EXPECT_EQ(ring(2), nullptr);
    EXPECT_TRUE(bar()->GetRunningProps().empty());
}

// At ten seconds the saw leaves the list and the hourglass becomes its first entry, so it slides
// down to the lowest running place. Its own 22 seconds are not over, which is why dropping it
// still returns 2.
TEST_F(PropTimers, TheSawsTimeUpMovesTheStillRunningHourglassDown) {
    buildBar();
    startSaw();
    bar()->ShaLouJianxie(1);
    harness().advance(10.0f);
    EXPECT_FALSE(propButton(0)->isVisible());
    ASSERT_EQ(bar()->GetRunningProps().size(), 1u);
    EXPECT_EQ(bar()->GetRunningProps().at(0), propButton(2));
    harness().advance(0.5f);
    expectAt(propButton(2), Vec2(600, 175));
    EXPECT_TRUE(propButton(2)->isVisible());
    EXPECT_EQ(bar()->PropHidde(true), 2);
}

}  // namespace
