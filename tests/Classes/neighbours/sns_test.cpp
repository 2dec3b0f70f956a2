// The online services as the game scene uses them: score uploads, the arcade challenger and the
// user cache file.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "engine/storage/file_utils.h"
#include "net/CSNSManager.h"
#include "net/CServiceHost.h"
#include "net/CUser.h"
#include "tests/Classes/game_fixture.h"
#include "tests/support/http_server.h"

namespace {

using testing_support::HttpServer;

// Keeps the id of each notification in order of arrival, but only the state of the latest one.
class Heard : public INetworkObserver {
  public:
    void OnNetworkNotify(int actionId, STNotifyState state) override {
        ids.push_back(actionId);
        last = state;
    }
    std::vector<int> ids;
    // Means something only once ids has an entry, so the tests read it after a notification has
    // come.
    STNotifyState last;
};

class Sns : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Points the services at this test's own server; the action paths, such as
        // /services/uploadscore28.action, are put after this base address.
        CServiceHost::SetMainHost(m_server.url(""));
        sns()->AddNetworkObserver(&m_heard);
    }
    void TearDown() override {
        // The manager was given the address of m_heard, which dies with the fixture, so the
        // observer is taken out first.
        sns()->DelNetworkObserver(&m_heard);
        GameTest::TearDown();
    }
    CSNSManager* sns() { return CSNSManager::GetInstance(); }
    // Sets the answer for one path. It has to be in place before the action that asks for it is
    // started.
    void reply(const std::string& path, const std::string& json) {
        HttpServer::Reply answer;
        answer.body = json;
        answer.contentType = "application/json";
        m_server.setReply(path, answer);
    }
    // Runs frames until `count` notifications have come since the start of the test, not since the
    // last call.
    bool heard(size_t count) {
        return frameUntil([&] { return m_heard.ids.size() >= count; });
    }

    HttpServer m_server;
    Heard m_heard;
};

TEST_F(Sns, UploadsNothingWhileLoggedOut) {
    // -1 means the upload was refused and nothing was started; an accepted upload returns 0.
    EXPECT_EQ(sns()->ActionUploadScore(3, 1200), -1);
    EXPECT_EQ(sns()->ActionArcadeUploadScore(1, 4, 900), -1);
    // Gives a request sent by mistake time to reach the server before the count is read.
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 0u);
    EXPECT_TRUE(harness().log().contains("CSNSManager::ActionUploadScore 用户未登录，不上传"));
}

TEST_F(Sns, IgnoresLevelsOutsideTheRecords) {
    // Logged in, so the level alone can be the reason for the refusal.
    sns()->setIsLogined(true);
    // The records cover levels 1 to 250; 0 and 251 are the nearest values outside.
    for (int level : {0, -1, 251, 1000}) EXPECT_EQ(sns()->ActionUploadScore(level, 10), -1) << level;
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 0u);
    EXPECT_EQ(sns()->getUploadStatus(), 0);
}

TEST_F(Sns, UploadsTheBestScoreOfALevelAndForgetsItsOldRank) {
    reply("/services/uploadscore28.action", R"({"errcode":0})");
    // This login flag alone is enough for an upload; the other tests use setIsLogined.
    sns()->setIsFBLogined(true);
    sns()->setPTCODE("20150630QMTX");
    sns()->GetMySelf()->m_iUID = 31;
    // Ranks are stored at level - 1, so level 250 sits at index 249. Both records get a rank so
    // that clearing either one can be seen.
    sns()->GetMySelf()->m_vWorldRank[249] = 12;
    sns()->GetMySelfCache()->m_vWorldRank[249] = 12;

    EXPECT_EQ(sns()->ActionUploadScore(250, 4321), 0);
    // The old rank is dropped as the upload starts, before any reply, and the status stays 1 until
    // the answer has been handled.
    EXPECT_EQ(sns()->GetMySelf()->m_vWorldRank[249], 0);
    EXPECT_EQ(sns()->GetMySelfCache()->m_vWorldRank[249], 0);
    EXPECT_EQ(sns()->getUploadStatus(), 1);

    ASSERT_TRUE(heard(1));
    EXPECT_EQ(m_heard.ids.back(), 4);
    EXPECT_TRUE(m_heard.last.success);
    EXPECT_EQ(sns()->getUploadStatus(), 0);
    const HttpServer::Request request = m_server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/services/uploadscore28.action");
    // The body is compared as a whole, so the order of the fields counts as well as their values.
    EXPECT_EQ(request.body, "score=4321&level=250&ptcode=20150630QMTX&uuid=31");
}

TEST_F(Sns, AFailedUploadIsReportedAndMarked) {
    HttpServer::Reply failure;
    failure.status = 500;
    m_server.setReply("/services/uploadendless.action", failure);
    sns()->setIsLogined(true);
    // A value other than 0, to show that it is cleared when the upload starts and is not put back
    // when the upload fails.
    sns()->GetMySelf()->m_iArcadeSort = 5;
    EXPECT_EQ(sns()->ActionArcadeUploadScore(1, 7, 3300), 0);
    EXPECT_EQ(sns()->GetMySelf()->m_iArcadeSort, 0);
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(m_heard.ids.back(), 23);
    // An HTTP error status reaches the observers as errcode -1.
    EXPECT_EQ(m_heard.last.errcode, -1);
    EXPECT_FALSE(sns()->getIsNewPoint());
    EXPECT_EQ(sns()->getUploadStatus(), 0) << "the held-back actions went out and the status is idle again";
    // The first argument travels as "modal". No code or user id was set in this test, so ptcode is
    // empty and uuid is 0.
    EXPECT_EQ(m_server.requests().at(0).body, "score=3300&modal=1&level=7&ptcode=&uuid=0");
}

TEST_F(Sns, TheArcadeChallengerFillsItsRecordAndIsCachedForItsLevel) {
    // The picture comes as the string "3" and must end up as the number 3 in m_iHeadID.
    reply(
        "/services/getendlessuser.action",
        R"({"errcode":0,"status":{"uuid":77,"utype":1,"username":"Ann","img":"3","level":12,"score":3400}})");
    sns()->ActionArcadeQueryChallengeUser(1, 12, 1000);
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(m_heard.ids.back(), 27);
    EXPECT_TRUE(m_heard.last.success);
    // param2 carries the challenger's uid, which is the key for fetching the filled record.
    EXPECT_EQ(m_heard.last.param2, 77);
    CUser* rival = sns()->GetUserByUID(77);
    EXPECT_EQ(rival->m_iUType, 1);
    EXPECT_EQ(rival->m_sName, "Ann");
    EXPECT_EQ(rival->m_iHeadID, 3);
    EXPECT_EQ(rival->m_iArcadeLevel, 12);
    EXPECT_EQ(rival->m_iArcadeScore, 3400);
    EXPECT_EQ(m_server.requests().at(0).body, "ptcode=&modal=1&level=12&score=1000");

    // The score differs from the first query (2000 against 1000) but mode and level are the same,
    // so the stored answer is used and the server still counts one request.
    sns()->ActionArcadeQueryChallengeUser(1, 12, 2000);
    ASSERT_EQ(m_heard.ids.size(), 2u) << "the cached answer comes inside the call";
    EXPECT_EQ(m_heard.last.param2, 77);
    EXPECT_EQ(m_server.requestCount(), 1u);
}

TEST_F(Sns, AChallengerReplyWithoutAUidNamesNobody) {
    // errcode 0 makes this a success even though the status object is empty; the missing uid is
    // reported as 0.
    reply("/services/getendlessuser.action", R"({"errcode":0,"status":{}})");
    sns()->ActionArcadeQueryChallengeUser(1, 3, 0);
    ASSERT_TRUE(heard(1));
    EXPECT_TRUE(m_heard.last.success);
    EXPECT_EQ(m_heard.last.param2, 0);
}

TEST_F(Sns, AnAnswerThatIsNotJsonIsAFailure) {
    reply("/services/getendlessuser.action", "<html>");
    sns()->ActionArcadeQueryChallengeUser(1, 3, 0);
    ASSERT_TRUE(heard(1));
    EXPECT_FALSE(m_heard.last.success);
    EXPECT_EQ(m_heard.last.errcode, -1);
}

TEST_F(Sns, WithoutAServiceHostTheQueryFailsInTheNextFrame) {
    // Undoes the host set in SetUp.
    CServiceHost::SetMainHost("");
    sns()->ActionArcadeQueryChallengeUser(1, 3, 0);
    EXPECT_TRUE(m_heard.ids.empty()) << "never inside the call";
    harness().frame();
    // Exactly one notification, carrying the same action id as an answered query.
    ASSERT_EQ(m_heard.ids, std::vector<int>{27});
    EXPECT_EQ(m_heard.last.errcode, -1);
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(Sns, UsersAreMadeOnceAndTheOwnRecordIsNeverNull) {
    // The first call for a uid makes the record and later calls return the same pointer, so
    // whatever one caller writes is seen by the others.
    EXPECT_EQ(sns()->GetUserByUID(5), sns()->GetUserByUID(5));
    EXPECT_EQ(sns()->GetUserByUID(5)->m_iUID, 5);
    EXPECT_NE(sns()->GetUserByUID(6), sns()->GetUserByUID(5));
    ASSERT_NE(sns()->GetMySelf(), nullptr);
    EXPECT_EQ(sns()->GetMySelf()->m_iUType, -1);
    EXPECT_EQ(sns()->GetMySelf(), sns()->GetMySelf());
}

TEST_F(Sns, TheCacheFileHoldsBothRecordsAndTheHighestScoredLevelIsRecounted) {
    CUser* me = sns()->GetMySelf();
    me->m_iUID = 8;
    me->m_sName = "Bo";
    // Deliberately out of step with the scores below: index 4 is level 5, so the save has to
    // correct 2 to 5.
    me->m_iMaxLevel = 2;
    me->m_vScore[0] = 100;
    me->m_vScore[4] = 500;
    me->m_iArcadeLevel = 6;
    sns()->OnSaveUserCacheData();
    EXPECT_EQ(me->m_iMaxLevel, 5);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string text = files->getStringFromFile(files->getWritablePath() + "sns_user_db");
    rapidjson::Document document;
    document.Parse(text.c_str());
    // Stops here on unreadable text, since looking up a member needs an object.
    ASSERT_TRUE(document.IsObject()) << text;
    const rapidjson::Value& mine = document["sns_user_my"];
    ASSERT_TRUE(mine.IsArray());
    // The record is an array read by position: 0 is the uid, 4 the highest level, 7 the name, 11
    // the scores, 13 the arcade level. Moving an element changes the meaning of files already
    // saved.
    ASSERT_EQ(mine.Size(), 16u);
    EXPECT_EQ(mine[0].GetInt(), 8);
    EXPECT_EQ(mine[4].GetInt(), 2) << "the element holds the count from before the save";
    EXPECT_STREQ(mine[7].GetString(), "Bo");
    EXPECT_EQ(mine[11].Size(), 250u);
    EXPECT_EQ(mine[11][4].GetInt(), 500);
    EXPECT_EQ(mine[13].GetInt(), 6);
    ASSERT_TRUE(document["sns_user_my_cache"].IsArray());
    EXPECT_EQ(document["sns_user_my_cache"].Size(), 16u);
}

TEST(User, AFacebookPlayerWithoutAPictureGetsTheGraphPicture) {
    CUser* player = CUser::create();
    // The test holds its own reference to each user and gives it back at the end.
    player->retain();
    player->m_iUType = 0;
    player->m_i64Id = 123;
    EXPECT_EQ(player->getPhotoUrl(), "https://graph.facebook.com/123/picture?type=large");
    // The address built from the id is also stored in the record, so m_sImg is no longer empty
    // after the first call.
    EXPECT_EQ(player->m_sImg, player->getPhotoUrl());

    CUser* account = CUser::create();
    account->retain();
    account->m_iUType = 1;
    // The picture address is made up only for type 0; a type 1 user without a picture gets an
    // empty string.
    EXPECT_EQ(account->getPhotoUrl(), "");
    player->release();
    account->release();
}

}  // namespace
