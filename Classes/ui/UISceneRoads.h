#pragma once
// UISceneRoads: the large screen that the title and the loading scene lead to but that is not part
// of the game yet, the arcade-mode screen: until it is, its maker logs that and gives null, and a
// caller stays where it is.

namespace engine {
class Scene;
}

struct UISceneRoads {
    // A new empty scene holding the arcade-mode screen; null (logged) while it is not built.
    static engine::Scene* ArcadeModeScene();
};
