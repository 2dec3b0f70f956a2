// VisibleRect: the corners, midpoints and centre of the visible part of the design area.
#include <gtest/gtest.h>

#include "VisibleRect.h"
#include "engine/scene/view.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::Vec2;

// Compares the nine points of VisibleRect with arithmetic on a plain rectangle. One test uses the
// full 640 x 960 design area; the other crops it with a taller frame and then changes the view
// back in place. The points have to follow the view at each call, since values kept from the
// cropped state would fail the last check.
class VisibleRectTest : public game_testing::GameTest {
  protected:
    void expectPointsOf(const engine::Rect& r) {
        // The origin is the lower left corner and y grows upwards: for (0, 0, 640, 960) the left
        // top is (0, 960) and the centre (320, 480).
        const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
        EXPECT_EQ(VisibleRect::left(), Vec2(x, y + h / 2));
        EXPECT_EQ(VisibleRect::right(), Vec2(x + w, y + h / 2));
        EXPECT_EQ(VisibleRect::top(), Vec2(x + w / 2, y + h));
        EXPECT_EQ(VisibleRect::bottom(), Vec2(x + w / 2, y));
        EXPECT_EQ(VisibleRect::center(), Vec2(x + w / 2, y + h / 2));
        EXPECT_EQ(VisibleRect::leftTop(), Vec2(x, y + h));
        EXPECT_EQ(VisibleRect::rightTop(), Vec2(x + w, y + h));
        EXPECT_EQ(VisibleRect::leftBottom(), Vec2(x, y));
        EXPECT_EQ(VisibleRect::rightBottom(), Vec2(x + w, y));
    }
};

TEST_F(VisibleRectTest, CoversTheWholeDesignAreaWhenItAllShows) {
    EXPECT_EQ(VisibleRect::getVisibleRect().size, engine::Size(640, 960));
    expectPointsOf(engine::Rect(0, 0, 640, 960));
}

TEST_F(VisibleRectTest, FollowsACroppedViewAndItsLaterChanges) {
    testing_support::HarnessOptions tall;
    // Filling the height scales by 1136 / 960, about 1.183, so some 541 of the 640 design units
    // stay visible, starting near x 50.
    tall.frameSize = {640, 1136};  // a taller screen crops the sides of the design area
    resetHarness(tall);
    const engine::Rect cropped = VisibleRect::getVisibleRect();
    EXPECT_EQ(cropped.origin, director()->getVisibleOrigin());
    EXPECT_EQ(cropped.size, director()->getVisibleSize());
    EXPECT_GT(cropped.origin.x, 0);
    expectPointsOf(cropped);

    director()->getOpenGLView()->setFrameSize(640, 960);
    // Comes after the frame size because the fit is worked out from it. Frame and design area now
    // have the same proportions, so nothing is cropped.
    director()->getOpenGLView()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::NO_BORDER);
    expectPointsOf(engine::Rect(0, 0, 640, 960));
}

}  // namespace
