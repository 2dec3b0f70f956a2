// Leaving a game scene: the coins are credited once as the scene is replaced, and the old scene's
// end does not silence the sounds the next scene has started.
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/storage/user_default.h"
#include "tests/Classes/stroke/stroke_fixture.h"

namespace {

using namespace stroke_testing;

class Leave : public StrokeTest {};

TEST_F(Leave, TheCoinsAreCreditedOnceAsTheSceneIsReplacedAndTheNextScenesSoundsPlayOn) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    config()->m_iJinbiNum = 100;
    layer->m_iGoldPro = 30;
    layer->m_iStarGold = 500;
    layer->onHomeClicked(nullptr);
    EXPECT_EQ(config()->m_iJinbiNum, 630);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("bestjinbi", 0), 630);

    harness().advance(0.5f);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->clearCalls();
    audio->playEffect("sound/menu_start.mp3", false, 1, 0, 1);  // the next scene's first sound
    harness().advance(1.5f);
    EXPECT_NE(director()->getRunningScene()->getName(), "HelloWorld");
    EXPECT_EQ(audio->countCalls("stopAllEffects"), 0);
    EXPECT_EQ(config()->m_iJinbiNum, 630) << "credited once";
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("bestjinbi", 0), 630);
}

}  // namespace
