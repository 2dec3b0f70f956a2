/*
 * Lists dialog layers and has a registered object show them through member-function handlers.
 * AddUILayer lists a layer and leads, directly or by way of a detached worker, to
 * OnImageLoadedOver, which picks a list index by the layer count and ends in showLayer.
 * ReturnLogic and DelATLayer0 work on the front of the same list. SetMainManager and LoadUILogic
 * have to come before the first AddUILayer: without them the layer is listed but not shown.
 */
#include "CUIManager.h"

#include <thread>
#include <utility>

#include "CBaseLayer.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"

using namespace engine;

namespace {
CUIManager* s_pManager = nullptr;
}

CUIManager* CUIManager::getInstance() {
    if (!s_pManager) {
        s_pManager = new CUIManager();
        s_pManager->init();
        s_pManager->LoadData();
    }
    return s_pManager;
}

// The pointer is null before the release, so the next getInstance builds a new manager. An image
// load under way holds its own reference and can keep the old one alive until its completion has
// run.
void CUIManager::destroyInstance() {
    if (s_pManager) std::exchange(s_pManager, nullptr)->release();
}

bool CUIManager::init() {
    return Layer::init();
}

// Also drops the main manager and both handlers, so they must be registered again afterwards.
void CUIManager::LoadData() {
    m_vAllLayerList.clear();
    m_vImageNames.clear();
    m_pMainManager.reset();
    m_pReturnHandler = nullptr;
    m_pShowHandler = nullptr;
    m_pLoadingLayer.reset();
    m_bLoadingOpen = true;
    m_bImgLoaded = false;
    m_bSceneAnimate = false;
    schedule(schedule_selector(CUIManager::OnThreadOver));
}

void CUIManager::SetMainManager(Ref* object) {
    m_pMainManager = object;
}

// Both are called on the object given to SetMainManager, so they must be members of that object's
// class or of a base of it.
void CUIManager::LoadUILogic(SEL_UILayerHandler returnHandler, SEL_UILayerHandler showHandler) {
    m_pReturnHandler = returnHandler;
    m_pShowHandler = showHandler;
}

void CUIManager::AddUILayer(CBaseLayer* layer) {
    AddUILayer(layer, {});
}

void CUIManager::AddUILayer(CBaseLayer* layer, const std::vector<std::string>& imageNames) {
    if (!layer) return;
    m_vImageNames = imageNames;
    // Listed before anything is shown, since SwitchingLayer goes by the count: the first layer
    // makes it 1 and shows index 0, the second makes it 2 and shows index 1.
    m_vAllLayerList.pushBack(layer);
    LoadingLayerStart();
    // Without names the show handler runs before this call returns; with names it runs later, from
    // the scheduler.
    if (m_vImageNames.empty()) {
        OnImageLoadedOver();
        return;
    }
    startImageThread(m_vImageNames);
}

void CUIManager::startImageThread(std::vector<std::string> names) {
    // The manager and the scheduler stay alive until the completion has run on the main thread; the
    // worker itself never touches a reference count.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    retain();
    scheduler->retain();
    // The closure owns its names, so a later AddUILayer may replace m_vImageNames while the worker
    // still reads.
    std::thread([this, scheduler, names = std::move(names)] {
        ImgLoadThread(names);
        scheduler->performInMainThread([this, scheduler] {
            OnImageLoadedOver();
            // This may be the last reference, so nothing after it touches a member; the scheduler
            // is reached through the captured pointer.
            release();
            scheduler->release();
        });
    }).detach();
}

void CUIManager::ImgLoadThread(const std::vector<std::string>& names) {
    log("CUIManager::ImgLoadThread(void *data)");
    log("CUIManager::ImgLoadThread %zu images to prepare", names.size());
}

void CUIManager::OnImageLoadedOver() {
    log("CUIManager::OnImageLoadedOver");
    m_bImgLoaded = true;
    SwitchingLayer();
}

void CUIManager::SwitchingLayer() {
    log("m_vAllLayerList.size()======%d", GetLayerCount());
    if (GetLayerCount() < 2)
        Add_UI();
    else
        Add_UI_2();
}

void CUIManager::Add_UI() {
    LoadingLayerEnd();
    showLayer(0);
}

void CUIManager::Add_UI_2() {
    LoadingLayerEnd();
    showLayer(1);
}

void CUIManager::showLayer(int index) {
    CBaseLayer* layer = GetLayerByID(index);
    if (!layer || !m_pMainManager || !m_pShowHandler) return;
    // The handler may drop this layer from the list or replace the main manager; both stay alive
    // until it returns.
    const RefPtr<Ref> main = m_pMainManager;
    const RefPtr<CBaseLayer> keep = layer;
    (main.get()->*m_pShowHandler)(layer, layer->getClassIndex());
}

void CUIManager::LoadingLayerStart() {
    log("CUIManager::LoadingLayerStart");
    // A loading layer that already has a parent stays where it is, so two loads that overlap add
    // it once.
    if (m_pLoadingLayer && !m_pLoadingLayer->getParent()) addChild(m_pLoadingLayer);
}

void CUIManager::LoadingLayerEnd() {
    log("CUIManager::LoadingLayerEnd");
    if (m_pLoadingLayer && m_pLoadingLayer->getParent() == this) removeChild(m_pLoadingLayer, true);
}

void CUIManager::DelATLayer0() {
    if (m_vAllLayerList.empty()) return;
    // Erasing drops the list's reference, and removeChild still needs the layer. What was layer 1
    // is layer 0 from here on.
    const RefPtr<CBaseLayer> layer = m_vAllLayerList.at(0);
    m_vAllLayerList.erase(0);
    removeChild(layer, true);
}

void CUIManager::ReturnLogic(int classIndex) {
    log("CUIManager::ReturnLogic classIndex=%d,sceneAnimate=%d", classIndex, m_bSceneAnimate ? 1 : 0);
    // A return asked for during an animation is dropped, not queued.
    if (m_bSceneAnimate) return;
    CBaseLayer* layer = GetLayerByID(0);
    if (!layer || !m_pMainManager || !m_pReturnHandler) return;
    const RefPtr<Ref> main = m_pMainManager;
    const RefPtr<CBaseLayer> keep = layer;
    (main.get()->*m_pReturnHandler)(layer, classIndex);
}

void CUIManager::OnThreadOver(float /*dt*/) {
    // Waits for setLoadingOpen(false) as well as a finished load, then clears the load flag so
    // that each finish is logged once.
    if (m_bLoadingOpen || !m_bImgLoaded) return;
    m_bImgLoaded = false;
    log("CUIManager::OnThreadOver");
}

void CUIManager::ImageLoaded(Texture2D* /*texture*/) {
    log("CUIManager::ImageLoaded");
}

CBaseLayer* CUIManager::GetLayerByID(int i) const {
    if (i < 0 || i >= GetLayerCount()) return nullptr;
    return m_vAllLayerList.at(static_cast<size_t>(i));
}

CBaseLayer* CUIManager::GetLayerByName(const std::string& name) const {
    for (CBaseLayer* layer : m_vAllLayerList)
        if (layer->getName() == name) return layer;
    return nullptr;
}
