// The scene graph's physics hooks (declared in engine/scene), defined here so the core does not
// depend on the physics module.

#include "engine/base/ref_ptr.h"
#include "engine/physics/body.h"
#include "engine/physics/world.h"
#include "engine/scene/scene.h"

namespace engine {

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == getPhysicsBody()) return;
    RefPtr<PhysicsBody> keep(body);
    // A body lives on one node: it leaves the node it was on first.
    if (body && body->getNode()) body->getNode()->setPhysicsAttachment(nullptr);
    if (body) body->m_node = this;
    setPhysicsAttachment(body);
}

PhysicsBody* Node::getPhysicsBody() const {
    return dynamic_cast<PhysicsBody*>(getPhysicsAttachment());
}

Scene* Scene::createWithPhysics() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    auto* world = new PhysicsWorld();
    scene->setPhysicsWorldObject(world);
    world->release();
    return scene;
}

PhysicsWorld* Scene::getPhysicsWorld() const {
    return dynamic_cast<PhysicsWorld*>(getPhysicsWorldObject());
}

}  // namespace engine
