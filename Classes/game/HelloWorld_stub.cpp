// TEMPORARY STAND-IN for the game scene, replaced by the game-scene work: an empty play field.
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

// Wraps one layer, named "layer", in a new scene; if the layer can't be created, the scene is
// still returned, without it. From init() until its destructor the layer is reachable through
// CConfig, and the remaining methods only log their calls.
Scene* HelloWorld::createScene() {
    Scene* scene = Scene::create();
    scene->setName("HelloWorld");
    if (HelloWorld* layer = create()) {
        layer->setAnchorPoint(Vec2(0.5f, 0.5f));
        scene->addChild(layer, 0, "layer");
    }
    return scene;
}

HelloWorld* HelloWorld::create() {
    return createWithInit(new HelloWorld());
}

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    // Registered only once the base layer's init has succeeded.
    CConfig::GetInstance()->m_pGameLayer = this;
    log("HelloWorld: level %d (the play field is not built yet)", CConfig::GetInstance()->m_iCurrentLevel);
    return true;
}

HelloWorld::~HelloWorld() {
    if (!CConfig::Exists()) return;
    CConfig* config = CConfig::GetInstance();
    // Another layer may have registered itself since; its pointer must survive this one's
    // destruction.
    if (config->m_pGameLayer == this) config->m_pGameLayer = nullptr;
}

void HelloWorld::SkipToFail(int reason) {
    log("HelloWorld::SkipToFail(%d)", reason);
}

void HelloWorld::InitDrawPoints(std::vector<Vec2> points, std::vector<int> /*edgeIds*/) {
    log("HelloWorld::InitDrawPoints with %zu points", points.size());
}

void HelloWorld::UnityBackGame() {
    log("HelloWorld::UnityBackGame");
}
