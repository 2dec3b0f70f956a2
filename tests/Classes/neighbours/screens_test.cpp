// The front-end screens as their neighbours use them: the loading scene's road, the title scene and
// the least rank board.
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "game/HelloWorld.h"
#include "tests/Classes/game_fixture.h"
#include "ui/CSelectLevel.h"
#include "ui/CStartLayer.h"
#include "ui/UIGameModeLayer.h"
#include "ui/UILoadingScene.h"
#include "ui/UIRankLayer.h"

namespace {

using engine::Scene;

class Screens : public game_testing::GameTest {
  protected:
    // Looks at whichever scene is running at the moment of the call, so the answer changes as
    // scenes are replaced. No running scene or an empty one gives null, and a dynamic_cast of null
    // is null too, so the tests can poll this while a scene change is under way.
    engine::Node* firstChild() {
        Scene* scene = director()->getRunningScene();
        return scene && scene->getChildrenCount() > 0 ? scene->getChildren().at(0) : nullptr;
    }
};

TEST_F(Screens, TheLoadingSceneStopsTheMusicAsItIsMade) {
    // Music has to be playing first, or the check after CreateScene would pass without anything
    // having been stopped.
    engine::AudioEngine::getInstance()->playBackgroundMusic("sound/zhujiemian.mp3", true);
    Scene* scene = UILoadingScene::CreateScene(SCENE_START);
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(director()->getRunningScene(), nullptr) << "it is not run";
    auto* layer = dynamic_cast<UILoadingScene*>(scene->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), engine::Color3B(23, 173, 227));
}

TEST_F(Screens, TheLoadingSceneWaitsASecondAndItsLoadsThenFadesThroughWhiteToTheTitle) {
    harness().runScene(UILoadingScene::CreateScene(SCENE_START));
    // 0.95 s is just short of the one second wait, so the loading layer must still be there.
    harness().advance(0.95f);
    EXPECT_NE(dynamic_cast<UILoadingScene*>(firstChild()), nullptr);
    ASSERT_TRUE(
        frameUntil([&] { return dynamic_cast<engine::TransitionFade*>(director()->getRunningScene()); }));
    // While it lasts, the fade is itself the running scene, which is why the cast is made on the
    // scene and not on its first child.
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    EXPECT_EQ(fade->getFadeColor(), engine::Color3B::WHITE);
    // 1.05 s outlasts the 1.0 s fade by a small margin, after which the title scene is the running
    // one.
    harness().advance(1.05f);
    EXPECT_NE(dynamic_cast<CStartLayer*>(firstChild()), nullptr);
}

TEST_F(Screens, TheGameTargetLeadsToTheGameScene) {
    harness().runScene(UILoadingScene::CreateScene(SCENE_GAME));
    ASSERT_TRUE(frameUntil([&] {
        Scene* scene = director()->getRunningScene();
        return scene && scene->getName() == "HelloWorld";
    }));
    auto* layer = director()->getRunningScene()->getChildByName<HelloWorld*>("layer");
    ASSERT_NE(layer, nullptr);
    // The game layer is also reachable through the shared CConfig, and that pointer must name the
    // layer now on screen.
    EXPECT_EQ(CConfig::GetInstance()->m_pGameLayer, layer);
}

TEST_F(Screens, TheLevelMapTargetLeadsToTheLevelMapEvenWithoutItsContent) {
    harness().runScene(UILoadingScene::CreateScene(SCENE_SELECTLEVEL));
    ASSERT_TRUE(frameUntil([&] { return dynamic_cast<CSelectLevel*>(firstChild()) != nullptr; }));
    // The map still comes up when its page nodes are lacking; the gap shows only as a log line.
    EXPECT_TRUE(harness().log().contains("no page node 1")) << "no loading scene of the title built them";
}

TEST_F(Screens, TheArcadeTargetLeadsToTheArcadeModeScreen) {
    harness().runScene(UILoadingScene::CreateScene(SCENE_GAMEMODE));
    ASSERT_TRUE(frameUntil([&] { return dynamic_cast<UIGameModeLayer*>(firstChild()) != nullptr; }));
}

TEST_F(Screens, TheTitleSceneHoldsATitleLayer) {
    Scene* scene = CStartLayer::createScene();
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<CStartLayer*>(scene->getChildren().at(0)), nullptr);
}

struct BoardCase {
    int mode;
    int currentLevel;
    // Whether the running scene has a child named "success" when the board is made.
    bool successPanel;
    int shown;
};

class RankBoard : public Screens, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(RankBoard, ShowsTheRightLevel) {
    const BoardCase& c = GetParam();
    CConfig* config = CConfig::GetInstance();
    // Mode, level and running scene are all set before the board is created, because its level is
    // already settled when create() returns.
    config->m_iGameMode = c.mode;
    config->m_iCurrentLevel = c.currentLevel;
    Scene* scene = Scene::create();
    scene->setName("HelloWorld");
    if (c.successPanel) scene->addChild(engine::Node::create(), 10, "success");
    harness().runScene(scene);
    UIRankLayer* board = UIRankLayer::create();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->m_iLevel, c.shown);
}

// Arcade shows 0 whatever the current level is (40 gives 0). In classic mode with the success
// panel up, the board belongs to the level before the current one, so 12 gives 11, but 250 stays
// 250. Without the panel the current level is used unchanged, 0 included.
INSTANTIATE_TEST_SUITE_P(Boards, RankBoard,
                         ::testing::Values(BoardCase{ENM_MODE_ARCADE, 40, true, 0},
                                           BoardCase{ENM_MODE_CLASSIC, 12, true, 11},
                                           BoardCase{ENM_MODE_CLASSIC, 250, true, 250},
                                           BoardCase{ENM_MODE_CLASSIC, 12, false, 12},
                                           BoardCase{ENM_MODE_CLASSIC, 0, false, 0}));

TEST_F(Screens, TheRankBoardKeepsTheEarlierRankAndMovesItsBoard) {
    // The earlier rank is taken over when the board is made, so it is set before create().
    CConfig::GetInstance()->m_iPreRank = -1;
    harness().runScene(Scene::create());
    UIRankLayer* board = UIRankLayer::create();
    director()->getRunningScene()->addChild(board, 10, 10086);
    EXPECT_EQ(board->m_iLastRank, -1);
    const float x = board->m_pBoard->getPositionX();
    // The first number is the height the board jumps to at once, the second the height it has
    // reached 0.15 s later; x stays as it was.
    board->RunBoardMove(-10, 200);
    EXPECT_EQ(board->m_pBoard->getPosition(), engine::Vec2(x, -10));
    harness().advance(0.15f);
    EXPECT_EQ(board->m_pBoard->getPosition(), engine::Vec2(x, 200));
}

}  // namespace
