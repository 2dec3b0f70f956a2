// CConfig: construction defaults, the first run and a later run, the small helpers.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>

#include "NativeUtils.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "resources/CConfig.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::UserDefault;

class Config : public game_testing::GameTest {
  protected:
    // Builds the store again, as a new start of the app does.
    CConfig* restart() {
        // Only the CConfig instance goes; the settings stay in UserDefault, so the new instance
        // finds what the old one saved.
        CConfig::DestroyInstance();
        return CConfig::GetInstance();
    }
    UserDefault* settings() { return UserDefault::getInstance(); }
};

TEST_F(Config, AFirstRunStoresTheDefaultsAndStartsAtLevelOne) {
    CConfig* config = CConfig::GetInstance();
    EXPECT_EQ(settings()->getIntegerForKey("diyici"), 1);
    EXPECT_EQ(settings()->getIntegerForKey("bestScore"), 1);
    for (const char* key : {"prop0", "prop1", "prop2", "bestjinbi"}) {
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(settings()->getIntegerForKey(key, -1), 0) << key;
    }
    EXPECT_EQ(config->m_iCurrentLevel, 1);
    EXPECT_EQ(config->m_vPropNum, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(config->m_iJinbiNum, 0);
    EXPECT_TRUE(NativeUtils::isAd);
}

// The rank is 0 only after construction; OnInitGameOverDataInfo later sets it to -1, so the two
// values must not be mixed up.
TEST_F(Config, ConstructionDefaults) {
    const CConfig* config = CConfig::GetInstance();
    EXPECT_TRUE(config->m_bVideoReady);
    EXPECT_TRUE(config->m_bSoundOn);
    EXPECT_EQ(config->m_iVideoReward, 0);
    EXPECT_EQ(config->m_iFailScreenCount, 1);
    EXPECT_EQ(config->m_iAdCounter, 0);
    EXPECT_EQ(config->m_iGameMode, ENM_MODE_CLASSIC);
    EXPECT_EQ(config->m_iSceneId, 0);
    EXPECT_EQ(config->m_pGameLayer, nullptr);
    EXPECT_FALSE(config->m_bNewLevelUnlocked);
    EXPECT_FALSE(config->m_bReplayFromMenu);
    EXPECT_FALSE(config->m_bOpenPrepareOnArrival);
    EXPECT_FALSE(config->m_bPropBagOpen);
    EXPECT_EQ(config->m_ptDrawCenter, engine::Vec2(0, 0));
    EXPECT_EQ(config->m_iOverLevel, 0);
    EXPECT_EQ(config->m_iOverScore, 0);
    EXPECT_EQ(config->m_iPreRank, 0);
    EXPECT_EQ(config->m_iRecordLevel, 0);
    EXPECT_EQ(config->m_iRecordScore, 0);
    EXPECT_TRUE(config->m_vLevelNodes.empty());
}

TEST_F(Config, ALaterRunReadsTheSavedValuesBack) {
    // The first run has to be over before the values are written, so that the restart counts as a
    // later run.
    CConfig::GetInstance();
    const std::map<std::string, int> saved = {
        {"prop0", 3}, {"prop1", 1}, {"prop2", 2}, {"prop3", 7}, {"bestjinbi", 250}};
    for (const auto& [key, value] : saved) settings()->setIntegerForKey(key, value);

    CConfig* config = restart();
    EXPECT_EQ(config->m_vPropNum, (std::vector<int>{3, 1, 2, 7}));
    EXPECT_EQ(config->m_iJinbiNum, 250);
    EXPECT_EQ(settings()->getIntegerForKey("diyici"), 1);
    // The vector alone could be right while the store had been reset, so the stored key is checked
    // as well.
    EXPECT_EQ(settings()->getIntegerForKey("prop0"), 3) << "the first-run defaults are not stored again";
}

TEST_F(Config, AFirstRunMarkThatIsMissingDoesNotBuryCountsSavedBeforeIt) {
    // Coins and props in the store without the first-run mark: the mark's write was lost.
    const std::map<std::string, int> saved = {{"prop0", 3}, {"prop2", 2}, {"bestjinbi", 250}};
    // Written before the first GetInstance, so the constructor meets saved counts with no mark.
    // ASSERT stops here if a write fails, as the rest would prove nothing.
    for (const auto& [key, value] : saved) ASSERT_TRUE(settings()->setIntegerForKey(key, value));

    CConfig* config = CConfig::GetInstance();
    EXPECT_EQ(settings()->getIntegerForKey("diyici"), 1);
    // The run still counts as a first one: it starts at level 1 and fills only the gaps, so the
    // absent prop1 is stored as 0 while prop0, prop2 and the coins keep their values.
    EXPECT_EQ(config->m_iCurrentLevel, 1);
    EXPECT_EQ(config->m_vPropNum, (std::vector<int>{3, 0, 2, 0}));
    EXPECT_EQ(config->m_iJinbiNum, 250);
    for (const auto& [key, value] : saved) EXPECT_EQ(settings()->getIntegerForKey(key, -1), value) << key;
    EXPECT_EQ(settings()->getIntegerForKey("prop1", -1), 0);

    // With the mark now in place this takes the later-run path, which must arrive at the same
    // counts.
    config = restart();
    EXPECT_EQ(config->m_vPropNum, (std::vector<int>{3, 0, 2, 0}));
    EXPECT_EQ(config->m_iJinbiNum, 250);
}

// SQLite's default file system, except that the next `failures` opens of a database file fail with
// an I/O error, as when the storage is not reachable yet at start-up.
class FailingOpens {
  public:
    // The default file system is looked up before this one is registered, since registering makes
    // this one the default and the lookup would then find it.
    explicit FailingOpens(int failures) : m_base(sqlite3_vfs_find(nullptr)), m_failures(failures) {
        // Copying the whole structure keeps the base's other functions; only the name, the user
        // pointer and xOpen are replaced.
        m_vfs = *m_base;
        m_vfs.zName = "failing-opens";
        m_vfs.pAppData = this;
        m_vfs.xOpen = &FailingOpens::open;
        // The 1 makes it the default, so connections that name no file system open through it
        // without any change to the code under test.
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FailingOpens() { sqlite3_vfs_unregister(&m_vfs); }
    // SQLite holds the address of m_vfs, and pAppData points to this object, so a copy would still
    // lead to the first one.
    FailingOpens(const FailingOpens&) = delete;
    FailingOpens& operator=(const FailingOpens&) = delete;

  private:
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FailingOpens*>(vfs->pAppData);
        // Only opens of a main database use up a failure; journal and other side files go straight
        // to the base.
        if (self->m_failures > 0 && (flags & SQLITE_OPEN_MAIN_DB)) {
            --self->m_failures;
            // SQLite calls xClose on a file whose pMethods is set even after a failed open, so
            // null tells it that there is nothing to close.
            file->pMethods = nullptr;
            return SQLITE_IOERR;
        }
        // The base gets its own structure and not `vfs`, whose pAppData has been replaced by the
        // pointer to this object.
        return self->m_base->xOpen(self->m_base, name, file, flags, outFlags);
    }

    sqlite3_vfs* m_base;
    sqlite3_vfs m_vfs{};
    int m_failures;
};

TEST_F(Config, SavesInAStoreThatOpensOnlyAfterTheFirstReadAreNotOverwritten) {
    CConfig::GetInstance();
    const std::map<std::string, int> saved = {
        {"bestScore", 40}, {"prop0", 3}, {"prop1", 1}, {"bestjinbi", 250}};
    for (const auto& [key, value] : saved) ASSERT_TRUE(settings()->setIntegerForKey(key, value));
    CConfig::DestroyInstance();
    // Dropping UserDefault as well makes the next use open the database again, and only an open
    // can fail through FailingOpens.
    UserDefault::destroyInstance();

    {
        FailingOpens failing(1);  // the first-run check finds the store shut; the next use opens it
        // The failed check must not be taken for a first run: the defaults would then overwrite
        // the 3, the 1 and the 250. The reads that follow open the store and get the real counts.
        CConfig* config = CConfig::GetInstance();
        EXPECT_TRUE(harness().log().contains("the first-run defaults are not written"));
        EXPECT_EQ(config->m_vPropNum, (std::vector<int>{3, 1, 0, 0}));
        EXPECT_EQ(config->m_iJinbiNum, 250);
    }
    // Read again after the block, straight from the settings, to show that the launch left the
    // stored values as they were.
    for (const auto& [key, value] : saved) EXPECT_EQ(settings()->getIntegerForKey(key, -1), value) << key;
    EXPECT_EQ(settings()->getIntegerForKey("diyici"), 1);
}

TEST_F(Config, CoinsAndPropsThatWereNeverReadAreNeverSavedOver) {
    CConfig::GetInstance();
    const std::map<std::string, int> saved = {{"prop0", 3}, {"prop1", 1}, {"bestjinbi", 250}};
    for (const auto& [key, value] : saved) ASSERT_TRUE(settings()->setIntegerForKey(key, value));
    CConfig::DestroyInstance();
    UserDefault::destroyInstance();

    CConfig* config = nullptr;
    {
        // 1000 is simply more than the opens made in this block, so the store stays shut until the
        // block ends.
        FailingOpens failing(1000);  // the store stays shut through the launch and the first reward
        config = CConfig::GetInstance();
        EXPECT_TRUE(harness().log().contains("the saved coins and props cannot be read"));
        EXPECT_EQ(config->m_vPropNum, (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(config->m_iJinbiNum, 0);
        // The zero here means "not read", not "no coins". Had the 10 been saved, it would have
        // replaced the 250 in the store.
        config->m_iJinbiNum += 10;
        config->SetDefault("bestjinbi", config->m_iJinbiNum);
        EXPECT_EQ(config->m_iJinbiNum, 10) << "nothing to read the real coins from yet";
    }
    // The store opens: the next save made from the unread counts takes the saved ones instead.
    config->SetDefault("prop0", ++config->m_vPropNum[ENM_PROP_DIANJU]);
    // The refused save triggers the late read instead: the raised prop count of 1 gives way to the
    // stored 3, and the 10 coins in memory give way to 250. Changes made on unread counts are
    // dropped, not added.
    EXPECT_TRUE(harness().log().contains("\"prop0\" is not saved"));
    EXPECT_EQ(config->m_vPropNum, (std::vector<int>{3, 1, 0, 0}));
    EXPECT_EQ(config->m_iJinbiNum, 250);
    for (const auto& [key, value] : saved) EXPECT_EQ(settings()->getIntegerForKey(key, -1), value) << key;

    // From the counts read, saves go through again.
    config->m_iJinbiNum += 10;
    config->SetDefault("bestjinbi", config->m_iJinbiNum);
    // 250 read from the store plus the 10 just added; the earlier 10 is not in it.
    EXPECT_EQ(settings()->getIntegerForKey("bestjinbi"), 260);
}

TEST_F(Config, ALaterRunStartsAtARandomLevel) {
    CConfig::GetInstance();
    std::set<int> levels;
    for (int run = 0; run < 20; ++run) {
        const int level = restart()->m_iCurrentLevel;
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 250);
        levels.insert(level);
    }
    // One repeated level would mean that the start is not random. With an even choice among 250
    // levels, 20 equal draws are practically impossible.
    EXPECT_GT(levels.size(), 1u);
}

TEST_F(Config, LoadingTheSettingsTwiceLeavesFourPropCounts) {
    CConfig* config = CConfig::GetInstance();
    settings()->setIntegerForKey("prop1", 5);
    // GetInstance has already filled the vector once, so a load that appended without emptying it
    // would leave eight entries.
    config->OnLoadData();
    EXPECT_EQ(config->m_vPropNum, (std::vector<int>{0, 5, 0, 0}));
}

TEST_F(Config, NoAdsTurnsAdvertisingOffAndHidesTheBannerBeforeTheFirstScene) {
    CConfig::GetInstance();
    settings()->setBoolForKey("NoADs", true);
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* banner = engine::Sprite::create();
    // The name is the one under which the banner is looked up, so this plain sprite stands for the
    // placeholder. It must be in the running scene before the restart, as the new instance hides
    // it while starting.
    scene->addChild(banner, 100000, "selfBannerAd");
    harness().runScene(scene);

    restart();
    EXPECT_FALSE(NativeUtils::isAd);
    EXPECT_FALSE(banner->isVisible());

    // isAd is static and outlives the instance, so a start without the purchase has to switch it
    // back on, not just leave it alone.
    settings()->setBoolForKey("NoADs", false);
    restart();
    EXPECT_TRUE(NativeUtils::isAd);
}

TEST_F(Config, IntegerSettingsAndNumberText) {
    CConfig* config = CConfig::GetInstance();
    EXPECT_EQ(config->ReturnDefault("absent"), 0);
    config->SetDefault("level15", 4);
    EXPECT_EQ(config->ReturnDefault("level15"), 4);
    EXPECT_EQ(config->IntToString(-42), "-42");
}

TEST_F(Config, GameOverDataStartsWithAnUnknownRank) {
    CConfig* config = CConfig::GetInstance();
    // Values other than zero are set first, so that the zeros afterwards can only come from the
    // reset.
    config->m_iRecordLevel = 9;
    config->m_iRecordScore = 900;
    config->OnInitGameOverDataInfo();
    EXPECT_EQ(config->m_iRecordLevel, 0);
    EXPECT_EQ(config->m_iRecordScore, 0);
    EXPECT_EQ(config->m_iPreRank, -1);
}

TEST_F(Config, SpritesComeFromTheTextureCacheOrTheFile) {
    // The picture is copied from the fixtures into the harness's resources, where
    // createWithtexture can find it by its bare name.
    const std::vector<unsigned char> png = engine::FileUtils::getInstance()->getDataFromFile(
        std::string(PLATECUT_FIXTURES) + "/render/box_40x30.png");
    ASSERT_FALSE(png.empty());
    harness().resources().write("box.png", std::string(png.begin(), png.end()));
    CConfig* config = CConfig::GetInstance();

    engine::Sprite* fromFile = config->createWithtexture("box.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), engine::Size(40, 30));

    engine::Texture2D* cached = engine::TextureCache::getInstance()->addImage("box.png");
    engine::Sprite* fromCache = config->createWithtexture("box.png");
    ASSERT_NE(fromCache, nullptr);
    // The same texture pointer shows that the cached texture is used and the picture is not loaded
    // a second time.
    EXPECT_EQ(fromCache->getTexture(), cached);

    EXPECT_EQ(config->createWithtexture("missing.png"), nullptr);
}

struct FitCase {
    float width, height, fit;
};

// Joins the Config set-up with a parameter, so one test body runs once per screen size.
class ConfigFit : public Config, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ConfigFit, FitScaleIsTheVisibleFractionOfTheCroppedSide) {
    testing_support::HarnessOptions options;
    options.frameSize = engine::Size(GetParam().width, GetParam().height);
    // The frame size must be in place before GetInstance, because the scale is taken from the
    // instance made for that screen.
    resetHarness(options);
    EXPECT_FLOAT_EQ(CConfig::GetInstance()->m_fFitScale, GetParam().fit);
}

// The design is 640 x 960 and the larger ratio sets the scale. At 1200 x 900 it is 1200 / 640 =
// 1.875, showing 480 of 960 in height: 0.5. At 600 x 1200 it is 1200 / 960 = 1.25, showing 480 of
// 640 in width: 0.75. At 640 x 960 nothing is cropped.
INSTANTIATE_TEST_SUITE_P(Screens, ConfigFit,
                         ::testing::Values(FitCase{1200, 900, 0.5f}, FitCase{600, 1200, 0.75f},
                                           FitCase{640, 960, 1.0f}));

TEST_F(Config, WithoutADesignAreaTheFitScaleIsOne) {
    // With no view there are no visible and design sizes to divide, so the scale falls back to the
    // value for an uncropped screen.
    director()->setOpenGLView(nullptr);
    EXPECT_FLOAT_EQ(CConfig::GetInstance()->m_fFitScale, 1.0f);
}

}  // namespace
