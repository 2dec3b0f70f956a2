// The older failure screen: one interstitial at every fifth showing, the creature picture of the
// configured number (6 shown as 7, none for -1, nothing for a number without a picture) pulsing
// among its ripples, the screen's music and sea, and the older countdown that ends on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/scene/scene.h"
#include "game/CGameFail.h"
#include "game/HelloWorld.h"
#include "tests/Classes/screens/screens_fixture.h"

namespace {

using engine::Node;
using engine::Sprite;
using namespace screens_testing;

// The tests open the failure screen with open(), which makes it the running scene, and then read
// three things: the values it leaves in CConfig, the lines it logs and the sprites under its
// background. framesShowing() finds those sprites by the picture they draw, so the tests need no
// names or tags. The OlderCountdown tests further down come from the other side: they start a
// level, let its time run out, and check the scene that follows and the report that is sent.
class GameFailScreen : public ScreensTest {
  protected:
    // Gives null when the scene is empty or its first child is another kind of layer, so callers
    // assert on the result before using it.
    CGameFail* open() {
        engine::Scene* scene = CGameFail::createScene();
        harness().runScene(scene);
        return scene->getChildren().empty() ? nullptr
                                            : dynamic_cast<CGameFail*>(scene->getChildren().front());
    }
    // Counts matching lines, not matches: a line that holds the text twice adds one.
    int logged(const std::string& text) {
        int count = 0;
        for (const std::string& line : harness().log().lines())
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    // The background's sprites drawn from the sheet frame `frame`.
    static std::vector<Sprite*> framesShowing(const Node* background, const std::string& frame) {
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        std::vector<Sprite*> found;
        for (Node* child : background->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            // Frames cut from one sheet share its texture, so the rectangle has to match too. An
            // unknown frame name leaves `wanted` null and the result empty.
            if (wanted && sprite && sprite->getTexture() == wanted->getTexture() &&
                sprite->getTextureRect() == wanted->getRect())
                found.push_back(sprite);
        }
        return found;
    }
};

TEST_F(GameFailScreen, EveryFifthShowingCallsForAnInterstitial) {
    for (int showing = 1; showing <= 10; ++showing) {
        SCOPED_TRACE(showing);
        ASSERT_TRUE(open());
        // Integer division gives the running total: 0 for showings 1 to 4, 1 for 5 to 9, and 2 at
        // the tenth. The log is not cleared between showings.
        EXPECT_EQ(logged("changeAdShow"), showing / 5);
        // The counter goes 1, 2, 3, 4 and is back at 0 on the fifth showing.
        EXPECT_EQ(CConfig::GetInstance()->m_iFailAdCounter, showing % 5);
    }
}

TEST_F(GameFailScreen, ShowsTheCreaturePictureOfItsNumberAmongFourRipples) {
    struct Case {
        int number;
        const char* frame;  // the creature's frame, or null for none
        int ripples;
        int numberAfter;
    };
    const Case cases[] = {
        {1, "failed_spr_1.png", 4, 1},
        {6, "failed_spr_7.png", 4, 7},  // there is no picture 6
        {-1, nullptr, 0, -1},
        {9, nullptr, 4, 9},  // no such picture: nothing pulses, and nothing breaks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Must be set before open(), because the screen picks its creature while it is being made.
        // It is set anew for each case, since the screen may rewrite it, as it does from 6 to 7.
        CConfig::GetInstance()->m_iFailScreenCount = c.number;
        CGameFail* screen = open();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->m_pBackground);
        EXPECT_EQ(CConfig::GetInstance()->m_iFailScreenCount, c.numberAfter);
        harness().advance(3);
        int creatures = 0;
        // All the existing pictures are searched, not just the expected one, so a wrong or second
        // creature is counted as well.
        for (int n : {1, 2, 3, 4, 5, 7}) {
            const std::string frame = "failed_spr_" + std::to_string(n) + ".png";
            for (Sprite* creature : framesShowing(screen->m_pBackground, frame)) {
                ++creatures;
                // Where no creature is expected, "none" equals no frame name, so any creature
                // found fails here and is named in the message.
                EXPECT_EQ(c.frame ? c.frame : "none", frame);
                EXPECT_EQ(creature->getNumberOfRunningActions(), 1u) << "it pulses forever";
            }
        }
        EXPECT_EQ(creatures, c.frame ? 1 : 0);
        const auto ripples = framesShowing(screen->m_pBackground, "game_shuiwen.png");
        EXPECT_EQ(static_cast<int>(ripples.size()), c.ripples);
        for (Sprite* ripple : ripples)
            EXPECT_EQ(ripple->getNumberOfRunningActions(), 1u) << "each ripples on";
    }
}

TEST_F(GameFailScreen, OpensAsTheFailureSceneWithTheTitleMusicOverTheSea) {
    CGameFail* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(CConfig::GetInstance()->m_iSceneId, 3);
    EXPECT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicPath(), "sound/zhujiemian.mp3");
    EXPECT_TRUE(spriteShowing(screen->m_pBackground, "Images/over_failed_xdao.png"));
    EXPECT_EQ(framesShowing(screen->m_pBackground, "failed_spr_bg.png").size(), 1u);

    screen->BestScoreAction();
    harness().advance(1.5f);
    const auto badges = framesShowing(screen->m_pBackground, "game_new.png");
    ASSERT_EQ(badges.size(), 1u);
    // The badge settles at a quarter of 4.8, which is 1.2. The tolerance allows for float
    // rounding.
    EXPECT_NEAR(badges.front()->getScale(), 4.8f * 0.25f, 1e-4);
}

// Adds nothing to its base; it gives the countdown tests their own suite name.
class OlderCountdown : public ShippedLevelTest {};

TEST_F(OlderCountdown, RunningOutFadesToTheFailureScreen) {
    HelloWorld* layer = startLevel(12);
    ASSERT_TRUE(layer);
    layer->m_iTimeLeft = 3;
    layer->TimeAdd();
    // Three one-second steps take the time from 3 to 0, and the extra 0.1 makes sure the last one
    // has run.
    harness().advance(3.1f);
    EXPECT_EQ(layer->m_iTimeLeft, 0);
    EXPECT_EQ(runningLayer(), layer) << "the failure shows on the field first";
    harness().advance(3.5f);  // two seconds, then the white fade
    engine::Scene* now = director()->getRunningScene();
    ASSERT_TRUE(now && !now->getChildren().empty());
    EXPECT_TRUE(dynamic_cast<CGameFail*>(now->getChildren().front()));
}

TEST_F(OlderCountdown, RunningOutReportsTheFailedLevelOrInArcadePlayLevelZero) {
    // Both cases play level 12, so the arcade case shows that the mode, not the level, decides the
    // number sent. The two texts differ, so a report from the first case cannot count for the
    // second.
    const struct {
        ENMGameMode mode;
        const char* sent;
    } cases[] = {{ENM_MODE_CLASSIC, "failLevel(\"level_12\")"}, {ENM_MODE_ARCADE, "failLevel(\"level_0\")"}};
    for (const auto& c : cases) {
        HelloWorld* layer = startLevel(12);
        ASSERT_TRUE(layer);
        config()->m_iGameMode = c.mode;
        layer->m_iTimeLeft = 1;
        layer->TimeAdd();
        harness().advance(1.1f);
        EXPECT_EQ(sentCount(c.sent), 1) << c.sent;
    }
}

}  // namespace
