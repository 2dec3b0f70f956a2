// The bare physics cost of one game frame: a plate outline of 40 static edges with 12 creatures
// bouncing inside it, masks and materials as the game scene sets them, a contact listener doing what
// the game's does, stepped three times by 1/180 s per frame. A stroke's ray cast across the plate is
// measured beside it.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace {

using namespace engine;

constexpr int kEdges = 40;
constexpr int kCreatures = 12;
constexpr float kSubstep = 1.f / 180;
const Vec2 kCentre(320, 480);
constexpr float kPlateRadius = 260;

class PlayField {
  public:
    PlayField() {
        // The fixed seed repeats the same headings and starting places on each construction, so
        // runs step comparable scenes.
        engine::srand48(7);
        m_scene = Scene::createWithPhysics();
        m_world = m_scene->getPhysicsWorld();
        m_world->setGravity(Vec2::ZERO);
        // Keeps the Director's frame below from stepping the world; steps come only from the
        // measured loop.
        m_world->setAutoStep(false);
        addPlate();
        addCreatures();
        addListener();
        Director::getInstance()->runWithScene(m_scene);
        Director::getInstance()->mainLoop(0);  // the scene enters and its bodies join the world
    }
    // The field lives in the shared Director and takes it down here, so only one field may exist
    // at a time.
    ~PlayField() { Director::destroyInstance(); }
    PlayField(const PlayField&) = delete;
    PlayField& operator=(const PlayField&) = delete;

    PhysicsWorld& world() { return *m_world; }

  private:
    // i = kEdges is a full turn and lands back on rim(0), (580, 480), up to rounding, so the last
    // edge closes the outline without an index wrap.
    static Vec2 rim(int i) {
        const double a = 2 * 3.14159265358979 * i / kEdges;
        return kCentre +
               Vec2(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))) * kPlateRadius;
    }

    void addPlate() {
        for (int i = 0; i < kEdges; ++i) {
            PhysicsBody* edge =
                PhysicsBody::createEdgeSegment(rim(i), rim(i + 1), PhysicsMaterial(0.1f, 1, 0), 1);
            edge->setDynamic(false);
            edge->getFirstShape()->setTag(300 + i);
            edge->setCategoryBitmask(0xFF);
            edge->setContactTestBitmask(0xFF);
            edge->setCollisionBitmask(0xFF);
            Node* node = Node::create();
            node->setPhysicsBody(edge);
            m_scene->addChild(node);
        }
    }

    void addCreatures() {
        for (int i = 0; i < kCreatures; ++i) {
            const float r = 18;
            // The offset hangs the circle below its node, its centre 18 under the node's position.
            PhysicsBody* body = PhysicsBody::createCircle(r, PhysicsMaterial(0.1f, 1, 0), Vec2(0, -r));
            body->setMass(4);
            const double heading = 2 * 3.14159265358979 * random01();
            body->setVelocity(
                Vec2(static_cast<float>(std::cos(heading)), static_cast<float>(std::sin(heading))) * 150);
            // Against an edge's 0xFF both directions match (2 & 0xFF, 0xFF & 4), so creatures
            // bounce off the plate. Between two creatures 2 & 4 and 2 & 1 are zero: they pass
            // through each other and report no contact.
            body->setCategoryBitmask(2);
            body->setContactTestBitmask(1);
            body->setCollisionBitmask(4);
            Node* node = Node::create();
            node->setTag(888);
            // At most 150 from the centre on each axis. From the worst corner the hung circle
            // reaches about 243 from the centre, still inside the plate's 260.
            node->setPosition(
                kCentre +
                Vec2(static_cast<float>(random01() - 0.5), static_cast<float>(random01() - 0.5)) * 300);
            node->setPhysicsBody(body);
            m_scene->addChild(node, 4);
        }
    }

    void addListener() {
        auto* listener = EventListenerPhysicsContact::create();
        listener->onContactBegin = [](PhysicsContact&) { return true; };
        // Keeps creatures from sliding along an edge and turns their art the way they go.
        listener->onContactSeparate = [](PhysicsContact& contact) {
            Node* node = contact.getShapeA()->getBody()->getNode();
            if (node->getTag() <= 880) return;
            PhysicsBody* body = node->getPhysicsBody();
            Vec2 v = body->getVelocity();
            // The kick is written back to v, so the facing below follows the new direction: (-2,
            // 100) becomes (4, 106) and the scale 1.
            if (std::fabs(v.x) < 3 || std::fabs(v.y) < 3) body->setVelocity(v = v + Vec2(6, 6));
            if (v.x != 0) node->setScaleX(v.x > 0 ? 1.f : -1.f);
        };
        m_world->addContactListener(listener, m_scene);
    }

    Scene* m_scene = nullptr;
    PhysicsWorld* m_world = nullptr;
};

void BM_GameFramePhysics(benchmark::State& state) {
    PlayField field;
    for (auto _ : state) {
        // One iteration is one game frame, so items per second reads as frames per second.
        field.world().step(kSubstep, 3);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("frames: 40 edges, 12 creatures, 3 x 1/180 s");
}
BENCHMARK(BM_GameFramePhysics);

void BM_StrokeRayCast(benchmark::State& state) {
    PlayField field;
    int hits = 0;
    const auto count = [&](PhysicsWorld&, const PhysicsRayCastInfo&, void*) { return ++hits, true; };
    for (auto _ : state) {
        // The ray passes through the plate's centre, crossing it from rim to rim. Nothing steps
        // the world in this loop, so each cast meets the same scene.
        field.world().rayCast(count, Vec2(0, 470), Vec2(640, 490));
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StrokeRayCast);

}  // namespace

BENCHMARK_MAIN();
