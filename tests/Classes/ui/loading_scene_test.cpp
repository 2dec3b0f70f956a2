// The loading scene: the files it loads for each target, what it shows while it waits, and its
// leave for the target once every load has completed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/transition.h"
#include "engine/text/label.h"
#include "engine/ui/widget.h"
#include "game/HelloWorld.h"
#include "tests/Classes/ui/loading_creature.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "ui/UILoadingScene.h"

namespace {

using engine::Label;
using engine::Vec2;

// Follows a loading scene from its creation to its leave. CreateScene fills the file lists for the
// target, the layer waits a second and sets m_iTotalNum as it asks for the files, and m_iLoadedNum
// then counts completions until both are equal and a fade to the target starts. The loads finish
// on workers, so tests that need the end wait for a state with frameUntil and not for a fixed
// time.
class LoadingScene : public ui_testing::UiTest {
  protected:
    // Makes a loading scene for `target`, runs it and gives its layer.
    UILoadingScene* run(SCENENAMES target) {
        // The scene must be running before its layer can be asked for.
        harness().runScene(UILoadingScene::CreateScene(target));
        return runningLayer<UILoadingScene>();
    }

    // The layer's label whose text starts with "LOADING", or null.
    static Label* loadingLabel(UILoadingScene* layer) {
        // rfind with start 0 can match only at the very beginning, so this is a prefix test that
        // fits the text with any number of dots.
        for (engine::Node* child : layer->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label && label->getString().rfind("LOADING", 0) == 0) return label;
        }
        return nullptr;
    }

    // The layer's other label (the tip), or null.
    static Label* tipLabel(UILoadingScene* layer) {
        // Takes the first label that is not the loading text, so it relies on no tip starting with
        // that word in capitals.
        for (engine::Node* child : layer->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label && label->getString().rfind("LOADING", 0) != 0) return label;
        }
        return nullptr;
    }

    // While a fade runs, the transition itself is the running scene, not the one it leads to.
    bool fadingOut() {
        return dynamic_cast<engine::TransitionFade*>(director()->getRunningScene()) != nullptr;
    }
};

// Keeps the order of the request list and includes the backdrop, ui_map_0, so five pages around
// the current level give six entries.
std::vector<std::string> pagesOf(const UILoadingScene* layer) {
    std::vector<std::string> pages;
    for (const std::string& file : layer->m_vImageFiles) {
        if (file.rfind("LevelMap/ui_map_", 0) == 0) pages.push_back(file);
    }
    return pages;
}

// Expected numbers for one target. They leave out the files that vary with the level, which the
// test counts for itself.
struct CountCase {
    SCENENAMES target;
    size_t otherPictures;  // besides the level-map pages
    size_t armatures;
};

class LoadingCounts : public LoadingScene, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LoadingCounts, EachTargetAsksForItsFiles) {
    const CountCase& c = GetParam();
    // Level 100 has two pages on either side, so the page count is at its largest, and it fixes
    // the theme whose pictures the game target adds.
    CConfig::GetInstance()->m_iCurrentLevel = 100;
    UILoadingScene* layer = run(c.target);
    ASSERT_NE(layer, nullptr);
    // The pages and the pictures of the game's build are taken off the list, which leaves the
    // fixed part. For the level map that is 12 pictures less 6 pages, so 6.
    const size_t pages = pagesOf(layer).size();
    const size_t built = c.target == SCENE_GAME
                             ? HelloWorld::BuildPictures(CConfig::GetInstance()->GetLevelTheme(100)).size()
                             : 0;
    EXPECT_EQ(layer->m_vImageFiles.size() - pages - built, c.otherPictures) << "besides what the build shows";
    EXPECT_EQ(layer->m_vArmatureFiles.size(), c.armatures);
    EXPECT_EQ(pages, c.target == SCENE_GAME ? 0u : 6u) << "the backdrop and pages 7 to 11";

    // The total stays 0 until the requests go out, about a second after the start, though the
    // lists are full from the beginning.
    ASSERT_TRUE(frameUntil([&] { return layer->m_iTotalNum > 0; }));
    const std::string total = std::to_string(layer->m_vImageFiles.size() + layer->m_vArmatureFiles.size());
    EXPECT_TRUE(harness().log().contains("UILoadingScene::OnLoading=====m_iTotalNum=" + total));
}

// The level map and the game mode screen ask for the same numbers. The title needs one picture and
// two armatures more than they do.
INSTANTIATE_TEST_SUITE_P(Targets, LoadingCounts,
                         ::testing::Values(CountCase{SCENE_START, 7, 16}, CountCase{SCENE_SELECTLEVEL, 6, 14},
                                           CountCase{SCENE_GAMEMODE, 6, 14}, CountCase{SCENE_GAME, 11, 21}));

// The pages are listed without the backdrop, which the test adds in front.
struct PageCase {
    int level;
    std::vector<int> pages;
};

class LoadingPages : public LoadingScene, public ::testing::WithParamInterface<PageCase> {};

TEST_P(LoadingPages, TheMapPicturesAreTheBackdropAndUpToTwoPagesAroundTheCurrentLevel) {
    CConfig::GetInstance()->m_iCurrentLevel = GetParam().level;
    UILoadingScene* layer = run(SCENE_SELECTLEVEL);
    std::vector<std::string> expected = {"LevelMap/ui_map_0.png"};
    for (int page : GetParam().pages) expected.push_back("LevelMap/ui_map_" + std::to_string(page) + ".png");
    // Compares whole lists, so the order counts as well: the backdrop first, then the pages
    // rising.
    EXPECT_EQ(pagesOf(layer), expected);
}

// The range is cut at both ends. Levels 1 and 10 are on page 1 and get 1 to 3; level 11 is on page
// 2 and gets 1 to 4; level 100 on page 9 gets the full five; 239 and 250 are on page 21 and get 19
// to 21.
INSTANTIATE_TEST_SUITE_P(Levels, LoadingPages,
                         ::testing::Values(PageCase{1, {1, 2, 3}}, PageCase{10, {1, 2, 3}},
                                           PageCase{11, {1, 2, 3, 4}}, PageCase{100, {7, 8, 9, 10, 11}},
                                           PageCase{239, {19, 20, 21}}, PageCase{250, {19, 20, 21}}));

TEST_F(LoadingScene, TheTitleTargetBuildsTheTwentyOnePageNodesInOrder) {
    // The scene is never run: the page nodes are built while it is created.
    UILoadingScene::CreateScene(SCENE_START);
    // A reference to the config's own list, so the size checked at the end is the one after the
    // second CreateScene.
    const engine::Vector<engine::Node*>& pages = CConfig::GetInstance()->m_vLevelNodes;
    ASSERT_EQ(pages.size(), 21u);
    for (int page = 1; page <= 21; ++page) {
        engine::Node* node = pages.at(page - 1);
        EXPECT_EQ(node->getName(), "levelNode" + std::to_string(page));
        EXPECT_EQ(node->getParent(), nullptr) << "kept for the level map, on no scene";
        // Page n holds the levels after kPageEnds[n - 1] up to and including kPageEnds[n], so the
        // table has one entry more than there are pages.
        const int first = UILoadingScene::kPageEnds[page - 1] + 1, last = UILoadingScene::kPageEnds[page];
        for (int level = first; level <= last; ++level) {
            EXPECT_NE(
                dynamic_cast<engine::ui::Widget*>(node->getChildByName("MyButton_" + std::to_string(level))),
                nullptr)
                << "page " << page << " level " << level;
        }
    }
    UILoadingScene::CreateScene(SCENE_SELECTLEVEL);
    // A second build would have appended to the list or replaced its nodes; the size of 21 rules
    // out the first.
    EXPECT_EQ(pages.size(), 21u) << "only the title target builds them";
}

TEST_F(LoadingScene, AMissingPageFileLeavesAnEmptyNodeInItsPlace) {
    // Leaves the harness's own directory as the single search path, where the page files are not
    // found.
    engine::FileUtils::getInstance()->setSearchPaths({harness().resources().path()});
    UILoadingScene::CreateScene(SCENE_START);
    const engine::Vector<engine::Node*>& pages = CConfig::GetInstance()->m_vLevelNodes;
    // The list keeps its full length. Page n is read at index n - 1, so a page left out would
    // shift all the later ones.
    ASSERT_EQ(pages.size(), 21u);
    EXPECT_EQ(pages.at(20)->getChildrenCount(), 0u);
    EXPECT_TRUE(harness().log().contains("LevelMap/levelNode21.csb cannot be loaded"));
}

TEST_F(LoadingScene, OnTheWayToTheTitleItShowsTheBigLoadingTextAndNoTip) {
    UILoadingScene* layer = run(SCENE_START);
    Label* label = loadingLabel(layer);
    ASSERT_NE(label, nullptr);
    // The text starts with one dot, before the timer has changed it for the first time.
    EXPECT_EQ(label->getString(), "LOADING.");
    EXPECT_EQ(label->getPosition(), Vec2(320, 480));
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 32);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "res/tips.ttf");
    EXPECT_TRUE(label->isShadowEnabled());
    // Two units to the right and two down.
    EXPECT_EQ(label->getShadowOffset(), engine::Size(2, -2));
    EXPECT_EQ(tipLabel(layer), nullptr);
}

TEST_F(LoadingScene, OnOtherRoadsItShowsOneTipInCapitalsAndTheSmallTextNearTheBottom) {
    testing_support::HarnessOptions wide;
    // The width sets the scale, 1200 / 640 = 1.875, so the visible height is 900 / 1.875 = 480.
    // With the visible bottom at y 240 and not 0, the checks can tell whether the text is placed
    // from the visible edge.
    wide.frameSize = engine::Size(1200, 900);  // visible 640 x 480 from y 240
    // Must come before the scenes are made, because they take their positions from the visible
    // area.
    restartWith(wide);
    for (SCENENAMES target : {SCENE_SELECTLEVEL, SCENE_GAMEMODE, SCENE_GAME}) {
        UILoadingScene* layer = run(target);
        Label* label = loadingLabel(layer);
        ASSERT_NE(label, nullptr);
        // 130 above the visible bottom, so y 370; measured from zero it would be 130 and out of
        // sight.
        EXPECT_EQ(label->getPosition(), Vec2(320, 240 + 130));
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 24);

        Label* tip = tipLabel(layer);
        ASSERT_NE(tip, nullptr) << target;
        EXPECT_EQ(tip->getPosition(), Vec2(320, 430));
        EXPECT_EQ(tip->getLocalZOrder(), 10);
        EXPECT_EQ(tip->getDimensions(), engine::Size(600, 160));
        EXPECT_EQ(tip->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
        // Which tip is shown is not fixed, so the text is compared with every entry of kTips after
        // turning that entry into capitals.
        const bool known = std::any_of(std::begin(UILoadingScene::kTips), std::end(UILoadingScene::kTips),
                                       [&](const char* text) {
                                           std::string upper = text;
                                           for (char& c : upper) c = static_cast<char>(std::toupper(c));
                                           return upper == tip->getString();
                                       });
        EXPECT_TRUE(known) << tip->getString();
    }
}

TEST_F(LoadingScene, TheDotsCycleThroughFourTextsEveryPointThreeSeconds) {
    Label* label = loadingLabel(run(SCENE_SELECTLEVEL));
    ASSERT_NE(label, nullptr);
    std::vector<std::string> seen = {label->getString()};
    for (int i = 0; i < 5; ++i) {
        harness().advance(0.3f);
        seen.push_back(label->getString());
    }
    // The text set at the start is not part of the cycle's order: the first tick drops the dot,
    // and then the dots grow from none to three. The sixth sample equals the second, so a round
    // takes four ticks, 1.2 s.
    EXPECT_EQ(seen, (std::vector<std::string>{"LOADING.", "LOADING", "LOADING.", "LOADING..", "LOADING...",
                                              "LOADING"}));
}

TEST_F(LoadingScene, ACreatureOfTheFirstTenSpeciesWalksAboveTheText) {
    ui_testing::expectWalkingCreature(run(SCENE_GAME));
}

TEST_F(LoadingScene, EnteringDropsWhatNothingUsesAnyMore) {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Nothing but the cache holds this texture, so entering the scene may drop it.
    textures->addImage("ui_facebook/btn_ok.png");
    engine::Sprite* kept = engine::Sprite::create("ui_facebook/btn_rate.png");
    // A created sprite is autoreleased and could be gone after a frame. The extra reference keeps
    // it, and with it its texture, in use through the scene's clean-up; the release at the end
    // balances it.
    kept->retain();
    run(SCENE_SELECTLEVEL);
    EXPECT_EQ(textures->getTextureForKey("ui_facebook/btn_ok.png"), nullptr);
    EXPECT_NE(textures->getTextureForKey("ui_facebook/btn_rate.png"), nullptr);
    kept->release();
}

TEST_F(LoadingScene, WaitsASecondBeforeItAsksForAnything) {
    CConfig::GetInstance()->m_iCurrentLevel = 1;
    UILoadingScene* layer = run(SCENE_SELECTLEVEL);
    // Just short of the one-second wait; the next 0.1 s goes past it.
    harness().advance(0.95f);
    EXPECT_EQ(layer->m_iTotalNum, 0);
    // The heads' sheet is held back for the wait as well, and its frames are ready as soon as the
    // requests have gone out.
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("res/snsHeads.plist"));
    harness().advance(0.1f);
    // The total is set in one go, 4 + 6 + 14 = 24, and not raised as files arrive.
    EXPECT_EQ(layer->m_iTotalNum, 4 + 6 + 14) << "backdrop and pages 1 to 3, six more pictures, 14 armatures";
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->findSpriteFrame("sns_head24.png"), nullptr);
}

TEST_F(LoadingScene, TheTargetsPicturesAndArmaturesAreCachedWhenItLeaves) {
    CConfig::GetInstance()->m_iCurrentLevel = 1;
    run(SCENE_SELECTLEVEL);
    // The fade is the sign that every load has completed, so the caches can be checked from here
    // on.
    ASSERT_TRUE(
        frameUntil([&] { return dynamic_cast<engine::TransitionFade*>(director()->getRunningScene()); }));
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // At level 1 the pages are 1 to 3, so page 3 is the last one cached and page 4 must be
    // missing.
    for (const char* file : {"LevelMap/ui_map_0.png", "LevelMap/ui_map_3.png", "LevelMap/lastPic.png",
                             "LevelMap/xg_wind_3.png", "LevelMap/xg_btn_weijiesuo.png"}) {
        EXPECT_NE(textures->getTextureForKey(file), nullptr) << file;
    }
    EXPECT_EQ(textures->getTextureForKey("LevelMap/ui_map_4.png"), nullptr);
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    EXPECT_NE(armatures->getArmatureData("ani_ufo2"), nullptr);
    EXPECT_NE(armatures->getArmatureData("mapresource_4_2"), nullptr);
    EXPECT_EQ(armatures->getArmatureData("ani_frist"), nullptr) << "only the title target loads it";
}

TEST_F(LoadingScene, LeavesOnlyAtTheLastCompletionEvenWhenPicturesAreCachedAlready) {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const char* file : {"plist/qie3d.png", "ui_res/blade1.png", "ui_res/blade2.png", "ui_res/blade3.png",
                             "ui_res/blade4.png", "ui_res/blade5.png"}) {
        // The reference marks the picture as used, so the clean-up on entering leaves it in the
        // cache. Each one is given back at the end of the test.
        textures->addImage(file)->retain();  // kept through the scene's clean-up of unused pictures
    }
    UILoadingScene* layer = run(SCENE_GAME);
    ASSERT_TRUE(frameUntil([&] { return layer->m_iTotalNum > 0; }));
    // The total must cover all files before the first request goes out. If it grew with the
    // requests, a picture that completes at once would make loaded and total equal, and the scene
    // would leave too soon.
    ASSERT_EQ(layer->m_iTotalNum, static_cast<int>(layer->m_vImageFiles.size()) + 21)
        << "every picture and the 21 armatures";
    // At least and not exactly 6, because workers may have finished others by now.
    EXPECT_GE(layer->m_iLoadedNum, 6) << "the cached pictures completed inside their requests";
    // How soon the workers answer is up to the machine; while any load is out, the scene stays.
    if (layer->m_iLoadedNum < layer->m_iTotalNum) {
        EXPECT_EQ(runningLayer<UILoadingScene>(), layer) << "the armatures are still out";
    }

    ASSERT_TRUE(frameUntil([&] { return layer->m_iLoadedNum == layer->m_iTotalNum; }));
    // No frame may pass between the last completion and the leave, so this is checked without
    // running another one.
    ASSERT_TRUE(fadingOut()) << "the frame of the last completion starts the fade";
    engine::Scene* fade = director()->getRunningScene();

    // One completion more than the total. The scene must not start a second transition, so no next
    // scene is queued and the same fade is still running a frame later.
    layer->OnLoadedCallBack(1);
    EXPECT_EQ(director()->getNextScene(), nullptr) << "a late completion leaves no second time";
    harness().frame();
    EXPECT_EQ(director()->getRunningScene(), fade);
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("plist/qie3d.plist"));
    // Carries the test past the end of the fade, when the target itself becomes the running scene.
    harness().advance(1.05f);
    EXPECT_EQ(director()->getRunningScene()->getName(), "HelloWorld");
    // Balances the retain of each picture above.
    for (const char* file : {"plist/qie3d.png", "ui_res/blade1.png", "ui_res/blade2.png", "ui_res/blade3.png",
                             "ui_res/blade4.png", "ui_res/blade5.png"}) {
        textures->getTextureForKey(file)->release();
    }
}

TEST_F(LoadingScene, MissingFilesStillCompleteAndTheTitleFollows) {
    // None of the shipped files can be found now. A load that fails must count as a completion
    // too, or the loaded number would never reach the total and the loading screen would stay for
    // good.
    engine::FileUtils::getInstance()->setSearchPaths({harness().resources().path()});
    run(SCENE_START);
    ASSERT_TRUE(frameUntil([&] { return runningLayer<CStartLayer>() != nullptr; }));
}

TEST_F(LoadingScene, LoadsThatFinishAfterTheSceneIsGoneReachNothing) {
    run(SCENE_START);
    // Brings the scene to the point where its requests go out, so that loads are under way when it
    // is replaced.
    harness().advance(1.0f);
    engine::Scene* elsewhere = engine::Scene::create();
    harness().runScene(elsewhere);
    // Waiting for both queues makes sure the results exist; the frames run after it give them the
    // chance to be delivered while the scene that asked is gone.
    engine::TextureCache::getInstance()->waitForQueuedLoads();
    engine::ArmatureDataManager::getInstance()->waitForQueuedLoads();
    harness().advance(0.5f);
    // A completion that still reached the old scene could start its leave for the title and
    // replace this one.
    EXPECT_EQ(director()->getRunningScene(), elsewhere);
}

// The game target loads, besides the creatures, every picture the level's build shows, so the frame
// that builds the game scene decodes none, and the blade of the cut, so the first cut decodes none:
// for a classic level of each theme, and an arcade stage, whose theme the build draws.
struct BuildCase {
    // Used in the failure messages, to name the case.
    const char* what;
    int theme;  // of the classic level; -1 for an arcade stage
};

class GameBuildPictures : public LoadingScene, public ::testing::WithParamInterface<BuildCase> {
  protected:
    // The shipped pictures the texture cache holds (labels' own textures are none of them).
    static std::set<std::string> cachedPictures() {
        // Walks the resource directory and asks the cache for each file, with the path relative to
        // that directory as the key. Textures that do not come from a file there, such as those of
        // labels, are therefore left out.
        std::set<std::string> cached;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(PLATECUT_RESOURCES)) {
            if (entry.path().extension() != ".png") continue;
            const std::string picture = std::filesystem::relative(entry.path(), PLATECUT_RESOURCES).string();
            if (engine::TextureCache::getInstance()->getTextureForKey(picture)) cached.insert(picture);
        }
        return cached;
    }
};

TEST_P(GameBuildPictures, TheBuildDecodesNoPictureTheLoadingSceneLeftOut) {
    const BuildCase& c = GetParam();
    CConfig* config = CConfig::GetInstance();
    // An arcade stage needs no level, so the current level is set in the classic branch alone.
    if (c.theme < 0) {
        config->m_iGameMode = ENM_MODE_ARCADE;
    } else {
        config->m_iGameMode = ENM_MODE_CLASSIC;
        // Zero stands for not found: the loop ends at the first level of the wanted theme, and the
        // assertion below fails if there is none.
        config->m_iCurrentLevel = 0;
        for (int level = 1; level <= 250 && !config->m_iCurrentLevel; ++level) {
            if (config->GetLevelTheme(level) == c.theme) config->m_iCurrentLevel = level;
        }
        ASSERT_NE(config->m_iCurrentLevel, 0) << "a shipped level of theme " << c.theme;
    }
    // What the loading scene loads for the game, loaded here at once.
    UILoadingScene* loading = UILoadingScene::create();
    // Fills the lists without running the scene, so there is neither the wait nor any worker, and
    // the test loads the same files directly.
    loading->InitData(SCENE_GAME);
    for (const std::string& file : loading->m_vImageFiles)
        engine::TextureCache::getInstance()->addImage(file);
    for (const std::string& file : loading->m_vArmatureFiles)
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    // The two sheets are loaded apart from the lists, as their pictures belong to what the game
    // finds ready.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/snsHeads.plist");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("plist/qie3d.plist");
    // Must be taken after the last load and before the game scene is created; otherwise a picture
    // the build decodes would pass as loaded.
    const std::set<std::string> loaded = cachedPictures();

    engine::Scene* scene = HelloWorld::createScene();
    harness().runScene(scene);
    // Scans the cache again at each call and lists what the snapshot does not hold. An empty text
    // means nothing new was decoded, and a failure shows the names of the files.
    const auto decoded = [&loaded] {
        std::string pictures;
        for (const std::string& picture : cachedPictures())
            if (!loaded.count(picture)) pictures += " " + picture;
        return pictures;
    };
    EXPECT_EQ(decoded(), "") << c.what << ": pictures decoded by the build";
    auto* layer = scene->getChildByName<HelloWorld*>("layer");
    ASSERT_NE(layer, nullptr);
    // Draws the blade of a cut between two points, to bring in pictures the build alone does not
    // use. The second check catches those the loading scene left out.
    layer->laserEffectShow(Vec2(100, 400), Vec2(500, 420));
    EXPECT_EQ(decoded(), "") << c.what << ": pictures decoded by the blade of the first cut";
}

// One classic level for each theme from 0 to 4, since each theme has pictures of its own, and -1
// to take the arcade branch.
INSTANTIATE_TEST_SUITE_P(Themes, GameBuildPictures,
                         ::testing::Values(BuildCase{"grassland", 0}, BuildCase{"desert", 1},
                                           BuildCase{"jungle", 2}, BuildCase{"ice world", 3},
                                           BuildCase{"volcano", 4}, BuildCase{"arcade stage", -1}));

}  // namespace
