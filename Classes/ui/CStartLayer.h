#pragma once
// CStartLayer: the title screen. Only its scene and an empty layer exist yet; the front-end work
// builds the screen in it.

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

class CStartLayer : public engine::Layer {
  public:
    // A new scene holding a new title-screen layer.
    static engine::Scene* createScene();
    // A new title-screen layer, or null.
    static CStartLayer* create();

    bool init() override;
    std::string getDescription() const override { return "CStartLayer"; }

  protected:
    CStartLayer() = default;
};
