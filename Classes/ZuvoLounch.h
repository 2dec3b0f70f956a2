#pragma once
// ZuvoLounch: the launch scene. It shows the maker's logo "Images/zuvo.png" in the middle of the
// design area for 0.5 s and then cross-fades in 0.4 s to the loading scene that leads to the title.

#include <string>

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

class ZuvoLounch : public engine::Layer {
  public:
    // A new scene holding a new launch layer as its only child.
    static engine::Scene* createScene();
    // A new launch layer, or null when its initialisation fails.
    static ZuvoLounch* create();

    // Adds the logo and starts the 0.5 s wait; false when the layer cannot be initialised.
    bool init() override;
    // Replaces the running scene by a 0.4 s cross-fade to the loading scene of the title screen.
    void showLoadingAfterLogo();

    std::string getDescription() const override { return "ZuvoLounch"; }

  protected:
    ZuvoLounch() = default;
};
