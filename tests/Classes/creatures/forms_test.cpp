// The special form: the turn 4 to 7 s after the build, the special walk at the special speed for its
// seconds, the turn back and the normal walk, over and over; what each species changes on the way
// (afterimages, the puffer's circle and shadow, the mole's dust, the chameleon's shadow); species
// that may not turn; a machine stopped with the creature's actions.
#include "creature_fixture.h"
#include "engine/anim/particle_system.h"
#include "engine/render/draw_node.h"

using namespace engine;
using namespace creature_testing;

namespace {

// Afterimages stand on the play layer at z 200.
int afterimages(const HelloWorld* layer) {
    int count = 0;
    for (Node* child : layer->m_pPlayLayer->getChildren()) count += child->getLocalZOrder() == 200 ? 1 : 0;
    return count;
}

// Radius of the first shape drawn in the "shoushang" node, which marks the creature's hit circle.
float markerRadius(Node* animal) {
    return animal->getChildByName<DrawNode*>("shoushang")->getPrimitives().at(0).radius;
}

}  // namespace

TEST_F(CreatureTest, TheAntelopeSprintsInItsSpecialFormAndComesBackAgainAndAgain) {
    HelloWorld* layer = startLevel(kAntelopeLevel);
    openField(layer);
    Node* antelope = creatureOf(layer, 3);
    ASSERT_NE(antelope, nullptr);
    EXPECT_EQ(antelope->getName(), "baozi");
    // Builds a condition for runUntil. The movement name is captured by value because the
    // parameter is gone once this lambda returns, while the condition is called later; the
    // antelope outlives it and is captured by reference.
    const auto is = [&](const char* movement) {
        return [&, movement] { return movementOf(antelope) == movement; };
    };
    // Times are measured in whole frames, so the limits need a little room.
    const float slack = 0.1f;

    // The second round shows that the turn back starts the timer for the next turn.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Normal for 4 to 7 s (column 9), then it stands and turns.
        const float normal = runUntil(is("turn"), 8);
        // A timeout in runUntil gives -1, which fails here too.
        EXPECT_GE(normal, 4 - slack);
        EXPECT_LE(normal, 7 + slack);
        EXPECT_EQ(velocityOf(antelope), Vec2::ZERO);
        // The count runs over the whole test, hence 1 in the first round and 2 in the second.
        EXPECT_EQ(effectsPlayed("sound/ani_baozi.mp3"), round + 1);

        // The turn lasts 1 s; then it sprints at column 8's speed with three afterimages.
        ASSERT_GE(runUntil([&] { return antelope->getName() == "teshu"; }, 1.2f), 0);
        EXPECT_NEAR(velocityOf(antelope).length(), 230, 1);
        harness().advance(0.1f);
        EXPECT_EQ(afterimages(layer), 3);
        harness().advance(0.8f);
        EXPECT_EQ(afterimages(layer), 0);

        // Special for 2 to 3 s (column 10), then it stands and turns back.
        const float special = runUntil(is("sturn"), 3) + 0.9f;
        // The 0.9 s added above are the 0.1 s and 0.8 s already spent on the afterimages: a form
        // of 2.5 s is measured as 1.6 + 0.9. A timeout gives -0.1 and fails this lower limit.
        EXPECT_GE(special, 2 - slack);
        EXPECT_LE(special, 3 + slack);
        EXPECT_EQ(velocityOf(antelope), Vec2::ZERO);
        // The name does not go back to the "baozi" of the build, so the second round starts from
        // "putong".
        EXPECT_EQ(antelope->getName(), "putong");

        // A second later it walks at its normal speed.
        ASSERT_GE(runUntil([&] { return velocityOf(antelope) != Vec2::ZERO; }, 1.2f), 0);
        EXPECT_NEAR(velocityOf(antelope).length(), 100, 1);
        EXPECT_EQ(movementOf(antelope), velocityOf(antelope).y > 0 ? "walk1" : "walk0");
    }
}

TEST_F(CreatureTest, ThePufferSwellsItsShadowAndHitCircleWhileSpecial) {
    HelloWorld* layer = startLevel(kPufferLevel);
    openField(layer);
    Node* puffer = creatureOf(layer, 6);
    ASSERT_NE(puffer, nullptr);
    EXPECT_EQ(puffer->getName(), "putong");
    EXPECT_FLOAT_EQ(puffer->getChildByName("shadow")->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(markerRadius(puffer), 28);

    ASSERT_GE(runUntil([&] { return movementOf(puffer) == "turn"; }, 10), 0);
    // The two waits bracket the sound: silent 0.95 s into the turn, played once by 1.05 s.
    harness().advance(0.95f);
    EXPECT_EQ(effectsPlayed("sound/ani_bianda.mp3"), 0);
    harness().advance(0.1f);
    EXPECT_EQ(effectsPlayed("sound/ani_bianda.mp3"), 1);

    ASSERT_GE(runUntil([&] { return puffer->getName() == "teshu"; }, 1), 0);
    EXPECT_FLOAT_EQ(puffer->getChildByName("shadow")->getScale(), 1.5f);
    // The circle doubles from 28 to 56, while the shadow grows from 0.8 to 1.5; the two sizes are
    // separate values, not one common factor.
    EXPECT_FLOAT_EQ(markerRadius(puffer), 56);
    EXPECT_NEAR(velocityOf(puffer).length(), 50, 1);
    EXPECT_EQ(movementOf(puffer), velocityOf(puffer).y > 0 ? "swalk1" : "swalk0");

    ASSERT_GE(runUntil([&] { return movementOf(puffer) == "sturn"; }, 6), 0);
    // Name, shadow and circle are back to normal as soon as the turn back begins, while the puffer
    // still stands; only its speed waits for the end of that turn.
    EXPECT_EQ(puffer->getName(), "putong");
    EXPECT_FLOAT_EQ(puffer->getChildByName("shadow")->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(markerRadius(puffer), 28);
    ASSERT_GE(runUntil([&] { return velocityOf(puffer) != Vec2::ZERO; }, 1.2f), 0);
    EXPECT_NEAR(velocityOf(puffer).length(), 90, 1);
}

TEST_F(CreatureTest, TheMoleRaisesDustOnlyInItsSpecialForm) {
    HelloWorld* layer = startLevel(kMoleLevel);
    openField(layer);
    Node* mole = creatureOf(layer, 5);
    ASSERT_NE(mole, nullptr);
    Node* dust = mole->getChildByName("yanyan");
    ASSERT_NE(dust, nullptr);
    EXPECT_FALSE(mole->getChildByName("shadow")->isVisible());
    EXPECT_FALSE(dust->isVisible());

    ASSERT_GE(runUntil([&] { return movementOf(mole) == "turn"; }, 7), 0);
    // The dust waits for the special form itself; the turn towards it shows none.
    EXPECT_FALSE(dust->isVisible());
    harness().advance(0.95f);
    EXPECT_EQ(effectsPlayed("sound/ani_dishu1.mp3"), 1);
    ASSERT_GE(runUntil([&] { return mole->getName() == "teshu"; }, 1), 0);
    EXPECT_TRUE(dust->isVisible());
    EXPECT_NEAR(velocityOf(mole).length(), 140, 1);

    ASSERT_GE(runUntil([&] { return movementOf(mole) == "sturn"; }, 5), 0);
    EXPECT_FALSE(dust->isVisible());
    // The way back has its own sound, "ani_dishu" without the 1, and it comes later than the start
    // of the turn back, when the dust is already gone.
    EXPECT_EQ(effectsPlayed("sound/ani_dishu.mp3"), 0);
    harness().advance(1.25f);
    EXPECT_EQ(effectsPlayed("sound/ani_dishu.mp3"), 1);
    EXPECT_FALSE(mole->getChildByName("shadow")->isVisible());
}

TEST_F(CreatureTest, TheChameleonLosesItsShadowWhileSpecial) {
    HelloWorld* layer = startLevel(kChameleonLevel);
    openField(layer);
    Node* chameleon = creatureOf(layer, 4);
    ASSERT_NE(chameleon, nullptr);
    Node* shadow = chameleon->getChildByName("shadow");
    EXPECT_TRUE(shadow->isVisible());
    ASSERT_GE(runUntil([&] { return chameleon->getName() == "teshu"; }, 10), 0);
    EXPECT_FALSE(shadow->isVisible());
    EXPECT_EQ(effectsPlayed("sound/ani_bianse.mp3"), 1);
    ASSERT_GE(runUntil([&] { return movementOf(chameleon) == "sturn"; }, 6), 0);
    // Unlike the puffer's, this shadow is not restored when the turn back begins: it stays hidden
    // until the chameleon walks again.
    EXPECT_FALSE(shadow->isVisible());
    ASSERT_GE(runUntil([&] { return velocityOf(chameleon) != Vec2::ZERO; }, 1.2f), 0);
    EXPECT_TRUE(shadow->isVisible());
}

TEST_F(CreatureTest, SpeciesThatMayNotTurnOrTurnBackKeepTheirForm) {
    HelloWorld* layer = startLevel(kSkunkLevel);
    Node* skunk = creatureOf(layer, 7);
    // Column 12 of the skunk is 0: it never turns back.
    layer->TransForAnimal1(skunk);
    EXPECT_NE(movementOf(skunk), "sturn");
    EXPECT_EQ(skunk->getName(), "chouyou");

    HelloWorld* sheepLevel = startLevel(kThreeSheepLevel);
    Node* sheep = sheepLevel->m_vAnimals.at(0);
    const Vec2 velocity = velocityOf(sheep);
    // Column 11 of the sheep is 0: it never turns.
    sheepLevel->TransForAnimal0(sheep, true);
    EXPECT_NE(movementOf(sheep), "turn");
    // A turn makes a creature stand, so an unchanged velocity shows that the call did nothing.
    EXPECT_EQ(velocityOf(sheep), velocity);
}

TEST_F(CreatureTest, StoppingACreaturesActionsStopsItsMachine) {
    HelloWorld* layer = startLevel(kAntelopeLevel);
    openField(layer);
    Node* antelope = creatureOf(layer, 3);
    antelope->stopAllActions();
    // Longer than the latest first turn at 7 s, so a machine still running would have turned by
    // now.
    harness().advance(10);
    EXPECT_NE(movementOf(antelope), "turn");
    // The movement alone could miss a turn that is already over; the name would then be "teshu" or
    // "putong".
    EXPECT_EQ(antelope->getName(), "baozi");
}

TEST_F(CreatureTest, DuringTheSlowDownATurnMovesAtTheSlowSpeed) {
    HelloWorld* layer = startLevel(kAntelopeLevel);
    Node* antelope = creatureOf(layer, 3);
    struct Case {
        bool slow, special;
        float speed;
    };
    // Each case expects another speed than the one before it (100 at the build, then 230, 30, 100,
    // 30), so a call that left the velocity alone would fail.
    for (const Case& c :
         {Case{false, true, 230}, Case{true, true, 30}, Case{false, false, 100}, Case{true, false, 30}}) {
        // The flag has to be set first, because TurnSpeed picks the speed when it is called;
        // during the slow-down both forms get 30.
        layer->m_bSlowDown = c.slow;
        layer->TurnSpeed(antelope, 3, c.special);
        EXPECT_NEAR(velocityOf(antelope).length(), c.speed, 1) << c.slow << c.special;
    }
}
