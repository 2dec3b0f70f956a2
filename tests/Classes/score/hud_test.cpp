// The HUD through touches and frames on a real game scene: the pause menu folds down and up, pausing
// holds creatures, physics, the countdown and prop cool-downs and resuming lets them go on; the music
// switch; the countdown's beeps, ten-second warning and single hand-over to the time-up failure; a
// level that ended while paused stays ended; a countdown the level does not show never starts.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/body.h"
#include "engine/render/progress_timer.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "shop/CBuyLayer.h"
#include "tests/Classes/stroke/stroke_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace stroke_testing;

const Vec2 kPauseButton(50, 910);
const Vec2 kOverlay(320, 300);
constexpr float kPauseHeight = 80;  // ui_res/btn_zant.png

class Hud : public StrokeTest {
  protected:
    void SetUp() override {
        StrokeTest::SetUp();
        CBuyLayer::DestroyInstance();
        CSNSManager::GetInstance()->GetMySelf()->m_iMaxLevel = 60;  // every prop unlocked
    }
    void TearDown() override {
        CBuyLayer::DestroyInstance();
        StrokeTest::TearDown();
    }
    int logged(const std::string& text) {
        int n = 0;
        for (const std::string& line : harness().log().lines()) n += line.find(text) != std::string::npos;
        return n;
    }
    int named(const Node* parent, const std::string& name) const {
        int n = 0;
        for (const Node* child : parent->getChildren()) n += child->getName() == name;
        return n;
    }
    // A creature with a body moving right.
    Node* movingCreature(HelloWorld* layer) {
        Node* creature = addCreature(layer, Vec2(320, 600));
        engine::PhysicsBody* body = engine::PhysicsBody::createCircle(10);
        creature->setPhysicsBody(body);
        body->setVelocity(Vec2(60, 0));
        return creature;
    }
    engine::Scene* scene() { return director()->getRunningScene(); }
};

TEST_F(Hud, PausingHoldsPlayBehindTheMenuAndResumingLetsItGoOn) {
    HelloWorld* layer = start(game_testing::kSteelLevel);
    config()->m_vPropNum = {1, 1, 1, 0};
    CBuyLayer* bar = CBuyLayer::GetInstance();
    harness().tap(bar->GetBagArm()->getPosition());
    harness().advance(1.0f);
    engine::ui::Button* saw = bar->GetPropBtns().at(ENM_PROP_DIANJU);
    harness().tap(saw->getPosition());
    Node* creature = movingCreature(layer);
    harness().advance(0.5f);
    ASSERT_FALSE(saw->isEnabled()) << "the saw runs";
    auto* sawRing = dynamic_cast<engine::ProgressTimer*>(saw->getChildByTag(CBuyLayer::kRingTag));
    ASSERT_NE(sawRing, nullptr);
    const int timeLeft = layer->m_iTimeLeft;

    harness().tap(kPauseButton);
    EXPECT_FALSE(layer->m_bPlaying);
    ASSERT_EQ(named(layer, "tapToPlay"), 1);
    const Vec2 heldAt = creature->getPosition();
    const float sawLeft = sawRing->getPercentage();
    harness().advance(20.0f);
    EXPECT_FLOAT_EQ(sawRing->getPercentage(), sawLeft);
    EXPECT_EQ(creature->getPosition(), heldAt) << "neither the world nor the creature moved";
    EXPECT_TRUE(creature->isPaused());
    EXPECT_EQ(layer->m_iTimeLeft, timeLeft) << "the countdown holds";
    EXPECT_FALSE(saw->isEnabled()) << "the saw's time holds";
    const int menuTags[] = {1056, 1057, 1058};
    for (int k = 0; k < 3; ++k) {
        auto* item = dynamic_cast<engine::ui::Widget*>(layer->getChildByTag(menuTags[k]));
        ASSERT_NE(item, nullptr) << menuTags[k];
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << menuTags[k];
        EXPECT_EQ(item->getPosition(), Vec2(50, 910 - (k + 1) * kPauseHeight)) << menuTags[k];
    }

    harness().tap(kOverlay);
    EXPECT_TRUE(layer->m_bPlaying);
    EXPECT_EQ(named(layer, "tapToPlay"), 0);
    harness().advance(0.5f);
    for (int tag : menuTags) EXPECT_FALSE(layer->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(layer->getChildByTag(1050))->isEnabled());
    EXPECT_GT(creature->getPositionX(), heldAt.x);
    EXPECT_FALSE(creature->isPaused());
    harness().advance(12.0f);
    EXPECT_EQ(layer->m_iTimeLeft, timeLeft - 12) << "the countdown goes on";
    EXPECT_TRUE(saw->isEnabled()) << "the saw ran out after its remaining time";
}

TEST_F(Hud, TheMusicSwitchClicksOnlyWhenTurningTheSoundOff) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    harness().tap(kPauseButton);
    harness().advance(0.5f);
    const Vec2 music = layer->getChildByTag(1056)->getPosition();
    engine::AudioEngine::getInstance()->clearCalls();
    harness().tap(music);
    EXPECT_FALSE(config()->m_bSoundOn);
    EXPECT_EQ(played("sound/menu_click.wav"), 1);
    harness().tap(music);
    EXPECT_TRUE(config()->m_bSoundOn);
    EXPECT_EQ(played("sound/menu_click.wav"), 1);
}

TEST_F(Hud, TheCountdownBeepsWarnsAtTenAndHandsOverToTheFailureOnce) {
    HelloWorld* layer = start(game_testing::kSteelLevel);
    ASSERT_TRUE(layer->m_bTimeLimitOn);
    EXPECT_TRUE(layer->m_pLbTime->isVisible());
    EXPECT_EQ(layer->m_pLbTime->getString(), "60");
    harness().advance(49.5f);
    EXPECT_EQ(layer->m_pLbTime->getString(), "11");
    EXPECT_EQ(scene()->getChildByName("timewarn"), nullptr);
    EXPECT_EQ(played("sound/game_warning.mp3"), 0);

    harness().advance(1.0f);
    EXPECT_EQ(layer->m_pLbTime->getString(), "10");
    Node* warn = scene()->getChildByName("timewarn");
    ASSERT_NE(warn, nullptr);
    EXPECT_EQ(warn->getChildrenCount(), 4u);
    EXPECT_EQ(warn->getLocalZOrder(), 1000000);
    EXPECT_EQ(played("sound/game_warning.mp3"), 0) << "no beep at 10";

    harness().advance(10.0f);
    EXPECT_EQ(layer->m_pLbTime->getString(), "0");
    EXPECT_EQ(played("sound/game_warning.mp3"), 9) << "9 down to 1";
    EXPECT_EQ(played("sound/fail.mp3"), 0) << "0 shows for a second";

    harness().advance(1.0f);
    EXPECT_EQ(played("sound/fail.mp3"), 1);
    EXPECT_FALSE(m_bFailStop);
    EXPECT_EQ(scene()->getChildByName("timewarn"), nullptr);
    EXPECT_EQ(layer->m_iTimeLeft, 0);
    harness().advance(5.0f);
    EXPECT_EQ(played("sound/fail.mp3"), 1);
    EXPECT_EQ(layer->m_pLbTime->getString(), "0");
}

TEST_F(Hud, ALevelWonWhilePausedStaysWonWhenTheMenuCloses) {
    HelloWorld* layer = start(game_testing::kSteelLevel);
    config()->m_fLevelGoal = 0.6f;
    addCreature(layer, Vec2(320, 700));
    drag({Vec2(60, 480), Vec2(580, 480)});
    harness().tap(kPauseButton);
    ASSERT_FALSE(layer->m_bPlaying);
    harness().advance(1.0f);
    ASSERT_EQ(logged("HelloWorld::GameSuccees"), 1) << "the cut settled into a win behind the menu";
    const int timeLeft = layer->m_iTimeLeft;
    EXPECT_FALSE(layer->m_bPlaying);
    EXPECT_EQ(named(layer, "tapToPlay"), 0) << "the menu closes";
    EXPECT_FALSE(layer->isPaused()) << "the level end's own steps run";
    harness().tap(kOverlay);
    harness().advance(70.0f);
    EXPECT_EQ(layer->m_iTimeLeft, timeLeft) << "no countdown after the win";
    EXPECT_EQ(played("sound/fail.mp3"), 0);
    EXPECT_FALSE(layer->getChildByTag(1056)->isVisible());
}

TEST_F(Hud, ACountdownTheLevelDoesNotShowNeverStarts) {
    HelloWorld* layer = start(1);
    EXPECT_FALSE(layer->m_bTimeLimitOn);
    EXPECT_FALSE(layer->m_pLbTime->isVisible());
    // Level 1 with a limit of its own: neither a pause nor a revival's first touch starts it.
    config()->m_iLevelTimeLimit = 30;
    layer->m_iTimeLeft = 30;
    harness().tap(kPauseButton);
    harness().tap(kOverlay);
    harness().advance(3.0f);
    EXPECT_EQ(layer->m_iTimeLeft, 30);
    layer->m_bWaitTapToPlay = true;
    harness().tap(Vec2(600, 100));
    harness().advance(3.0f);
    EXPECT_EQ(layer->m_iTimeLeft, 30);
}

TEST_F(Hud, APauseOverTheRevivalsWaitLeavesOneOverlay) {
    HelloWorld* layer = start(game_testing::kSquareLevel);
    layer->m_bWaitTapToPlay = true;
    layer->addChild(Node::create(), 10, "tapToPlay");
    harness().tap(kPauseButton);
    EXPECT_EQ(named(layer, "tapToPlay"), 1);
}

}  // namespace
