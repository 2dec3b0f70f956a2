// The level map: its pages, the first scroll, page streaming as the finger scrolls, the clouds and
// the highest playable level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "CSwallowTouchLayer.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/sprite.h"
#include "engine/storage/file_utils.h"
#include "tests/Classes/ui/level_map_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Vec2;

// Plays the map through touches and frames and checks which pages stand on it and where it is
// scrolled. Page p starts at (p - 1) * 960 + 100 in the scroll content, and the expected offsets
// follow from that. A map opens with the pages around the current level; a scheduled watcher adds
// three more when the scroll passes the loaded ones, blocking input meanwhile. Tests set the
// record and the current level before enter(), because the first pages, the scroll and the clouds
// are worked out then.
class LevelMap : public ui_testing::LevelMapTest {
  protected:
    // Drags the map by `dy` (positive: towards higher levels, the finger moving down) until `done`,
    // at most `times` drags.
    template <typename Done>
    bool dragUntil(float dy, int times, Done done) {
        // Screen y grows upwards, so the sign is turned: 700 becomes a finger going from y 810
        // down to 110, and -700 one going from 150 up to 850. Both starting points leave room for
        // the whole drag.
        dy = -dy;
        for (int i = 0; i < times && !done(); ++i) {
            const Vec2 from(320, dy > 0 ? 150 : 810);
            harness().touchBegan(from);
            // Six moves with a frame after each let the view follow a travelling finger; a single
            // jump would skip the steps between.
            for (int step = 1; step <= 6; ++step) {
                harness().touchMoved(from + Vec2(0, dy * step / 6));
                harness().frame();
            }
            harness().touchEnded(from + Vec2(0, dy));
            // After the release the map may go on scrolling, so up to 90 frames are given to it.
            // Stopping at the first frame where `done` holds matters, as the banner stands for a
            // short time and the tests want to see it.
            for (int f = 0; f < 90 && !done(); ++f) harness().frame();
        }
        // `done` is asked many times over, so it must be a plain question without side effects.
        return done();
    }

    // Looks for the page's picture on the map itself, independently of the list in m_vLoadedPages.
    static bool loaded(CSelectLevel* map, int page) {
        return map->m_pScrollView->getChildByName("uimap" + std::to_string(page)) != nullptr;
    }
};

TEST(LevelMapPages, APageIsFoundForEveryLevel) {
    // The pages do not hold equal numbers of levels: page 1 has ten and page 2 has nine, so the
    // page cannot be had by a division. Levels below 1 give 0, which button() takes as no page,
    // while a level past 250 gives 1.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0},    {1, 1},    {10, 1},   {11, 2}, {19, 2},
                                         {20, 3}, {238, 20}, {239, 21}, {250, 21}, {251, 1}};
    for (const auto& [level, page] : cases) EXPECT_EQ(CSelectLevel::GetCsb(level), page) << "level " << level;
}

TEST(LevelMapPages, SplitCutsAtEveryCharacterOfTheSet) {
    using Pieces = std::vector<std::string>;
    // The second argument is a set of characters, not a word. All the letters of the prefix and
    // the underscore are cut away, which leaves the digits.
    EXPECT_EQ(CSelectLevel::split("MyButton_12", "MyButton_"), Pieces{"12"});
    EXPECT_EQ(CSelectLevel::split("MyButton_", "MyButton_"), Pieces{}) << "a name without digits";
    // Separators at the start or next to each other give no empty pieces.
    EXPECT_EQ(CSelectLevel::split(",a,,bc,d", ","), (Pieces{"a", "bc", "d"}));
    EXPECT_EQ(CSelectLevel::split("a-b", ""), Pieces{});
}

TEST_F(LevelMap, OpensAtLevelOneWithThreePagesAndTheBottomOfTheMapInView) {
    config()->m_iCurrentLevel = 1;
    CSelectLevel* map = enter();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(config()->m_iGameMode, ENM_MODE_CLASSIC);
    EXPECT_EQ(map->m_iMaxLevel, 1);
    EXPECT_EQ(map->m_vPageNodes.size(), 21u);
    // Level 1 is on page 1, so there are just the two pages above it to load with it.
    EXPECT_EQ(map->m_vLoadedPages, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(loaded(map, 4));
    EXPECT_EQ(map->m_pScrollView->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(map->m_pScrollView->getPosition(), Vec2(0, 0));
    // The button is 160 up in its page, so it stands at 260. Putting it at 400 would need the map
    // pulled up by 140 and show space below its bottom, so the offset stays at 0.
    EXPECT_EQ(onScreen(map, 1), Vec2(110, 260)) << "page 1 starts 100 above the bottom";
    auto* page3 = map->m_pScrollView->getChildByName("uimap3");
    EXPECT_EQ(page3->getPosition(), Vec2(0, 2 * 960 + 100));
    EXPECT_EQ(page3->getLocalZOrder(), 1);
    // The vector counts from 0, so index 2 is page 3.
    EXPECT_EQ(map->m_vPageNodes.at(2)->getName(), "levelNode3");
    EXPECT_EQ(map->m_vPageNodes.at(2)->getLocalZOrder(), 2);
    EXPECT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicPath(), "sound/zhujiemian.mp3");
}

struct FirstScrollCase {
    int level;
    float vy;  // visible origin y (frame 640 x (960 - 2 vy))
    std::vector<int> pages;
};

class LevelMapFirstScroll : public LevelMap, public ::testing::WithParamInterface<FirstScrollCase> {};

// The view's own origin is added to the 400, so the rule holds on frames that cut off part of the
// design height too.
TEST_P(LevelMapFirstScroll, PutsTheCurrentLevelsButton400AboveTheBottomOfTheView) {
    const FirstScrollCase& c = GetParam();
    testing_support::HarnessOptions options;
    options.frameSize = engine::Size(640, 960 - 2 * c.vy);
    restartWith(options);
    SetUpPages();
    // All 250 levels are playable, so each current level of the cases is within reach.
    scored(249);
    config()->m_iCurrentLevel = c.level;
    CSelectLevel* map = enter();
    EXPECT_EQ(map->m_vLoadedPages, c.pages);
    EXPECT_EQ(map->m_pScrollView->getPosition(), Vec2(0, c.vy));
    EXPECT_FLOAT_EQ(onScreen(map, c.level).y, c.vy + 400);
}

// The page of the level is loaded with two on either side, cut at the ends of the map: level 11 on
// page 2 gives 1 to 4, level 250 on page 21 gives 19 to 21, and level 100 shows the full five.
INSTANTIATE_TEST_SUITE_P(Levels, LevelMapFirstScroll,
                         ::testing::Values(FirstScrollCase{11, 0, {1, 2, 3, 4}},
                                           FirstScrollCase{100, 40, {7, 8, 9, 10, 11}},
                                           FirstScrollCase{250, 0, {19, 20, 21}}));

TEST_F(LevelMap, ScrollingUpPastPageThreeLoadsThreePagesUnderTheTopBannerWhileTapsAreSwallowed) {
    config()->m_iCurrentLevel = 1;
    CSelectLevel* map = enter();
    ASSERT_TRUE(dragUntil(700, 8, [&] { return map->getChildByName("sele_loading") != nullptr; }));
    auto* banner = map->getChildByName("sele_loading");
    EXPECT_GT(banner->getPositionY(), 960) << "it slides in at the top edge";
    EXPECT_EQ(banner->getScaleY(), 1);
    // The offset is the negative bottom of page 3, 2 * 960 + 100 = 2020, so that page fills the
    // view while the next ones load.
    EXPECT_EQ(map->m_pScrollView->getContentOffset(), Vec2(0, -(2 * 960 + 100)))
        << "page 3 snapped into view";
    EXPECT_NE(map->getChildByName("pingbi"), nullptr);
    EXPECT_FALSE(map->m_pScrollView->isTouchEnabled());
    EXPECT_TRUE(map->m_pScrollView->isPaused());

    // Counted before the tap, as earlier clicks may be in the number; the tap must not add one.
    const int clicks = effectsPlayed("sound/menu_click.wav");
    harness().tap(onScreen(map, 21));
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), clicks) << "swallowed while the page loads";

    harness().advance(0.12f);
    for (int page : {4, 5, 6}) EXPECT_TRUE(loaded(map, page)) << page;
    EXPECT_FALSE(loaded(map, 7));
    EXPECT_EQ(map->getChildByName("sele_loading"), nullptr);
    EXPECT_EQ(map->getChildByName("pingbi"), nullptr);
    EXPECT_TRUE(map->m_pScrollView->isTouchEnabled());
    EXPECT_FALSE(map->m_pScrollView->isPaused());
    // The current page is the new one next to page 3, not the last of the three.
    EXPECT_EQ(map->m_iCurPage, 4);
}

TEST_F(LevelMap, ScrollingDownFromTheTopLoadsThreePagesUnderTheBottomBanner) {
    scored(249);
    config()->m_iCurrentLevel = 250;
    CSelectLevel* map = enter();
    ASSERT_TRUE(dragUntil(-700, 8, [&] { return map->getChildByName("sele_loading") != nullptr; }));
    auto* banner = map->getChildByName("sele_loading");
    EXPECT_LT(banner->getPositionY(), 100) << "it slides in at the bottom edge";
    EXPECT_EQ(banner->getScaleY(), -1);
    // Page 19 starts at 18 * 960 + 100 = 17380. Going down, the new pages are 18, 17 and 16, and
    // the nearest, 18, becomes the current one.
    EXPECT_EQ(map->m_pScrollView->getContentOffset(), Vec2(0, -(18 * 960 + 100)))
        << "page 19 snapped into view";
    harness().advance(0.12f);
    for (int page : {16, 17, 18}) EXPECT_TRUE(loaded(map, page)) << page;
    EXPECT_FALSE(loaded(map, 15));
    EXPECT_EQ(map->m_iCurPage, 18);
}

TEST_F(LevelMap, AStreamingStepEndsEvenWithoutItsBannerPicture) {
    // The shipped content but for the banner's picture.
    namespace fs = std::filesystem;
    testing_support::TempDir content;
    const fs::path shipped(PLATECUT_RESOURCES);
    const fs::path root(content.path());
    // Everything is linked but the LevelMap folder, which is made anew and filled file by file. A
    // link to the whole folder would bring the banner's picture along.
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "LevelMap")
            fs::create_symlink(entry.path(), root / entry.path().filename());
    }
    fs::create_directory(root / "LevelMap");
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "LevelMap")) {
        if (entry.path().filename() != "sele_loading.png")
            fs::create_symlink(entry.path(), root / "LevelMap" / entry.path().filename());
    }
    // The temporary folder takes the place of the search paths; with the shipped one still among
    // them the picture would be found there.
    engine::FileUtils::getInstance()->setSearchPaths({content.path()});

    config()->m_iCurrentLevel = 1;
    CSelectLevel* map = enter();
    // Without a banner to wait for, the layer that swallows taps marks the start of the step.
    ASSERT_TRUE(dragUntil(700, 8, [&] { return map->getChildByName("pingbi") != nullptr; }));
    EXPECT_EQ(map->getChildByName("sele_loading"), nullptr);
    harness().advance(0.12f);
    for (int page : {4, 5, 6}) EXPECT_TRUE(loaded(map, page)) << page;
    EXPECT_EQ(map->getChildByName("pingbi"), nullptr) << "taps reach the map again";
    EXPECT_TRUE(map->m_pScrollView->isTouchEnabled());
    EXPECT_FALSE(map->m_pScrollView->isPaused());
    // Pages 7 to 21 are still to come, so the watcher has to go on running after the step.
    EXPECT_TRUE(
        director()->getScheduler()->isScheduled(schedule_selector(CSelectLevel::ScheduleScrollOffSet), map));
}

TEST_F(LevelMap, TheWatcherStopsOnceEveryPageIsOnTheMap) {
    config()->m_iCurrentLevel = 1;
    CSelectLevel* map = enter();
    // Adds the 18 pages after the first three directly, without scrolling, so that all 21 are
    // there.
    for (int page = 4; page <= 21; ++page) map->seleOneBackPic(Vec2(0, map->PageBottom(page)), page);
    // The watcher has to run again to notice that nothing is left and take itself off the
    // scheduler.
    harness().frame();
    harness().frame();
    EXPECT_FALSE(
        director()->getScheduler()->isScheduled(schedule_selector(CSelectLevel::ScheduleScrollOffSet), map));
    map->seleOneBackPic(Vec2(0, 0), 3);
    map->seleOneBackPic(Vec2(0, 0), 22);
    EXPECT_EQ(map->m_vLoadedPages.size(), 21u) << "a page already there or out of range is skipped";
}

struct CloudCase {
    int scoredLevels;
    int clouds;
    float firstY;
};

class LevelMapClouds : public LevelMap, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(LevelMapClouds, CoverTheMapBeyondTheNextSection) {
    const CloudCase& c = GetParam();
    scored(c.scoredLevels);
    CSelectLevel* map = enter();
    std::vector<engine::Node*> clouds;
    for (engine::Node* child : map->m_pScrollView->getChildren()) {
        // All the clouds carry this one name, so they are counted by walking the children;
        // getChildByName would give a single one.
        if (child->getName() == "levelClode1") clouds.push_back(child);
    }
    ASSERT_EQ(clouds.size(), static_cast<size_t>(c.clouds));
    if (clouds.empty()) return;
    EXPECT_EQ(clouds.front()->getPosition(), Vec2(0, c.firstY));
    // The clouds stand 1150 apart up to the map's top at 21 * 960 + 100 = 20260. For 14 clouds the
    // last is at 4280 + 13 * 1150 = 19230, and another would start above the top.
    EXPECT_EQ(clouds.back()->getPosition(), Vec2(0, c.firstY + (c.clouds - 1) * 1150));
    EXPECT_EQ(clouds.front()->getLocalZOrder(), 300);
    engine::Node* wind = clouds.front()->getChildByName("xg_wind_dong_1");
    const Vec2 start = wind->getPosition();
    // The wind goes 50 to the right in one second and back in the next. The tolerance of 1 allows
    // for the frame steps not ending exactly on the second.
    harness().advance(1.0f);
    EXPECT_NEAR(wind->getPositionX(), start.x + 50, 1);
    harness().advance(1.0f);
    EXPECT_NEAR(wind->getPositionX(), start.x, 1);
}

// The pair 49 and 50 marks the edge of a section: with 49 scored, level 50 is the highest playable
// and the clouds begin at 4280; with 50 scored, 51 is playable and they begin at 8310. From 200
// scored levels on the last section none are left.
INSTANTIATE_TEST_SUITE_P(MaxLevels, LevelMapClouds,
                         ::testing::Values(CloudCase{49, 14, 4280}, CloudCase{50, 11, 8310},
                                           CloudCase{100, 7, 12360}, CloudCase{150, 4, 16410},
                                           CloudCase{200, 0, 0}));

TEST_F(LevelMap, TheHighestPlayableLevelIsReadFromTheRecordWithoutChangingIt) {
    // The level after the last scored one is playable, up to 250: 249 gives 250, and 250 stays
    // there.
    const std::pair<int, int> cases[] = {{0, 1}, {11, 12}, {249, 250}, {250, 250}};
    for (const auto& [scoredLevels, maxLevel] : cases) {
        scored(scoredLevels);
        CSelectLevel* map = enter();
        EXPECT_EQ(map->m_iMaxLevel, maxLevel) << scoredLevels;
        EXPECT_EQ(record()->m_iMaxLevel, scoredLevels) << "the record is only read";
    }
}

TEST_F(LevelMap, AMapWithoutPageNodesStandsEmptyAndSaysSo) {
    // The map takes its page nodes from the config, where the fixture's SetUp() has put them, so
    // they are cleared after it and before enter().
    config()->m_vLevelNodes.clear();
    CSelectLevel* map = enter();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->m_vPageNodes.empty());
    EXPECT_EQ(map->GetBottonPos(1), Vec2(0, 0));
    EXPECT_EQ(map->GetBottonPos(0), Vec2(0, 0));
    EXPECT_TRUE(harness().log().contains("no page node 1"));
    // Half a second of frames lets whatever the map has scheduled run with no pages to work on.
    harness().advance(0.5f);
}

}  // namespace
