// Random strokes over the shipped levels: whatever a stroke cuts, every creature's body stays on the
// plate that is kept, frame after frame, in a frame that shows the whole design area and in one that
// crops it. A stroke is a straight line between two random points outside the plate, in either
// direction, drawn in moves of 10 while the creatures walk between strokes. Each level draws its
// strokes from a seed of its own; the levels are dealt round the shards so that CTest runs them side
// by side.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/storage/file_utils.h"
#include "tests/Classes/stroke/stroke_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace stroke_testing;

constexpr int kShards = 10;
constexpr int kLevels = 250;
constexpr int kStrokesPerLevel = 6;
// Frames the creatures walk before each stroke, and frames watched after it.
constexpr int kWalkFrames = 30;
constexpr int kWatchFrames = 20;
constexpr float kTwoPi = 6.2831853f;

class RandomStrokes : public StrokeTest, public ::testing::WithParamInterface<int> {
  protected:
    // Odd shards play in a 1080 x 1920 frame (fit scale 27/32).
    testing_support::HarnessOptions harnessOptions() const override {
        testing_support::HarnessOptions options;
        if (GetParam() % 2 == 1) options.frameSize = engine::Size(1080, 1920);
        return options;
    }

    // Every creature off the plate now, as "species at (x, y)"; empty when all stand on it.
    static std::string creaturesOffThePlate(HelloWorld* layer) {
        std::string off;
        for (Node* creature : layer->m_vAnimals) {
            const Vec2 at = footing(creature);
            if (layer->IsPointInsideShape(at, layer->m_vShapePoints)) continue;
            off += std::to_string(HelloWorld::speciesOf(creature)) + " at (" + std::to_string(at.x) + ", " +
                   std::to_string(at.y) + ") ";
        }
        return off;
    }

    // The middle of the plate's bounds in the world and the radius of a circle that holds them.
    static void around(const HelloWorld* layer, Vec2& middle, float& radius) {
        Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
        for (const Vec2& p : layer->m_vShapePoints) {
            const Vec2 world = p + layer->m_ptPlateOrigin;
            low = Vec2(std::min(low.x, world.x), std::min(low.y, world.y));
            high = Vec2(std::max(high.x, world.x), std::max(high.y, world.y));
        }
        middle = (low + high) / 2;
        radius = low.distance(high) / 2 + 30;
    }
};

TEST_P(RandomStrokes, NoCreatureEverLeavesTheKeptPlate) {
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    int cuts = 0;
    for (int id = 1 + GetParam(); id <= kLevels; id += kShards) {
        SCOPED_TRACE("level " + std::to_string(id));
        HelloWorld* layer = start(id);
        ASSERT_EQ(creaturesOffThePlate(layer), "") << "at the build";
        std::mt19937 random(static_cast<unsigned>(id));
        std::uniform_real_distribution<float> angle(0, kTwoPi);
        for (int stroke = 0; stroke < kStrokesPerLevel && layer->m_bPlaying; ++stroke) {
            for (int frame = 0; frame < kWalkFrames; ++frame) harness().frame();
            Vec2 middle;
            float radius = 0;
            around(layer, middle, radius);
            const float from = angle(random), to = angle(random);
            const int before = config()->m_iCutCount;
            drag({middle + Vec2(std::cos(from), std::sin(from)) * radius,
                  middle + Vec2(std::cos(to), std::sin(to)) * radius});
            cuts += config()->m_iCutCount > before;
            for (int frame = 0; frame < kWatchFrames; ++frame) {
                harness().frame();
                const std::string off = creaturesOffThePlate(layer);
                ASSERT_EQ(off, "") << "stroke " << stroke << ", frame " << frame << " after it";
            }
        }
    }
    // A stroke through a creature ends its level, so some levels take fewer strokes.
    EXPECT_GT(cuts, 5) << "the strokes hardly cut";
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomStrokes, ::testing::Range(0, kShards));

}  // namespace
