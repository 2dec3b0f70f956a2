#pragma once
// CLoadingScene: a preloading screen that leads to the title. On entry it shows a walking creature
// and a "Loading" text whose dots cycle every 0.5 s, loads the game's configuration and sounds and,
// 0.1 s later, asks the engine's caches for 48 files: the 17 first level-map pages, the game
// scene's sheet picture and 30 armature files. At the last completion it adds the game scene's
// sprite frames and fades for 1 s through white to the title.
//
// Promises:
// - The total of 48 is fixed before the first request, so completions that come inside their
//   requests (pictures that are cached already) never end the wait early; the screen leaves once,
//   at the completion that reaches the total.
// - A completion that comes after the layer is gone reaches nothing.
// Nothing in the game opens this screen. Main thread only.

#include <memory>
#include <string>

#include "engine/scene/layer.h"

namespace engine {
class Node;
class Scene;
class Texture2D;
}  // namespace engine

class CLoadingScene : public engine::LayerColor {
  public:
    // A new scene holding a new preloading layer; not run, no transition.
    static engine::Scene* CreateScene();
    // A new preloading layer (the colour layer's transparent default), or null.
    static CLoadingScene* create();
    ~CLoadingScene() override;

    // The creature, the text, the configuration and sounds, and the wait before the loads.
    void onEnter() override;
    // One step of the "Loading" text on `label`.
    void Loading(engine::Node* label);
    // Fixes the total and requests every load.
    void OnLoading();
    // A picture's completion (the texture, or null, is not looked at).
    void OnLoadedTextureCallBack(engine::Texture2D* texture);
    // A completion of a picture or armature file; the last one leaves for the title.
    void OnLoadedCallBack(float progress);

    std::string getDescription() const override { return "CLoadingScene"; }

    // Loads requested, and completions counted so far.
    int m_iTotalNum = 0;
    int m_iLoadedNum = 0;
    // Phase of the "Loading" text, 0 to 4.
    int m_iDotNum = 0;

  protected:
    CLoadingScene();

  private:
    void addText();

    // Shared with the pending load call-backs, which see null once the layer is gone.
    std::shared_ptr<CLoadingScene*> m_pSelf;
};
