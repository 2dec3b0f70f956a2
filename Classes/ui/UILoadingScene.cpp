#include "ui/UILoadingScene.h"

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "game/HelloWorld.h"
#include "ui/CStartLayer.h"

using namespace engine;

namespace {
constexpr float kWaitSeconds = 1.0f;
constexpr float kFadeSeconds = 1.0f;

// The scene of a target, or null for a screen that is not built yet.
Scene* targetScene(SCENENAMES target) {
    switch (target) {
        case SCENE_START:
            return CStartLayer::createScene();
        case SCENE_GAME:
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile("plist/qie3d.plist");
            return HelloWorld::createScene();
        default:
            return nullptr;
    }
}
}  // namespace

Scene* UILoadingScene::CreateScene(SCENENAMES target) {
    Scene* scene = Scene::create();
    if (UILoadingScene* layer = create()) {
        layer->InitData(target);
        scene->addChild(layer);
    }
    return scene;
}

UILoadingScene* UILoadingScene::create() {
    return createWithInit(new UILoadingScene());
}

bool UILoadingScene::init() {
    return initWithColor(Color4B(23, 173, 227, 255));
}

void UILoadingScene::InitData(SCENENAMES target) {
    m_eTargetScene = target;
    AudioEngine::getInstance()->stopBackgroundMusic(false);
}

void UILoadingScene::onEnter() {
    LayerColor::onEnter();
    // The leave comes a frame after the wait, as a load completion would: a transition into this
    // scene that ends in the same frame as the wait would otherwise take the place of the fade.
    auto leaveNextFrame = [this] { scheduleOnce([this](float) { OnLoadedCallBack(1); }, 0, "leave"); };
    runAction(Sequence::create(DelayTime::create(kWaitSeconds), CallFunc::create(leaveNextFrame)));
}

void UILoadingScene::OnLoadedCallBack(float /*progress*/) {
    if (m_bLeaving) return;
    Scene* scene = targetScene(m_eTargetScene);
    if (!scene) {
        log("UILoadingScene: the screen of target %d is not built yet", static_cast<int>(m_eTargetScene));
        return;
    }
    m_bLeaving = true;
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, scene, Color3B::WHITE));
}
