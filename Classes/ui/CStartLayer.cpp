#include "ui/CStartLayer.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

using namespace engine;

Scene* CStartLayer::createScene() {
    Scene* scene = Scene::create();
    if (CStartLayer* layer = create()) scene->addChild(layer);
    return scene;
}

CStartLayer* CStartLayer::create() {
    return createWithInit(new CStartLayer());
}

bool CStartLayer::init() {
    if (!Layer::init()) return false;
    log("CStartLayer: the title screen (not built yet)");
    return true;
}
