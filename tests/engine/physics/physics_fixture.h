#pragma once
// A running scene with a physics world (zero gravity, stepped by hand) and a recorder of contact
// events, for the physics tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "tests/support/harness.h"

namespace testing_support {

// One contact event as the listener saw it: "begin" or "separate", and the tags of the two bodies.
struct ContactEvent {
    std::string what;
    int tagA;
    int tagB;
    bool operator==(const ContactEvent& o) const {
        return what == o.what && tagA == o.tagA && tagB == o.tagB;
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    static constexpr float kSubstep = 1.f / 180;

    void SetUp() override;
    void TearDown() override;

    engine::PhysicsWorld& world() { return *m_scene->getPhysicsWorld(); }
    engine::Scene* scene() { return m_scene; }
    Harness& harness() { return *m_harness; }

    // Puts `body` on a new node at `position` under `parent` (the scene by default); returns the node.
    engine::Node* place(engine::PhysicsBody* body, const engine::Vec2& position,
                        engine::Node* parent = nullptr);
    // A dynamic ball of `radius` tagged `tag`, restitution 1 and friction 0.
    engine::PhysicsBody* ball(float radius, int tag);
    // A static edge from a to b tagged `tag`, restitution 1 and friction 0.
    engine::PhysicsBody* wall(const engine::Vec2& a, const engine::Vec2& b, int tag);
    // Steps the world as the game's frame does: one call of three steps of 1/180 s, `frames` times.
    void stepFrames(int frames);

    // Every contact event heard so far, in order.
    std::vector<ContactEvent> events;
    // What the recorder's begin answers.
    bool acceptBegin = true;
    engine::EventListenerPhysicsContact* recorder = nullptr;

  private:
    std::unique_ptr<Harness> m_harness;
    engine::Scene* m_scene = nullptr;
};

}  // namespace testing_support
