// The launch of GameApplication: the view, the design area, the UI scale and the first scene.
#include <gtest/gtest.h>

#include "GameApplication.h"
#include "ZuvoLounch.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "engine/storage/file_utils.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::GLView;
using engine::ResolutionPolicy;
using engine::Size;

// Each test picks a screen, runs the launch handler directly and then reads what it left in the
// director, the view and CConfig. The design area stays 640 x 960 with NO_BORDER whatever the
// screen, so only the visible part of it and the UI scale change with the window's shape.
class Launch : public game_testing::GameTest {
  protected:
    // Starts over with a view of `width` x `height`, or without a view when width is 0.
    void screen(float width, float height) {
        testing_support::HarnessOptions options;
        if (width > 0) options.frameSize = Size(width, height);
        resetHarness(options);
        // Comes after the reset, so that the new harness cannot put a view back.
        if (width <= 0) director()->setOpenGLView(nullptr);
    }

    // Built once with the fixture, so the same application object is used before and after
    // screen() resets the harness.
    GameApplication m_application;
};

TEST_F(Launch, WithoutAViewMakesOneOf600x900AndSetsTheDesignArea) {
    screen(0, 0);
    ASSERT_TRUE(m_application.applicationDidFinishLaunching());

    GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTitle(), "My Game");
    EXPECT_EQ(view->getFrameSize(), Size(600, 900));
    EXPECT_EQ(view->getDesignResolutionSize(), Size(640, 960));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::NO_BORDER);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    // 600 x 900 has the same 2:3 shape as the design area, so the whole area is visible and the
    // scale is 1.
    EXPECT_FLOAT_EQ(CConfig::GetInstance()->getRateUI(), 1.0f);
}

TEST_F(Launch, KeepsAViewThatIsThereWithItsFrameSize) {
    screen(1200, 900);
    GLView* before = director()->getOpenGLView();
    // A rate other than 1/60 beforehand shows that the launch sets the interval even when it keeps
    // the view.
    director()->setAnimationInterval(1.0 / 30);
    ASSERT_TRUE(m_application.applicationDidFinishLaunching());

    EXPECT_EQ(director()->getOpenGLView(), before);
    EXPECT_EQ(before->getFrameSize(), Size(1200, 900));
    EXPECT_EQ(before->getDesignResolutionSize(), Size(640, 960));
    EXPECT_EQ(before->getResolutionPolicy(), ResolutionPolicy::NO_BORDER);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
}

TEST_F(Launch, RemovesTheTemporariesOfASaveThatAKillCutShort) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // No process has a number above the kernel's largest, 2^22.
    const std::string abandoned = files->getWritablePath() + "lives.json.tmp-4194305-1";
    // The file must really exist first, or its absence after the launch would prove nothing.
    ASSERT_TRUE(files->writeStringToFile("half a save", abandoned));
    ASSERT_TRUE(m_application.applicationDidFinishLaunching());
    EXPECT_FALSE(files->isFileExist(abandoned));
}

struct ScaleCase {
    float width, height;
    float uiScale;
    const char* why;
};

class LaunchScale : public Launch, public ::testing::WithParamInterface<ScaleCase> {};

// NO_BORDER scales by the larger of the two ratios and crops the rest. For 1200 x 900 these are
// 1200 / 640 = 1.875 and 900 / 960 = 0.9375, so 1.875 is used and 1200 / 1.875 by 900 / 1.875 =
// 640 x 480 stays visible. The UI scale is then the smaller of 640 / 640 and 480 / 960, which is
// 0.5.
TEST_P(LaunchScale, UiScaleIsTheSmallerRatioOfTheVisibleArea) {
    const ScaleCase& c = GetParam();
    screen(c.width, c.height);
    m_application.applicationDidFinishLaunching();
    EXPECT_FLOAT_EQ(CConfig::GetInstance()->getRateUI(), c.uiScale) << c.why;
}

// For 600 x 1200 the larger ratio is 1200 / 960 = 1.25, which leaves 480 x 960 visible and a scale
// of 480 / 640 = 0.75.
INSTANTIATE_TEST_SUITE_P(Screens, LaunchScale,
                         ::testing::Values(ScaleCase{1200, 900, 0.5f,
                                                     "wider than 2:3: visible height 480 / 960"},
                                           ScaleCase{600, 1200, 0.75f, "narrower: visible width 480 / 640"},
                                           ScaleCase{640, 960, 1.0f, "exactly 2:3"}));

TEST_F(Launch, RunsTheLaunchSceneFirst) {
    m_application.applicationDidFinishLaunching();
    // The first scene is looked up only after one frame has run.
    harness().frame();
    engine::Scene* scene = director()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<ZuvoLounch*>(scene->getChildren().at(0)), nullptr);
}

TEST_F(Launch, AsksForAnRgba8888SurfaceWithDepth24AndStencil8) {
    // None of these starting values is 8 or 24, so every expectation below depends on
    // initGLContextAttrs having replaced the value.
    GLView::setGLContextAttrs(GLView::Attributes{5, 6, 5, 0, 16, 0});
    m_application.initGLContextAttrs();
    const GLView::Attributes attributes = GLView::getGLContextAttrs();
    EXPECT_EQ(attributes.red, 8);
    EXPECT_EQ(attributes.green, 8);
    EXPECT_EQ(attributes.blue, 8);
    EXPECT_EQ(attributes.alpha, 8);
    EXPECT_EQ(attributes.depth, 24);
    EXPECT_EQ(attributes.stencil, 8);
}

TEST_F(Launch, TimeNowCountsTheSecondsSinceLocalMidnight) {
    // The first term is a whole number of days of 86400 s, so the rest of the sum is the UTC time
    // of day.
    harness().clock().set(1798243200 + 10 * 3600 + 20 * 60 + 30);  // 10:20:30 UTC
    harness().clock().setUtcOffset(2 * 3600);                      // 12:20:30 local
    // 44430 s. Leaving out the two-hour offset would give 37230.
    EXPECT_EQ(GameApplication::timeNow(), 12 * 3600 + 20 * 60 + 30);
}

}  // namespace
