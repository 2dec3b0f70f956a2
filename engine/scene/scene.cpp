#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace engine {

Scene* Scene::create() {
    return createWithInit(new Scene());
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Scene::~Scene() {
    // Bodies of the tree leave the world as their nodes go, so the children go first.
    removeAllChildrenWithCleanup(true);
    if (m_physicsWorld) m_physicsWorld->release();
}

void Scene::setPhysicsWorldObject(Ref* world) {
    if (world) world->retain();
    if (m_physicsWorld) m_physicsWorld->release();
    m_physicsWorld = world;
}

}  // namespace engine
