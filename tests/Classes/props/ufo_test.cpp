// The UFO used from the bar: it carries off a creature (a whole train for a car) in about 3.5 s
// while nothing can be drawn, scores one point, and wins the level when it took the last creature,
// unless one came meanwhile or the level was lost on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/Classes/props/props_fixture.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Vec2;
using namespace props_testing;

constexpr float kSequenceSeconds = 3.5f;

TEST_F(PropTest, TheUfoCarriesOffTheLastCreatureAndWins) {
    HelloWorld* layer = play(kOneSheepLevel);
    const RefPtr<Node> sheep(layer->m_vAnimals.at(0));
    const int score = layer->m_iScore;
    useProp(ENM_PROP_QIQIU);

    EXPECT_TRUE(layer->m_vAnimals.empty());
    EXPECT_TRUE(layer->m_vAnimalSpeeds.empty());
    EXPECT_EQ(layer->m_pUfoTarget, sheep);
    EXPECT_EQ(layer->m_iScore, score + 1);
    EXPECT_EQ(effectsPlayed("sound/item_ufo.mp3"), 1);
    EXPECT_FALSE(sheep->getPhysicsBody()->isEnabled());
    Node* prop = layer->getChildByName("prop");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->getLocalZOrder(), 1000);
    Node* ufo = prop->getChildByName("ani");
    ASSERT_NE(ufo, nullptr);
    EXPECT_NE(ufo->getChildByName("shadow"), nullptr) << "the beam";

    // No stroke can be drawn while it runs.
    stroke(Vec2(60, 480), Vec2(580, 480));
    EXPECT_EQ(config()->m_iCutCount, 0);

    // Over the sheep, then up with it.
    harness().advance(1.5f);
    EXPECT_NEAR(prop->convertToWorldSpace(ufo->getPosition()).x,
                sheep->getParent()->convertToWorldSpace(sheep->getPosition()).x, 1e-2);
    harness().advance(1.2f);
    EXPECT_FALSE(sheep->isVisible());
    EXPECT_FALSE(layer->m_bLevelOver);

    const float won = runUntil([layer] { return layer->m_bLevelOver; }, 2);
    EXPECT_GE(won, 0) << "won without a cut";
    EXPECT_EQ(layer->getChildByName("prop"), nullptr);
    EXPECT_EQ(layer->m_pUfoTarget, nullptr);
}

TEST_F(PropTest, TheUfoDoesNotWinWhenACreatureCameMeanwhileOrTheLevelWasLost) {
    struct Case {
        const char* what;
        int level;
        float wait;  // before the UFO that takes the last creature
        int uses;
    };
    const Case cases[] = {
        // Two sheep: the second UFO takes the last one as the respawn 7 s in arrives.
        {"a respawn meanwhile", kRespawnLevel, 0, 2},
        // The 3 s limit runs out (counted while the balloon's pause is over) on the UFO's way.
        {"the time ran out", kTimedLevel, 2.2f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelloWorld* layer = play(c.level);
        harness().advance(c.wait);
        for (int i = 0; i < c.uses; ++i) {
            useProp(ENM_PROP_QIQIU);
            runUntil([layer] { return !layer->getChildByName("prop"); }, kSequenceSeconds + 0.5f);
        }
        EXPECT_FALSE(layer->m_bLevelOver);
        EXPECT_EQ(layer->getChildByName("prop"), nullptr);
        harness().advance(2);
        EXPECT_FALSE(layer->m_bLevelOver);
    }
    EXPECT_FALSE(harness().log().contains("HelloWorld::GameSuccees"));
}

TEST_F(PropTest, TheUfoTakesAWholeTrainAndTheOtherTrainFollowsOn) {
    HelloWorld* layer = play(kTwoTrainsLevel);
    ASSERT_EQ(layer->m_vTrainCars.size(), 6u);
    const int created = layer->m_iAniCreated;
    harness().advance(1);
    std::vector<RefPtr<Node>> cars;
    for (Node* car : layer->m_vTrainCars) cars.emplace_back(car);

    useProp(ENM_PROP_QIQIU);
    ASSERT_EQ(layer->m_vTrainCars.size(), 3u);
    const bool firstTaken = layer->m_vTrainCars.at(0) == cars[3].get();
    const size_t taken = firstTaken ? 0 : 3, kept = firstTaken ? 3 : 0;
    EXPECT_EQ(layer->m_pUfoTarget, cars[taken]) << "the leader goes up";
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(cars[taken + i]->getParent(), nullptr) << "followers leave at once";
        EXPECT_FALSE(layer->m_vAnimals.contains(cars[taken + i].get()));
    }
    EXPECT_EQ(layer->m_vAnimals.size(), 3u);
    EXPECT_EQ(layer->m_vAnimalSpeeds.size(), 3u);
    EXPECT_EQ(layer->m_iAniCreated, created - 2);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(layer->m_vTrainCars.at(i), cars[kept + i]);

    // The other train's cars keep to their own leader's trail.
    for (int t = 0; t < 60; ++t) {
        harness().frame();
        const Vec2 leader = cars[kept]->getPosition();
        EXPECT_LT(cars[kept + 1]->getPosition().distance(leader), 60) << "frame " << t;
        EXPECT_LT(cars[kept + 2]->getPosition().distance(leader), 110) << "frame " << t;
    }
}

TEST_F(PropTest, AUfoDuringTheHourglassLeavesTheOthersTheirCreationSpeeds) {
    HelloWorld* layer = play(kSixSheepLevel);
    std::map<Node*, float> created;
    for (size_t i = 0; i < layer->m_vAnimals.size(); ++i)
        created[layer->m_vAnimals.at(i)] = layer->m_vAnimalSpeeds[i].length();
    layer->InitAllProps(ENM_PROP_SHALOU);
    harness().advance(3);
    layer->InitAllProps(ENM_PROP_QIQIU);
    ASSERT_EQ(layer->m_vAnimals.size(), 5u);
    for (size_t i = 0; i < layer->m_vAnimals.size(); ++i)
        EXPECT_NEAR(layer->m_vAnimalSpeeds[i].length(), created[layer->m_vAnimals.at(i)], 1e-3);

    runUntil([layer] { return !layer->m_bSlowDown; }, 20);
    for (Node* animal : layer->m_vAnimals) EXPECT_NEAR(velocityOf(animal).length(), created[animal], 0.5f);
}

}  // namespace
