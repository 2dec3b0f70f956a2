// The older result screen: its figures on the boat (the level, the coins, the seconds the level ran,
// also past midnight, the cuts), and the screen that keeps moving: waves, cheering creatures, music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameApplication.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/scene.h"
#include "game/CGameOver.h"
#include "tests/Classes/screens/screens_fixture.h"

namespace {

using engine::Node;
using namespace screens_testing;

// The tests prepare CConfig and the harness clock, open the older result screen with open(), and
// read back what it shows. The figures are labels on the boat sprite, which boatOf() finds by its
// picture under the background, while the waves and the cheering creatures are children of the
// background itself. Since the screen takes its figures from CConfig as it opens, the values have
// to be in place before open() is called.
class GameOverScreen : public ScreensTest {
  protected:
    CGameOver* open() {
        engine::Scene* scene = CGameOver::createScene();
        harness().runScene(scene);
        return scene->getChildren().empty() ? nullptr
                                            : dynamic_cast<CGameOver*>(scene->getChildren().front());
    }
    // Null when the screen has no background or no child of it shows the boat picture.
    Node* boatOf(const CGameOver* screen) {
        return screen->m_pBackground ? spriteShowing(screen->m_pBackground, "Images/gameover_chuan.png")
                                     : nullptr;
    }
};

TEST_F(GameOverScreen, TheBoatCarriesTheFinishedLevelItsCoinsItsSecondsAndItsCuts) {
    struct Case {
        const char* what;
        double startOfDay;  // when the level began, in seconds since midnight
        double ran;
        const char* shown;
    };
    // The second case starts at 86370 seconds and ends at 86415, which is 15 seconds into the next
    // day. Subtracting times of day would give a negative number there; the screen must still show
    // 45.
    const Case cases[] = {
        {"in the morning", 10 * 3600, 95, "95 s"},
        {"past midnight", 24 * 3600 - 30, 45, "45 s"},
        {"at once", 12 * 3600, 0, "0 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh clock, or its start of day would be added to the time the
        // earlier cases used up. The search path is then set again, and CConfig is fetched only
        // after the reset.
        resetHarness(testing_support::HarnessOptions());
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
        harness().clock().advance(c.startOfDay);
        CConfig* config = CConfig::GetInstance();
        // Taken between the two clock advances, so the level's running time is exactly `ran`.
        config->m_iLevelStartTime = GameApplication::timeNow();
        config->m_iCurrentLevel = 13;  // the won level 12 has moved on
        config->m_iJinbiUpCount = 42;
        config->m_iCutCount = 7;
        harness().clock().advance(c.ran);

        CGameOver* screen = open();
        ASSERT_TRUE(screen);
        Node* boat = boatOf(screen);
        ASSERT_TRUE(boat);
        // Labels come in child order: level, coins, seconds, cuts. The level is the current one
        // less one, so 13 shows as 12.
        EXPECT_EQ(labelTexts(boat), (std::vector<std::string>{"12", "42", c.shown, "7"}));
    }
}

TEST_F(GameOverScreen, TheLevelNumberMovesLeftAsItGrowsADigit) {
    // The cases sit where the digit count changes: 10 shows 9 at x 320, 11 shows 10 at 313, and
    // 101 shows 100 at 300.
    const std::pair<int, float> cases[] = {{10, 320}, {11, 313}, {101, 300}};
    for (const auto& [current, x] : cases) {
        SCOPED_TRACE(current);
        CConfig::GetInstance()->m_iCurrentLevel = current;
        CGameOver* screen = open();
        ASSERT_TRUE(screen);
        // The level is the boat's first child, as it is the first text in the test above.
        const auto* level = dynamic_cast<const engine::Label*>(boatOf(screen)->getChildren().front());
        ASSERT_TRUE(level);
        EXPECT_EQ(level->getString(), std::to_string(current - 1));
        EXPECT_FLOAT_EQ(level->getPositionX(), x);
    }
}

TEST_F(GameOverScreen, OpensAsTheLastSceneWithTheTitleMusicAndKeepsMoving) {
    CGameOver* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(CConfig::GetInstance()->m_iSceneId, 4);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    EXPECT_EQ(audio->getBackgroundMusicPath(), "sound/zhujiemian.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    // Ten seconds on, the creatures must still be playing and the waves still moving.
    harness().advance(10);
    std::vector<std::string> cheering;
    int waves = 0;
    for (Node* child : screen->m_pBackground->getChildren()) {
        if (auto* armature = dynamic_cast<engine::Armature*>(child)) {
            EXPECT_TRUE(armature->getAnimation()->isPlaying()) << armature->getName();
            cheering.push_back(armature->getAnimation()->getCurrentMovementID());
        }
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Looks for the file name within the path, so the folder in front of it does not matter.
        if (sprite && sprite->getTexture()->getPath().find("gameover_bolang.png") != std::string::npos) {
            EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << "a wave bobs forever";
            ++waves;
        }
    }
    // Comparing the whole list checks the number of creatures and the movement of each at once.
    EXPECT_EQ(cheering, (std::vector<std::string>{"cheer", "cheer", "cheer"}));
    EXPECT_EQ(waves, 3);

    harness().tap(engine::Vec2(320, 480));  // taken and let through; nothing happens
    // One frame lets the tap take effect, so a change of scene would show in the next check.
    harness().frame();
    EXPECT_EQ(director()->getRunningScene()->getChildren().front(), screen);
}

}  // namespace
