// The base of the screens, and the popup slide with which dialogs drop in.
#include <gtest/gtest.h>

#include <cmath>

#include "CBaseLayer.h"
#include "engine/scene/scene.h"
#include "resources/CConfig.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::Vec2;

// Checks a base screen's defaults and logged hooks, then samples CConfig::PopupWindowMoveDown
// against a curve computed here. PopupSlide puts a scene on the stage, popup() adds a node of a
// given height to it, and a test starts the slide, steps the harness and compares positions with
// slideAt. The start is compared before any time passes, so the call itself must place the node
// there.
class BaseLayer : public game_testing::GameTest {};

TEST_F(BaseLayer, StartsWithoutASizeAndOnlyLogsItsHooks) {
    CBaseLayer* layer = CBaseLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), engine::Size(0, 0)) << "each screen sizes itself";
    layer->setClassIndex(7);
    EXPECT_EQ(layer->getClassIndex(), 7);
    layer->ShowUI();
    layer->UpdateView();
    EXPECT_TRUE(harness().log().contains("CBaseLayer::ShowUI()"));
    EXPECT_TRUE(harness().log().contains("CBaseLayer::UpdateView()"));
}

// The popup's position `seconds` into a slide from `from` to `to` (ease out with rate 0.3).
Vec2 slideAt(const Vec2& from, const Vec2& to, float seconds) {
    // The clamp holds the result at `to` once 0.2 s have passed. Halfway, at 0.1 s, t is 0.5 and
    // 0.5 to the power 3.33 is about 0.1, so only a tenth of the way is covered.
    const float t = std::min(1.0f, seconds / 0.2f);
    return from + (to - from) * std::pow(t, 1 / 0.3f);
}

struct Slide {
    float height;
    Vec2 to;
};

// The TEST_F cases below share this fixture but carry no parameter, so SetUp and the helpers must
// not call GetParam().
class PopupSlide : public BaseLayer, public ::testing::WithParamInterface<Slide> {
  protected:
    void SetUp() override {
        BaseLayer::SetUp();
        m_scene = engine::Scene::create();
        harness().runScene(m_scene);
    }
    engine::Node* popup(float height) {
        engine::Node* node = engine::Node::create();
        node->setContentSize({400, height});
        m_scene->addChild(node);
        return node;
    }
    void expectNear(const Vec2& actual, const Vec2& expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }

    engine::Scene* m_scene = nullptr;
};

TEST_P(PopupSlide, FallsInFromJustAboveTheDesignAreaInAFifthOfASecond) {
    engine::Node* node = popup(GetParam().height);
    CConfig::PopupWindowMoveDown(node, GetParam().to);
    // A height of 400 starts at y 1160, and a height of 0 at 960 exactly.
    const Vec2 from(320, GetParam().height / 2 + 960);
    EXPECT_EQ(node->getPosition(), from);
    // Twelve frames of 1/60 s make up the 0.2 s, so the last pass compares with `to` itself.
    for (int frame = 1; frame <= 12; ++frame) {
        SCOPED_TRACE(frame);
        harness().frame();
        expectNear(node->getPosition(), slideAt(from, GetParam().to, frame / 60.0f));
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    harness().advance(0.1f);
    expectNear(node->getPosition(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupSlide,
                         ::testing::Values(Slide{400, {320, 480}}, Slide{0, {320, 480}},
                                           Slide{700, {100, 300}}));

TEST_F(PopupSlide, TheThreePointFormStartsWhereItIsTold) {
    engine::Node* node = popup(300);
    CConfig::PopupWindowMoveDown(node, {320, 1500}, {320, 500});
    EXPECT_EQ(node->getPosition(), Vec2(320, 1500));
    harness().advance(0.1f);
    expectNear(node->getPosition(), slideAt({320, 1500}, {320, 500}, 0.1f));
    harness().advance(0.1f);
    expectNear(node->getPosition(), Vec2(320, 500));
}

// The target is read from the node, and the call then moves that node up to y 1110, so the slide
// has to end at the position held before the call.
TEST_F(PopupSlide, ANodeSentToItsOwnPositionComesBackThere) {
    engine::Node* node = popup(300);
    node->setPosition(320, 480);
    CConfig::PopupWindowMoveDown(node, node->getPosition());
    EXPECT_EQ(node->getPosition(), Vec2(320, 300 / 2 + 960));
    harness().advance(0.3f);
    expectNear(node->getPosition(), Vec2(320, 480));
}

TEST_F(PopupSlide, ANullNodeIsIgnored) {
    CConfig::PopupWindowMoveDown(nullptr, {0, 0});
    CConfig::PopupWindowMoveDown(nullptr, {0, 0}, {1, 1});
}

}  // namespace
