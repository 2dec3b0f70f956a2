// The stand-in service, served in-process on a loopback port: the game's own online code logs in
// against it, synchronises and uploads scores, and finds its state again after a restart.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/file_utils.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CServiceHost.h"
#include "net/CUser.h"
#include "net/CurlDown.h"
#include "service/service_routes.h"
#include "service/service_store.h"
#include "tests/Classes/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// The stand-in serving its state folder on a port the system picks.
class RunningService {
  public:
    // The folder must end with a slash, since file names are simply appended. The port is bound
    // first because origin(), which the routes are given, contains it. The result of mkdir is not
    // looked at: after a restart the folder is already there.
    explicit RunningService(const std::string& folder) : m_store(folder + "service.sqlite") {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ::mkdir((folder + "files/").c_str(), 0700);
        m_routes =
            std::make_unique<standin::ServiceRoutes>(m_server, m_store, folder, origin(), folder + "files/");
        // listen_after_bind blocks until stop is called, so it gets a thread of its own, started
        // only after the routes are set up.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~RunningService() {
        // The thread must have ended before the members go: destroying a std::thread that is still
        // joinable ends the program.
        m_server.stop();
        m_thread.join();
    }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    standin::ServiceStore& store() { return m_store; }

  private:
    // Members are destroyed from last to first, so the routes go before the server and the store
    // they were built with.
    standin::ServiceStore m_store;
    httplib::Server m_server;
    int m_port = 0;
    std::unique_ptr<standin::ServiceRoutes> m_routes;
    std::thread m_thread;
};

class Recorder : public INetworkObserver {
  public:
    void OnNetworkNotify(int actionId, STNotifyState state) override {
        // A later 16 with an error sets the flag back to false; other actions leave it alone.
        if (actionId == 16) synchronised = state.errcode == 0;
        last = actionId;
    }
    bool synchronised = false;
    int last = -1;
};

class StandInService : public game_testing::GameTest {
  protected:
    // The service must be running before start(), which needs its port for the host address.
    void SetUp() override {
        GameTest::SetUp();
        m_service = std::make_unique<RunningService>(m_state.path());
        start();
    }
    void TearDown() override {
        // The manager was given a pointer to a member of this fixture, so the observer is taken
        // out before the fixture goes away.
        CSNSManager::GetInstance()->DelNetworkObserver(&m_recorder);
        GameTest::TearDown();
    }
    // Called again after DestroyInstance, because the new manager has no observer yet. A restarted
    // service may also have another port.
    void start() {
        CServiceHost::SetMainHost(m_service->origin());
        CSNSManager::GetInstance()->AddNetworkObserver(&m_recorder);
        CSNSManager::GetInstance()->InitSNS("pt", false);
    }
    // Runs frames until no request is open. Results of an action may be read only after this.
    bool settled() {
        return frameUntil([] { return CNetworkManager::getNewworkManager()->GetRunningRequestCount() == 0; });
    }
    CSNSManager* sns() { return CSNSManager::GetInstance(); }

    // Declared before the service, so the folder object outlives the store that works in it.
    testing_support::TempDir m_state;
    std::unique_ptr<RunningService> m_service;
    Recorder m_recorder;
};

TEST_F(StandInService, AFacebookPlayerLogsInUploadsItsLeadAndFindsItOnTheNextDevice) {
    sns()->GetMySelf()->m_i64Id = 1234567890123;
    sns()->GetMySelf()->m_sName = "Ann";
    // Scores are indexed from zero by level, so index 4 is level 5.
    sns()->GetMySelf()->m_vScore[4] = 700;
    sns()->OnNotify(9, 0);  // the friends answer: on to the service login
    ASSERT_TRUE(settled());
    ASSERT_TRUE(m_recorder.synchronised);
    EXPECT_TRUE(sns()->getIsLogined());
    const int uid = sns()->GetMySelf()->m_iUID;
    EXPECT_GT(uid, 0);
    EXPECT_EQ(m_service->store().scores(uid)[4], 700) << "the level where the player was ahead went up";

    // Another device of the same player: the service's scores come down.
    CSNSManager::DestroyInstance();
    // With the local database and the cookies gone, the score checked at the end can only have
    // come from the service.
    std::remove((engine::FileUtils::getInstance()->getWritablePath() + "sns_user_db").c_str());
    std::remove((engine::FileUtils::getInstance()->getWritablePath() + "cookieFile.txt").c_str());
    // Without the reset, the second check of this flag would pass on the value from the first
    // login.
    m_recorder.synchronised = false;
    start();
    sns()->GetMySelf()->m_i64Id = 1234567890123;
    sns()->OnNotify(9, 0);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(m_recorder.synchronised);
    EXPECT_EQ(sns()->GetMySelf()->m_iUID, uid);
    EXPECT_EQ(sns()->GetMySelf()->m_vScore[4], 700);
}

TEST_F(StandInService, UploadedBestsAreRankedAndComeBackAsPagesLeadersAndChallengers) {
    const int bo = m_service->store().facebookPlayer("55", "Bo", "").uid;
    m_service->store().uploadScore(bo, 7, 900);
    // Bo's level 6 with 100 points is later ranked above Ann's level 4 with 300: the level counts
    // before the score.
    m_service->store().uploadArcade(bo, 1, 6, 100);
    sns()->GetMySelf()->m_i64Id = 1234567890123;
    sns()->GetMySelf()->m_sName = "Ann";
    sns()->OnNotify(9, 0);
    ASSERT_TRUE(settled());
    CUser* me = sns()->GetMySelf();
    me->m_vScore[6] = 800;
    sns()->ActionUploadScore(7, 800);
    me->m_iArcadeLevel = 4;
    me->m_iArcadeScore = 300;
    sns()->ActionArcadeUploadScore(1, 4, 300);
    // The uploads must have been answered before the rankings are asked for, or Ann might be
    // missing from them.
    ASSERT_TRUE(settled());

    sns()->ActionQueryMyRank(7, 15, "ptcode=pt&level=7&p=1&num=3&uuid=0", 3);
    sns()->ActionArcadeQueryMyRank(1, 24, "ptcode=pt&modal=1&p=1&num=100&uuid=0", 100);
    ASSERT_TRUE(settled());
    EXPECT_EQ(sns()->GetMySelfCache()->m_vWorldRank[6], 2);
    // The key is the level's index as text, so level 7 is "6". Bo's 900 comes before Ann's 800.
    EXPECT_EQ(sns()->GetVECUIDByKey("6"), (std::vector<int>{bo, me->m_iUID}));
    EXPECT_EQ(sns()->GetRankSizeByKey("6"), 2);
    EXPECT_EQ(me->m_vWorldRank[6], 2);
    EXPECT_EQ(sns()->GetUserByUID(bo)->m_sName, "Bo");
    EXPECT_EQ(sns()->GetVECUIDByKey("modal1"), (std::vector<int>{bo, me->m_iUID}));
    EXPECT_EQ(me->m_iArcadeSort, 2);

    // Nobody has a score on level 8, so the answer holds an entry for level 7 only, under index 6.
    sns()->ActionQueryTopUserByLevels({7, 8});
    sns()->ActionQueryChallengeUser(7, 800);
    ASSERT_TRUE(settled());
    EXPECT_EQ(sns()->m_vLevelTopUIDCache, (std::map<int, int>{{6, bo}}));
    // The challenger is filed under the score that was asked about: for 800 it is Bo, who has 900.
    EXPECT_EQ(sns()->m_mapChallenge[800], bo);
}

TEST_F(StandInService, FriendsScoresAndLevelsAndFeedbackArrive) {
    const int bo = m_service->store().facebookPlayer("55", "Bo", "").uid;
    m_service->store().uploadScore(bo, 9, 1200);
    sns()->GetPluginUserBy64ID(55);
    sns()->ActionQueryScoresByPluginUsers({55});
    sns()->ActionQueryLevelsByPluginUsers({55});
    // The text contains characters with a meaning in a form body, so it comes back unchanged only
    // if it is escaped and decoded properly.
    sns()->ActionFeedback("slow & \"steady\" = ok", "");
    ASSERT_TRUE(settled());
    CUser* friendRecord = sns()->GetPluginUserBy64ID(55);
    EXPECT_EQ(friendRecord->m_iUID, bo) << "a body that starts with '&' is read";
    // Level 9 is index 8 in the scores, while m_iMaxLevel holds the level number itself.
    EXPECT_EQ(friendRecord->m_vScore[8], 1200);
    EXPECT_EQ(friendRecord->m_iMaxLevel, 9);
    EXPECT_EQ(m_service->store().feedbacks(), std::vector<std::string>{"slow & \"steady\" = ok"});
}

TEST_F(StandInService, ItsFilesAreDownloadedAndAPartIsResumed) {
    class Heard : public CurlDownDelegate {
      public:
        void onError(int code) override { errors.push_back(code); }
        void onProgress(double, CurlDown*, std::string) override {}
        void onSuccess(std::string path) override { successes.push_back(path); }
        std::vector<int> errors;
        std::vector<std::string> successes;
    } heard;
    std::string bytes(5000, '\0');
    // The pattern repeats every 253 bytes, so byte 2000 has the value 229 and a part joined at a
    // wrong offset would usually show.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 253);
    std::ofstream(m_state.path() + "files/level.bin", std::ios::binary) << bytes;
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    // The first 2000 of 5000 bytes are already in place. The temporary stream is closed at the end
    // of the statement, so they are on disk before the download starts.
    std::ofstream(folder + "level.bin", std::ios::binary) << bytes.substr(0, 2000);
    for (const char* name : {"level.bin", "missing.bin"}) {
        CurlDown down(m_service->origin() + "/files/" + name, folder);
        down.setDelegate(&heard);
        // No frames are run here; the delegate has its results when the loop ends.
        down.downloadControler();
    }
    EXPECT_EQ(heard.successes, std::vector<std::string>{folder + "level.bin"});
    EXPECT_EQ(heard.errors, std::vector<int>{1});
    std::ifstream file(folder + "level.bin", std::ios::binary);
    std::ostringstream got;
    got << file.rdbuf();
    // Had the whole file been added to the part, there would be 7000 bytes.
    EXPECT_EQ(got.str(), bytes);
}

TEST_F(StandInService, AnAccountRegistersLogsInAgainAndIsRefusedAWrongPassword) {
    // The space and the & in the password must survive the request body, both here and at the
    // later login.
    sns()->ActionRegister("ann@example.org", "pw 1&", 3);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(sns()->getIsLogined());
    const int uid = sns()->GetMySelf()->m_iUID;
    EXPECT_GT(uid, 0);
    EXPECT_EQ(sns()->GetMySelf()->m_iHeadID, 3);

    // Resets the client's flag, so the checks below show what each login answer does to it.
    sns()->setIsLogined(false);
    sns()->ActionLogin("ann@example.org", "wrong");
    ASSERT_TRUE(settled());
    EXPECT_FALSE(sns()->getIsLogined());
    sns()->ActionLogin("ann@example.org", "pw 1&");
    ASSERT_TRUE(settled());
    EXPECT_TRUE(sns()->getIsLogined());
    EXPECT_EQ(sns()->GetMySelf()->m_iUID, uid);
}

TEST_F(StandInService, ScoresWithoutASessionAreRefusedAsAnExpiredLogin) {
    // Sets only the client's flag. No login request was sent, so the service knows no session for
    // the upload.
    sns()->setIsFBLogined(true);
    sns()->ActionUploadScore(3, 500);
    ASSERT_TRUE(settled());
    EXPECT_EQ(sns()->getLoginedStatus(), 1);
}

TEST_F(StandInService, TheStateSurvivesARestartOfTheService) {
    sns()->ActionRegister("bo@example.org", "pw", 0);
    ASSERT_TRUE(settled());
    const int uid = sns()->GetMySelf()->m_iUID;
    // The old service has to be gone before the new one opens the same database. Assigning
    // directly would build the second while the first was still running.
    m_service.reset();
    m_service = std::make_unique<RunningService>(m_state.path());
    CSNSManager::DestroyInstance();
    start();
    sns()->ActionLogin("bo@example.org", "pw");
    ASSERT_TRUE(settled());
    EXPECT_TRUE(sns()->getIsLogined());
    EXPECT_EQ(sns()->GetMySelf()->m_iUID, uid);
}

}  // namespace
