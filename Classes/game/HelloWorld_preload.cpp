// The pictures a level build shows at once: the blade's streak, the creatures' shadow and their
// kinds' marks and particles, the prop bar, the HUD, the banner's placeholder, the tip font's page,
// and by theme the plate, its borders, walls, steel and water, the sea, the fish, the backdrop and
// the still decorations. The loading scene decodes them ahead; a picture left out is still decoded
// by the build, only in the frame that builds the scene.
#include <iterator>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "game/CreatureNodes.h"
#include "game/Decorations.h"
#include "game/HelloWorld.h"
#include "shop/PropTable.h"

using namespace engine;

namespace {
// Fish shadows by theme (see HuoshanLevel); the volcano has none.
const char* const kThemeFish[] = {"LevelMap/NewFishes1.png", "LevelMap/tuying.png", "LevelMap/eyu.png",
                                  "LevelMap/NewFishes.png"};
}  // namespace

std::vector<std::string> HelloWorld::BuildPictures(int theme) {
    std::vector<std::string> pictures = {"qiege/blade.png", kShadowPicture, "ui_res/bag1.png",
                                         "ui_res/bag3.png", "res/banner_ad.png", "plist/velmarinto.png",
                                         // the kinds' marks sheet, the mole's dust and the skunk's cloud
                                         "plist/animal_marks.png", "Animal/dishu.png", "Animal/pi.png",
                                         // the HUD's pause menu, in either mode, and the progress ring
                                         "ui_res/btn_zant.png", "ui_res/btn_music_on.png",
                                         "ui_res/btn_music_off.png", "ui_res/btn_zt_retry.png",
                                         "ui_res/btn_home.png", "ui_res/btn_home_1.png", "ui_res/probg.png",
                                         "ui_res/pro.png", "ui_res/proget.png", "ui_res/prodot.png"};
    for (const STPropInfo& prop : kPropTable) {
        pictures.push_back(prop.normal);
        pictures.push_back(prop.grey);
    }
    // the arcade challenger's head
    for (const char* head : {"ui_facebook/ui_fb_head_max.png", "ui_facebook/ui_fb_head_max_border.png",
                             "ui_facebook/ui_head_refresh.png"})
        pictures.push_back(head);
    pictures.push_back(formatString("levels/map_texture%d.png", theme));
    for (int variant = 0; variant < 2; ++variant)
        pictures.push_back(formatString("qiege/profile_border%d_%d.png", theme, variant));
    pictures.push_back(formatString("qiege/steel_border%d_0.png", theme));
    // The walls, the 3D steel and the water.
    pictures.push_back(formatString("qiege/profile_texture%d_0.png", theme));
    for (int part = 1; part <= 2; ++part) pictures.push_back(formatString("Images/steel%d_%d.png", theme, part));
    for (int frame = 1; frame <= 11; ++frame)
        pictures.push_back(formatString("qiege/wave/wave%d_%d.png", theme, frame));
    for (int layer = 0; layer < 2; ++layer)
        pictures.push_back(formatString("qiege/wave/bg_wave%d_%d.png", theme, layer));
    if (theme >= 0 && theme < static_cast<int>(std::size(kThemeFish))) pictures.push_back(kThemeFish[theme]);
    for (int half = 0; half < 2; ++half)
        pictures.push_back(formatString("res/scene_sprite_%d_%d.png", theme, half));
    // The still decorations the theme has (those of the level among them) and their tap counters' image.
    pictures.push_back("Images/btn_home_1.png");
    for (int id = 0; id <= decoration::kLastId; ++id) {
        if (decoration::isSkipped(theme, id) || decoration::isAnimated(theme, id)) continue;
        const std::string still = decoration::pictureFile(theme, id);
        if (FileUtils::getInstance()->isFileExist(still)) pictures.push_back(still);
    }
    return pictures;
}
