// The transit scene back into the game scene.
#include "game/EmptyLayer.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {
constexpr int kLastLevel = 250;
constexpr float kFadeSeconds = 1;
}  // namespace

Scene* EmptyLayer::createScene(bool next) {
    Scene* scene = Scene::create();
    if (EmptyLayer* layer = create()) {
        // Set after create, because init clears the flag. If no layer could be made, the scene is
        // still returned, but empty, and moves on to nothing.
        layer->m_bNextLevel = next;
        scene->addChild(layer);
    }
    return scene;
}

EmptyLayer* EmptyLayer::create() {
    return createWithInit(new EmptyLayer());
}

bool EmptyLayer::init() {
    if (!Layer::init()) return false;
    m_bNextLevel = false;
    return true;
}

void EmptyLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    CConfig* config = CConfig::GetInstance();
    // Has to precede HelloWorld::createScene below, since the game layer's constructor reads the
    // current level outside arcade mode. Level 12 becomes 13; 250 stays 250.
    if (m_bNextLevel) config->m_iCurrentLevel = std::min(config->m_iCurrentLevel + 1, kLastLevel);
    config->m_vDrawPoints.clear();
    config->m_vGangbanPoints.clear();
    Director::getInstance()->replaceScene(
        TransitionFade::create(kFadeSeconds, HelloWorld::createScene(), Color3B::WHITE));
}
