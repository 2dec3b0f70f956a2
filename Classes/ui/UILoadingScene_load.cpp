// The loading scene's loads, their completions and the leave for the target.
#include "engine/base/log.h"
#include "engine/render/animate.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "game/HelloWorld.h"
#include "ui/CSelectLevel.h"
#include "ui/CStartLayer.h"
#include "ui/PreloadRequests.h"
#include "ui/UIGameModeLayer.h"
#include "ui/UILoadingScene.h"

using namespace engine;

namespace {
constexpr float kFadeSeconds = 1.0f;
}  // namespace

// The order matters: animations hold sprite frames and frames hold textures, so each step frees
// what the next one can then find unused.
void UILoadingScene::releaseCaches() {
    AnimationCache::destroyInstance();
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
}

void UILoadingScene::OnLoading() {
    m_iTotalNum = 0;
    m_iLoadedNum = 0;
    // Loaded at once and outside the total, so it brings no completion.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/snsHeads.plist");
    // Both lists count before the first request: a cached picture completes inside its request.
    m_iTotalNum = static_cast<int>(m_vImageFiles.size() + m_vArmatureFiles.size());
    // The leave is triggered by a completion, so the lists must hold at least one file between
    // them.
    requestPreloads(m_pSelf, m_vImageFiles, m_vArmatureFiles);
    log("UILoadingScene::OnLoading=====m_iTotalNum=%d", m_iTotalNum);
}

void UILoadingScene::OnLoadedTextureCallBack(Texture2D* /*texture*/) {
    OnLoadedCallBack(0);
}

void UILoadingScene::OnLoadedCallBack(float /*progress*/) {
    ++m_iLoadedNum;
    // Equality makes the leave a single attempt. With a total of 40, completion 39 returns, 40
    // goes on, and a 41st returns even if leaveForTarget gave false and m_bLeaving stayed unset.
    if (m_bLeaving || m_iLoadedNum != m_iTotalNum) return;
    m_bLeaving = leaveForTarget();
}

bool UILoadingScene::leaveForTarget() {
    Scene* scene = nullptr;
    switch (m_eTargetScene) {
        case SCENE_START:
            scene = CStartLayer::createScene();
            break;
        case SCENE_SELECTLEVEL:
            scene = CSelectLevel::createScene();
            break;
        case SCENE_GAMEMODE:
            scene = UIGameModeLayer::createScene();
            break;
        case SCENE_GAME:
            // The frames are registered before the game scene is created, so its build can look
            // them up by name. InitData queued plist/qie3d.png for this target, so that picture's
            // request has completed by now.
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile("plist/qie3d.plist");
            scene = HelloWorld::createScene();
            break;
    }
    // Without a scene the loading scene simply stays on screen.
    if (!scene) {
        log("UILoadingScene: the screen of target %d is not built yet", static_cast<int>(m_eTargetScene));
        return false;
    }
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, scene, Color3B::WHITE));
    return true;
}
