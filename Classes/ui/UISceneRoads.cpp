/*
 * Stands in for a screen maker, so callers must handle null.
 */
#include "ui/UISceneRoads.h"

#include "engine/base/log.h"

engine::Scene* UISceneRoads::ArcadeModeScene() {
    engine::log("UISceneRoads: the arcade-mode screen is not built yet");
    return nullptr;
}
