#pragma once
// Scene: the root of a tree the Director runs. A scene may own a physics world (see
// engine/physics), which lives and dies with it.

#include "engine/scene/node.h"

namespace engine {

class PhysicsWorld;

class Scene : public Node {
  public:
    static Scene* create();
    // A scene with a physics world (defined by the physics module).
    static Scene* createWithPhysics();
    bool init() override;
    ~Scene() override;
    std::string getDescription() const override { return "Scene"; }

    // The scene's physics world, or null (defined by the physics module).
    PhysicsWorld* getPhysicsWorld() const;
    // Takes ownership of a world; for the physics module.
    void setPhysicsWorldObject(Ref* world);
    Ref* getPhysicsWorldObject() const { return m_physicsWorld; }

  protected:
    Scene() = default;

  private:
    Ref* m_physicsWorld = nullptr;
};

}  // namespace engine
