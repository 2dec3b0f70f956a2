#pragma once
// HelloWorld: the game layer of one level, in a scene named "HelloWorld" under the node name "layer".
// TEMPORARY: only what the start-up and the configuration store reach exists yet (scene, layer,
// play flags, plate outline and the three operations below); the game-scene work builds the rest
// in this class without changing these members.
//
// While it exists the layer is registered in CConfig's m_pGameLayer.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

class HelloWorld : public engine::Layer {
  public:
    // A new game scene for CConfig's current level and mode.
    static engine::Scene* createScene();
    // A new game layer, or null when its initialisation fails.
    static HelloWorld* create();

    // Registers the layer in CConfig.
    bool init() override;
    ~HelloWorld() override;

    // Gives the revival up and ends the level as failed (`reason` 0: the player left for a video).
    virtual void SkipToFail(int reason);
    // Rebuilds the plate outline and its edge bodies from copies of the polygon and its edge ids.
    virtual void InitDrawPoints(std::vector<engine::Vec2> points, std::vector<int> edgeIds);
    // A rewarded video of kind 1 ended: the coin bonus on the success panel, else the revival.
    virtual void UnityBackGame();

    std::string getDescription() const override { return "HelloWorld"; }

    // The plate polygon in plate coordinates, and the edge id of each edge (i runs to i + 1).
    std::vector<engine::Vec2> m_vShapePoints;
    std::vector<int> m_vShapeEdgeIds;
    // Play is running (not paused, not ended).
    bool m_bPlaying = true;
    // A revive video was started and its return is awaited.
    bool m_bWaitVideo = false;

  protected:
    HelloWorld() = default;
};
