#pragma once
// UISceneRoads: the large screens that the title and the loading scene lead to besides the title
// and the game. The level map and the arcade-mode screen are not part of the game yet: until they
// are, their makers log that and give null, and a caller stays where it is.

namespace engine {
class Scene;
}

struct UISceneRoads {
    // A new level-map scene; null (logged) while the level map is not built.
    static engine::Scene* LevelMapScene();
    // A new empty scene holding the arcade-mode screen; null (logged) while it is not built.
    static engine::Scene* ArcadeModeScene();
};
