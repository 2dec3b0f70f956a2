#pragma once
// The level-map tests' fixture: the front-end fixture with the 21 page nodes built the way the
// title's loading scene builds them, the marker and unlock armatures and the heads' sheet loaded
// (the loading scene caches them before the map), a fresh top bar, and helpers to enter the map
// for a record of n scored levels and to find its nodes.

#include <string>

#include "engine/anim/armature_data_manager.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/offset_scroll_view.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "ui/CSelectLevel.h"
#include "ui/UILoadingScene.h"

namespace ui_testing {

class LevelMapTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        SetUpPages();
    }
    // What the launch has done before a map: page nodes, armatures and heads; a fresh top bar.
    void SetUpPages() {
        CBuyLayer::DestroyInstance();
        UILoadingScene::CreateScene(SCENE_START);  // builds the page nodes, as at launch
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Animal/ani_ufo2.ExportJson");
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Animal/xg_btn_weijiesuo.ExportJson");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/snsHeads.plist");
    }
    void TearDown() override {
        // The map goes while the singletons it leaves are still there.
        harness().runScene(engine::Scene::create());
        harness().frame();
        CBuyLayer::DestroyInstance();
        UiTest::TearDown();
    }

    CConfig* config() { return CConfig::GetInstance(); }
    CUser* record() { return CSNSManager::GetInstance()->GetMySelf(); }

    // The record has levels 1..n scored `score` each.
    void scored(int n, int score = 100) {
        record()->m_iMaxLevel = n;
        for (int i = 0; i < n; ++i) record()->m_vScore[i] = score;
    }

    // Runs a new map scene and gives its layer.
    CSelectLevel* enter() {
        harness().runScene(CSelectLevel::createScene());
        return runningLayer<CSelectLevel>();
    }

    // The button of `level` on the map's page nodes, or null.
    static engine::ui::Button* button(CSelectLevel* map, int level) {
        const int page = CSelectLevel::GetCsb(level);
        if (page < 1 || static_cast<size_t>(page) > map->m_vPageNodes.size()) return nullptr;
        return dynamic_cast<engine::ui::Button*>(
            map->m_vPageNodes.at(page - 1)->getChildByName("MyButton_" + std::to_string(level)));
    }

    // Where the button of `level` is on the screen, with the map as it is scrolled now.
    static engine::Vec2 onScreen(CSelectLevel* map, int level) {
        engine::ui::Button* b = button(map, level);
        return b ? b->getParent()->convertToWorldSpace(b->getPosition()) : engine::Vec2(-1, -1);
    }

    // The children of the scroll content named `name`.
    static int countNamed(CSelectLevel* map, const std::string& name) {
        int n = 0;
        for (engine::Node* child : map->m_pScrollView->getChildren()) n += child->getName() == name;
        return n;
    }
};

}  // namespace ui_testing
