#pragma once
// UILoadingScene: the road between the large scenes. CreateScene builds a loading scene for a
// target; once it has run for 1 s it fades for 1 s through white into the target scene. The
// preloading of the target's pictures and animations, the animated creature, the "LOADING" text and
// the tips come with the front-end screens; until the level map and the arcade-mode screen exist,
// targets 1 and 2 stay on the loading scene (logged).

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

// The targets of the loading scene.
enum SCENENAMES {
    SCENE_START = 0,        // the title screen
    SCENE_SELECTLEVEL = 1,  // the level map (classic play)
    SCENE_GAMEMODE = 2,     // the arcade-mode screen
    SCENE_GAME = 3,         // the game scene
};

class UILoadingScene : public engine::LayerColor {
  public:
    // A new scene holding a loading layer for `target`; not run, no transition.
    static engine::Scene* CreateScene(SCENENAMES target);
    // A new loading layer (the opaque blue colour layer), or null.
    static UILoadingScene* create();

    bool init() override;
    // Stores the target and stops the background music (its data is kept).
    void InitData(SCENENAMES target);
    // Starts the 1 s wait before leaving.
    void onEnter() override;
    // Builds the target scene and fades to it (once).
    void OnLoadedCallBack(float progress);

    std::string getDescription() const override { return "UILoadingScene"; }

    // The target.
    SCENENAMES m_eTargetScene = SCENE_START;

  protected:
    UILoadingScene() = default;

  private:
    bool m_bLeaving = false;
};
