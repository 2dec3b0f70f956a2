// The kinds that can be watched over frames: trains follow their leader, the splitter splits into its
// clone look and two clones, the skunk leaves a cloud at each turn, stones never move, the chicken's
// fence holds only chickens; who collides with whom; contact ends kick and mirror; speed renewal.
#include <cmath>

#include "creature_fixture.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/edge_shape.h"
#include "engine/render/draw_node.h"
#include "game/CreatureNodes.h"

using namespace engine;
using namespace creature_testing;

namespace {

// A static segment on the play layer with the given masks.
Node* addSegment(HelloWorld* layer, const Vec2& a, const Vec2& b, unsigned category, unsigned contactTest,
                 unsigned collision) {
    Node* node = Node::create();
    PhysicsBody* body = PhysicsBody::createEdgeSegment(a, b, PhysicsMaterial(0.1f, 1, 0), 1);
    body->setDynamic(false);
    body->setCategoryBitmask(category);
    body->setContactTestBitmask(contactTest);
    body->setCollisionBitmask(collision);
    node->setPhysicsBody(body);
    layer->m_pPlayLayer->addChild(node);
    return node;
}

// Takes every creature and stone but `keep` out of the simulation, and `keep` into it (the first
// level's tutorial holds every creature at the start).
void stillAllBut(HelloWorld* layer, const Node* keep) {
    for (const Vector<Node*>* list : {&layer->m_vAnimals, &layer->m_vStones}) {
        for (Node* animal : *list) animal->getPhysicsBody()->setEnabled(animal == keep);
    }
}

}  // namespace

TEST_F(CreatureTest, TrainLeadersBuildTwoSmallerFollowersThatTrailThemByTwentyAndThirtyNineTicks) {
    HelloWorld* layer = buildLevel(kTwoTrainsLevel);
    ASSERT_EQ(layer->m_vTrainCars.size(), 6u);
    for (size_t train = 0; train < 2; ++train) {
        Node* leader = layer->m_vTrainCars.at(3 * train);
        EXPECT_FLOAT_EQ(leader->getScale(), 0.8f);
        EXPECT_NEAR(layer->m_vTrainCars.at(3 * train + 1)->getScale(), 0.6f, 1e-6);
        EXPECT_NEAR(layer->m_vTrainCars.at(3 * train + 2)->getScale(), 0.4f, 1e-6);
        for (size_t car = 1; car < 3; ++car) {
            Node* follower = layer->m_vTrainCars.at(3 * train + car);
            EXPECT_EQ(follower->getPosition(), leader->getPosition());
            EXPECT_EQ(velocityOf(follower), Vec2::ZERO);
            EXPECT_TRUE(layer->isTrainCar(follower));
        }
        // Followers enter the moving list before their leader.
        EXPECT_EQ(layer->m_vAnimals.at(3 * train + 2), leader);
        // Each car's hit circle has its own size: columns 3, 5 and 6 over its scale.
        const float radii[] = {32 / 0.8f, 26 / 0.6f, 20 / 0.4f};
        for (size_t car = 0; car < 3; ++car) {
            auto* marker = layer->m_vTrainCars.at(3 * train + car)->getChildByName<DrawNode*>("shoushang");
            EXPECT_NEAR(marker->getPrimitives()[0].radius, radii[car], 1e-3);
        }
    }

    runBuilt();
    std::vector<Vec2> leaders[2];
    for (int frame = 0; frame < 160; ++frame) {
        for (size_t train = 0; train < 2; ++train)
            leaders[train].push_back(layer->m_vTrainCars.at(3 * train)->getPosition());
        if (frame >= 100) {
            for (size_t train = 0; train < 2; ++train) {
                SCOPED_TRACE("train " + std::to_string(train) + ", frame " + std::to_string(frame));
                EXPECT_EQ(layer->m_vTrainCars.at(3 * train + 1)->getPosition(), leaders[train][frame - 20]);
                EXPECT_EQ(layer->m_vTrainCars.at(3 * train + 2)->getPosition(), leaders[train][frame - 39]);
            }
        }
        harness().frame();
    }
}

TEST_F(CreatureTest, InLevelTwoATrainsFollowersStayWhereTheyWereBuilt) {
    HelloWorld* layer = startLevel(kTrainInLevelTwo);
    ASSERT_EQ(layer->m_vTrainCars.size(), 3u);
    const Vec2 built = screenPoint(kStartPoints301[0]);
    harness().advance(3);
    EXPECT_NE(layer->m_vTrainCars.at(0)->getPosition(), built);
    EXPECT_EQ(layer->m_vTrainCars.at(1)->getPosition(), built);
    EXPECT_EQ(layer->m_vTrainCars.at(2)->getPosition(), built);
}

TEST_F(CreatureTest, TheSplitterStopsThenTakesTheCloneLookAndTwoClonesComeOutOfIt) {
    HelloWorld* layer = startLevel(kSplitterLevel);
    openField(layer);
    Node* splitter = creatureOf(layer, 9);
    ASSERT_NE(splitter, nullptr);
    // It stops 8 to 12 s after its build (column 9's 6 to 10, and 2 more).
    const float stop = runUntil([&] { return movementOf(splitter) == "turn"; }, 13);
    EXPECT_GE(stop, 8 - 0.1f);
    EXPECT_LE(stop, 12 + 0.1f);
    EXPECT_EQ(velocityOf(splitter), Vec2::ZERO);
    harness().advance(2.1f);
    EXPECT_EQ(effectsPlayed("sound/ani_xingxing.mp3"), 1);
    EXPECT_EQ(armatureOf(splitter)->getArmatureName(), "ani_animal_9");

    const float split =
        runUntil([&] { return armatureOf(splitter)->getArmatureName() == "ani_animal_13"; }, 1);
    ASSERT_GE(split, 0);
    EXPECT_EQ(splitter->getTag(), 887 + 9);
    // The old look's children went with it; a new shadow of row 9's scale stands 50 below.
    ASSERT_EQ(splitter->getChildrenCount(), 1u);
    Node* shadow = splitter->getChildByName("shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow->getScale(), 1.0f);
    EXPECT_NEAR((childPoint(splitter, "shadow") - splitter->getPosition()).y, -50, 1e-3);
    EXPECT_NEAR(velocityOf(splitter).length(), 140, 1);

    const std::vector<Node*> clones = creaturesOf(layer, 13);
    ASSERT_EQ(clones.size(), 2u);
    for (Node* clone : clones) {
        EXPECT_FLOAT_EQ(std::fabs(clone->getScaleX()), 0.7f);  // mirrored while it goes left
        EXPECT_LT(clone->getPosition().distance(splitter->getPosition()), 2 * 140 / 60.0f);
        EXPECT_NEAR(velocityOf(clone).length(), 140, 1);
    }
    EXPECT_EQ(layer->m_vAnimals.size(), 3u);
    EXPECT_EQ(layer->m_iAniCreated, 3);
    // It splits once.
    harness().advance(15);
    EXPECT_EQ(creaturesOf(layer, 13).size(), 2u);
}

TEST_F(CreatureTest, TheSkunkLeavesACloudWhereItTurnsAndGoesAnotherWay) {
    HelloWorld* layer = startLevel(kSkunkLevel);
    openField(layer);
    Node* skunk = creatureOf(layer, 7);
    ASSERT_NE(skunk, nullptr);
    EXPECT_EQ(skunk->getName(), "chouyou");
    const float turn = runUntil([&] { return movementOf(skunk) == "turn"; }, 10);
    EXPECT_GE(turn, 6 - 0.1f);
    EXPECT_LE(turn, 9 + 0.1f);
    EXPECT_EQ(velocityOf(skunk), Vec2::ZERO);
    const Vec2 spot = skunk->getPosition();

    ASSERT_GE(runUntil([&] { return !layer->m_vPiClouds.empty(); }, 1.5f), 0);
    RefPtr<ParticleSystem> cloud = layer->m_vPiClouds.at(0);
    EXPECT_EQ(cloud->getPosition(), spot);
    EXPECT_FLOAT_EQ(cloud->getScale(), 2);
    EXPECT_EQ(cloud->getLocalZOrder(), 10004);
    EXPECT_EQ(cloud->getParent(), layer->m_pPlayLayer);
    EXPECT_EQ(effectsPlayed("sound/ani_fangpi.mp3"), 1);
    EXPECT_NEAR(velocityOf(skunk).length(), 100, 1);
    EXPECT_EQ(movementOf(skunk), velocityOf(skunk).y > 0 ? "walk1" : "walk0");

    harness().advance(2.4f);
    EXPECT_TRUE(cloud->isActive());
    harness().advance(0.2f);
    EXPECT_FALSE(cloud->isActive());
    harness().advance(6.1f);  // 8.7 s after it came
    EXPECT_EQ(cloud->getParent(), nullptr);
    EXPECT_FALSE(layer->m_vPiClouds.contains(cloud.get()));

    // It turns again and again, each time with a cloud, and never takes a special form.
    ASSERT_GE(runUntil([&] { return effectsPlayed("sound/ani_fangpi.mp3") == 3; }, 25), 0);
    EXPECT_NE(skunk->getName(), "teshu");
}

TEST_F(CreatureTest, StonesNeverMoveAndSendOrdinaryCreaturesBack) {
    HelloWorld* layer = startLevel(kStoneLevel);
    Node* stone = creatureOf(layer, 11);
    Node* sheep = creatureOf(layer, 1);
    ASSERT_NE(stone, nullptr);
    ASSERT_NE(sheep, nullptr);
    const Vec2 place = screenPoint(kStartPoints301[1]);
    EXPECT_EQ(stone->getPosition(), place);
    // Head-on: the sheep's body (18 below its position) runs at the stone's centre.
    sheep->setPosition(Vec2(250, place.y + 18));
    sheep->getPhysicsBody()->setVelocity(Vec2(200, 0));
    harness().advance(1.5f);
    EXPECT_EQ(stone->getPosition(), place);
    EXPECT_EQ(velocityOf(stone), Vec2::ZERO);
    EXPECT_LT(velocityOf(sheep).x, 0);
    EXPECT_LT(sheep->getPositionX(), place.x - 35);
    harness().advance(10);
    EXPECT_EQ(stone->getPosition(), place);
}

TEST_F(CreatureTest, WhoStopsWhom) {
    struct Case {
        int level, species;
        unsigned category, contactTest, collision;
        bool stopped;
        const char* what;
    };
    const Case cases[] = {
        {kMixedLevel, 1, 255, 255, 255, true, "a sheep at a plate edge"},
        {kMixedLevel, 5, 255, 255, 255, true, "a mole at a plate edge"},
        {kMixedLevel, 10, 255, 255, 255, true, "a hedgehog at a plate edge"},
        {kMixedLevel, 1, 15, 15, 15, true, "a sheep at a 3D steel edge"},
        {kMixedLevel, 5, 15, 15, 15, false, "a mole passes a 3D steel edge"},
        {kMixedLevel, 1, 17, 15, 24, false, "a sheep passes a fence"},
        {kMixedLevel, 10, 17, 15, 24, false, "a hedgehog passes a fence"},
        {kMixedLevel, 1, 2, 1, 4, false, "a sheep passes another ordinary creature's masks"},
        {kMixedLevel, 1, 36, 31, 66, true, "a hedgehog's masks stop a sheep"},
        {kMixedLevel, 1, 68, 79, 34, true, "a stone's masks stop a sheep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelloWorld* layer = startLevel(c.level);
        Node* animal = creatureOf(layer, c.species);
        ASSERT_NE(animal, nullptr);
        stillAllBut(layer, animal);
        animal->stopAllActions();  // no turn while it runs
        animal->setPosition(Vec2(300, 520));
        animal->getPhysicsBody()->setVelocity(Vec2(150, 0));
        addSegment(layer, Vec2(400, 300), Vec2(400, 740), c.category, c.contactTest, c.collision);
        harness().advance(1.2f);
        EXPECT_EQ(animal->getPositionX() < 400, c.stopped) << animal->getPositionX();
    }
}

TEST_F(CreatureTest, TwoOrdinaryCreaturesPassThroughEachOther) {
    HelloWorld* layer = startLevel(kThreeSheepLevel);
    Node* a = layer->m_vAnimals.at(0);
    Node* b = layer->m_vAnimals.at(1);
    stillAllBut(layer, a);
    b->getPhysicsBody()->setEnabled(true);
    a->setPosition(Vec2(200, 500));
    b->setPosition(Vec2(420, 500));
    a->getPhysicsBody()->setVelocity(Vec2(150, 0));
    b->getPhysicsBody()->setVelocity(Vec2(-150, 0));
    harness().advance(1.2f);
    EXPECT_GT(a->getPositionX(), b->getPositionX());
}

TEST_F(CreatureTest, AChickensFenceHoldsItButLetsOthersThrough) {
    HelloWorld* layer = startLevel(kChickenLevel);
    Node* chicken = creatureOf(layer, 16);
    ASSERT_NE(chicken, nullptr);
    EXPECT_EQ(chicken->getName(), "chicken");
    const Vec2 centre = screenPoint({320, 480});
    ASSERT_EQ(layer->m_vFencePoints.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 0.5235988f;
        EXPECT_NEAR(layer->m_vFencePoints[i].x, centre.x + 100 * std::sin(angle), 1e-3);
        EXPECT_NEAR(layer->m_vFencePoints[i].y, centre.y + 100 * std::cos(angle), 1e-3);
    }
    ASSERT_EQ(layer->m_vFences.size(), 1u);
    ASSERT_EQ(layer->m_vFencedAnimals.size(), 1u);
    EXPECT_EQ(layer->m_vFencedAnimals.at(0), chicken);
    Node* fence = layer->m_vFences.at(0);
    EXPECT_EQ(fence->getParent(), layer->m_pPlayLayer);
    EXPECT_EQ(fence->getLocalZOrder(), 2);
    EXPECT_EQ(fence->getPosition(), centre);
    ASSERT_EQ(fence->getChildrenCount(), 12u);
    for (Node* post : fence->getChildren()) {
        PhysicsBody* body = post->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isDynamic());
        EXPECT_EQ(body->getCategoryBitmask(), 17u);
        EXPECT_EQ(body->getContactTestBitmask(), 15u);
        EXPECT_EQ(body->getCollisionBitmask(), 24u);
        EXPECT_EQ(body->getPosition(), centre);
    }

    // A sheep from inside the ring walks out; the chicken stays in until its turn (8 s at the soonest).
    Node* sheep = layer->OneBall(150, 0, 1, 1.0f, Vec2::ZERO, "");
    ASSERT_NE(sheep, nullptr);
    sheep->setPosition(centre + Vec2(0, 18));
    float farthest = 0;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        harness().frame();
        // The chicken's body is a circle of 16, 16 below its position.
        farthest = std::max(farthest, (chicken->getPosition() + Vec2(0, -16)).distance(centre));
        if (frame == 60) {
            EXPECT_GT(sheep->getPosition().distance(centre), 120);
        }
    }
    EXPECT_LT(farthest, 100);
    EXPECT_GT(farthest, 50);
}

TEST_F(CreatureTest, AChickenIsReleasedAfterItsOwnTurnEvenWhenACutTurnedItFirst) {
    HelloWorld* layer = startLevel(kChickenLevel);
    Node* chicken = creatureOf(layer, 16);
    ASSERT_NE(chicken, nullptr);
    // A cut that takes the fence away turns it without the call-back: it stands and stays fenced.
    harness().advance(1);
    layer->TransForAnimal0(chicken, false);
    EXPECT_EQ(movementOf(chicken), "turn");
    EXPECT_EQ(velocityOf(chicken), Vec2::ZERO);
    harness().advance(2);
    EXPECT_EQ(velocityOf(chicken), Vec2::ZERO);
    EXPECT_EQ(layer->m_vFencedAnimals.size(), 1u);

    // Its own timer (column 9: 8 to 14 s) turns it again, and at the end of that turn it runs at its
    // special speed, no longer held, but still inside its ring.
    const float turned = runUntil([&] { return isCreatureTurning(chicken); }, 12);
    ASSERT_GE(turned + 3, 8 - 0.1f);
    ASSERT_EQ(layer->m_vFences.size(), 1u);
    const engine::RefPtr<Node> fence(layer->m_vFences.at(0));
    const Vec2 centre = fence->getPosition();
    chicken->setPosition(centre + Vec2(0, 16));  // its body in the ring's middle
    const float released = runUntil([&] { return layer->m_vFencedAnimals.empty(); }, 1.1f);
    ASSERT_GE(released, 0);
    EXPECT_NEAR(velocityOf(chicken).length(), 170, 1);
    harness().advance(1);
    EXPECT_LT((chicken->getPosition() + Vec2(0, -16)).distance(centre), 100) << "the ring holds it";
    EXPECT_EQ(fence->getParent(), layer->m_pPlayLayer);

    // A later cut between the chicken and the ring's middle takes the ring away, posts and all, and
    // leaves the running chicken running.
    chicken->setPosition(centre + Vec2(0, 70));
    const Vec2 running = velocityOf(chicken);
    ASSERT_NE(running, Vec2::ZERO);
    stroke(Vec2(60, centre.y + 20), Vec2(580, centre.y + 20));
    EXPECT_EQ(fence->getParent(), nullptr);
    EXPECT_TRUE(layer->m_vFences.empty());
    for (PhysicsBody* body : layer->getPhyWorld()->getAllBodies())
        EXPECT_NE(body->getCategoryBitmask(), 17u) << "a post of the ring is still in the world";
    EXPECT_EQ(velocityOf(chicken), running) << "a released chicken is not turned again";
}

TEST_F(CreatureTest, AContactEndKicksAStuckCreatureAndTurnsItsArtTheWayItGoes) {
    struct Case {
        Vec2 velocity, segmentA, segmentB, after;
        float scaleAfter;
        const char* walk;
    };
    // The segments report contacts (the fence's masks) without stopping a sheep.
    const Case cases[] = {
        {{150, 1}, {360, 300}, {360, 700}, {156, 7}, 1, "walk1"},
        {{-2, 100}, {150, 560}, {500, 560}, {4, 106}, 1, "walk1"},
        {{-150, -40}, {240, 300}, {240, 700}, {-150, -40}, -1, "walk0"},
        {{-150, 2}, {240, 300}, {240, 700}, {-144, 8}, -1, "walk1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.velocity.x) + ", " + std::to_string(c.velocity.y));
        HelloWorld* layer = startLevel(kThreeSheepLevel);
        Node* sheep = layer->m_vAnimals.at(0);
        stillAllBut(layer, sheep);
        sheep->setPosition(Vec2(300, 520));
        sheep->setScaleX(c.scaleAfter > 0 ? -1 : 1);  // facing the other way
        sheep->getPhysicsBody()->setVelocity(c.velocity);
        addSegment(layer, c.segmentA, c.segmentB, 17, 15, 24);
        ASSERT_GE(
            runUntil([&] { return velocityOf(sheep) != c.velocity || sheep->getScaleX() == c.scaleAfter; },
                     2),
            0);
        EXPECT_EQ(velocityOf(sheep), c.after);
        EXPECT_FLOAT_EQ(sheep->getScaleX(), c.scaleAfter);
        EXPECT_EQ(movementOf(sheep), c.walk);
    }
}

TEST_F(CreatureTest, ContactEndsRefreshTheWalkOfKindsThreeAndNineAndMoveWholeTrains) {
    // A puffer (kind 3) is not kicked; its walk follows its way.
    {
        HelloWorld* layer = startLevel(kPufferLevel);
        Node* puffer = creatureOf(layer, 6);
        puffer->stopAllActions();
        puffer->setPosition(Vec2(300, 520));
        puffer->getPhysicsBody()->setVelocity(Vec2(150, 1));
        playCreatureMovement(puffer, "walk0", true);
        addSegment(layer, Vec2(360, 300), Vec2(360, 700), 17, 15, 24);
        ASSERT_GE(runUntil([&] { return movementOf(puffer) == "walk1"; }, 2), 0);
        EXPECT_EQ(velocityOf(puffer), Vec2(150, 1));
    }
    // A train's leader (tag 895) is not kicked; its cars take its walk.
    {
        HelloWorld* layer = startLevel(kTwoTrainsLevel);
        Node* leader = layer->m_vTrainCars.at(0);
        stillAllBut(layer, leader);
        layer->unschedule(schedule_selector(HelloWorld::MyHuoChe));
        leader->setPosition(Vec2(300, 520));
        leader->getPhysicsBody()->setVelocity(Vec2(150, -1));
        for (Node* car : layer->m_vTrainCars) playCreatureMovement(car, "walk1", true);
        addSegment(layer, Vec2(360, 300), Vec2(360, 700), 17, 15, 24);
        ASSERT_GE(runUntil([&] { return movementOf(leader) == "walk0"; }, 2), 0);
        EXPECT_EQ(velocityOf(leader), Vec2(150, -1));
        EXPECT_EQ(movementOf(layer->m_vTrainCars.at(1)), "walk0");
        EXPECT_EQ(movementOf(layer->m_vTrainCars.at(2)), "walk0");
        EXPECT_EQ(movementOf(layer->m_vTrainCars.at(3)), "walk1");  // the other train
    }
}

TEST_F(CreatureTest, SpeedRenewalGivesMovingCreaturesTheirCreationSpeedAndLeavesStandingOnesAlone) {
    HelloWorld* layer = startLevel(kRespawnLevel);
    ASSERT_EQ(layer->m_vAnimals.size(), 2u);
    Node* slowed = layer->m_vAnimals.at(0);
    Node* standing = layer->m_vAnimals.at(1);
    const float created = layer->m_vAnimalSpeeds[0].length();
    slowed->getPhysicsBody()->setVelocity(Vec2(3, 4));
    standing->getPhysicsBody()->setVelocity(Vec2::ZERO);

    // While the slow-down runs, nothing.
    layer->m_bSlowDown = true;
    layer->SuduTiaoZhen(0);
    EXPECT_EQ(velocityOf(slowed), Vec2(3, 4));
    layer->m_bSlowDown = false;

    layer->SuduTiaoZhen(0);
    EXPECT_NEAR(velocityOf(slowed).length(), created, 1e-3);
    EXPECT_NEAR(velocityOf(slowed).x / velocityOf(slowed).y, 0.75f, 1e-4);
    EXPECT_EQ(velocityOf(standing), Vec2::ZERO);

    // A creature made standing and set moving later gets |(90, 130)| and keeps it as its speed.
    layer->m_vAnimalSpeeds[1] = Vec2::ZERO;
    standing->getPhysicsBody()->setVelocity(Vec2(0, -10));
    layer->SuduTiaoZhen(0);
    EXPECT_NEAR(velocityOf(standing).y, -Vec2(90, 130).length(), 1e-3);
    EXPECT_EQ(layer->m_vAnimalSpeeds[1], Vec2(90, 130));

    // The renewal comes by itself every 20 s.
    slowed->getPhysicsBody()->setVelocity(Vec2(6, 8));
    harness().advance(20.1f);
    EXPECT_NEAR(velocityOf(slowed).length(), created, 1e-3);
}

TEST_F(CreatureTest, AContactEndLeavesACreatureInTheMiddleOfItsTurnStanding) {
    struct Case {
        int level, species;
        bool turning;
        Vec2 after;
        const char* movement;
    };
    const Case cases[] = {
        {kThreeSheepLevel, 1, false, {6, 6}, "walk1"},  // standing still is being stuck: a kick
        {kAntelopeLevel, 3, true, {0, 0}, "turn"},      // its turn goes on, and its form after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("species " + std::to_string(c.species));
        HelloWorld* layer = startLevel(c.level);
        openField(layer);
        Node* animal = layer->m_vAnimals.at(0);
        stillAllBut(layer, animal);
        animal->stopAllActions();
        animal->setPosition(Vec2(320, 500));
        animal->getPhysicsBody()->setVelocity(Vec2::ZERO);
        if (c.turning) layer->TransForAnimal0(animal, true);
        // A bar through its body that reports contacts without stopping anything, then taken away.
        Node* bar = addSegment(layer, Vec2(270, 482), Vec2(370, 482), 17, 15, 24);
        harness().advance(0.1f);
        bar->getPhysicsBody()->setEnabled(false);
        harness().frame();
        EXPECT_EQ(velocityOf(animal), c.after);
        EXPECT_EQ(movementOf(animal), c.movement);
        if (c.turning) {
            EXPECT_GE(runUntil([&] { return animal->getName() == "teshu"; }, 1.2f), 0);
        }
    }
}

TEST_F(CreatureTest, ACreatureBouncingOffWallsStaysUprightAndInside) {
    // The body is a circle below the creature's position, so a wall meets it off its centre: the
    // impulse must not set it spinning, or the spin's share of the contact's speed lets it sink in.
    HelloWorld* layer = startLevel(kThreeSheepLevel);
    Node* sheep = layer->m_vAnimals.at(0);
    stillAllBut(layer, sheep);
    const float left = 170, right = 470, bottom = 330, top = 630;
    for (const auto& wall : std::vector<std::pair<Vec2, Vec2>>{{{left, bottom}, {right, bottom}},
                                                               {{right, bottom}, {right, top}},
                                                               {{right, top}, {left, top}},
                                                               {{left, top}, {left, bottom}}})
        addSegment(layer, wall.first, wall.second, 0xFF, 0xFF, 0xFF);
    PhysicsBody* body = sheep->getPhysicsBody();
    const PhysicsShape* circle = body->getFirstShape();
    const float radius = static_cast<const PhysicsShapeCircle*>(circle)->getRadius();
    sheep->setPosition(Vec2(320, 480));
    body->setVelocity(Vec2(-157, -91));
    const float speed = body->getVelocity().length();
    int turns = 0;
    float lastVx = body->getVelocity().x;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        harness().frame();
        const Vec2 centre = body->local2World(circle->getCenter());
        ASSERT_GT(centre.x, left + radius - 2) << "frame " << frame;
        ASSERT_LT(centre.x, right - radius + 2) << "frame " << frame;
        ASSERT_GT(centre.y, bottom + radius - 2) << "frame " << frame;
        ASSERT_LT(centre.y, top - radius + 2) << "frame " << frame;
        ASSERT_EQ(body->getAngularVelocity(), 0) << "frame " << frame;
        turns += (body->getVelocity().x > 0) != (lastVx > 0);
        lastVx = body->getVelocity().x;
    }
    EXPECT_NEAR(body->getVelocity().length(), speed, speed * 0.02f);
    EXPECT_GE(turns, 12) << "it bounced between the side walls all along";
}
