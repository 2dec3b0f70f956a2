// The picture story: its skip button and panels' layer, the panels' order, steps and places, and
// its one leave for the title, by itself or through the skip button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSwallowTouchLayer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/transition.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "ui/CStoryMovie.h"

namespace {

using engine::Node;
using engine::Vec2;

// Runs the picture story on the harness clock and reads its progress from the children of
// m_pStoryLayer. run() starts the scene, frames or advance() move time on, and panels() and
// panelPosition() tell which pictures have been placed and where. Children keep the order in which
// they were added, so index 0 is the first panel. The skip button lies in a menu outside that
// layer, and leaving() tells when the story has asked for the next scene.
class StoryMovie : public ui_testing::UiTest {
  protected:
    CStoryMovie* run() {
        harness().runScene(CStoryMovie::scene());
        return runningLayer<CStoryMovie>();
    }
    static engine::MenuItem* skipButton(CStoryMovie* story) {
        auto* menu = childOfKind<engine::Menu>(story);
        return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(CStoryMovie::kSkipTag)) : nullptr;
    }
    // The button's own position serves as a world position only because its menu stands at zero,
    // which the frame test checks.
    void tapSkip(CStoryMovie* story) { harness().tap(skipButton(story)->getPosition()); }

    // The panels' numbers in the order they were added to the story's layer.
    static std::vector<int> panels(CStoryMovie* story) {
        std::vector<int> numbers;
        for (Node* child : story->m_pStoryLayer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            for (int n = 1; sprite && n <= 8; ++n) {
                const std::string file = "Images/guider/game_start_" + std::to_string(n) + ".png";
                // Panels carry no number of their own, so each sprite is recognised by its
                // texture. Other children are passed over.
                if (sprite->getTexture() == engine::TextureCache::getInstance()->getTextureForKey(file))
                    numbers.push_back(n);
            }
        }
        return numbers;
    }
    static Vec2 panelPosition(CStoryMovie* story, size_t index) {
        return story->m_pStoryLayer->getChildren().at(index)->getPosition();
    }
    bool leaving() {
        // A replacement is pending until the next frame and then the fade itself is the running
        // scene, so both moments have to be checked.
        return director()->getNextScene() ||
               dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    }
};

struct FrameCase {
    engine::Size frame;
    Vec2 skip;
    float storyScale;
};

class StoryFrames : public StoryMovie, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(StoryFrames, TheSkipButtonSitsBottomRightAndThePanelsLayerFitsTheFrameHeight) {
    testing_support::HarnessOptions options;
    // The frame size must be in place before the story is built, because the button and the scale
    // are laid out from it.
    options.frameSize = GetParam().frame;
    restartWith(options);
    CStoryMovie* story = run();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(engine::AudioEngine::getInstance()->countCalls("playBackgroundMusic", "sound/zhujiemian.mp3"),
              1);
    engine::MenuItem* skip = skipButton(story);
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getParent()->getLocalZOrder(), 5);
    EXPECT_EQ(skip->getParent()->getPosition(), Vec2::ZERO);
    // The button keeps 20 units from the right and 50 from the bottom: 640 - 70 - 20 = 550 and 30
    // + 50 = 80. On the wide frame the visible part starts at y 240, which gives 320.
    EXPECT_EQ(skip->getPosition(), GetParam().skip);
    // The layer is scaled to the visible height: 480 of 960 gives 0.5, and the full height gives
    // 1.
    EXPECT_FLOAT_EQ(story->m_pStoryLayer->getScale(), GetParam().storyScale);
    EXPECT_EQ(story->m_pStoryLayer->getOpacity(), 200);
}

// The skip picture is 140 x 60; a wider frame than the design shows 640 x 480 of it from y 240.
INSTANTIATE_TEST_SUITE_P(Frames, StoryFrames,
                         ::testing::Values(FrameCase{engine::Size(640, 960), Vec2(550, 80), 1},
                                           FrameCase{engine::Size(1200, 900), Vec2(550, 320), 0.5f}));

TEST_F(StoryMovie, TheFirstPanelDropsInAtTheTop) {
    CStoryMovie* story = run();
    ASSERT_EQ(panels(story), std::vector<int>{1});
    EXPECT_EQ(story->m_iPage, 1);
    EXPECT_EQ(story->m_iOffsetY, 300 + 28);
    // The panel starts with its centre 150 above the top edge and comes to rest 150 below it, at
    // 810.
    EXPECT_EQ(panelPosition(story, 0), Vec2(320, 960 + 150));
    harness().advance(0.2f);
    EXPECT_EQ(panelPosition(story, 0), Vec2(320, 960 + 150)) << "it waits a quarter of a second";
    harness().advance(0.6f);
    EXPECT_EQ(panelPosition(story, 0), Vec2(320, 810));
    // At 0.8 s the panel is in place but the story does not count it as settled yet; at 1.3 s it
    // does, and the next step may place another.
    EXPECT_EQ(story->m_bReady, 0);
    harness().advance(0.5f);
    EXPECT_EQ(story->m_bReady, 1);
}

TEST_F(StoryMovie, PanelsComeOneAStepFourToAPageAndTheTitleFollowsTheStepAfterTheLast) {
    CStoryMovie* story = run();
    const float dt = harness().dt();
    // The first panel is there as soon as the scene runs, so its time is 0.
    std::vector<float> placedAt = {0};
    std::vector<Vec2> firstPage;
    float now = 0, leftAt = -1;
    // The limit of 30 s ends the loop should the story never leave.
    while (now < 30 && leftAt < 0) {
        harness().frame();
        now += dt;
        if (leaving()) {
            leftAt = now;
            break;
        }
        const size_t count = panels(story).size();
        // At most one time is added in a frame, so two panels placed at once fail the comparison
        // after it.
        if (count > placedAt.size()) placedAt.push_back(now);
        ASSERT_EQ(count, placedAt.size()) << "one panel a step";
        // The first page as it stands just before the fifth panel turns it.
        if (count == 4) {
            firstPage.clear();
            for (size_t i = 0; i < 4; ++i) firstPage.push_back(panelPosition(story, i));
        }
    }
    ASSERT_EQ(panels(story), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(firstPage, (std::vector<Vec2>{Vec2(320, 810), Vec2(200, 502), Vec2(440, 502), Vec2(320, 150)}))
        << "a wide panel at the top, two side by side under it, a wide one at the bottom";
    // Steps come every second from the first frame; a panel is placed at the first step after the
    // last one has settled, which takes 1 s (1.5 s for the page turn).
    EXPECT_LE(placedAt[1], 2 + 1.5f * dt);
    for (size_t i = 2; i < placedAt.size(); ++i) {
        // A free step follows one second later at the earliest. If the panel has not settled by
        // then, the step passes and the next one takes it, hence at most two. Half a frame allows
        // for rounding.
        EXPECT_GE(placedAt[i] - placedAt[i - 1], 1 - dt / 2) << "panel " << i + 1 << " waits for a step";
        EXPECT_LE(placedAt[i] - placedAt[i - 1], 2 + dt / 2)
            << "panel " << i + 1 << " takes the next free step";
    }
    ASSERT_GT(leftAt, 0) << "the story ends by itself";
    EXPECT_NEAR(leftAt - placedAt.back(), 1, dt / 2) << "the step after the eighth panel leaves";

    // Halfway through the fade the story still exists, so its panels can be read. The turned page
    // has moved 1280 to the right, as from 320 to 1600, beyond the 640 wide design.
    harness().advance(0.5f);
    std::vector<Vec2> shown;
    for (size_t i = 0; i < 8; ++i) shown.push_back(panelPosition(story, i));
    EXPECT_EQ(shown, (std::vector<Vec2>{Vec2(1600, 810), Vec2(1480, 502), Vec2(1720, 502), Vec2(1600, 150),
                                        Vec2(320, 810), Vec2(200, 502), Vec2(440, 502), Vec2(320, 150)}))
        << "the first page pushed off to the right, the second in the same places";
    harness().advance(0.6f);
    EXPECT_NE(runningLayer<CStartLayer>(), nullptr);
}

TEST_F(StoryMovie, SkipPressedTwiceBeforeAFrameLeavesOnce) {
    CStoryMovie* story = run();
    harness().advance(1.5f);
    tapSkip(story);
    engine::Scene* next = director()->getNextScene();
    ASSERT_NE(dynamic_cast<engine::TransitionFade*>(next), nullptr);
    // No frame has run since the first tap, so the button is still live and only the story's own
    // guard can stop a second replacement.
    tapSkip(story);
    EXPECT_EQ(director()->getNextScene(), next) << "one scene replacement";
    harness().frame();
    EXPECT_EQ(director()->getRunningScene(), next);
    harness().advance(1.1f);
    EXPECT_NE(runningLayer<CStartLayer>(), nullptr);
    // A title clears this flag when it goes, so a second one made and dropped would have left it
    // false.
    EXPECT_TRUE(CStartLayer::bFirstStart) << "no second title was made and dropped";
}

TEST_F(StoryMovie, SkipStopsTheStoryWhereItStands) {
    CStoryMovie* story = run();
    harness().advance(2.1f);
    ASSERT_EQ(panels(story).size(), 2u);
    tapSkip(story);
    // Short enough to end before the fade does, so the story can still be read.
    harness().advance(0.9f);
    EXPECT_EQ(panels(story).size(), 2u) << "no step places another panel during the fade";
}

}  // namespace
