// The older level clear: the ship crosses, its two signs fall one after the other and turn over
// together, the full-screen result layer follows the ship once and only after it has gone, and the
// next level can be built inside the same scene.
#include <gtest/gtest.h>

#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/storage/user_default.h"
#include "game/CGameOver.h"
#include "tests/Classes/success/success_fixture.h"

namespace {

using engine::Vec2;

class OlderClear : public success_testing::SuccessTest {
  protected:
    // The sign tagged `tag` in the ship's layer, or null.
    static engine::Sprite* sign(HelloWorld* layer, int tag) {
        return layer->m_pModalLayer ? dynamic_cast<engine::Sprite*>(layer->m_pModalLayer->getChildByTag(tag))
                                    : nullptr;
    }
    static bool shows(const engine::Sprite* sprite, const char* frame) {
        return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
    CGameOver* resultScreen() {
        engine::Scene* running = director()->getRunningScene();
        if (!running) return nullptr;
        for (engine::Node* child : running->getChildren())
            if (auto* screen = dynamic_cast<CGameOver*>(child)) return screen;
        return nullptr;
    }
};

TEST_F(OlderClear, TheShipDropsTheSignsAndTheResultScreenFollowsItOnce) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    config()->m_iJinbiNum = 100;
    layer->m_iGoldPro = 40;
    layer->GameSucceedJiePing();
    layer->GameSucceedJiePing();  // a second end of the same level
    EXPECT_EQ(config()->m_iCurrentLevel, 3) << "one level further";
    EXPECT_EQ(sentCount("finishLevel(\"level_2\")"), 1);
    EXPECT_EQ(played("sound/success.mp3"), 1);

    harness().advance(1.0f);  // the ship has arrived
    engine::Sprite* first = sign(layer, 777);
    engine::Sprite* second = sign(layer, 779);
    ASSERT_TRUE(first && second);
    harness().advance(0.45f);
    EXPECT_FLOAT_EQ(first->getPositionY(), 960 - 460) << "the first sign has landed";
    EXPECT_GT(second->getPositionY(), 960 - 460) << "the second still falls";
    EXPECT_TRUE(shows(first, "tg_spr_1_1.png"));
    harness().advance(0.2f);  // both turn over as the second lands
    EXPECT_TRUE(shows(first, "tg_spr_1_2.png"));
    EXPECT_TRUE(shows(second, "tg_spr_3_2.png"));

    harness().advance(1.1f);  // the ship is about to leave the screen
    EXPECT_EQ(runningLayer(), layer);
    EXPECT_EQ(config()->m_iJinbiNum, 100);
    harness().advance(0.1f);
    EXPECT_EQ(layer->m_pModalLayer, nullptr) << "the ship's layer went with it";
    EXPECT_EQ(config()->m_iJinbiNum, 140) << "the coins are credited as the scene is left";
    harness().advance(1.1f);
    CGameOver* screen = resultScreen();
    ASSERT_NE(screen, nullptr);
    harness().advance(3.0f);
    EXPECT_EQ(resultScreen(), screen) << "opened once";
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("bestjinbi", 0), 140);
}

TEST_F(OlderClear, ThePlaneOpensTheResultScreenThreeSecondsLater) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    layer->m_bPlaneClear = true;
    layer->GameSucceedJiePing();
    EXPECT_FALSE(layer->m_bPlaneClear);
    EXPECT_NE(layer->getChildByName("beijingceng"), nullptr);
    EXPECT_EQ(sign(layer, 777), nullptr) << "no ship";
    harness().advance(2.9f);
    EXPECT_EQ(runningLayer(), layer);
    harness().advance(1.2f);
    EXPECT_NE(resultScreen(), nullptr);
}

TEST_F(OlderClear, TheNextLevelIsBuiltInTheSameSceneAndPlays) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    engine::Node* old = addCreature(layer, Vec2(500, 500));
    old->retain();
    config()->m_iCurrentLevel = 3;  // the L
    layer->GameSucceed();
    EXPECT_EQ(layer->m_iLevelId, 3);
    EXPECT_EQ(layer->m_vShapePoints.size(), 6u);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_FALSE(layer->m_vAnimals.contains(old));
    old->release();
    int rings = 0;
    for (engine::Node* child : layer->getChildren()) rings += child->getName() == "probg";
    EXPECT_EQ(rings, 1);
    ASSERT_NE(layer->m_pLbProgress, nullptr);
    EXPECT_EQ(layer->m_pBorderNode->getParent(), layer->m_pPlayLayer);
    EXPECT_EQ(layer->m_pSteelLayer->getParent(), layer->m_pPlayLayer);

    // The L's upper arm comes off with a stroke across it.
    const float before = layer->m_fInitArea;
    drag({Vec2(60, 620), Vec2(580, 620)});
    harness().advance(1.0f);
    EXPECT_LT(layer->m_fLastKeptArea, before);
    EXPECT_GT(layer->m_fLastKeptArea, 0);
}

TEST_F(OlderClear, PastTheLastLevelItGoesBackToTheTitle) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    config()->m_iCurrentLevel = 251;
    layer->GameSucceed();
    EXPECT_EQ(config()->m_iCurrentLevel, 250);
    harness().advance(1.1f);
    EXPECT_EQ(runningLayer(), nullptr);
}

}  // namespace
