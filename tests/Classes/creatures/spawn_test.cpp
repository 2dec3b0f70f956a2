// The level's creatures: built from the species table with their tags, armatures, bodies, masks,
// shadows and hit circles, on their start points inside the plate; the respawn templates; the
// random velocity, ranges and splitting of table fields.
#include <cmath>
#include <set>

#include "GameTables.h"
#include "creature_fixture.h"
#include "engine/anim/particle_system.h"
#include "engine/render/draw_node.h"
#include "game/CreatureNodes.h"

using namespace engine;
using namespace creature_testing;

namespace {

// One expected row per species. The masks are compared whole, so a stray extra bit fails as surely
// as a missing one.
struct Built {
    int species;
    Vec2 startPoint;  // the start point in level coordinates, or the play-layer point it stands on
    bool fitted;      // the start point is fitted to the screen (not kind 11's screen centre)
    float scale;
    // This and bodyOffset are compared with the shape as it reads, with no factor for scale,
    // unlike shadowDepth and the height of the hit marker, which the test multiplies by scale.
    float bodyRadius;
    Vec2 bodyOffset;
    unsigned category, contactTest, collision;
    float mass;
    float shadowDepth;  // in the creature's own units
    bool shadowShown;
    // In the creature's own units, so a wanted radius is divided by the scale: 26 / 0.9 is about
    // 28.9, which the creature's scale of 0.9 brings back to 26 on the play layer.
    float markerRadius;
};

// The mixed level: species 1, 2, 5, 6, 10, 11, 14, 17 take the start points in this order (the
// stone its own point, the bee the screen centre).
const Built kMixed[] = {
    {1, {200, 300}, true, 1.0f, 18, {0, -18}, 2, 1, 4, 4, 50, true, 30},
    {2, {440, 300}, true, 0.9f, 15, {0, -6}, 2, 1, 4, 4, 40, true, 26 / 0.9f},
    {5, {200, 660}, true, 1.0f, 24, {0, 0}, 32, 32, 64, 4, 50, false, 28},
    {6, {440, 660}, true, 1.0f, 16, {0, -10}, 2, 1, 4, 4, 30, true, 28},
    {10, {320, 380}, true, 1.0f, 19, {0, -19}, 36, 31, 66, 200, 50, true, 32},
    {11, {420, 480}, true, 1.0f, 35, {0, 0}, 68, 79, 34, 4, 50, false, 36},
    {14, {320, 480}, false, 0.8f, 14, {0, -14}, 2, 1, 4, 4, 50, true, 34 / 0.8f},  // marked: row 9's radius
    {17, {220, 480}, true, 1.2f, 24, {0, -24}, 2, 1, 4, 4, 50, true, 40 / 1.2f},
};

}  // namespace

// Looks each row of kMixed up by species, so the order of the rows does not matter here. ASSERT
// guards the pointers and counts that the next lines rely on; EXPECT lets the remaining checks of
// the same creature run on.
TEST_F(CreatureTest, LevelCreaturesStandOnTheirStartPointsWithTheirSpeciesBodiesAndMasks) {
    HelloWorld* layer = buildLevel(kMixedLevel);
    for (const Built& expected : kMixed) {
        SCOPED_TRACE("species " + std::to_string(expected.species));
        Node* animal = creatureOf(layer, expected.species);
        ASSERT_NE(animal, nullptr);
        EXPECT_EQ(animal->getParent(), layer->m_pPlayLayer);
        EXPECT_EQ(animal->getLocalZOrder(), 4);
        EXPECT_EQ(animal->getTag(), 887 + expected.species);
        ASSERT_NE(armatureOf(animal), nullptr);
        EXPECT_TRUE(armatureOf(animal)->hasData());
        EXPECT_EQ(armatureOf(animal)->getArmatureName(), "ani_animal_" + std::to_string(expected.species));
        // Compared exactly, since this test never advances time. In a 640 x 960 frame the fitted
        // point (200, 300) becomes (200, 320), while the bee's (320, 480) is already a play-layer
        // point.
        EXPECT_EQ(animal->getPosition(),
                  expected.fitted ? screenPoint(expected.startPoint) : expected.startPoint);
        EXPECT_TRUE(layer->IsPointInsideShape(animal->getPosition(), layer->m_vShapePoints));
        EXPECT_FLOAT_EQ(animal->getScale(), expected.scale);

        PhysicsBody* body = animal->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->getShapes().size(), 1u);
        PhysicsShapeCircle* circle = circleOf(animal);
        ASSERT_NE(circle, nullptr);
        EXPECT_FLOAT_EQ(circle->getRadius(), expected.bodyRadius);
        EXPECT_EQ(circle->getOffset(), expected.bodyOffset);
        // Full restitution and no friction mean that, on the creature's side, a bounce costs no
        // speed.
        EXPECT_FLOAT_EQ(circle->getRestitution(), 1);
        EXPECT_FLOAT_EQ(circle->getFriction(), 0);
        EXPECT_EQ(body->getCategoryBitmask(), expected.category);
        EXPECT_EQ(body->getContactTestBitmask(), expected.contactTest);
        EXPECT_EQ(body->getCollisionBitmask(), expected.collision);

        // A stone's body is static, so neither mass nor speed is checked for it, and the mass in
        // its kMixed row is never read.
        const bool stone = expected.species == 11;
        EXPECT_EQ(body->isDynamic(), !stone);
        if (!stone) {
            EXPECT_FLOAT_EQ(body->getMass(), expected.mass);
            const float speed = static_cast<float>(layer->animalField(expected.species, kAniColSpeed));
            // The tolerance covers the vertical part being cut to a whole number. At speed 100
            // with a horizontal 45, the root of 7975 is 89.3, cut to 89, and the length comes to
            // 99.7. From speed 19 up the loss stays below 1; much slower species could draw a
            // horizontal part longer than their speed and miss this bound.
            EXPECT_NEAR(velocityOf(animal).length(), speed, 1.0f);
        }

        Node* shadow = animal->getChildByName("shadow");
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->getLocalZOrder(), -1);
        EXPECT_EQ(shadow->isVisible(), expected.shadowShown);
        // Measured on the play layer, where the creature's scale already counts: species 2 has
        // depth 40 and scale 0.9, so its shadow lies 36 below it.
        const Vec2 below = childPoint(animal, "shadow") - animal->getPosition();
        EXPECT_NEAR(below.x, 0, 1e-3);
        EXPECT_NEAR(below.y, -expected.shadowDepth * expected.scale, 1e-3);

        auto* marker = animal->getChildByName<DrawNode*>("shoushang");
        ASSERT_NE(marker, nullptr);
        EXPECT_FALSE(marker->isVisible());
        EXPECT_EQ(marker->getLocalZOrder(), 40);
        ASSERT_EQ(marker->getPrimitives().size(), 1u);
        EXPECT_EQ(marker->getPrimitives()[0].kind, DrawPrimitiveKind::CIRCLE);
        EXPECT_NEAR(marker->getPrimitives()[0].radius, expected.markerRadius, 1e-3);
        EXPECT_EQ(marker->getPrimitives()[0].segments, 8u);
        const Vec2 lift = childPoint(animal, "shoushang") - animal->getPosition();
        // The table starts with species 1 at index 0, hence the minus one. Species 2 has an offset
        // of 15 and a scale of 0.9, so its marker sits 13.5 above the creature's position.
        EXPECT_NEAR(lift.y, g_aAnimalHitOffsets[static_cast<size_t>(expected.species - 1)].y * expected.scale,
                    1e-3);
    }
}

TEST_F(CreatureTest, LevelListsKeepMovingCreaturesStonesAndTheKindsApart) {
    HelloWorld* layer = buildLevel(kMixedLevel);
    // The moving ones in creation order with their velocities; the stone on its own.
    const std::vector<int> moving = {1, 2, 5, 6, 10, 14, 17};
    // These two lists run in parallel: entry i of the second is the velocity of creature i in the
    // first. Code that removes a creature has to erase the same index from both, or the later
    // creatures get each other's velocities.
    ASSERT_EQ(layer->m_vAnimals.size(), moving.size());
    ASSERT_EQ(layer->m_vAnimalSpeeds.size(), moving.size());
    for (size_t i = 0; i < moving.size(); ++i) {
        EXPECT_EQ(HelloWorld::speciesOf(layer->m_vAnimals.at(i)), moving[i]);
        EXPECT_EQ(layer->m_vAnimalSpeeds[i], velocityOf(layer->m_vAnimals.at(i)));
    }
    // Counts the moving creatures only: the level builds eight, and the stone is left out.
    EXPECT_EQ(layer->m_iAniCreated, 7);
    ASSERT_EQ(layer->m_vStones.size(), 1u);
    EXPECT_EQ(HelloWorld::speciesOf(layer->m_vStones.at(0)), 11);
    EXPECT_EQ(layer->stonesInPlay(), std::vector<Node*>{layer->m_vStones.at(0)});
    // The species radius matches the stone's marker and its holder, and is one more than the 35 of
    // its physics body.
    EXPECT_EQ(layer->speciesRadius(layer->m_vStones.at(0)), 36);

    // Kinds 3 and 9 (puffer and mole) are refreshed by contacts; the first bee is marked.
    ASSERT_EQ(layer->m_vPutongAnimals.size(), 2u);
    EXPECT_EQ(HelloWorld::speciesOf(layer->m_vPutongAnimals.at(0)), 5);
    EXPECT_EQ(layer->m_vPutongAnimals.at(0)->getName(), "putong");
    EXPECT_EQ(HelloWorld::speciesOf(layer->m_vPutongAnimals.at(1)), 6);
    ASSERT_EQ(layer->m_vMarkedKind11.size(), 1u);
    EXPECT_EQ(HelloWorld::speciesOf(layer->m_vMarkedKind11.at(0)), 14);

    // Every species but the stone and the bee may come back.
    std::vector<int> templates;
    // There is one template per species, in species order. The position stored is the screen
    // centre for each of them; a newcomer's real place comes from its flash, as the respawn tests
    // show.
    for (const Animal& animal : layer->m_vAnimalTemplates) {
        templates.push_back(animal.type);
        EXPECT_EQ(animal.name, "shuaXin");
        EXPECT_EQ(animal.pos, Vec2(320, 480));
    }
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas in the list would otherwise split the macro's arguments.
    EXPECT_EQ(templates, (std::vector<int>{1, 2, 5, 6, 10, 17}));

    // The mole's dust waits hidden, in the colour of the ice world's ground.
    auto* dust = layer->m_vPutongAnimals.at(0)->getChildByName<ParticleSystem*>("yanyan");
    ASSERT_NE(dust, nullptr);
    EXPECT_FALSE(dust->isVisible());
    EXPECT_EQ(dust->getTotalParticles(), 30);
    EXPECT_EQ(dust->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(dust->getStartColor().r, 68 / 255.0f);
    EXPECT_FLOAT_EQ(dust->getStartColor().g, 187 / 255.0f);
    EXPECT_FLOAT_EQ(dust->getEndColor().b, 202 / 255.0f);
    // Species 5 has scale 1, so the distance is the same in its own units and on the play layer.
    EXPECT_NEAR(
        (childPoint(layer->m_vPutongAnimals.at(0), "yanyan") - layer->m_vPutongAnimals.at(0)->getPosition())
            .y,
        -30, 1e-3);

    // The stone's holder stands under it, meets nothing and is tagged below the plate edges' band.
    ASSERT_EQ(layer->m_vStoneHolders.size(), 1u);
    Node* holder = layer->m_vStoneHolders.at(0);
    EXPECT_EQ(holder->getPosition(), layer->m_vStones.at(0)->getPosition());
    PhysicsBody* holderBody = holder->getPhysicsBody();
    ASSERT_NE(holderBody, nullptr);
    EXPECT_FALSE(holderBody->isDynamic());
    EXPECT_EQ(holderBody->getCategoryBitmask(), 0u);
    EXPECT_EQ(holderBody->getCollisionBitmask(), 0u);
    EXPECT_EQ(holderBody->getContactTestBitmask(), 0u);
    EXPECT_FLOAT_EQ(circleOf(holder)->getRadius(), 36);
    EXPECT_EQ(layer->m_vStoneShapeTags, std::vector<int>{1});
    // The tag kept in the list and the one on the holder's shape must agree, or the shape could
    // not be matched to its entry.
    EXPECT_EQ(holderBody->getFirstShape()->getTag(), 1);
}

// Each sheep draws its own velocity, but the species keeps one template, holding that of the last
// one built. A sheep that respawns from it therefore sets off as the third did.
TEST_F(CreatureTest, ThreeSheepLeaveOneTemplateWithTheThirdOnesVelocity) {
    HelloWorld* layer = buildLevel(kThreeSheepLevel);
    const std::vector<Node*> sheep = creaturesOf(layer, 1);
    ASSERT_EQ(sheep.size(), 3u);
    for (size_t i = 0; i < sheep.size(); ++i) {
        EXPECT_EQ(sheep[i]->getPosition(), screenPoint(kStartPoints301[i]));
    }
    ASSERT_EQ(layer->m_vAnimalTemplates.size(), 1u);
    EXPECT_EQ(layer->m_vAnimalTemplates[0].type, 1);
    EXPECT_FLOAT_EQ(layer->m_vAnimalTemplates[0].scale, 1.0f);
    EXPECT_EQ(layer->m_vAnimalTemplates[0].speed, velocityOf(sheep[2]));
    // Each creature walks the way it goes.
    for (Node* animal : sheep) {
        // Only the sign of the vertical part counts: (45, 89) plays walk1, (45, -89) plays walk0,
        // and a purely horizontal velocity falls to walk0 too.
        EXPECT_EQ(movementOf(animal), velocityOf(animal).y > 0 ? "walk1" : "walk0");
    }
}

// Ten sheep and two stones share eight points. Sheep 0 to 6 take points 0 to 6, sheep 7 to 9 reuse
// some of those, the first stone takes point 7, and the second finds none left.
TEST_F(CreatureTest, MoreCreaturesThanStartPointsTakeListedPointsAndSurplusStonesStayAtTheOrigin) {
    HelloWorld* layer = buildLevel(kCrowdedLevel);
    const std::vector<Node*> sheep = creaturesOf(layer, 1);
    ASSERT_EQ(sheep.size(), 10u);
    // Seven points are left once the stones' point is taken out of the list.
    std::set<std::pair<float, float>> listed;
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(sheep[i]->getPosition(), screenPoint(kStartPoints301[i]));
        listed.insert({sheep[i]->getPositionX(), sheep[i]->getPositionY()});
    }
    for (size_t i = 7; i < sheep.size(); ++i) {
        // The lookup can be exact because the set holds the very coordinates the first seven stand
        // on. Which point a later sheep shares is left open, and two of them may share the same
        // one.
        EXPECT_TRUE(listed.count({sheep[i]->getPositionX(), sheep[i]->getPositionY()})) << i;
    }
    const std::vector<Node*> boulders = creaturesOf(layer, 15);
    ASSERT_EQ(boulders.size(), 2u);
    EXPECT_EQ(boulders[0]->getPosition(), screenPoint(kStartPoints301[7]));
    EXPECT_EQ(boulders[1]->getPosition(), Vec2::ZERO);
}

TEST_F(CreatureTest, TheBannerLiftsStartPointsButNotTheCentreOfKindEleven) {
    config();                   // the store loads the saved banner switch
    NativeUtils::isAd = false;  // after it
    HelloWorld* layer = buildLevel(kMixedLevel);
    // With the switch off, each fitted point lies kBannerLift away from what screenPoint gives,
    // for walkers and stones alike. The bee's centre is not fitted, so the switch does not move
    // it.
    EXPECT_EQ(creatureOf(layer, 1)->getPosition(), screenPoint({200, 300}) - kBannerLift);
    EXPECT_EQ(creatureOf(layer, 11)->getPosition(), screenPoint({420, 480}) - kBannerLift);
    EXPECT_EQ(creatureOf(layer, 14)->getPosition(), Vec2(320, 480));
}

// A species missing from the table is logged and skipped without stopping the build, so the sheep
// listed beside it still appears.
TEST_F(CreatureTest, SpeciesTheTableLacksBuildNothingAndTheRestStands) {
    HelloWorld* layer = buildLevel(kUnknownSpeciesLevel);
    EXPECT_TRUE(harness().log().contains("the species table has no species 18"));
    EXPECT_TRUE(creaturesOf(layer, 18).empty());
    EXPECT_EQ(creaturesOf(layer, 1).size(), 1u);
    EXPECT_EQ(layer->m_vAnimals.size(), 1u);
    // Rows and columns outside the table read as 0.
    EXPECT_EQ(layer->animalField(18, kAniColSpeed), 0);
    // Species count from 1, so 0 is outside the table as well. A caller cannot tell a missing
    // field from one that really holds 0.
    EXPECT_EQ(layer->animalField(0, kAniColSpeed), 0);
    EXPECT_EQ(layer->animalField(1, 40), 0);
}

// A template can name a species that OneBall refuses to build, so code that creates a creature
// from a template has to be ready for null.
TEST_F(CreatureTest, SpeciesTwelveBuildsNothingButKeepsItsTemplate) {
    HelloWorld* layer = buildLevel(kUnusedSpeciesLevel);
    EXPECT_TRUE(creaturesOf(layer, 12).empty());
    ASSERT_EQ(layer->m_vAnimalTemplates.size(), 2u);
    EXPECT_EQ(layer->m_vAnimalTemplates[0].type, 1);
    EXPECT_EQ(layer->m_vAnimalTemplates[1].type, 12);
    EXPECT_EQ(layer->OneBall(10, 10, 12, 1, Vec2::ZERO, ""), nullptr);
}

// The speeds cover the edges of the draw. At 10 the horizontal part runs from -5 to 15 and can
// exceed the speed itself; at 19 it can just equal it; at 25 it runs from 2 to 22.
TEST_F(CreatureTest, RandomVelocityKeepsTheSpeedAndDrawsTheDirection) {
    buildLevel(kThreeSheepLevel);
    for (int speed : {0, 10, 19, 25, 100, 230}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        bool left = false, right = false, up = false, down = false;
        for (int draw = 0; draw < 200; ++draw) {
            const Vec2 v = HelloWorld::randomVelocity(speed);
            if (speed == 0) {
                EXPECT_EQ(v, Vec2::ZERO);
                continue;
            }
            const int vx = static_cast<int>(v.x), vy = static_cast<int>(v.y);
            ASSERT_EQ(v.x, static_cast<float>(vx));
            // Integer division, as in 25 / 2 = 12; the bounds below depend on that rounding.
            const int half = speed / 2;
            // The horizontal part is a draw from half - 10 to half + 10, perhaps negated.
            EXPECT_TRUE((vx >= half - 10 && vx <= half + 10) || (-vx >= half - 10 && -vx <= half + 10)) << vx;
            // Negative when the horizontal part outruns the speed: at speed 10 a draw of 15 leaves
            // 100 - 225 = -125, and the vertical part must then be 0 rather than the root of a
            // negative number.
            const int rest = speed * speed - vx * vx;
            EXPECT_EQ(std::abs(vy), rest < 0 ? 0 : static_cast<int>(std::sqrt(static_cast<double>(rest))));
            left |= vx<0, right |= vx> 0, up |= vy > 0, down |= vy < 0;
        }
        // From 25 on neither part can be 0: the largest draw, 22, still leaves 625 - 484 = 141, a
        // vertical part of 11. Each draw thus counts for one side and one vertical direction, and
        // 200 draws make missing one of the four practically impossible.
        if (speed >= 25) {
            EXPECT_TRUE(left && right && up && down);
        }
    }
}

TEST_F(CreatureTest, RangesComeFromColumnsNineAndTen) {
    HelloWorld* layer = buildLevel(kThreeSheepLevel);
    struct Case {
        int species;
        int turnMin, turnMax, specialMin, specialMax;
    };
    // The order matters, since randomTime writes its result into members that outlast the call.
    // Species 7 follows species 3, so its special range of 0 to 0 shows that the earlier 2 to 3
    // was cleared; species 99, outside the table, must likewise wipe the 8 to 14 of species 16.
    for (const Case& c : {Case{1, 0, 0, 0, 0}, Case{3, 4, 7, 2, 3}, Case{7, 6, 9, 0, 0},
                          Case{16, 8, 14, 0, 0}, Case{99, 0, 0, 0, 0}}) {
        layer->randomTime(c.species);
        EXPECT_EQ(layer->m_iTurnDelayMin, c.turnMin) << c.species;
        EXPECT_EQ(layer->m_iTurnDelayMax, c.turnMax) << c.species;
        EXPECT_EQ(layer->m_iSpecialTimeMin, c.specialMin) << c.species;
        EXPECT_EQ(layer->m_iSpecialTimeMax, c.specialMax) << c.species;
    }
}

TEST(CreatureTableTest, SplitDropsEmptyPieces) {
    struct Case {
        std::string text, separator;
        std::vector<std::string> pieces;
    };
    // An empty separator would match at any position without moving forward, so the text comes
    // back whole instead of being cut.
    const Case cases[] = {
        {"4_7", "_", {"4", "7"}}, {"4__7", "_", {"4", "7"}}, {"_4_", "_", {"4"}},  {"", "_", {}},
        {"__", "_", {}},          {"47", "_", {"47"}},       {"4_7", "", {"4_7"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HelloWorld::split(c.text, c.separator), c.pieces) << c.text;
    }
}

TEST(CreatureTableTest, FieldsReadAsIntegersFromTheirStart) {
    struct Case {
        const char* field;
        int value;
    };
    // Reading stops at the first character that is no digit, so a range such as 4_7 gives its
    // lower end. Text without a number, an empty field and null all give 0, and a number too large
    // for an int is held at the largest int instead of wrapping.
    const Case cases[] = {{"30", 30},
                          {" 30", 30},
                          {"-4", -4},
                          {"+7", 7},
                          {"4_7", 4},
                          {"12abc", 12},
                          {"abc", 0},
                          {"", 0},
                          {"0", 0},
                          {nullptr, 0},
                          {"99999999999", 2147483647}};
    for (const Case& c : cases) {
        EXPECT_EQ(animalTableInt(c.field), c.value) << (c.field ? c.field : "null");
    }
}

TEST(CreatureTableTest, EverySpeciesHasAHitOffsetAndAShadowDepth) {
    // The offset table covers species 1 to 17; the shadow table's last value serves 7 and later.
    EXPECT_EQ(animalHitOffset(2), Vec2(0, 15));
    EXPECT_EQ(animalHitOffset(17), Vec2(0, 0));
    // Species on either side of the table get a zero offset, the same value that species 17 really
    // has.
    EXPECT_EQ(animalHitOffset(0), Vec2(0, 0));
    EXPECT_EQ(animalHitOffset(18), Vec2(0, 0));
    EXPECT_FLOAT_EQ(animalShadowDepth(6), 30);
    EXPECT_FLOAT_EQ(animalShadowDepth(16), 50);
    EXPECT_FLOAT_EQ(animalShadowDepth(17), 50);
    // A number below the table takes the last depth too, not the first, so a negative species
    // never becomes an index.
    EXPECT_FLOAT_EQ(animalShadowDepth(-3), 50);
}

TEST_F(CreatureTest, ABearIsBuiltWithItsOwnArmatureThoughNoLoadingSceneBroughtIt) {
    HelloWorld* layer = buildLevel(kMixedLevel);
    Armature* bear = armatureOf(creatureOf(layer, 17));
    ASSERT_NE(bear, nullptr);
    EXPECT_TRUE(bear->hasData());
    // This reaches beyond the bear: the message would show up for any creature of the level whose
    // armature came without data.
    EXPECT_FALSE(harness().log().contains("no armature data"));
}

// The 250 shipped levels in shards of 25, so that each test stays short on a loaded machine.
class ShippedLevels : public CreatureTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevels, EveryLevelBuildsItsCreaturesOnThePlate) {
    // Has to come before the first buildLevel, so that the levels are read from the shipped
    // resources.
    FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    // Shard 0 covers levels 1 to 25 and shard 9 levels 226 to 250.
    const int first = GetParam() * 25 + 1;
    for (int level = first; level < first + 25; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        HelloWorld* layer = buildLevel(level);
        // Read after buildLevel, because the counts have to be those of the level just built.
        const std::vector<int>& counts = config()->m_vAniCounts;
        // Works out from the counts how many nodes must stand: two sheep and one train, for
        // instance, make 2 + 3 = 5. The unused species is passed over because it builds nothing
        // even when a level lists it.
        size_t expected = 0;
        for (size_t i = 0; i < counts.size(); ++i) {
            const int species = static_cast<int>(i) + 1;
            if (species == kUnusedSpecies || counts[i] <= 0) continue;
            // A train is three cars.
            expected += static_cast<size_t>(counts[i]) * (layer->animalKind(species) == kKindTrain ? 3 : 1);
        }
        // Stones are kept in a list of their own, so both sizes have to be added to match the
        // count.
        ASSERT_EQ(layer->m_vAnimals.size() + layer->m_vStones.size(), expected);
        for (const Vector<Node*>* list : {&layer->m_vAnimals, &layer->m_vStones}) {
            for (Node* animal : *list) {
                EXPECT_TRUE(layer->IsPointInsideShape(animal->getPosition(), layer->m_vShapePoints))
                    << "species " << HelloWorld::speciesOf(animal) << " at " << animal->getPositionX() << ", "
                    << animal->getPositionY();
                EXPECT_TRUE(armatureOf(animal)->hasData());
            }
        }
    }
}

// The upper bound is excluded, giving shards 0 to 9. Ten shards of 25 make up the 250 levels, so a
// change to either number needs the other adjusted.
INSTANTIATE_TEST_SUITE_P(Shards, ShippedLevels, ::testing::Range(0, 10));
