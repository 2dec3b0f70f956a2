#pragma once
// UILoadingScene: the road between the large scenes. CreateScene builds a loading scene for a
// target (the caller runs it with its own transition); on entry it shows a walking creature, a
// "LOADING" text with cycling dots and, except on the way to the title, one gameplay tip; 1 s later
// it asks the engine's caches to load the target's pictures and armatures asynchronously, and at
// the last completion it fades for 1 s through white into the target scene.
//
// Promises:
// - Creating the scene stops the background music (its data stays loaded) and, for the title
//   (target 0, the launch), builds the 21 level-map page nodes into CConfig::m_vLevelNodes, page k
//   at index k-1 (a page whose scene file cannot be loaded is an empty node, logged, so that the
//   indexes hold).
// - Every requested file counts once, whether it loads, was cached already or is missing; the total
//   is fixed before the first request, so a completion that arrives inside a request never ends
//   the wait early. The scene leaves at the completion that reaches the total, once; later
//   completions change nothing, and none reaches a layer that is gone.
// Main thread only; the engine's loaders decode on their own threads and complete here.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/layer.h"

namespace engine {
class Label;
class Node;
class Scene;
class Texture2D;
}  // namespace engine

// The targets of the loading scene.
enum SCENENAMES {
    SCENE_START = 0,        // the title screen
    SCENE_SELECTLEVEL = 1,  // the level map (classic play)
    SCENE_GAMEMODE = 2,     // the arcade-mode screen
    SCENE_GAME = 3,         // the game scene
};

class UILoadingScene : public engine::LayerColor {
  public:
    // The last level of each level-map page: page p (1..21) shows the levels after entry p-1 up to
    // entry p.
    static constexpr int kPageEnds[] = {0,   10,  19,  32,  46,  57,  69,  82,  96,  106, 116,
                                        129, 140, 153, 164, 177, 189, 200, 210, 222, 238, 250};
    static constexpr int kPageCount = 21;
    // The gameplay tips, one of which is shown on the way to targets 1 to 3.
    static const char* const kTips[14];

    // A new scene holding a loading layer that has run InitData(target); not run, no transition.
    static engine::Scene* CreateScene(SCENENAMES target);
    // A new loading layer (the opaque blue colour layer), or null.
    static UILoadingScene* create();
    ~UILoadingScene() override;

    bool init() override;
    // Stores the target, stops the music and fills the lists of files for it; for target 0 also
    // builds the level-map page nodes.
    void InitData(SCENENAMES target);
    // Appends the backdrop and the page pictures of up to two pages around the current level's.
    void LoadSeleMapPic();
    // Drops the animation cache, then the sprite frames and textures that nothing uses.
    void releaseCaches();
    // One step of the "LOADING" text on `label`.
    void Loading(engine::Node* label);
    // Requests every load of the lists.
    void OnLoading();
    // A picture's completion (the texture, or null, is not looked at).
    void OnLoadedTextureCallBack(engine::Texture2D* texture);
    // A completion of a picture or armature file; the last one leaves for the target.
    void OnLoadedCallBack(float progress);

    // The creature, the texts and the banner; the wait before the loads.
    void onEnter() override;
    std::string getDescription() const override { return "UILoadingScene"; }

    // Loads requested, and completions counted so far.
    int m_iTotalNum = 0;
    int m_iLoadedNum = 0;
    // Phase of the "LOADING" text, 0 to 4.
    int m_iDotNum = 0;
    // The target.
    SCENENAMES m_eTargetScene = SCENE_START;
    // Pictures for the texture cache and armature files for the armature store, in request order.
    std::vector<std::string> m_vImageFiles;
    std::vector<std::string> m_vArmatureFiles;

  protected:
    UILoadingScene();

  private:
    // Builds the target scene and fades to it; false when its screen is not built yet.
    bool leaveForTarget();
    void buildLevelPageNodes();
    void addTexts();

    bool m_bLeaving = false;
    // Shared with the pending load call-backs, which see null once the layer is gone.
    std::shared_ptr<UILoadingScene*> m_pSelf;
};
