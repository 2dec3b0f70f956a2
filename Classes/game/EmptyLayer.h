#pragma once
// EmptyLayer: a transit scene that, once its entry has finished, starts the game scene again through
// a 1 s white fade, on the next level (at most the last) when asked. Nothing opens it.

#include <string>

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

class EmptyLayer : public engine::Layer {
  public:
    // A plain scene holding a new layer that advances to the next level when `next`.
    static engine::Scene* createScene(bool next);
    static EmptyLayer* create();
    // Plain layer initialisation; the next-level flag is cleared.
    bool init() override;
    // Moves on to the level, empties the loaded outline and steel, and fades to a new game scene.
    void onEnterTransitionDidFinish() override;
    std::string getDescription() const override { return "EmptyLayer"; }

    // Advance to the next level.
    bool m_bNextLevel = false;

  protected:
    EmptyLayer() = default;
};
