// The loading scene's construction and the files it loads for each target.
#include "ui/UILoadingScene.h"

#include <algorithm>

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scenefile/scene_file_loader.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {
// Level themes: grassland, desert, jungle, ice world, volcano.
constexpr int kThemeCount = 5;

// The pictures every map target loads after the page pictures.
void appendMapPictures(std::vector<std::string>& images) {
    for (int i = 1; i <= 3; ++i) images.push_back(formatString("LevelMap/xg_wind_%d.png", i));
    images.push_back("LevelMap/lastPic.png");
    images.push_back("LevelMap/xg_comsoon.png");
    images.push_back("LevelMap/xg_btn_weijiesuo.png");
}

// What the game scene's build shows at once: for a classic level its theme's and its help's, for an
// arcade stage, whose theme is drawn by the build, every theme's.
void appendBuildPictures(std::vector<std::string>& images) {
    CConfig* config = CConfig::GetInstance();
    const bool arcade = config->m_iGameMode == ENM_MODE_ARCADE;
    // Arcade covers themes 0 to 4; a classic level has first equal to last, so the loop below runs
    // once.
    const int first = arcade ? 0 : config->GetLevelTheme(config->m_iCurrentLevel);
    const int last = arcade ? kThemeCount - 1 : first;
    std::vector<std::string> pictures =
        arcade ? std::vector<std::string>() : HelloWorld::HelpPictures(config->m_iCurrentLevel);
    for (int theme = first; theme <= last; ++theme) {
        const std::vector<std::string> shown = HelloWorld::BuildPictures(theme);
        pictures.insert(pictures.end(), shown.begin(), shown.end());
    }
    // Keeps the first occurrence of each picture and drops repeats, both against what the caller
    // has already queued and among the themes' own lists. The order of the list is preserved.
    for (const std::string& picture : pictures) {
        if (std::find(images.begin(), images.end(), picture) == images.end()) images.push_back(picture);
    }
}

// The armatures of the level map's scenery.
void appendSceneryArmatures(std::vector<std::string>& armatures) {
    // Group 2 is left out, so this adds 4 times 3, or 12, files, from mapresource_0_0 to
    // mapresource_4_2.
    for (int i : {0, 1, 3, 4}) {
        for (int j = 0; j < 3; ++j) {
            armatures.push_back(
                formatString("SceneObjects/mapresource_%d_%d/mapresource_%d_%d.ExportJson", i, j, i, j));
        }
    }
}
}  // namespace

// addTexts draws an index from 0 to 13, so the array size and that range must change together.
const char* const UILoadingScene::kTips[14] = {
    "cutting off the steel plate to make game easier!",
    "fail again? try to use some items!",
    "more scores more rewards!",
    "you have kinds of ways to get lives!",
    "the larger pieces you cut off, the higher score you get!",
    "freezer boom - slow down the speed of bionts!",
    "UFO - take away bionts randomly!",
    "laser - cut off the steel plate!",
    "enter or replay each level will expend 1 life!",
    "you can get 1 life reward by completing each level!",
    "pay attention to the time limit for specific levels!",
    "login Facebook and participate in the world ranking!",
    "login Facebook, get daily reward!",
    "the longer time you spend, the less chance to complete!",
};

UILoadingScene::UILoadingScene() : m_pSelf(std::make_shared<UILoadingScene*>(this)) {}

// Clears the content of the shared cell, not the cell: a call-back that holds its own shared_ptr
// keeps the cell alive and reads null from it instead of a dangling layer.
UILoadingScene::~UILoadingScene() {
    *m_pSelf = nullptr;
}

// If the layer cannot be created, the scene is still returned, but empty, and nothing in it will
// lead on to the target.
Scene* UILoadingScene::CreateScene(SCENENAMES target) {
    Scene* scene = Scene::create();
    if (UILoadingScene* layer = create()) {
        // Has to run before the scene is entered: onEnter picks its texts by the target, and
        // OnLoading later counts and requests the lists filled here.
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
    // Emptied first because the cases below mostly append; a second call would otherwise queue the
    // earlier target's files again.
    m_vImageFiles.clear();
    m_vArmatureFiles.clear();
    switch (target) {
        case SCENE_START:
            m_vImageFiles.push_back("res/ui_mainbg.png");
            // The title also loads what the level map needs, and it is the one target that builds
            // the page nodes.
            LoadSeleMapPic();
            appendMapPictures(m_vImageFiles);
            m_vArmatureFiles = {"Animal/ani_frist.ExportJson", "Animal/xg_btn_weijiesuo.ExportJson",
                                "Animal/ani_ufo2.ExportJson", "Animal/ani_wujin.ExportJson"};
            appendSceneryArmatures(m_vArmatureFiles);
            buildLevelPageNodes();
            break;
        case SCENE_SELECTLEVEL:
        case SCENE_GAMEMODE:
            LoadSeleMapPic();
            appendMapPictures(m_vImageFiles);
            m_vArmatureFiles = {"Animal/xg_btn_weijiesuo.ExportJson", "Animal/ani_ufo2.ExportJson"};
            appendSceneryArmatures(m_vArmatureFiles);
            break;
        case SCENE_GAME:
            m_vImageFiles.push_back("plist/qie3d.png");
            for (int i = 1; i <= 5; ++i) m_vImageFiles.push_back(formatString("ui_res/blade%d.png", i));
            // Decoded here, not at the first cut.
            for (const std::string& frame : HelloWorld::CutPictures()) m_vImageFiles.push_back(frame);
            // Gives 15 armature files, numbers 1 to 16 without 12.
            for (int i = 1; i <= 16; ++i) {
                // Species 12 is never built.
                if (i != 12) m_vArmatureFiles.push_back(formatString("Animal/ani_animal_%d.ExportJson", i));
            }
            for (const char* name :
                 {"duang1", "ani_bag", "ani_snow", "ani_ufo1", "ani_flash1", "ani_shuijing"}) {
                m_vArmatureFiles.push_back(formatString("Animal/%s.ExportJson", name));
            }
            // Comes last for the pictures, so that its search for repeats sees everything queued
            // above.
            appendBuildPictures(m_vImageFiles);
            break;
    }
}

// Takes the first page whose last level is not below the current one. Level 25 passes 0, 10 and 19
// and stops at 32, so the page is 3 and pages 1 to 5 are queued after the backdrop. A level beyond
// the last entry, 250, matches nothing and leaves page at 1.
void UILoadingScene::LoadSeleMapPic() {
    const int level = CConfig::GetInstance()->m_iCurrentLevel;
    int page = 1;
    // The upper bound is inclusive because kPageEnds has one entry more than there are pages, the
    // leading 0.
    for (int i = 0; i <= kPageCount; ++i) {
        if (kPageEnds[i] >= level) {
            page = i;
            break;
        }
    }
    m_vImageFiles.push_back("LevelMap/ui_map_0.png");
    for (int p = page - 2; p <= page + 2; ++p) {
        // Cuts the window at both ends of the map: for page 1 it runs from -1 to 3 and only 1, 2
        // and 3 are queued; for page 21 only 19, 20 and 21.
        if (p >= 1 && p <= kPageCount) m_vImageFiles.push_back(formatString("LevelMap/ui_map_%d.png", p));
    }
}

// Appends in page order, so the vector must be empty at entry for page k to land at index k-1. The
// files are read synchronously, within InitData, and are not part of the counted loads.
void UILoadingScene::buildLevelPageNodes() {
    Vector<Node*>& pages = CConfig::GetInstance()->m_vLevelNodes;
    for (int page = 1; page <= kPageCount; ++page) {
        const std::string file = formatString("LevelMap/levelNode%d.csb", page);
        Node* node = SceneFileLoader::createNode(file);
        if (!node) {
            log("UILoadingScene: the level page %s cannot be loaded; the page stays empty", file.c_str());
            // Stands in for the failed page; leaving it out would shift each later page down by
            // one index.
            node = Node::create();
        }
        pages.pushBack(node);
    }
}
