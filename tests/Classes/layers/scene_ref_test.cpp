// The pointer a singleton keeps to a node of a screen: null once the node has gone, whichever way.
#include <gtest/gtest.h>

#include <memory>

#include "CSceneRef.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::Node;

class SceneRef : public game_testing::GameTest {
  protected:
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        harness().runScene(scene);
        return scene;
    }
};

TEST_F(SceneRef, ReadsNullOnceItsNodeIsRemovedItsSceneEndsOrItIsDestroyed) {
    CSceneRef<engine::Layer> ref;
    engine::Scene* scene = runScene();

    engine::Layer* removed = engine::Layer::create();
    scene->addChild(removed);
    ref = removed;
    EXPECT_EQ(ref.get(), removed);
    EXPECT_EQ(removed->getChildrenCount(), 0u) << "the node's children stay as they were";
    removed->removeFromParent();
    EXPECT_EQ(ref.get(), nullptr) << "removed";

    engine::Layer* withScene = engine::Layer::create();
    scene->addChild(withScene);
    ref = withScene;
    runScene();
    harness().frame();
    EXPECT_EQ(ref.get(), nullptr) << "its scene ended";

    ref = engine::Layer::create();  // never on the stage, gone with the frame's pool
    EXPECT_NE(ref.get(), nullptr);
    harness().frame();
    EXPECT_EQ(ref.get(), nullptr) << "destroyed";
}

TEST_F(SceneRef, AnotherNodeOrItsOwnEndTakesTheOldWatchBack) {
    engine::Scene* scene = runScene();
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    CSceneRef<Node> ref;
    ref = first;
    ref = second;
    first->removeFromParent();
    EXPECT_EQ(ref.get(), second) << "the first node's end no longer touches it";
    {
        auto gone = std::make_unique<CSceneRef<Node>>();
        *gone = second;
    }
    second->removeFromParent();  // a pointer destroyed before its node is not called
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
