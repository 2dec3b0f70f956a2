// The saw and the hourglass used from the bar: the saw's cuts pass steel for 10 s and steel rules
// the outline left by them afterwards; the hourglass holds every creature at speed 30 for 22 s and
// gives them their creation speeds back; a failure ends either at once, and a later use runs its
// whole time.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/Classes/props/props_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace props_testing;

float crossOf(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

TEST_F(PropTest, TheSawCutsThroughSteelForTenSecondsThenSteelStopsStrokesAgain) {
    HelloWorld* layer = play(kSteelLevel);
    ASSERT_FALSE(layer->m_vSteelEdgeTags.empty());
    stroke(Vec2(220, 853), Vec2(220, 150));
    ASSERT_EQ(config()->m_iCutCount, 0) << "steel stops the stroke";

    useProp(ENM_PROP_DIANJU);
    EXPECT_FALSE(layer->m_bSteelOn);
    EXPECT_TRUE(layer->m_vSteelEdgeTags.empty());
    stroke(Vec2(320, 853), Vec2(320, 150));  // in over the steel edge, out at the bottom
    EXPECT_EQ(config()->m_iCutCount, 1);
    harness().advance(9.5f);
    EXPECT_FALSE(layer->m_bSteelOn);
    EXPECT_TRUE(layer->m_vSteelEdgeTags.empty()) << "a rebuild under the saw finds no steel";

    harness().advance(0.6f);
    EXPECT_TRUE(layer->m_bSteelOn);
    ASSERT_FALSE(layer->m_vSteelEdgeTags.empty()) << "what is left of the top edge is steel again";
    const int hits = layer->m_iSteelHits;
    float kept = 0;  // over the middle of the half that stayed
    for (const Vec2& p : layer->m_vShapePoints)
        kept += p.x / static_cast<float>(layer->m_vShapePoints.size());
    kept += layer->m_ptPlateOrigin.x;
    stroke(Vec2(kept, 853), Vec2(kept, 150));
    EXPECT_EQ(config()->m_iCutCount, 1);
    EXPECT_EQ(layer->m_iSteelHits, hits + 1);
}

TEST_F(PropTest, TheSidesOfThe3DSteelStopStrokesButNotTheSawsCuts) {
    // The 3D plate narrows from the top edge (world y 780) to y 720; a stroke at y 750 meets, in
    // one move, the left edge, both sides of the plate and the right edge.
    const auto sweep = [this] {
        harness().touchBegan(Vec2(60, 750));
        harness().touchMoved(Vec2(580, 750));
        harness().touchEnded(Vec2(580, 750));
    };
    HelloWorld* layer = play(kInnerSidesLevel);
    sweep();
    EXPECT_EQ(config()->m_iCutCount, 0);
    const int hits = layer->m_iSteelHits;
    EXPECT_EQ(hits, 2) << "stopped by steel";

    useProp(ENM_PROP_DIANJU);
    sweep();
    EXPECT_EQ(config()->m_iCutCount, 1) << "the sides are passed over on the way to the right edge";
    EXPECT_EQ(layer->m_iSteelHits, hits);
}

TEST_F(PropTest, TheHourglassHoldsEveryCreatureAtThirtyThenGivesTheCreationSpeedsBack) {
    HelloWorld* layer = play(kSixSheepLevel);
    ASSERT_EQ(layer->m_vAnimals.size(), 6u);
    std::map<Node*, float> created;
    for (size_t i = 0; i < layer->m_vAnimals.size(); ++i)
        created[layer->m_vAnimals.at(i)] = layer->m_vAnimalSpeeds[i].length();

    openBag();
    std::map<Node*, Vec2> before;
    for (Node* animal : layer->m_vAnimals) before[animal] = velocityOf(animal);
    tapProp(ENM_PROP_SHALOU);
    ASSERT_TRUE(layer->m_bSlowDown);
    for (Node* animal : layer->m_vAnimals) {
        const Vec2 v = velocityOf(animal);
        EXPECT_NEAR(v.length(), 30, 1e-3);
        EXPECT_NEAR(crossOf(v, before[animal]), 0, 1e-2) << "the direction stays";
        EXPECT_GT(v.dot(before[animal]), 0);
    }

    // A new velocity in the meantime (a turn, a respawn, a clone) is held at 30 too.
    Node* turned = layer->m_vAnimals.at(0);
    turned->getPhysicsBody()->setVelocity(Vec2(0, -200));
    layer->SpeedJudge(turned);
    EXPECT_NEAR(velocityOf(turned).distance(Vec2(0, -30)), 0, 1e-3);

    const float ended = runUntil([layer] { return !layer->m_bSlowDown; }, 23);
    EXPECT_NEAR(ended, 22, 0.05f);
    for (Node* animal : layer->m_vAnimals) EXPECT_NEAR(velocityOf(animal).length(), created[animal], 0.5f);
}

TEST_F(PropTest, AFailureEndsTheSawAndTheHourglassAndALaterUseRunsItsWholeTime) {
    struct Case {
        const char* what;
        int prop;
        float seconds;
        std::function<bool(const HelloWorld*)> running;
    };
    const Case cases[] = {
        {"saw", ENM_PROP_DIANJU, 10, [](const HelloWorld* layer) { return !layer->m_bSteelOn; }},
        {"hourglass", ENM_PROP_SHALOU, 22, [](const HelloWorld* layer) { return layer->m_bSlowDown; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelloWorld* layer = play(kOneSheepLevel);
        useProp(c.prop);
        ASSERT_TRUE(c.running(layer));
        harness().advance(2);
        layer->FailLater(layer->m_vAnimals.at(0));
        EXPECT_FALSE(c.running(layer)) << "the failure ends it at once";

        // Used again later (after a revival, say): the first use's end does not cut it short.
        harness().advance(3);
        layer->InitAllProps(c.prop);
        harness().advance(c.seconds - 0.5f);
        EXPECT_TRUE(c.running(layer));
        harness().advance(1);
        EXPECT_FALSE(c.running(layer));
    }
}

}  // namespace
