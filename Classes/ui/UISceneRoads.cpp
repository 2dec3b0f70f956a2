#include "ui/UISceneRoads.h"

#include "engine/base/log.h"

engine::Scene* UISceneRoads::LevelMapScene() {
    engine::log("UISceneRoads: the level map is not built yet");
    return nullptr;
}

engine::Scene* UISceneRoads::ArcadeModeScene() {
    engine::log("UISceneRoads: the arcade-mode screen is not built yet");
    return nullptr;
}
