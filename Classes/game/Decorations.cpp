// The rules of the decorations' kinds, files and sounds.
#include "game/Decorations.h"

#include "engine/base/log.h"

namespace decoration {

namespace {
const char* const kStone = "sound/scene_stone.mp3";
const char* const kIce = "sound/scene3_ice.mp3";
const char* const kOre = "sound/scene4_kuangshi.mp3";
}  // namespace

std::string nameOf(int theme, int id) {
    return engine::formatString("mapresource_%d_%d", theme, id);
}

bool isSkipped(int theme, int id) {
    return (theme == 3 && id == 1) || (theme == 0 && (id == 2 || id == 8));
}

bool isAnimated(int theme, int id) {
    // Must come first, or the id < 3 rule below would make this one animated.
    if (theme == 4 && id == 1) return false;
    return id < 3 || (theme == 2 && id == 8) || (theme == 4 && (id == 4 || id == 5));
}

bool isVolcano(int theme, int id) {
    return theme == 4 && id == 2;
}

// Compares whole names in the form nameOf builds, so a change of that format has to be made here
// too.
bool isLasting(const std::string& name) {
    return name == "mapresource_1_2" || name == "mapresource_2_2" || name == "mapresource_3_2" ||
           name == "mapresource_2_8";
}

// Only animated decorations can be silent; each still picture gets a sound from the second switch.
const char* tapSound(int theme, int id) {
    if (isAnimated(theme, id)) {
        // The special ids 8, 4 and 5 are handled before the id != 2 test, which would otherwise
        // make them silent.
        if (theme == 2 && id == 8) return "sound/scene3_dianshayu.mp3";
        if (theme == 4 && (id == 4 || id == 5)) return kOre;
        if (id != 2) return nullptr;
        switch (theme) {
            case 1:
                return "boom";
            case 2:
                return "sound/scene5_yachi.mp3";
            case 3:
                return "sound/scene3_songshu.mp3";
            // Themes 0 and 4 end here with id 2, the latter being the volcano.
            default:
                return nullptr;
        }
    }
    switch (theme) {
        case 0:
            return id == 7 ? "sound/scene1_stone2.mp3" : kStone;
        case 1:
            return kStone;
        case 2:
            return id == 4 || id == 5 ? kStone : kIce;
        case 3:
            return id == 6 || id == 9 ? kStone : kIce;
        default:
            return kOre;
    }
}

// The "boom" marker counts as a sound here because it is not null: theme 1 id 2 gets 3, while the
// silent theme 1 id 0 and the still theme 2 id 4 get 2.
int zOf(int theme, int id) {
    return isAnimated(theme, id) && tapSound(theme, id) ? 3 : 2;
}

std::string armatureFile(int theme, int id) {
    const std::string name = nameOf(theme, id);
    return "SceneObjects/" + name + "/" + name + ".ExportJson";
}

std::string pictureFile(int theme, int id) {
    const std::string name = nameOf(theme, id);
    return "SceneObjects/" + name + "/" + name + ".png";
}

// Name "mapresource_0_7" with look 1 gives "SceneObjects/mapresource_0_7/mapresource_0_7_1.png".
std::string fragmentFile(const std::string& name, int look) {
    return engine::formatString("SceneObjects/%s/%s_%d.png", name.c_str(), name.c_str(), look);
}

}  // namespace decoration
