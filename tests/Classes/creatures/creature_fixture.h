#pragma once
// The game scene over the creature levels of tests/fixtures/creatures (see its README), with the
// shipped species table and armatures, and helpers to find creatures and watch them over frames.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/audio/audio_engine.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_shape.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "game/HelloWorld.h"
#include "tests/Classes/game/game_scene_fixture.h"

namespace creature_testing {

// Levels of the fixture table.
constexpr int kThreeSheepLevel = 1;
constexpr int kTrainInLevelTwo = 2;
constexpr int kMixedLevel = 3;
constexpr int kRespawnLevel = 4;
constexpr int kTwoTrainsLevel = 5;
constexpr int kSplitterLevel = 6;
constexpr int kSkunkLevel = 7;
constexpr int kChickenLevel = 8;
constexpr int kAntelopeLevel = 9;
constexpr int kPufferLevel = 10;
constexpr int kMoleLevel = 11;
constexpr int kChameleonLevel = 12;
constexpr int kBeesOnlyLevel = 13;
constexpr int kUnusedSpeciesLevel = 14;
constexpr int kCrowdedLevel = 15;
constexpr int kNoIntervalLevel = 16;
constexpr int kUnknownSpeciesLevel = 17;
constexpr int kStoneLevel = 18;

// Start points of shape 301, in level coordinates.
const std::vector<engine::Vec2> kStartPoints301 = {{200, 300}, {440, 300}, {200, 660}, {440, 660},
                                                   {320, 380}, {320, 580}, {220, 480}, {420, 480}};
// The banner lifts the plate and the start points by this much.
const engine::Vec2 kBannerLift(0, 20);

// Where a start point of the level (with the banner shown) puts a creature: level points are fitted
// about the centre of the 640 x 960 canvas by the fit scale.
inline engine::Vec2 screenPoint(const engine::Vec2& levelPoint) {
    const engine::Vec2 centre(320, 480);
    return (levelPoint - centre) * CConfig::GetInstance()->m_fFitScale + centre + kBannerLift;
}

// The tests run in a 640 x 960 frame unless PLATECUT_FRAME_SIZE ("<width>x<height>") names another;
// CTest runs them once more in a 1080 x 1920 frame, whose fit scale is 27/32 (exact in a float).
class CreatureTest : public game_testing::GameSceneTest {
  protected:
    testing_support::HarnessOptions harnessOptions() const override {
        testing_support::HarnessOptions options;
        float width = 0, height = 0;
        const char* frame = std::getenv("PLATECUT_FRAME_SIZE");
        if (frame && std::sscanf(frame, "%fx%f", &width, &height) == 2) options.frameSize = {width, height};
        return options;
    }
    void SetUp() override {
        GameSceneTest::SetUp();
        if (std::getenv("PLATECUT_FRAME_SIZE")) {
            ASSERT_NE(CConfig::GetInstance()->m_fFitScale, 1.0f)
                << "the frame is meant to crop the design area";
        }
        engine::FileUtils::getInstance()->setSearchPaths({std::string(PLATECUT_FIXTURES) + "/creatures",
                                                          std::string(PLATECUT_FIXTURES) + "/game",
                                                          PLATECUT_RESOURCES});
    }
    void TearDown() override {
        m_built = nullptr;
        GameSceneTest::TearDown();
    }

    // Builds the game scene of classic level `level` without running it: the creatures stand exactly
    // where the build put them. runBuilt() then runs it.
    HelloWorld* buildLevel(int level) {
        config()->m_iGameMode = ENM_MODE_CLASSIC;
        config()->m_iCurrentLevel = level;
        m_built = HelloWorld::createScene();
        return m_built->getChildByName<HelloWorld*>("layer");
    }
    void runBuilt() { harness().runScene(m_built.get()); }

    // The creatures of `species` on the play layer, in the order they were added.
    static std::vector<engine::Node*> creaturesOf(const HelloWorld* layer, int species) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : layer->m_pPlayLayer->getChildren()) {
            if (child->getTag() == HelloWorld::kFirstCreatureTag + species && HelloWorld::isCreature(child))
                found.push_back(child);
        }
        return found;
    }
    // The only creature of `species`.
    static engine::Node* creatureOf(const HelloWorld* layer, int species) {
        const std::vector<engine::Node*> found = creaturesOf(layer, species);
        EXPECT_EQ(found.size(), 1u) << "species " << species;
        return found.empty() ? nullptr : found.front();
    }

    static engine::Armature* armatureOf(engine::Node* node) { return dynamic_cast<engine::Armature*>(node); }
    static std::string movementOf(engine::Node* node) {
        engine::Armature* armature = armatureOf(node);
        return armature ? armature->getAnimation()->getCurrentMovementID() : "";
    }
    static engine::Vec2 velocityOf(const engine::Node* node) { return node->getPhysicsBody()->getVelocity(); }
    static engine::PhysicsShapeCircle* circleOf(const engine::Node* node) {
        return dynamic_cast<engine::PhysicsShapeCircle*>(node->getPhysicsBody()->getFirstShape());
    }

    // Runs frames until `done` holds or `seconds` of game time have passed; the game time it took,
    // or -1 when it did not happen.
    float runUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds / harness().dt() + 0.5f);
        for (int i = 0; i <= frames; ++i) {
            if (done()) return static_cast<float>(i) * harness().dt();
            harness().frame();
        }
        return -1;
    }

    // The point of a creature's child in the play layer's coordinates (the play layer is at the origin).
    static engine::Vec2 childPoint(const engine::Node* creature, const std::string& child) {
        const engine::Node* node = creature->getChildByName(child);
        return node ? creature->convertToWorldSpace(node->getPosition()) : engine::Vec2(-1, -1);
    }

    // A finger drawn from `from` to `to` in moves of 10 and lifted there, all between two frames.
    void stroke(const engine::Vec2& from, const engine::Vec2& to) {
        harness().touchBegan(from);
        const int moves = static_cast<int>(std::ceil(from.distance(to) / 10));
        for (int m = 1; m <= moves; ++m) harness().touchMoved(from + (to - from) * (float(m) / moves));
        harness().touchEnded(to);
    }

    // Takes the plate's rim away: no contact then bends a creature's velocity or restarts its walk
    // while a test times its form.
    static void openField(HelloWorld* layer) { layer->m_pEdgeLayer->removeAllChildren(); }

    // Sound effects of `path` played so far.
    static int effectsPlayed(const std::string& path) {
        return engine::AudioEngine::getInstance()->countCalls("playEffect", path);
    }

  private:
    engine::RefPtr<engine::Scene> m_built;
};

}  // namespace creature_testing
