// The respawn chain: from level 3 on, a flash where a creature stands, five beeps, a creature from a
// template 6 s after the tick (25 above the flash when there is room), the flash gone at 8 s, the
// next tick after the interval, the halt after five flashes, and the flash a cut cancels.
#include "creature_fixture.h"

using namespace engine;
using namespace creature_testing;

namespace {

const char* const kBeep = "sound/ani_shengcheng1.mp3";
const char* const kArrival = "sound/ani_shengcheng2.mp3";

}  // namespace

class RespawnTest : public CreatureTest {
  protected:
    // Starts the respawn level and runs until its first flash shows; the flash.
    Node* firstFlash() {
        m_layer = startLevel(kRespawnLevel);
        const float waited = runUntil([this] { return flash() != nullptr; }, 3);
        EXPECT_NEAR(waited, 1, 2 * harness().dt());
        return flash();
    }
    Node* flash() const { return m_layer->m_pPlayLayer->getChildByName("faguang"); }

    HelloWorld* m_layer = nullptr;
};

TEST_F(RespawnTest, AFlashBeepsFiveTimesAndBringsACreatureAboveItSixSecondsAfterItsTick) {
    RefPtr<Node> glow = firstFlash();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(armatureOf(glow)->getArmatureName(), "ani_flash1");
    EXPECT_FLOAT_EQ(glow->getScale(), 0.66f);
    EXPECT_EQ(glow->getLocalZOrder(), 10);
    EXPECT_EQ(movementOf(glow), "appear");
    EXPECT_EQ(m_layer->m_iNewAniPending, 1);
    // It flashed where one of the creatures stood a frame ago.
    float nearest = 1e9f;
    for (Node* animal : m_layer->m_vAnimals)
        nearest = std::min(nearest, animal->getPosition().distance(glow->getPosition()));
    EXPECT_LT(nearest, 5);

    glow->setPosition(Vec2(320, 500));  // well inside the plate
    harness().advance(1.1f);
    EXPECT_EQ(movementOf(glow), "glow");
    EXPECT_EQ(effectsPlayed(kBeep), 1);
    harness().advance(4.5f);
    EXPECT_EQ(effectsPlayed(kBeep), 5);
    EXPECT_EQ(m_layer->m_vAnimals.size(), 2u);

    const float arrival = runUntil([this] { return m_layer->m_vAnimals.size() == 3; }, 1);
    EXPECT_GE(arrival, 0);
    Node* newcomer = m_layer->m_vAnimals.back();
    EXPECT_EQ(HelloWorld::speciesOf(newcomer), 1);
    EXPECT_EQ(newcomer->getPosition(), Vec2(320, 525));
    EXPECT_EQ(effectsPlayed(kArrival), 1);
    EXPECT_EQ(effectsPlayed(kBeep), 5);
    EXPECT_EQ(m_layer->m_iAniCreated, 3);
    // It stands for 2 s, then moves at the template's velocity.
    harness().advance(1.9f);
    EXPECT_EQ(velocityOf(newcomer), Vec2::ZERO);
    EXPECT_EQ(newcomer->getPosition(), Vec2(320, 525));
    EXPECT_EQ(glow->getParent(), m_layer->m_pPlayLayer);
    harness().advance(0.2f);
    EXPECT_EQ(velocityOf(newcomer), m_layer->m_vAnimalTemplates[0].speed);
    EXPECT_EQ(glow->getParent(), nullptr);
}

TEST_F(RespawnTest, WhereTheNewcomerAppearsDependsOnRoomAroundTheFlash) {
    struct Case {
        Vec2 flash, newcomer;
        float slack;  // the rim pushes a newcomer that overlaps it during its first step
        const char* why;
    };
    // The plate runs from (100, 200) to (540, 760) in level coordinates: (100, 220) to (540, 780) on
    // the screen in a 640 x 960 frame.
    const Vec2 low = screenPoint({100, 200}), high = screenPoint({540, 760});
    const Case cases[] = {
        {{320, 500}, {320, 525}, 0, "well inside: 25 above"},
        {low + Vec2(10, 10), low + Vec2(10, 10), 2, "near a corner: on the flash"},
        {{low.x + 12, 500}, {low.x + 12, 500}, 2, "within 17 of an edge: on the flash"},
        {{320, high.y - 20}, {320, high.y - 20}, 0, "30 above is off the plate: on the flash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Node* glow = firstFlash();
        ASSERT_NE(glow, nullptr);
        glow->setPosition(c.flash);
        ASSERT_GE(runUntil([this] { return m_layer->m_vAnimals.size() == 3; }, 6), 0);
        EXPECT_LE(m_layer->m_vAnimals.back()->getPosition().distance(c.newcomer), c.slack);
    }
}

TEST_F(RespawnTest, ACutNearTheFlashCancelsItAndTheChainGoesOn) {
    Node* glow = firstFlash();
    ASSERT_NE(glow, nullptr);
    glow->setPosition(Vec2(320, 500));
    harness().advance(1.5f);
    const int beeps = effectsPlayed(kBeep);

    // A cut far away leaves it.
    m_layer->UpdateOneAni(glow, 2, Vec2(150, 700), Vec2(160, 710));
    EXPECT_EQ(m_layer->m_iNewAniPending, 1);
    EXPECT_EQ(movementOf(glow), "glow");

    // A cut passing within 17 of the point 5 above it cancels it: it vanishes in 1 s, silent.
    m_layer->UpdateOneAni(glow, 2, Vec2(150, 515), Vec2(500, 515));
    EXPECT_EQ(m_layer->m_iNewAniPending, 0);
    EXPECT_EQ(movementOf(glow), "vanish");
    // A second cut across the vanishing flash counts nothing again.
    m_layer->UpdateOneAni(glow, 2, Vec2(150, 515), Vec2(500, 515));
    EXPECT_EQ(m_layer->m_iNewAniPending, 0);
    harness().advance(1.1f);
    EXPECT_EQ(flash(), nullptr);
    harness().advance(4.0f);
    EXPECT_EQ(m_layer->m_vAnimals.size(), 2u);
    EXPECT_EQ(effectsPlayed(kBeep), beeps);

    // The next tick comes as it would have: 7 s after the first.
    EXPECT_GE(runUntil([this] { return flash() != nullptr; }, 1.5f), 0);
    EXPECT_EQ(m_layer->m_iNewAniPending, 1);
}

TEST_F(RespawnTest, AFlashThatACutLeavesOffThePlateIsCancelled) {
    Node* glow = firstFlash();
    ASSERT_NE(glow, nullptr);
    glow->setPosition(Vec2(320, 760));  // 30 above it lies beyond the plate's top edge
    m_layer->UpdateOneAni(glow, 2, Vec2(150, 300), Vec2(160, 310));
    EXPECT_EQ(m_layer->m_iNewAniPending, 0);
    EXPECT_EQ(movementOf(glow), "vanish");
}

TEST_F(RespawnTest, FiveFlashesGoAheadAndTheSixthTickHaltsTheChainUntilACreatureLeaves) {
    m_layer = startLevel(kRespawnLevel);
    // Ticks at 1, 8, 15, 22, 29 s bring five creatures; the tick at 36 s halts.
    harness().advance(36.5f);
    EXPECT_EQ(m_layer->m_vAnimals.size(), 7u);
    EXPECT_EQ(m_layer->m_iAniCreated, 7);
    EXPECT_EQ(m_layer->m_iNewAniPending, 6);
    EXPECT_TRUE(m_layer->m_bNewAniHalted);
    harness().advance(10);
    EXPECT_EQ(flash(), nullptr);
    EXPECT_EQ(m_layer->m_vAnimals.size(), 7u);

    // A creature carried off makes room: the restart flashes again.
    m_layer->m_vAnimals.erase(0);
    m_layer->m_vAnimalSpeeds.erase(m_layer->m_vAnimalSpeeds.begin());
    m_layer->m_bNewAniHalted = false;
    --m_layer->m_iNewAniPending;
    m_layer->nextNewCreature();
    EXPECT_NE(flash(), nullptr);
    EXPECT_FALSE(m_layer->m_bNewAniHalted);
}

TEST_F(RespawnTest, WithoutTemplatesTheFlashRunsItsCourseAndBringsNothing) {
    m_layer = startLevel(kBeesOnlyLevel);
    EXPECT_TRUE(m_layer->m_vAnimalTemplates.empty());
    ASSERT_GE(runUntil([this] { return flash() != nullptr; }, 2), 0);
    harness().advance(6.5f);  // the next tick comes at 8 s
    EXPECT_EQ(m_layer->m_vAnimals.size(), 2u);
    EXPECT_EQ(effectsPlayed(kBeep), 5);
    EXPECT_EQ(effectsPlayed(kArrival), 0);
    EXPECT_EQ(m_layer->m_iNewAniPending, 1);
}

TEST_F(RespawnTest, WithoutAnIntervalTheFirstFlashStaysAndNothingComes) {
    m_layer = startLevel(kNoIntervalLevel);
    ASSERT_GE(runUntil([this] { return flash() != nullptr; }, 2), 0);
    harness().advance(20);
    ASSERT_NE(flash(), nullptr);
    EXPECT_EQ(movementOf(flash()), "appear");
    EXPECT_EQ(m_layer->m_vAnimals.size(), 1u);
    EXPECT_EQ(m_layer->m_iNewAniPending, 1);
    EXPECT_EQ(effectsPlayed(kBeep), 0);
}

TEST_F(CreatureTest, CreatureTimersRunFromLevelThreeOn) {
    struct Case {
        int level;
        bool train, renewal, flashes;
    };
    const Case cases[] = {
        {kThreeSheepLevel, false, false, false},  // level 1
        {kTrainInLevelTwo, false, false, false},  // level 2: even its train stands
        {kRespawnLevel, false, true, true},
        {kTwoTrainsLevel, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        HelloWorld* layer = startLevel(c.level);
        EXPECT_EQ(layer->isScheduled(schedule_selector(HelloWorld::MyHuoChe)), c.train);
        EXPECT_EQ(layer->isScheduled(schedule_selector(HelloWorld::SuduTiaoZhen)), c.renewal);
        harness().advance(2);
        EXPECT_EQ(layer->m_pPlayLayer->getChildByName("faguang") != nullptr, c.flashes);
    }
}
