#pragma once
// CUIManager: a stack of dialog layers shown through a main manager, with a loading layer put up
// while a layer's images are prepared. A layer added to the manager is retained while listed; the
// loading layer goes up, then (at once, or after a worker has walked the layer's image names) the
// main manager's show handler is called with the newest of the first two layers and its class index.
// Nothing in the game creates one yet; whatever object a future screen flow registers as the main
// manager is retained by it.
//
// Main thread only, except the image worker, which touches only its own copy of the names and hands
// its completion to the main thread through the engine scheduler.

#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/base/vector.h"
#include "engine/scene/layer.h"

class CBaseLayer;

namespace engine {
class Texture2D;
}

// A member function of the main manager that takes a layer and its class index.
typedef void (engine::Ref::*SEL_UILayerHandler)(CBaseLayer* layer, int classIndex);

class CUIManager : public engine::Layer {
  public:
    // The one manager, created on first use (which runs LoadData).
    static CUIManager* getInstance();
    // Drops the manager (for tests and hosts only).
    static void destroyInstance();

    bool init() override;
    // Forgets every layer, name, handler and the loading layer; resets the flags and checks
    // OnThreadOver every frame.
    void LoadData();

    // The object whose handlers show and return layers (retained).
    void SetMainManager(engine::Ref* object);
    engine::Ref* GetGameMain() const { return m_pMainManager; }
    // The main manager's return and show handlers.
    void LoadUILogic(SEL_UILayerHandler returnHandler, SEL_UILayerHandler showHandler);

    // Lists `layer`, puts the loading layer up and shows it.
    void AddUILayer(CBaseLayer* layer);
    // The same, after a worker has walked `imageNames` when there are any.
    void AddUILayer(CBaseLayer* layer, const std::vector<std::string>& imageNames);
    // The images are ready: show the layer.
    void OnImageLoadedOver();
    // Shows the first layer while fewer than two are listed, else the second.
    void SwitchingLayer();
    // Takes the loading layer down and calls the show handler with layer 0 / layer 1.
    void Add_UI();
    void Add_UI_2();
    // Adds / removes the loading layer.
    void LoadingLayerStart();
    void LoadingLayerEnd();
    // Drops layer 0 from the list and from the manager's children.
    void DelATLayer0();
    // Calls the return handler with layer 0 and `classIndex`, unless a scene animation runs.
    void ReturnLogic(int classIndex);
    // Every frame: notes a finished image load once loading is over.
    void OnThreadOver(float dt);
    // Logs an image that arrived.
    void ImageLoaded(engine::Texture2D* texture);

    // Layer `i` of the list, or null when there is none at `i`.
    CBaseLayer* GetLayerByID(int i) const;
    // The first listed layer named `name`, or null.
    CBaseLayer* GetLayerByName(const std::string& name) const;
    // The number of listed layers.
    int GetLayerCount() const { return static_cast<int>(m_vAllLayerList.size()); }

    virtual engine::Layer* getLoadingLayer() const { return m_pLoadingLayer; }
    virtual void setLoadingLayer(engine::Layer* layer) { m_pLoadingLayer = layer; }
    virtual bool getLoadingOpen() const { return m_bLoadingOpen; }
    virtual void setLoadingOpen(bool open) { m_bLoadingOpen = open; }
    virtual bool getImgLoadOpen() const { return m_bImgLoaded; }
    virtual void setImgLoadOpen(bool loaded) { m_bImgLoaded = loaded; }
    virtual bool getSceneAnimate() const { return m_bSceneAnimate; }
    virtual void setSceneAnimate(bool animate) { m_bSceneAnimate = animate; }

    std::string getDescription() const override { return "CUIManager"; }

  protected:
    CUIManager() = default;

  private:
    // Walks `names` on a worker thread, then runs OnImageLoadedOver on the main thread.
    void startImageThread(std::vector<std::string> names);
    // The worker's part: only its own copy of the names.
    static void ImgLoadThread(const std::vector<std::string>& names);
    // Calls the show handler with layer `index`.
    void showLayer(int index);

    engine::Vector<CBaseLayer*> m_vAllLayerList;
    std::vector<std::string> m_vImageNames;
    engine::RefPtr<engine::Ref> m_pMainManager;
    SEL_UILayerHandler m_pReturnHandler = nullptr;
    SEL_UILayerHandler m_pShowHandler = nullptr;
    engine::RefPtr<engine::Layer> m_pLoadingLayer;
    bool m_bLoadingOpen = true;
    bool m_bImgLoaded = false;
    bool m_bSceneAnimate = false;
};
