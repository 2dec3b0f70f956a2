#pragma once
// PhysicsWorld: the rigid-body simulation of one scene (Scene::createWithPhysics), on Chipmunk2D.
//
// Units: points, seconds; node rotation in clockwise degrees (body.h tells how bodies follow
// nodes). Gravity is (0, -98) points/s² until set; the world steps itself once per frame with the
// frame's dt until setAutoStep(false), after which only step(dt) moves it.
//
// Masks. Each shape has a category, a collision mask and a contact-test mask (shape.h). Two rules,
// independent of each other, decide what a touching pair does:
// - collision: the pair pushes apart when each shape's category shares a bit with the other's
//   collision mask (re-checked at every step);
// - contact test: begin and separate reach the listeners when each shape's category shares a bit
//   with the other's contact-test mask (decided when the contact begins).
// So a pair may collide silently, or report without colliding (it passes through, as a sensor
// would). Shapes of one body, and shapes of two static bodies, never touch.
//
// Contacts.
// - Order of the two shapes: shape A is on the dynamic body when only one of the two bodies is
//   dynamic; otherwise shape A is the shape created first. The order is fixed for the contact's
//   life, and the contact normal points from A to B.
// - A listener's begin returning false refuses the collision until the contact ends (the other
//   listeners still hear it); a contact that began always ends with separate, even if refused.
// - Removing or disabling a touching body (its node leaving the running scene, setEnabled(false),
//   removeFromWorld) raises separate for its contacts, at once or when the running step or query
//   ends.
// - A contact whose body has lost its node (destroyed or taken off) is never delivered, neither
//   begin nor separate.
//
// Deferral. Inside a step or a query (and inside the call-backs they raise), bodies that join or
// leave, change kind or gain shapes are queued; the queue is applied, in order, when the outermost
// step or query ends. So a ray cast never meets a body added by its own call-back, and a body
// removed by a call-back is not reported by the rest of that query. step() is refused inside a
// step or query (it logs and does nothing).
//
// Ray casts ignore all masks and meet every shape of every body in the simulation, each shape at
// its first crossing, nearest first (ties in shape creation order). A circle or polygon that holds
// the ray's start is not met (the ray never enters it); an edge whose thickness holds the start is
// met there, at fraction 0.
//
// Main thread only, like the scene graph.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/base/vector.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/shape.h"

struct cpSpace;

namespace engine {

class Node;
class Scene;

// One shape met by a ray cast.
struct PhysicsRayCastInfo {
    // The shape met.
    PhysicsShape* shape = nullptr;
    // The ray as asked for.
    Vec2 start;
    Vec2 end;
    // Where the ray enters the shape, and the shape's outward normal there.
    Vec2 contact;
    Vec2 normal;
    // Position of the contact along the ray: 0 at start, 1 at end.
    float fraction = 0;
};

// Return false to stop the ray cast.
using PhysicsRayCastCallbackFunc =
    std::function<bool(PhysicsWorld& world, const PhysicsRayCastInfo& info, void* data)>;

class PhysicsWorld : public Ref {
  public:
    ~PhysicsWorld() override;

    // Acceleration of every body that has gravity enabled, points/s² (non-finite values are ignored).
    void setGravity(const Vec2& gravity);
    Vec2 getGravity() const;
    // Whether the world steps itself every frame.
    void setAutoStep(bool autoStep);
    bool isAutoStep() const { return m_autoStep; }

    // Advances the simulation `times` times by dt seconds (nothing for dt <= 0 or not finite, or
    // times < 1), applying what was queued after each step, and lets dynamic bodies drive their
    // nodes. Several steps in one call drive the nodes once, at the end, where nothing can tell:
    // their poses between the steps are seen only by call-backs, and a call-back still finds each
    // node where its body stood when the step before ended, as separate calls would show it.
    void step(float dt, int times = 1);
    // Calls `func` for each shape the segment from start to end meets (nothing when they are equal).
    void rayCast(const PhysicsRayCastCallbackFunc& func, const Vec2& start, const Vec2& end,
                 void* data = nullptr);

    // Adds a contact listener (retained until removed). With an owner node it is registered with the
    // Director's event dispatcher at the node's scene-graph priority (unless it already is) and hears
    // only while the node is running and not paused; a listener the caller registered for a node
    // behaves alike. Listeners hear in the order they were added.
    void addContactListener(EventListenerPhysicsContact* listener, Node* owner = nullptr);
    // Drops a listener (and its registration, if this world made it); safe inside a call-back.
    void removeContactListener(EventListenerPhysicsContact* listener);

    // The bodies that belong to this world, in the order they joined.
    const Vector<PhysicsBody*>& getAllBodies() const { return m_members; }
    // Inside a step or query: changes are being queued.
    bool isLocked() const { return m_lockDepth > 0; }

  private:
    friend class PhysicsBody;
    friend class Scene;
    struct Callbacks;
    // Holds changes back while it lives; the outermost one applies them when it ends, if asked to.
    class Lock {
      public:
        Lock(PhysicsWorld& world, bool applyAtEnd) : m_world(world), m_applyAtEnd(applyAtEnd) {
            ++m_world.m_lockDepth;
        }
        ~Lock() {
            if (--m_world.m_lockDepth == 0 && m_applyAtEnd) m_world.flush();
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        PhysicsWorld& m_world;
        bool m_applyAtEnd;
    };
    struct ListenerEntry {
        RefPtr<EventListenerPhysicsContact> listener;
        bool registeredHere;  // we put it into the dispatcher and take it out again
    };

    PhysicsWorld();
    void installContactHandler();

    void join(PhysicsBody* body);
    void leave(PhysicsBody* body);
    // Brings the simulation in line with `body` now, or when the running step or query ends.
    void requestApply(PhysicsBody* body);
    void flush();
    void apply(PhysicsBody* body);
    void addToSpace(PhysicsBody* body);
    void removeFromSpace(PhysicsBody* body);
    // Before a step or query: static bodies take their nodes' poses; for a query, dynamic shapes also
    // take their bodies'. A step's pass is left out while no static body can have fallen behind.
    void prepare(bool forQuery);
    // One of step's steps; `last` says whether it ends the call.
    void stepOnce(float dt, bool last);
    // Rebuilds m_followed, and m_staticUnderDriven with it, from the members when it is marked stale.
    void refreshFollowed();
    // After a step: notes nodes moved since prepare, brings m_driven up to date and takes where the
    // simulation has each of its bodies.
    void takeDrivenPoses();
    // Drives m_driven's nodes to the poses taken last.
    void driveToTakenPoses();
    // Whether a node on the way from `parent` to the scene holds a body that the steps drive.
    bool drivenOnTheWay(const Node* parent) const;
    // The frame of `parent` (null: the world's), kept while the parent's world transform stays.
    const PhysicsBody::ParentFrame& parentFrame(const Node* parent);

    bool deliverBegin(PhysicsContact& contact);
    void deliverSeparate(PhysicsContact& contact);
    void deliver(PhysicsContact& contact, const std::function<void(EventListenerPhysicsContact&)>& call);
    std::vector<EventListenerPhysicsContact*> hearingListeners();
    bool isListening(const EventListenerPhysicsContact* listener) const;

    static bool collides(const PhysicsShape& a, const PhysicsShape& b);
    static bool reports(const PhysicsShape& a, const PhysicsShape& b);
    // Whether `a` comes first in a contact with `b`.
    static bool precedes(const PhysicsShape& a, const PhysicsShape& b);
    static bool deliverable(const PhysicsContact& contact);

    cpSpace* m_space = nullptr;
    Vector<PhysicsBody*> m_members;
    Vector<PhysicsBody*> m_pending;
    std::vector<ListenerEntry> m_listeners;
    // Bodies' nodes share few parents (the layers): a handful of their frames is kept.
    struct KeptFrame {
        PhysicsBody::ParentFrame frame;
        std::uint64_t stamp = 0;  // the transform clock when the frame was taken
    };
    std::array<KeptFrame, 4> m_keptFrames;
    size_t m_nextKeptFrame = 0;
    // The members whose nodes the steps drive, in joining order, so that a step touches no static
    // body; and the static members with nodes, in joining order, so that prepare reads no dynamic
    // one. Every change of membership, of a body's kind or of its node goes through requestApply
    // and apply, which mark both lists for rebuilding before each is used again (they may hold
    // bodies gone since). So does every change that could put a static body under a driven node:
    // it joins, leaves or changes kind on the way.
    struct Driven {
        PhysicsBody* body;
        const cpBody* simulated;  // the body's, read at each step without going through it
        PhysicsBody::Pose pose;   // where the last step left it
    };
    struct Followed {
        PhysicsBody* body;
        const Node* node;     // the body's, read at each prepare without going through it
        std::uint64_t stamp;  // the transform clock when the body last took the node's pose (0: not yet)
    };
    std::vector<Driven> m_driven;
    std::vector<Followed> m_followed;
    bool m_drivenStale = true;
    bool m_followedStale = true;
    // Between two steps of one call, m_driven's nodes may still stand where the step before that
    // left them: a delivery drives them to the poses taken before any listener hears. Until then no
    // code but the world's runs (the next step's prepare, with nothing queued), which neither drops
    // a member nor reads a driven node, so the list and the poses are still those that separate
    // calls would have driven.
    bool m_nodesBehind = false;
    // Static bodies hold their nodes' poses as prepare's last pass left them while no node moved but
    // the driven ones (the transform clock still reads m_clockSeen after driving), no body changed
    // (m_staticsMayLag stays false) and no static body hangs under a driven node.
    std::uint64_t m_clockSeen = 0;
    bool m_staticsMayLag = true;
    bool m_staticUnderDriven = false;
    int m_lockDepth = 0;
    bool m_autoStep = false;
    bool m_destroying = false;
};

}  // namespace engine
