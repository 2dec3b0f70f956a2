// A won level through its cut: play freezes once, the next level opens, the life the level cost
// comes back only when it is owed and never past 20, the best score is kept and uploaded only when
// beaten, an impossible score counts as 0, and the arcade chain moves to its next stage or ends.
#include <gtest/gtest.h>

#include "engine/storage/file_utils.h"
#include "net/CServiceHost.h"
#include "tests/Classes/success/success_fixture.h"
#include "tests/support/http_server.h"

namespace {

using engine::Vec2;

using Success = success_testing::SuccessTest;

// With m_iMaxOfferedLevel at 2, moving on to level 3 also sets m_bNewLevelUnlocked. The second
// GameSuccees call has to change nothing: if it ran again, finishLevel would be sent twice and the
// current level would become 4.
TEST_F(Success, AWonLevelEndsOnceAndOpensTheNextLevel) {
    config()->m_iMaxOfferedLevel = 2;
    HelloWorld* layer = winSquare();
    EXPECT_TRUE(layer->m_bLevelOver);
    EXPECT_FALSE(layer->m_bPlaying);
    EXPECT_EQ(config()->m_iCurrentLevel, 3);
    EXPECT_TRUE(config()->m_bNewLevelUnlocked);
    EXPECT_EQ(sentCount("finishLevel(\"level_2\")"), 1);
    EXPECT_EQ(played("sound/success.mp3"), 1);
    layer->GameSuccees(true);  // a UFO finishing after the winning cut
    EXPECT_EQ(sentCount("finishLevel(\"level_2\")"), 1);
    EXPECT_EQ(config()->m_iCurrentLevel, 3);
}

struct RefundCase {
    int before;
    bool pending;
    int after;
};

class Refund : public Success, public ::testing::WithParamInterface<RefundCase> {};

// The pending flag decides whether a life is given back, and 20 is the limit: 19 becomes 20, 20
// stays, and 12 stays because nothing is owed. The flag is down after the win in each case, even
// where the limit left no room for the life, so the same life cannot be given back later.
TEST_P(Refund, TheLifeComesBackOnlyWhenOwedAndNeverPastTwenty) {
    const RefundCase& c = GetParam();
    lives()->m_iCurLifeValue = c.before;
    lives()->m_bExpendPending = c.pending;
    winSquare();
    EXPECT_EQ(lives()->m_iCurLifeValue, c.after);
    EXPECT_FALSE(lives()->m_bExpendPending);
}

INSTANTIATE_TEST_SUITE_P(Cases, Refund,
                         ::testing::Values(RefundCase{19, true, 20}, RefundCase{20, true, 20},
                                           RefundCase{12, false, 12}));

struct RecordCase {
    const char* what;
    int best;
    int scoreBefore;  // the cut adds 15000
    int kept;
    bool newRecord;
    int recordScore;
};

class Record : public Success, public ::testing::WithParamInterface<RecordCase> {};

// Scores are stored from index 0, so level 2 is m_vScore[1]. The limit applies to the total: 15000
// + 15000 = 30000 stands, while 15001 + 15000 = 30001 counts as 0 and leaves an earlier best of
// 100 alone. With no earlier best, 1 is stored instead, so that the level still has a score above
// 0 and counts as passed.
TEST_P(Record, TheBestScoreIsKeptAndAnImpossibleOneCountsAsNothing) {
    const RecordCase& c = GetParam();
    me()->m_vScore[1] = c.best;
    HelloWorld* layer = winSquare(c.scoreBefore);
    EXPECT_EQ(me()->m_vScore[1], c.kept) << c.what;
    EXPECT_EQ(layer->m_bNewRecord, c.newRecord) << c.what;
    EXPECT_EQ(config()->m_iRecordScore, c.recordScore) << c.what;
    EXPECT_EQ(config()->m_iOverScore, c.recordScore) << c.what;
    EXPECT_GE(me()->m_iMaxLevel, 2) << "the level counts as passed: " << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Record,
                         ::testing::Values(RecordCase{"a better score", 9000, 0, 15000, true, 15000},
                                           RecordCase{"a tie is no new best", 15000, 0, 15000, false, 15000},
                                           RecordCase{"30000 itself stands", 0, 15000, 30000, true, 30000},
                                           RecordCase{"one point more is invalid", 100, 15001, 100, false, 0},
                                           RecordCase{"an invalid first win still passes the level", 0, 15001,
                                                      1, false, 0}));

TEST_F(Success, TheLastLevelStaysTheCurrentOne) {
    HelloWorld* layer = winSquare();
    config()->m_iCurrentLevel = 250;
    layer->m_iLevelId = 250;
    // The win above has already ended this level, and a second end is ignored while the flag is
    // set. Clearing it lets GameSuccees run again, now for level 250.
    layer->m_bLevelOver = false;
    layer->GameSuccees(true);
    EXPECT_EQ(config()->m_iCurrentLevel, 250);
}

TEST_F(Success, ANewBestIsUploadedOnlyWhileLoggedInAndKeptInTheCacheEitherWay) {
    testing_support::HttpServer server;
    testing_support::HttpServer::Reply ok;
    ok.body = R"({"errcode":0})";
    ok.contentType = "application/json";
    server.setReply("/services/uploadscore28.action", ok);
    CServiceHost::SetMainHost(server.url(""));
    // Picks the uploads out by path, so other requests that reach the same server do not count.
    const auto uploads = [&] {
        std::vector<std::string> bodies;
        for (const auto& request : server.requests())
            if (request.path == "/services/uploadscore28.action") bodies.push_back(request.body);
        return bodies;
    };

    winSquare();
    harness().advance(0.5f);
    EXPECT_TRUE(uploads().empty()) << "logged out";
    EXPECT_EQ(me()->m_vScore[1], 15000);
    const std::string cache = engine::FileUtils::getInstance()->getStringFromFile(
        engine::FileUtils::getInstance()->getWritablePath() + "sns_user_db");
    EXPECT_NE(cache.find("15000"), std::string::npos) << cache;

    CSNSManager* sns = CSNSManager::GetInstance();
    sns->setIsLogined(true);
    sns->setPTCODE("20150630QMTX");
    me()->m_iUID = 31;
    me()->m_vScore[1] = 100;
    me()->m_vWorldRank[1] = 9;
    // The cut brings the score to 2000 + 15000 = 17000. The old rank of 9 has to be copied to
    // m_iPreRank before it is reset to 0, or it would be lost.
    winSquare(2000);
    EXPECT_EQ(config()->m_iPreRank, 9) << "the rank before the upload forgets it";
    EXPECT_EQ(me()->m_vWorldRank[1], 0);
    ASSERT_TRUE(frameUntil([&] { return !uploads().empty(); }));
    // Comparing the whole list also shows that the 15000 won while logged out was not sent along.
    // The body carries the level number 2, not the index 1 under which the score is stored.
    EXPECT_EQ(uploads(), std::vector<std::string>{"score=17000&level=2&ptcode=20150630QMTX&uuid=31"});
}

}  // namespace
