#pragma once
// Strokes on the game scene: a finger dragged along a path in small moves, creatures placed by hand
// (marked and listed as the creatures' own build will do), the standing plate area, and the sounds
// played. Levels are those of tests/fixtures/game (its README); with the banner on, plate
// coordinates lie 20 below world coordinates.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/physics/physics.h"
#include "engine/render/clipping_node.h"
#include "tests/Classes/game/game_scene_fixture.h"

namespace stroke_testing {

// The square level: world x 120..520, y 300..700 (banner on).
constexpr float kSquareLeft = 120, kSquareRight = 520, kSquareBottom = 300, kSquareTop = 700;

class StrokeTest : public game_testing::GameSceneTest {
  protected:
    // Runs classic level `level` with the sound on and gives its layer.
    HelloWorld* start(int level) {
        config()->m_bSoundOn = true;
        HelloWorld* layer = startLevel(level);
        engine::AudioEngine::getInstance()->clearCalls();
        return layer;
    }

    // Moves the finger already down from `from` to `to` in steps of at most `step`.
    void moveAlong(const engine::Vec2& from, const engine::Vec2& to, float step = 10) {
        const int moves = std::max(1, static_cast<int>(std::ceil(from.distance(to) / step)));
        for (int m = 1; m <= moves; ++m) harness().touchMoved(from + (to - from) * (float(m) / moves));
    }
    // Puts a finger down at the path's first point and moves it along the path, without lifting it.
    void press(const std::vector<engine::Vec2>& path, float step = 10) {
        harness().touchBegan(path.front());
        for (size_t i = 1; i < path.size(); ++i) moveAlong(path[i - 1], path[i], step);
    }
    // The same, then the finger is lifted at the path's end.
    void drag(const std::vector<engine::Vec2>& path, float step = 10) {
        press(path, step);
        harness().touchEnded(path.back());
    }

    // Level 1's tutorial refuses strokes while its spotlight shows: a tap takes it away (the first
    // one brings the swipe guide, which casts only strokes along it, at y 448 to 512).
    void tapSpotlightAway() {
        harness().frame();
        harness().tap(engine::Vec2(320, 100));
    }

    // A creature standing at a world point of the play layer.
    static engine::Node* addCreature(HelloWorld* layer, const engine::Vec2& at) {
        engine::Node* creature = engine::Node::create();
        HelloWorld::markCreature(creature);
        creature->setPosition(at);
        layer->m_pPlayLayer->addChild(creature, 4);
        layer->m_vAnimals.pushBack(creature);
        return creature;
    }

    // Where a creature stands: the centre of its body (its position when it has none), in the world.
    static engine::Vec2 footing(const engine::Node* creature) {
        const engine::PhysicsBody* body = creature->getPhysicsBody();
        const engine::PhysicsShape* shape = body ? body->getFirstShape() : nullptr;
        return shape ? body->local2World(shape->getCenter())
                     : creature->getParent()->convertToWorldSpace(creature->getPosition());
    }

    // The area of the pieces standing on the plate.
    static double standingArea(const HelloWorld* layer) {
        double area = 0;
        for (engine::ClippingNode* piece : layer->m_vKeptPieces)
            area += piece->getPhysicsBody()->getFirstShape()->getArea();
        return area;
    }

    // How many times the effect `path` was started.
    static int played(const std::string& path) {
        return engine::AudioEngine::getInstance()->countCalls("playEffect", path);
    }
};

}  // namespace stroke_testing
