/*
 * Checks that scene files, which are JSON text, become node trees of the right kinds, names,
 * places and sizes, and that a malformed one gives null and a log line naming the faulty field.
 * Tests load the example from the fixtures or write their own text into the harness's resources
 * and load it by name. The fixture first writes plain pictures under the names the example uses,
 * and their sizes are what the size checks rest on. Armature data lives in a global manager, which
 * is dropped around each test.
 */
#include <gtest/gtest.h>

#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/storage/file_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;
using ui_tests::UiTest;

namespace {

// Scene files come from the fixtures (the example "Succeed.csb") and from the harness's resources,
// where the pictures they name are written.
class SceneFileTest : public UiTest {
  protected:
    // The armature manager is dropped before the base set-up here and after the base tear-down
    // below, so armature data loaded by one test does not reach the next.
    void SetUp() override {
        ArmatureDataManager::destroyInstance();
        UiTest::SetUp();
        // Appended to the roots, so a file in the harness's resources is found before a fixture of
        // the same name.
        FileUtils::getInstance()->addSearchPath(std::string(PLATECUT_FIXTURES) + "/scenefile");
        for (const char* name : {"ui_res/zhuangshi.png", "ui_res/over_jinbi.png", "ui_res/star.png"})
            png(name, 40, 40);
        // The digits of the "gold" label are cut from this strip; at 20 by 30 a digit, its 200
        // pixels hold ten of them.
        png("ui_res/num.png", 200, 30);
        png("ui_res/btn_back.png", 120, 60);
        png("ui_res/btn_next.png", 120, 60);
        png("ui_res/btn_next_2.png", 120, 60);
    }
    void TearDown() override {
        UiTest::TearDown();
        ArmatureDataManager::destroyInstance();
    }
    // Loads scene-file text written under `name`.
    Node* load(const std::string& name, const std::string& text) {
        // The file has to exist before the loader looks for it. A null from the loader is passed
        // on, which the malformed cases rely on.
        harness().resources().write(name, text);
        return SceneFileLoader::createNode(name);
    }
};

TEST_F(SceneFileTest, TheExampleFileBuildsANamedTreeWhoseNodesAreFound) {
    Node* root = SceneFileLoader::createNode("Succeed.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "Succeed");
    EXPECT_EQ(root->getContentSize(), Size(640, 960));

    // Nodes are found through the tree, however deep.
    auto* star3 = dynamic_cast<Sprite*>(SceneFileLoader::seekByName(root, "star_3"));
    // The cast gives null both for a node that was not found and for one of another kind, so this
    // one check covers both; the other casts below work the same way.
    ASSERT_NE(star3, nullptr);
    EXPECT_FALSE(star3->isVisible());
    EXPECT_EQ(star3->getPosition(), Vec2(90, 0));
    EXPECT_FLOAT_EQ(star3->getRotation(), 15);
    EXPECT_EQ(star3->getContentSize(), Size(40, 40));
    EXPECT_EQ(root->getChildByName("star_3"), nullptr);  // not a direct child

    auto* coin = root->getChildByName<Sprite*>("game_golden_1_10");
    ASSERT_NE(coin, nullptr);
    EXPECT_FLOAT_EQ(coin->getScale(), 1.3f);
    EXPECT_EQ(coin->getLocalZOrder(), 2);
    EXPECT_EQ(root->getChildren().back(), coin);  // the highest z draws last

    auto* gold = dynamic_cast<ui::TextAtlas*>(SceneFileLoader::seekByName(root, "gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getString(), "0");
    EXPECT_EQ(gold->getAnchorPoint(), Vec2(0, 0.5f));
    gold->setString("1500");
    // Four characters of 20 by 30 each: 4 * 20 = 80 wide. The size follows the new string at once,
    // without a frame.
    EXPECT_EQ(gold->getContentSize(), Size(80, 30));

    auto* next = dynamic_cast<ui::Button*>(SceneFileLoader::seekByName(root, "success_next"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getTag(), 2);
    EXPECT_TRUE(next->isPressedActionEnabled());
    EXPECT_EQ(next->getPressedTextureFile(), "ui_res/btn_next_2.png");

    auto* tip = dynamic_cast<ui::Text*>(SceneFileLoader::seekByName(root, "tip"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getString(), "LEVEL COMPLETE");
    EXPECT_EQ(tip->getTextColor(), Color4B(255, 234, 0, 255));
}

TEST_F(SceneFileTest, ButtonsOfALoadedPanelClick) {
    Node* root = SceneFileLoader::createNode("Succeed.csb");
    ASSERT_NE(root, nullptr);
    // Taps reach nodes of the running scene, so the panel has to be attached first.
    scene->addChild(root);
    std::vector<std::string> clicked;
    for (const char* name : {"success_back", "success_next"})
        dynamic_cast<ui::Button*>(SceneFileLoader::seekByName(root, name))
            ->addClickEventListener(
                [&](Ref* sender) { clicked.push_back(static_cast<Node*>(sender)->getName()); });
    // The right-hand button is tapped first, the reverse of the order in which the listeners were
    // added, so the recorded names show that the position of the tap decides which button fires.
    harness().tap(Vec2(440, 150));
    harness().tap(Vec2(200, 150));
    EXPECT_EQ(clicked, (std::vector<std::string>{"success_next", "success_back"}));
}

TEST_F(SceneFileTest, AMissingFileGivesNullAndALogLine) {
    EXPECT_EQ(SceneFileLoader::createNode("Lose_1.csb"), nullptr);
    EXPECT_TRUE(harness().log().contains("Lose_1.csb"));
    EXPECT_EQ(SceneFileLoader::createNode("LevelMap/levelNode22.csb"), nullptr);
    // The closing quote and the colon tie the word "missing" to this very path, not just to some
    // line in the log.
    EXPECT_TRUE(harness().log().contains("LevelMap/levelNode22.csb\": missing"));
}

// One broken scene file: the text to load and a fragment the log must contain, which for a fault
// inside the tree starts with the path of the field.
struct BadScene {
    const char* text;
    const char* message;
};

// Joins the scene-file fixture with a table row, so each row runs as a test with its own set-up.
class MalformedSceneFile : public SceneFileTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(MalformedSceneFile, GivesNullAndSaysWhere) {
    // The name matters: the last row of the table is a scene file that includes "bad.csb", which
    // is itself. Written under another name it would fail for a missing file and not for its
    // depth.
    EXPECT_EQ(load("bad.csb", GetParam().text), nullptr);
    EXPECT_TRUE(harness().log().contains("SceneFileLoader: cannot load \"bad.csb\": "));
    EXPECT_TRUE(harness().log().contains(GetParam().message)) << GetParam().message;
}

// Apart from the first row, which is not JSON at all, the rows break one rule each in otherwise
// valid JSON. Paths count children from zero, so root.children[1] is the second child, whose
// position has one number where two are needed. Opacity 300 lies above the limit of 255, and
// "visible": 1 shows that a number is not taken for a boolean.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedSceneFile,
    ::testing::Values(
        BadScene{"<xml>", "not JSON"}, BadScene{"{}", "root: missing"},
        BadScene{R"({"root": {"name": "x"}})", "root.kind: missing"},
        BadScene{R"({"root": {"kind": "Widgetish"}})", "root.kind: \"Widgetish\" is not a kind of node"},
        BadScene{
            R"({"root": {"kind": "Node", "children": [{"kind": "Node"}, {"kind": "Node", "position": [1]}]}})",
            "root.children[1].position: not a list of 2 numbers"},
        BadScene{R"({"root": {"kind": "Node", "opacity": 300}})", "root.opacity: not 0..255"},
        BadScene{R"({"root": {"kind": "Node", "color": [1, 2]}})", "root.color: not a colour"},
        BadScene{R"({"root": {"kind": "Text", "hAlign": "middle"}})",
                 "root.hAlign: \"middle\" is not one of"},
        BadScene{R"({"root": {"kind": "Node", "visible": 1}})", "root.visible: not true or false"},
        BadScene{R"({"root": {"kind": "TextAtlas", "text": "1"}})", "root.charMap: missing"},
        BadScene{R"({"root": {"kind": "TextAtlas", "charMap": "a.png", "itemSize": [7.8e16, 10]}})",
                 "root.itemSize: a cell larger than a picture"},
        BadScene{R"({"root": {"kind": "SceneFile", "file": "bad.csb"}})", "nested too deep"}));

TEST_F(SceneFileTest, MissingPicturesLeaveEmptyNodesInAValidFile) {
    // None of the pictures or armatures named here exist. Unlike a malformed field, that does not
    // fail the load: the nodes are made, stay empty, and the names go to the log.
    Node* root = load("holes.csb", R"({"root": {"kind": "Node", "children": [
        {"kind": "Sprite", "name": "s", "image": "ui_res/none.png"},
        {"kind": "ImageView", "name": "i", "image": "ui_res/none2.png"},
        {"kind": "Armature", "name": "a", "armature": "ani_nobody", "playIndex": 0}]}})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 3u);
    EXPECT_TRUE(harness().log().contains("ui_res/none.png"));
    EXPECT_TRUE(harness().log().contains("ani_nobody"));
    // No picture means no size, yet the sprite is there to be found and changed later.
    EXPECT_EQ(root->getChildByName<Sprite*>("s")->getContentSize(), Size());
}

TEST_F(SceneFileTest, ContainersPlaceTheirChildrenTheirOwnWay) {
    Node* root = load("lists.csb", R"({"root": {"kind": "Node", "children": [
        {"kind": "ListView", "name": "lv_rank", "size": [200, 100], "itemsMargin": 5, "children": [
            {"kind": "Layout", "name": "row", "size": [200, 40]},
            {"kind": "Layout", "name": "row2", "size": [200, 40]}]},
        {"kind": "ScrollView", "name": "sv_friends", "size": [200, 100], "innerSize": [200, 300], "bounce": false,
         "children": [{"kind": "Node", "name": "img_item", "position": [50, 250]}]},
        {"kind": "PageView", "name": "pages", "size": [300, 200], "children": [
            {"kind": "Layout", "name": "p0"}, {"kind": "Layout", "name": "p1"}]}]}})");
    ASSERT_NE(root, nullptr);
    auto* list = root->getChildByName<ui::ListView*>("lv_rank");
    ASSERT_NE(list, nullptr);
    // The two rows arrive as list items, not just as children, so the list can lay them out
    // itself.
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "row2");
    // Two rows of 40 and one margin of 5 make 40 + 5 + 40 = 85, less than the view's 100, so the
    // inner container keeps the height of 100.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 100));  // 85 of rows, at least the view
    // Rows are stacked from the top while y grows upwards: the first one starts at 100 - 40 = 60.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 60));

    auto* view = root->getChildByName<ui::ScrollView*>("sv_friends");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isBounceEnabled());
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 300));
    EXPECT_NE(view->getChildByName("img_item"), nullptr);  // inside the inner container
    // The search by name also goes through the scroll view's inner container.
    EXPECT_NE(SceneFileLoader::seekByName(root, "img_item"), nullptr);

    auto* pages = root->getChildByName<ui::PageView*>("pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 2u);
    // The pages give no size in the file and take that of the page view.
    EXPECT_EQ(pages->getPage(1)->getContentSize(), Size(300, 200));
}

TEST_F(SceneFileTest, ASceneFileCanHoldAnotherOneAndAnArmatureThatPlays) {
    // Both files are written before the outer one is loaded, because its nodes pull them in while
    // the tree is being built. The armature entry carries no name of its own, yet it must be found
    // as "ani_blink".
    harness().resources().write(
        "ani_blink.ExportJson",
        R"({"armatures":[{"movements":[{"name":"blink","frames":10,"frameRate":10}]}]})");
    harness().resources().write("LevelMap/levelClode1.csb",
                                R"({"root": {"kind": "Node", "name": "cloud", "children": [
                                    {"kind": "Node", "name": "xg_wind_dong_1"}]}})");
    Node* root = load("outer.csb", R"({"root": {"kind": "Layer", "children": [
        {"kind": "SceneFile", "file": "LevelMap/levelClode1.csb", "name": "clouds", "position": [0, 4280]},
        {"kind": "Armature", "name": "arma", "file": "ani_blink.ExportJson", "armature": "ani_blink",
         "play": "blink", "loop": 1}]}})");
    ASSERT_NE(root, nullptr);
    // The nested file calls its root "cloud"; the name given by the including node replaces it, so
    // a search for the old name would fail here.
    Node* clouds = root->getChildByName("clouds");  // the nested root, renamed and placed
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->getPosition(), Vec2(0, 4280));
    EXPECT_NE(clouds->getChildByName("xg_wind_dong_1"), nullptr);

    auto* arma = root->getChildByName<Armature*>("arma");
    ASSERT_NE(arma, nullptr);
    EXPECT_TRUE(arma->hasData());
    // No frame has run, so the movement named by "play" is started during the load itself, and
    // "loop": 1 makes it repeat.
    EXPECT_EQ(arma->getAnimation()->getCurrentMovementID(), "blink");
    EXPECT_TRUE(arma->getAnimation()->isLoop());
}

}  // namespace
