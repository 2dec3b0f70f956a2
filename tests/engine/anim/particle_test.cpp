/*
 * Runs particle systems on a simulated clock and checks how many particles live, how they move and
 * what a settings file may contain. ParticleSystemQuad::create reads a .plist that holds JSON and
 * gives null when it is missing or malformed. Once in the scene, a system emits, ages and draws
 * its particles as the harness steps frames of 1/60 s. Counts follow from rate times time, bounded
 * by the system's cap, so an expectation such as 15 after half a second can be worked out by hand.
 * Tests use the fixture file or write their own through harness().resources().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "engine/anim/particle_system.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "tests/support/harness.h"

using namespace engine;

namespace {

// The fixture "star_boom.plist": 30 particles of 1 s life (30 a second), emitting for 0.5 s.
class ParticleTest : public testing_support::EngineTest {
  protected:
    // The search path is set before a test names the fixture file without its folder, and the
    // scene must be running for the systems added to it to be stepped.
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->addSearchPath(std::string(PLATECUT_FIXTURES) + "/anim");
        scene = Scene::create();
        harness().runScene(scene);
    }
    // Every call makes a new system and hands it to the scene, so the returned pointer is meant
    // for use while the system stays a child there.
    ParticleSystemQuad* boom() {
        ParticleSystemQuad* p = ParticleSystemQuad::create("star_boom.plist");
        EXPECT_NE(p, nullptr);
        scene->addChild(p);
        return p;
    }
    Scene* scene = nullptr;
};

TEST_F(ParticleTest, TheFileGivesTheSystemItsSettings) {
    ParticleSystemQuad* p = boom();
    EXPECT_EQ(p->getTotalParticles(), 30);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(p->getLife(), 1);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 30);
    EXPECT_EQ(p->getStartColor(), Color4F(1, 0.9f, 0.3f, 1));
    EXPECT_EQ(p->getEndColor(), Color4F(1, 0.5f, 0, 0));
    EXPECT_FLOAT_EQ(p->getStartSize(), 24);
    EXPECT_EQ(p->getPositionType(), ParticleSystem::PositionType::RELATIVE);
    EXPECT_EQ(p->getTextureFile(), "ui_res/stareff.png");
    // Creating the system is enough to set it emitting; no start call and no frame came before
    // this.
    EXPECT_TRUE(p->isActive());
}

// At 30 a second each frame of 1/60 s owes half a particle: 15 frames owe 7.5 and give 7, 30
// frames give 15. Dropping the fraction in every frame would give none at all.
TEST_F(ParticleTest, EmitsAtTheRateUntilTheDurationEndsAndTheParticlesLiveOutTheirLife) {
    ParticleSystemQuad* p = boom();
    harness().advance(0.25f);
    EXPECT_EQ(p->getParticleCount(), 7);  // 30 a second for 15 frames, fractions carried
    harness().advance(0.25f);
    EXPECT_EQ(p->getParticleCount(), 15);
    // Inactive means that emission is over. The 15 particles live on and are still drawn, with
    // four vertices each in a single command.
    EXPECT_FALSE(p->isActive());
    const auto& commands = Director::getInstance()->getRenderer()->commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, "ParticleSystemQuad");
    EXPECT_EQ(commands[0].vertices, 15u * 4);
    // At 1.25 s the particles born in the first quarter second are past their 1 s of life and the
    // later ones are not, so the count lies between 0 and 15.
    harness().advance(0.75f);  // the first ones, born early, have died
    EXPECT_LT(p->getParticleCount(), 15);
    EXPECT_GT(p->getParticleCount(), 0);
    harness().advance(0.25f);  // the last one, born at 0.5 s, dies at 1.5 s
    EXPECT_EQ(p->getParticleCount(), 0);
    EXPECT_TRUE(Director::getInstance()->getRenderer()->commands().empty());
    EXPECT_EQ(p->getParent(), scene);  // no auto-remove asked
}

// A system is finished when it has stopped emitting and its last particle is dead, here at about
// 0.5 + 1 = 1.5 s. The checks at 1.45 s and 1.55 s lie on either side of that.
TEST_F(ParticleTest, AutoRemoveTakesAFinishedSystemOffItsParent) {
    ParticleSystemQuad* p = boom();
    p->setAutoRemoveOnFinish(true);
    p->setName("boom");
    harness().advance(1.45f);
    // Looked up by name, because `p` must not be followed once the system may have been removed.
    EXPECT_NE(scene->getChildByName("boom"), nullptr);
    harness().advance(0.1f);
    EXPECT_EQ(scene->getChildByName("boom"), nullptr);

    // A system that emits for ever never finishes.
    ParticleSystemQuad* forever = ParticleSystemQuad::createWithTotalParticles(10);
    forever->setAutoRemoveOnFinish(true);
    scene->addChild(forever);
    harness().advance(5);
    EXPECT_EQ(forever->getParent(), scene);
    EXPECT_EQ(forever->getParticleCount(), 10);  // capped
}

TEST_F(ParticleTest, StopResetAndPause) {
    ParticleSystemQuad* p = boom();
    // Without a duration to end it, emission can be halted by stopSystem() alone.
    p->setDuration(ParticleSystem::kDurationInfinity);
    harness().advance(0.2f);
    p->stopSystem();
    const int left = p->getParticleCount();
    harness().advance(0.2f);
    EXPECT_EQ(p->getParticleCount(), left);  // no new ones; none old enough to die yet
    p->pause();
    // Three times the 1 s of life: had the particles aged while paused, they would all be gone.
    harness().advance(3);
    EXPECT_EQ(p->getParticleCount(), left);  // held with its node
    p->resume();
    // Resetting clears the particles and starts emission anew, even after stopSystem(). The 12
    // frames that follow give half a particle each, so 6 again.
    p->resetSystem();
    EXPECT_EQ(p->getParticleCount(), 0);
    EXPECT_TRUE(p->isActive());
    harness().advance(0.2f);
    EXPECT_EQ(p->getParticleCount(), 6);
}

// Unlike Armature::create, which gives an empty object for an unknown name, this returns null, so
// a caller has to check before adding the result. Despite the .plist ending the content must be
// JSON, and XML is refused.
TEST_F(ParticleTest, MissingAndMalformedFilesGiveNull) {
    EXPECT_EQ(ParticleSystemQuad::create("nowhere.plist"), nullptr);
    EXPECT_TRUE(harness().log().contains("nowhere.plist"));
    harness().resources().write("bad.plist", R"({"maxParticles": "many"})");
    EXPECT_EQ(ParticleSystemQuad::create("bad.plist"), nullptr);
    EXPECT_TRUE(harness().log().contains("maxParticles: not a whole number"));
    harness().resources().write("xml.plist", "<?xml version=\"1.0\"?><plist></plist>");
    EXPECT_EQ(ParticleSystemQuad::create("xml.plist"), nullptr);
    EXPECT_TRUE(harness().log().contains("not JSON"));
}

// Particle designers name the picture next to the file; content that names it from the resource
// root still finds it, and a picture the file's folder lacks is looked up as named.
TEST_F(ParticleTest, ThePictureIsLookedUpInTheFilesFolderFirst) {
    harness().resources().write("fx/smoke.png", "picture");
    // With this second picture "fx/smoke.png" fits two places for a file in fx/twice. The one
    // below the file's own folder must win over the one counted from the root.
    harness().resources().write("fx/twice/fx/smoke.png", "picture");
    struct Case {
        const char* file;
        const char* named;
        const char* found;
    };
    // For "fx/rooted.plist" the folder would give fx/fx/smoke.png, which this test does not write,
    // so the name is taken from the root. "top.plist" has no folder to put in front, and its name
    // stays as given.
    const Case cases[] = {
        {"fx/beside.plist", "smoke.png", "fx/smoke.png"},
        {"fx/rooted.plist", "fx/smoke.png", "fx/smoke.png"},
        {"fx/twice/nested.plist", "fx/smoke.png", "fx/twice/fx/smoke.png"},
        {"fx/elsewhere.plist", "ui_res/stareff.png", "ui_res/stareff.png"},
        {"top.plist", "smoke.png", "smoke.png"},
    };
    for (const Case& c : cases) {
        harness().resources().write(c.file, std::string(R"({"textureFileName": ")") + c.named + "\"}");
        ParticleSystemQuad* p = ParticleSystemQuad::create(c.file);
        ASSERT_NE(p, nullptr) << c.file;
        EXPECT_EQ(p->getTextureFile(), c.found) << c.file;
    }
}

// Systems made again and again from one file share its parse until the file is rewritten, even to
// the same size at once, or taken away.
TEST_F(ParticleTest, AFileIsReadAgainOnceItChanges) {
    harness().resources().write("spark.plist", R"({"maxParticles": 10})");
    ParticleSystemQuad* first = ParticleSystemQuad::create("spark.plist");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTotalParticles(), 10);
    EXPECT_EQ(ParticleSystemQuad::create("spark.plist")->getTotalParticles(), 10);
    // Just as long as the first text, with 12 in place of 10, and perhaps written within the same
    // tick of the file clock, so neither size nor time alone is sure to show the change.
    const std::string path = harness().resources().write("spark.plist", R"({"maxParticles": 12})");
    ParticleSystemQuad* rewritten = ParticleSystemQuad::create("spark.plist");
    ASSERT_NE(rewritten, nullptr);
    EXPECT_EQ(rewritten->getTotalParticles(), 12);
    // An earlier good parse must not stand in for a file that is now malformed or, below, gone
    // from the disk.
    harness().resources().write("spark.plist", R"({"maxParticles": "some"})");
    EXPECT_EQ(ParticleSystemQuad::create("spark.plist"), nullptr);
    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_EQ(ParticleSystemQuad::create("spark.plist"), nullptr);
    EXPECT_TRUE(harness().log().contains("\"spark.plist\": missing or empty"));
}

// A file beyond a limit is refused whole, not cut down to it. 5001 is the first count over the
// limit, and `totalParticles`, another key for the same count, is reported as `maxParticles`.
// 1e300 fits a double but not a float, hence "out of range".
TEST_F(ParticleTest, OutOfRangeCountsAndRatesMakeTheFileMalformed) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"maxParticles": 2000000000})", "maxParticles: above 5000"},
        {R"({"totalParticles": 5001})", "maxParticles: above 5000"},
        {R"({"emissionRate": -1})", "emissionRate: below 0"},
        {R"({"emissionRate": 1e300})", "emissionRate: out of range"},
        {R"({"particleLifespan": 1e300})", "particleLifespan: out of range"},
        {R"({"duration": -1e300})", "duration: out of range"},
    };
    for (const Case& c : cases) {
        harness().resources().write("bad.plist", c.text);
        EXPECT_EQ(ParticleSystemQuad::create("bad.plist"), nullptr) << c.text;
        EXPECT_TRUE(harness().log().contains(std::string("\"bad.plist\": ") + c.error)) << c.text;
    }
}

// The second file gives no rate, so it follows from count and lifespan: 30 / 1e-40 is beyond the
// largest float, about 3.4e38. The number owed in a frame must be cut to the free places before it
// becomes an int, since C++ leaves the conversion of so large a value undefined.
TEST_F(ParticleTest, AHugeEmissionFillsTheSystemToItsCapAndNoFurther) {
    // A rate far beyond any whole number of particles, given or following from a tiny lifespan.
    const char* files[] = {R"({"maxParticles": 30, "emissionRate": 1e36})",
                           R"({"maxParticles": 30, "particleLifespan": 1e-40})"};
    for (const char* text : files) {
        harness().resources().write("huge.plist", text);
        ParticleSystemQuad* p = ParticleSystemQuad::create("huge.plist");
        ASSERT_NE(p, nullptr) << text;
        scene->addChild(p);
        harness().frame();
        // Exactly the cap, even with the tiny lifespan: particles are still there at the end of
        // the frame that bore them.
        EXPECT_EQ(p->getParticleCount(), 30) << text;
        p->setEmissionRate(std::numeric_limits<float>::infinity());
        harness().frame();
        // At most the cap and not exactly, because particles with the tiny lifespan may die in
        // this second frame.
        EXPECT_LE(p->getParticleCount(), 30) << text;
        p->removeFromParent();
    }
}

// Set from code, a count over the limit is cut to 5000 and logged, where a file asking for it is
// refused. Factory and setter keep the same cap, and a capped system still accepts a smaller count
// afterwards.
TEST_F(ParticleTest, ACountSetFromCodeIsCappedWithALogLine) {
    ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(2000000000);
    EXPECT_EQ(p->getTotalParticles(), 5000);
    EXPECT_TRUE(harness().log().contains("2000000000 particles refused, capped at 5000"));
    p->setTotalParticles(30);
    EXPECT_EQ(p->getTotalParticles(), 30);
    p->setTotalParticles(1 << 30);
    EXPECT_EQ(p->getTotalParticles(), 5000);
}

// Each case follows one particle and compares it with a formula of its age. The cap of 1 keeps it
// alone, and its life of 2 s outlasts the 1 s that is run.
TEST_F(ParticleTest, ParticlesMoveByTheirModeOverTheirLife) {
    struct Case {
        const char* name;
        ParticleMotion motion;
        // Where the one particle should be after `age` seconds, in the emitter's space.
        std::function<Vec2(float age)> expected;
    };
    // The pairs are value and variance. A variance of 0 leaves nothing to chance, so the path can
    // be calculated.
    ParticleMotion up;
    up.angle = {90, 0};
    up.speed = {60, 0};
    ParticleMotion falling;
    falling.angle = {0, 0};
    falling.speed = {30, 0};
    // A pull of 100 bends the path by half of 100 times the age squared: at 1 s the particle is 30
    // across and 50 down.
    falling.gravity = Vec2(0, -100);
    ParticleMotion circling;
    // In radius mode an angle of 0 places the particle at (-50, 0), which is where the minus signs
    // in the formulas below come from. Turning 90 degrees a second, it is at (0, -50) after 1 s.
    circling.mode = ParticleMotion::Mode::RADIUS;
    circling.angle = {0, 0};
    circling.startRadius = {50, 0};
    circling.endRadius = {50, 0};
    circling.rotatePerSecond = {90, 0};
    ParticleMotion shrinking = circling;
    shrinking.rotatePerSecond = {0, 0};
    // The radius shrinks evenly from 50 to 0 over the 2 s of life, so at age 1 it is 50 * (1 - 1 /
    // 2) = 25.
    shrinking.endRadius = {0, 0};
    const float pi = 3.14159265f;
    const Case cases[] = {
        {"flies along its angle at its speed", up, [](float t) { return Vec2(0, 60 * t); }},
        {"gravity bends the path", falling, [](float t) { return Vec2(30 * t, -50 * t * t); }},
        {"radius mode turns about the emitter", circling,
         [pi](float t) { return Vec2(-std::cos(pi / 2 * t), -std::sin(pi / 2 * t)) * 50; }},
        {"radius mode goes from the start radius to the end one over the life", shrinking,
         [](float t) { return Vec2(-50 * (1 - t / 2), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(1);
        p->setLife(2);
        p->setEmissionRate(60);
        p->setMotion(c.motion);
        // Positions are expected relative to the emitter, so this offset must not appear in them.
        p->setPosition(300, 400);
        scene->addChild(p);
        harness().advance(1);
        ASSERT_EQ(p->getParticleCount(), 1);
        const Particle& particle = p->getParticles()[0];
        // Taken at the particle's own age and not at 1 s, since that age depends on the frame in
        // which it was born.
        const Vec2 want = c.expected(particle.age);
        // The tolerance leaves room for movement in steps: adding up a pull of 100 in frames of
        // 1/60 s can stray from the exact curve by about 100 / 60 / 2 = 0.8 after 1 s.
        EXPECT_NEAR(particle.position.x, want.x, 1.5f) << particle.age;
        EXPECT_NEAR(particle.position.y, want.y, 1.5f) << particle.age;
        p->removeFromParent();
    }
}

// At 6000 a second the one frame run bears 100 particles, below the cap of 200, so each is seen
// fresh. Two systems from the same file must bear the same ones in the same order, which is why
// they are compared index by index.
TEST_F(ParticleTest, VariancesSpreadTheBirthsWithinTheirRangeAndLeaveTheGamesRandomStreamAlone) {
    harness().resources().write("spread.plist", R"({"maxParticles": 200, "emissionRate": 6000,
        "particleLifespan": 1, "particleLifespanVariance": 0.5, "angle": 90, "angleVariance": 45,
        "speed": 100, "speedVariance": 20, "startParticleSize": 10, "startParticleSizeVariance": 4,
        "sourcePositionVariancex": 8, "startColorVarianceRed": 1})");
    engine::srand(7);
    const int next = engine::rand();
    // Seeded alike once more, so the next draw equals `next` unless the particles took a number in
    // between.
    engine::srand(7);
    ParticleSystemQuad* a = ParticleSystemQuad::create("spread.plist");
    ParticleSystemQuad* b = ParticleSystemQuad::create("spread.plist");
    ASSERT_TRUE(a && b);
    scene->addChild(a);
    scene->addChild(b);
    harness().frame();
    ASSERT_EQ(a->getParticleCount(), 100);
    EXPECT_EQ(engine::rand(), next);  // the particles drew nothing from it
    // The starting values lie outside what the file allows, life 0.5 to 1.5 and speed 80 to 120,
    // so the first particle replaces all four.
    float shortest = 2, longest = 0, slowest = 200, fastest = 0;
    for (size_t i = 0; i < a->getParticles().size(); ++i) {
        const Particle& p = a->getParticles()[i];
        const Particle& twin = b->getParticles()[i];
        EXPECT_EQ(p.velocity, twin.velocity);  // replays the same way
        EXPECT_EQ(p.life, twin.life);
        const float speed = p.velocity.length();
        const float degrees = std::atan2(p.velocity.y, p.velocity.x) * 180 / 3.14159265f;
        EXPECT_GE(degrees, 45 - 0.01f);
        EXPECT_LE(degrees, 135 + 0.01f);
        // Births spread by 8 to either side, and the bound has no room for a first move: at 120 a
        // second and 45 degrees one frame would add about 120 / 60 * 0.71 = 1.4.
        EXPECT_LE(std::fabs(p.position.x), 8.f);
        EXPECT_GE(p.startSize, 6.f);
        EXPECT_LE(p.startSize, 14.f);
        // From any starting red between 0 and 1, a variance of 1 reaches outside that range, so
        // the result has to be clamped.
        EXPECT_GE(p.startColor.r, 0.f);
        EXPECT_LE(p.startColor.r, 1.f);
        shortest = std::min(shortest, p.life), longest = std::max(longest, p.life);
        slowest = std::min(slowest, speed), fastest = std::max(fastest, speed);
    }
    EXPECT_GE(shortest, 0.5f);
    EXPECT_LE(longest, 1.5f);
    EXPECT_GT(longest - shortest, 0.5f);  // spread, not one value
    EXPECT_GE(slowest, 80 - 0.01f);
    EXPECT_LE(fastest, 120 + 0.01f);
    // Half the possible width of 40, as 100 draws need not come near both ends.
    EXPECT_GT(fastest - slowest, 20.f);
}

// Keys and fields differ in name: the radius starts at `maxRadius` and ends at `minRadius`, and
// rotationStart and rotationEnd fill the spin. Gravity and speed are kept even though the file
// chooses radius mode.
TEST_F(ParticleTest, TheFileGivesTheMotion) {
    harness().resources().write("motion.plist", R"({"emitterType": 1, "angle": 30, "angleVariance": 5,
        "maxRadius": 40, "minRadius": 10, "rotatePerSecond": 45, "gravityx": 3, "gravityy": -9,
        "speed": 12, "radialAcceleration": 2, "tangentialAccelerationVariance": 4,
        "rotationStart": 15, "rotationEnd": 90, "sourcePositionVariancey": 6})");
    ParticleSystemQuad* p = ParticleSystemQuad::create("motion.plist");
    ASSERT_NE(p, nullptr);
    const ParticleMotion& m = p->getMotion();
    EXPECT_EQ(m.mode, ParticleMotion::Mode::RADIUS);
    EXPECT_FLOAT_EQ(m.angle.value, 30);
    EXPECT_FLOAT_EQ(m.angle.variance, 5);
    EXPECT_FLOAT_EQ(m.startRadius.value, 40);
    EXPECT_FLOAT_EQ(m.endRadius.value, 10);
    EXPECT_FLOAT_EQ(m.rotatePerSecond.value, 45);
    EXPECT_EQ(m.gravity, Vec2(3, -9));
    EXPECT_FLOAT_EQ(m.speed.value, 12);
    EXPECT_FLOAT_EQ(m.radialAccel.value, 2);
    EXPECT_FLOAT_EQ(m.tangentialAccel.variance, 4);
    EXPECT_FLOAT_EQ(m.startSpin.value, 15);
    EXPECT_FLOAT_EQ(m.endSpin.value, 90);
    // Only the y variance is in the file, and the x part stays at 0.
    EXPECT_EQ(m.sourceVariance, Vec2(0, 6));
    // The number picks one of two modes. Any other makes the whole file malformed, with no
    // fallback to either of them.
    harness().resources().write("mode.plist", R"({"emitterType": 2})");
    EXPECT_EQ(ParticleSystemQuad::create("mode.plist"), nullptr);
    EXPECT_TRUE(harness().log().contains("emitterType: not 0 or 1"));
}

}  // namespace
