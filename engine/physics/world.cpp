#include "engine/physics/world.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/physics/chipmunk_convert.h"
#include "engine/scene/director.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

using physics_detail::toCp;
using physics_detail::toVec2;

namespace {
constexpr Vec2 kDefaultGravity(0, -98);
}  // namespace

PhysicsWorld::PhysicsWorld() : m_space(cpSpaceNew()) {
    cpSpaceSetGravity(m_space, toCp(kDefaultGravity));
    installContactHandler();
    setAutoStep(true);
}

PhysicsWorld::~PhysicsWorld() {
    setAutoStep(false);
    // Nodes normally take their bodies out as they leave; whatever is still here goes silently.
    m_destroying = true;
    ++m_lockDepth;
    Vector<PhysicsBody*> bodies = m_members;
    for (PhysicsBody* body : m_pending)
        if (!bodies.contains(body)) bodies.pushBack(body);
    for (PhysicsBody* body : bodies) {
        if (body->m_world == this) body->m_world = nullptr;
        if (body->m_spaceWorld == this) removeFromSpace(body);
    }
    m_members.clear();
    m_pending.clear();
    for (ListenerEntry& entry : m_listeners)
        if (entry.registeredHere && Director::exists())
            Director::getInstance()->getEventDispatcher()->removeEventListener(entry.listener);
    m_listeners.clear();
    cpSpaceFree(m_space);
    // Bodies that were on their way to another world can go there now.
    for (PhysicsBody* body : bodies)
        if (body->m_world) body->m_world->requestApply(body);
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
    if (std::isfinite(gravity.x) && std::isfinite(gravity.y)) cpSpaceSetGravity(m_space, toCp(gravity));
}

Vec2 PhysicsWorld::getGravity() const {
    return toVec2(cpSpaceGetGravity(m_space));
}

void PhysicsWorld::setAutoStep(bool autoStep) {
    if (!Director::exists()) {
        m_autoStep = false;
        return;
    }
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (autoStep && !m_autoStep) scheduler->scheduleUpdate(this, 0, false, [this](float dt) { step(dt); });
    if (!autoStep && m_autoStep) scheduler->unscheduleUpdate(this);
    m_autoStep = autoStep;
}

// --- membership and deferral

void PhysicsWorld::join(PhysicsBody* body) {
    m_members.pushBack(body);
    body->m_world = this;
    body->followNode();
    requestApply(body);
}

void PhysicsWorld::leave(PhysicsBody* body) {
    body->m_world = nullptr;
    requestApply(body);  // holds the body until the simulation has let it go
    m_members.eraseObject(body);
}

void PhysicsWorld::requestApply(PhysicsBody* body) {
    m_staticsMayLag = true;
    m_drivenStale = m_followedStale = true;
    if (!m_pending.contains(body)) m_pending.pushBack(body);
    flush();
}

void PhysicsWorld::flush() {
    if (m_lockDepth > 0 || m_destroying) return;
    // Separations raised while applying may change more bodies; they queue behind and run here.
    Lock lock(*this, false);
    while (!m_pending.empty()) {
        RefPtr<PhysicsBody> body = m_pending.front();
        m_pending.erase(0);
        apply(body);
    }
}

void PhysicsWorld::apply(PhysicsBody* body) {
    m_drivenStale = m_followedStale = true;
    const bool wanted = body->m_world == this;
    if (body->m_spaceWorld == this && !wanted) {
        removeFromSpace(body);
        if (body->m_world) body->m_world->requestApply(body);
        return;
    }
    if (!wanted || (body->m_spaceWorld && body->m_spaceWorld != this))
        return;  // the other world lets go first
    if (body->m_spaceWorld != this) {
        addToSpace(body);
        return;
    }
    body->applyType();
    for (PhysicsShape* shape : body->m_shapes)
        if (!cpShapeGetSpace(shape->m_cpShape)) cpSpaceAddShape(m_space, shape->m_cpShape);
    if (body->m_needsReindex) cpSpaceReindexShapesForBody(m_space, body->m_cpBody);
    body->m_needsReindex = false;
}

void PhysicsWorld::addToSpace(PhysicsBody* body) {
    body->applyType();
    cpSpaceAddBody(m_space, body->m_cpBody);
    for (PhysicsShape* shape : body->m_shapes) cpSpaceAddShape(m_space, shape->m_cpShape);
    body->m_spaceWorld = this;
    body->m_needsReindex = false;
}

void PhysicsWorld::removeFromSpace(PhysicsBody* body) {
    // Removing a shape ends its contacts, which raises their separations.
    for (PhysicsShape* shape : body->m_shapes)
        if (cpShapeGetSpace(shape->m_cpShape) == m_space) cpSpaceRemoveShape(m_space, shape->m_cpShape);
    cpSpaceRemoveBody(m_space, body->m_cpBody);
    body->m_spaceWorld = nullptr;
    body->m_needsReindex = false;
}

// --- stepping

void PhysicsWorld::prepare(bool forQuery) {
    if (!forQuery && !m_staticsMayLag && Node::currentTransformStamp() == m_clockSeen) return;
    refreshFollowed();
    {
        Lock lock(*this, true);  // static bodies that moved are re-indexed together at the end
        // A step brings dynamic shapes' cached geometry up to date itself; a query needs a pose set
        // by hand since the last step now.
        if (forQuery)
            for (PhysicsBody* body : m_members)
                if (body->m_spaceWorld == this && body->m_dynamic)
                    for (PhysicsShape* shape : body->m_shapes) cpShapeCacheBB(shape->m_cpShape);
        // Siblings (the edges of one layer) share their parent's stamp: it is read once per run of
        // them. No node moves during the pass.
        const Node* parent = nullptr;
        std::uint64_t parentStamp = 0;
        for (Followed& followed : m_followed) {
            // Most static bodies (a level's edges) never move: a node whose world transform has not
            // changed since its body last looked holds the pose the body has.
            const Node* node = followed.node;
            if (node->getParent() != parent) {
                parent = node->getParent();
                parentStamp = parent ? parent->worldTransformStamp() : 0;
            }
            if (std::max(node->getTransformStamp(), parentStamp) <= followed.stamp) continue;
            const PhysicsBody::ParentFrame& frame = parentFrame(parent);
            followed.body->followIfMoved(PhysicsBody::poseOf(node->getPosition(), node->getRotation(),
                                                             frame.parentToWorld, frame.rotation));
            followed.stamp = Node::currentTransformStamp();
        }
    }
    // The pass's own re-indexing asked for nothing that could move a node again.
    m_staticsMayLag = false;
    m_clockSeen = Node::currentTransformStamp();
}

void PhysicsWorld::refreshFollowed() {
    if (!m_followedStale) return;
    m_followed.clear();
    m_staticUnderDriven = false;
    for (PhysicsBody* body : m_members) {
        if (body->m_spaceWorld != this || body->m_dynamic || !body->m_node) continue;
        m_followed.push_back({body, body->m_node, 0});
        m_staticUnderDriven = m_staticUnderDriven || drivenOnTheWay(body->m_node->getParent());
    }
    m_followedStale = false;
}

bool PhysicsWorld::drivenOnTheWay(const Node* parent) const {
    for (const Node* node = parent; node; node = node->getParent())
        if (const PhysicsBody* body = node->getPhysicsBody())
            if (body->m_spaceWorld == this && body->m_simulatedDynamic) return true;
    return false;
}

const PhysicsBody::ParentFrame& PhysicsWorld::parentFrame(const Node* parent) {
    static const PhysicsBody::ParentFrame kNoParent;
    if (!parent) return kNoParent;
    KeptFrame* slot = nullptr;
    for (KeptFrame& kept : m_keptFrames) {
        if (kept.frame.node != parent) continue;
        if (parent->worldTransformStamp() <= kept.stamp) return kept.frame;
        slot = &kept;
        break;
    }
    if (!slot) {
        slot = &m_keptFrames[m_nextKeptFrame];
        m_nextKeptFrame = (m_nextKeptFrame + 1) % m_keptFrames.size();
    }
    slot->frame = PhysicsBody::ParentFrame::of(parent);
    slot->stamp = Node::currentTransformStamp();
    return slot->frame;
}

void PhysicsWorld::step(float dt, int times) {
    if (!(dt > 0) || !std::isfinite(dt) || times < 1) return;
    if (isLocked()) {
        log("PhysicsWorld: step refused inside a step or query");
        return;
    }
    for (int i = 1; i <= times; ++i) stepOnce(dt, i == times);
}

void PhysicsWorld::stepOnce(float dt, bool last) {
    prepare(false);
    Lock lock(*this, true);
    cpSpaceStep(m_space, dt);
    takeDrivenPoses();
    // Nodes are held back only where nothing can tell: not at the end of the call, not when the
    // queue applied as this step ends may put a static body under a driven node, and not while the
    // next step's prepare reads a static body's pose through a driven node.
    if (last || !m_pending.empty() || m_staticUnderDriven) {
        driveToTakenPoses();
    } else {
        m_nodesBehind = true;
        m_clockSeen = Node::currentTransformStamp();  // takeDrivenPoses noted the moves up to now
    }
}

void PhysicsWorld::takeDrivenPoses() {
    // A node moved since prepare (by a contact call-back): a static body may hang under it.
    if (Node::currentTransformStamp() != m_clockSeen) m_staticsMayLag = true;
    if (m_drivenStale) {
        m_driven.clear();
        for (PhysicsBody* body : m_members)
            if (body->m_spaceWorld == this && body->m_simulatedDynamic && body->m_node)
                m_driven.push_back({body, body->m_cpBody, {}});
        m_drivenStale = false;
    }
    for (Driven& driven : m_driven)
        driven.pose = {physics_detail::positionOf(driven.simulated),
                       physics_detail::rotationOf(driven.simulated)};
}

void PhysicsWorld::driveToTakenPoses() {
    // Siblings share their parent's frame, looked up once per run of them: driving a node moves only
    // that node, never the parent of the next body in the run.
    const Node* runParent = nullptr;
    const PhysicsBody::ParentFrame* frame = nullptr;
    for (const Driven& driven : m_driven) {
        const Node* parent = driven.body->m_node->getParent();
        if (!frame || parent != runParent) frame = &parentFrame(runParent = parent);
        driven.body->driveNode(*frame, driven.pose);
    }
    if (m_staticUnderDriven && !m_driven.empty()) m_staticsMayLag = true;
    m_clockSeen = Node::currentTransformStamp();
    m_nodesBehind = false;
}

}  // namespace engine
