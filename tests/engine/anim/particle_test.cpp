#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/particle_system.h"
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
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->addSearchPath(std::string(PLATECUT_FIXTURES) + "/anim");
        scene = Scene::create();
        harness().runScene(scene);
    }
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
    EXPECT_TRUE(p->isActive());
}

TEST_F(ParticleTest, EmitsAtTheRateUntilTheDurationEndsAndTheParticlesLiveOutTheirLife) {
    ParticleSystemQuad* p = boom();
    harness().advance(0.25f);
    EXPECT_EQ(p->getParticleCount(), 7);  // 30 a second for 15 frames, fractions carried
    harness().advance(0.25f);
    EXPECT_EQ(p->getParticleCount(), 15);
    EXPECT_FALSE(p->isActive());
    const auto& commands = Director::getInstance()->getRenderer()->commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, "ParticleSystemQuad");
    EXPECT_EQ(commands[0].vertices, 15u * 4);
    harness().advance(0.75f);  // the first ones, born early, have died
    EXPECT_LT(p->getParticleCount(), 15);
    EXPECT_GT(p->getParticleCount(), 0);
    harness().advance(0.25f);  // the last one, born at 0.5 s, dies at 1.5 s
    EXPECT_EQ(p->getParticleCount(), 0);
    EXPECT_TRUE(Director::getInstance()->getRenderer()->commands().empty());
    EXPECT_EQ(p->getParent(), scene);  // no auto-remove asked
}

TEST_F(ParticleTest, AutoRemoveTakesAFinishedSystemOffItsParent) {
    ParticleSystemQuad* p = boom();
    p->setAutoRemoveOnFinish(true);
    p->setName("boom");
    harness().advance(1.45f);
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
    p->setDuration(ParticleSystem::kDurationInfinity);
    harness().advance(0.2f);
    p->stopSystem();
    const int left = p->getParticleCount();
    harness().advance(0.2f);
    EXPECT_EQ(p->getParticleCount(), left);  // no new ones; none old enough to die yet
    p->pause();
    harness().advance(3);
    EXPECT_EQ(p->getParticleCount(), left);  // held with its node
    p->resume();
    p->resetSystem();
    EXPECT_EQ(p->getParticleCount(), 0);
    EXPECT_TRUE(p->isActive());
    harness().advance(0.2f);
    EXPECT_EQ(p->getParticleCount(), 6);
}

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
        EXPECT_EQ(p->getParticleCount(), 30) << text;
        p->setEmissionRate(std::numeric_limits<float>::infinity());
        harness().frame();
        EXPECT_LE(p->getParticleCount(), 30) << text;
        p->removeFromParent();
    }
}

TEST_F(ParticleTest, ACountSetFromCodeIsCappedWithALogLine) {
    ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(2000000000);
    EXPECT_EQ(p->getTotalParticles(), 5000);
    EXPECT_TRUE(harness().log().contains("2000000000 particles refused, capped at 5000"));
    p->setTotalParticles(30);
    EXPECT_EQ(p->getTotalParticles(), 30);
    p->setTotalParticles(1 << 30);
    EXPECT_EQ(p->getTotalParticles(), 5000);
}

}  // namespace
