// Rank pages: the own-rank step that chains the page request, the answers from the cached lists,
// the placement of the player in a list with the estimate below it, and the pages' levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CUser.h"
#include "tests/Classes/netcore/netcore_fixture.h"

namespace {

using netcore_testing::NetcoreTest;

const char* const kOwnRankPath = "/services/getsortbylevel.action";
const char* const kLevelPagePath = "/services/getmyworldsortbypage26.action";
const char* const kArcadePagePath = "/services/getendlesssort.action";
constexpr int kMe = 5;

// The tests juggle up to three records of the same player: me() with the values in play, copy()
// with the rank and score an estimate starts from, and user(kMe), the row in the user map. An
// update has to keep them in step, so a test that changes one often checks another.
class Ranks : public NetcoreTest {
  protected:
    void SetUp() override {
        NetcoreTest::SetUp();
        sns()->setPTCODE("pt");
        // This flag decides whether a rank query asks for the own rank first. Tests that want the
        // page request alone switch it off again.
        sns()->setIsFBLogined(true);
        me()->m_iUID = kMe;
    }
    CUser* me() { return sns()->GetMySelf(); }
    CUser* copy() { return sns()->GetMySelfCache(); }
    CUser* user(int uid) { return sns()->GetUserByUID(uid); }
    // Lists players 1, 2, ... with `scores` at `level` under its key.
    void listLevel(int level, const std::vector<int>& scores) {
        std::vector<int> uids;
        for (size_t k = 0; k < scores.size(); ++k) {
            const int uid = static_cast<int>(k) + 1;
            user(uid)->m_vScore[level - 1] = scores[k];
            uids.push_back(uid);
        }
        // Lists are keyed by the level's zero-based index as text, the same index the score and
        // rank tables use: level 7 is key "6" and element 6.
        sns()->m_mapRankUIDs[std::to_string(level - 1)] = uids;
    }
    std::vector<int> levelRanks(int level, const std::vector<int>& uids) {
        std::vector<int> ranks;
        for (int uid : uids) ranks.push_back(user(uid)->m_vWorldRank[level - 1]);
        return ranks;
    }
};

TEST_F(Ranks, TheFirstQueryAsksForTheOwnRankThenThePageAndTheSecondIsAnsweredFromTheCache) {
    me()->m_vScore[6] = 800;
    reply(kOwnRankPath, R"({"errcode":0,"status":{"uuid":5,"level":7,"sort":12.9,"score":800}})");
    // The page mixes forms on purpose: maxsort is a string yet must be read as 40, player 2 has no
    // username and gets "ID:2", and the entries 17 and null are no players and must be skipped
    // without losing the rows before them.
    reply(kLevelPagePath, R"({"errcode":0,"level":7,"maxsort":"40","status":[
        {"uuid":1,"utype":1,"username":"Ann","score":900,"sort":1,"img":"4"},
        {"uuid":2,"utype":0,"facebookID":"1000000000042","score":850,"sort":2},
        {"uuid":3,"utype":1,"username":"Cy","score":700,"sort":3}, 17, null]})");
    const std::string page = "ptcode=pt&level=7&p=1&num=3&uuid=0";
    sns()->ActionQueryMyRank(7, 15, page, 3);
    ASSERT_TRUE(heard(2));
    ASSERT_TRUE(settled());

    EXPECT_EQ(m_recorder.ids(), (std::vector<int>{29, 15}));
    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, kOwnRankPath);
    EXPECT_EQ(requests[0].body, "ptcode=pt&modal=0&level=7&uuid=5");
    EXPECT_EQ(requests[1].path, kLevelPagePath);
    EXPECT_EQ(requests[1].body, page);
    EXPECT_EQ(copy()->m_vWorldRank[6], 12) << "a real rank is truncated";
    EXPECT_EQ(copy()->m_vScore[6], 800);
    // The page does not contain the player. With 800 points they are inserted between 850 and 700,
    // which gives rank 3 and pushes player 3 down to 4. The place in the list wins over the 12
    // from the own-rank reply, which stays in the copy.
    EXPECT_EQ(sns()->GetVECUIDByKey("6"), (std::vector<int>{1, 2, kMe, 3}));
    EXPECT_EQ(sns()->GetRankSizeByKey("6"), 40);
    EXPECT_EQ(me()->m_vWorldRank[6], 3);
    EXPECT_EQ(levelRanks(7, {1, 2, kMe, 3}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(user(1)->m_iHeadID, 4);
    EXPECT_EQ(user(2)->m_i64Id, 1000000000042);
    EXPECT_EQ(user(2)->m_sName, "ID:2");

    sns()->ActionQueryMyRank(7, 15, page, 3);
    // No frame runs between the call and this check, so a caller must be ready for its observers
    // to be called before the function returns.
    EXPECT_EQ(m_recorder.ids(), (std::vector<int>{29, 15, 29, 15})) << "answered inside the call";
    EXPECT_TRUE(m_recorder.last().success);
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 2u);
}

TEST_F(Ranks, WithoutAFacebookLoginThePageIsAskedForAtOnce) {
    sns()->setIsFBLogined(false);
    reply(kLevelPagePath, R"({"errcode":0,"level":3,"maxsort":0,"status":[]})");
    // The prepared body is used only when the page follows the own-rank step. Here the request is
    // built from the level and the count 10 instead, so the text "ignored" must not turn up on the
    // wire.
    sns()->ActionQueryMyRank(3, 15, "ignored", 10);
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(m_recorder.ids(), std::vector<int>{15});
    ASSERT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(m_server.requests()[0].body, "ptcode=pt&level=3&p=1&num=10&uuid=0");
}

TEST_F(Ranks, WithoutNetworkAPageQueryIsNotSent) {
    // The desktop's tests run without the Java side, which is what tells of a network.
    sns()->ActionQueryWorldRankByPage(7, 1, 3, 0);
    sns()->ActionArcadeQueryWorldRankByPage(1, 1, 100, 0);
    // Both failures are heard inside the calls, with errcode 100, and the frames run afterwards
    // confirm that no request was left queued.
    ASSERT_EQ(m_recorder.ids(), (std::vector<int>{15, 24}));
    for (const auto& entry : m_recorder.heard) {
        EXPECT_FALSE(entry.second.success);
        EXPECT_EQ(entry.second.errcode, 100);
    }
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(Ranks, AnUploadForgetsTheOwnRankSoTheNextQueryAsksAgain) {
    reply("/services/uploadscore28.action", R"({"errcode":0})");
    reply(kOwnRankPath, R"({"errcode":0,"status":null})");
    me()->m_vWorldRank[2] = 4;
    copy()->m_vWorldRank[2] = 4;
    sns()->ActionUploadScore(3, 900);
    // Both records are cleared within the upload call, before a frame has run and so before the
    // server could have answered. 0 stands for "no rank known".
    EXPECT_EQ(me()->m_vWorldRank[2], 0);
    EXPECT_EQ(copy()->m_vWorldRank[2], 0);
    sns()->ActionQueryMyRank(3, 15, "p=1", 3);
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(requestsFor(kOwnRankPath).size(), 1u);
}

TEST_F(Ranks, APageOfALevelOutsideTheTableChangesNothingAndFails) {
    sns()->setIsFBLogined(false);
    // The lowest int is there because the level is turned into an index by taking one off.
    for (const char* level : {"251", "0", "-2147483648"}) {
        // The recorder is emptied for each level. Otherwise heard(1) would be satisfied at once by
        // the previous round's notice.
        m_recorder.heard.clear();
        reply(kLevelPagePath, std::string(R"({"errcode":0,"level":)") + level +
                                  R"(,"maxsort":3,"status":[{"uuid":9,"score":5,"sort":1}]})");
        // Level 3 is asked for while the reply names another one. Nothing may be stored under
        // either: not under "2" for the question, nor under "250" or "-1" for the answer, and the
        // listed player 9 must not be created.
        sns()->ActionQueryWorldRankTop(3, 3);
        ASSERT_TRUE(heard(1)) << level;
        EXPECT_FALSE(m_recorder.last().success) << level;
        EXPECT_EQ(m_recorder.last().errcode, -1) << level;
        EXPECT_TRUE(sns()->GetVECUIDByKey("2").empty()) << level;
        EXPECT_EQ(sns()->m_mapRankUIDs.count("250"), 0u) << level;
        EXPECT_EQ(sns()->m_mapRankUIDs.count("-1"), 0u) << level;
        // The map is looked at directly because GetRankSizeByKey stores a key it does not know,
        // and such a read would itself fill the map for the next round.
        EXPECT_TRUE(sns()->m_mapRankSize.empty()) << level;
        EXPECT_EQ(sns()->m_mapUsers.size(), 0u) << level;
    }
}

TEST_F(Ranks, TheOwnRankReplyMovesTheCopyOnlyTowardAConfirmedRank) {
    struct Case {
        const char* status;
        int rankBefore;
        int rankAfter;
        int scoreAfter;
    };
    // An empty copy (0) takes any rank, so it moves to 20. From 30 it ignores 20 but accepts 40,
    // and 1e300 is capped at the largest int instead of overflowing. Rank and score move together:
    // where the rank is refused, the score stays at 100.
    const Case cases[] = {
        {R"({"uuid":5,"level":7,"sort":20,"score":300})", 0, 20, 300},
        {R"({"uuid":5,"level":7,"sort":20,"score":300})", 30, 30, 100} /* a better rank than the copy's */,
        {R"({"uuid":5,"level":7,"sort":40,"score":300})", 30, 40, 300},
        {R"({"uuid":5,"level":7,"sort":1e300,"score":300})", 30, 2147483647, 300},
        {R"({"uuid":6,"level":7,"sort":40,"score":300})", 30, 30, 100} /* another player */,
        {R"({"uuid":5,"level":251,"sort":40,"score":300})", 30, 30, 100},
        {R"(null)", 30, 30, 100},
    };
    for (const Case& c : cases) {
        // Reset for every case, since an accepted reply changes the copy and would carry over into
        // the next one.
        copy()->m_vWorldRank[6] = c.rankBefore;
        copy()->m_vScore[6] = 100;
        m_recorder.heard.clear();
        reply(kOwnRankPath, std::string(R"({"errcode":0,"status":)") + c.status + "}");
        network()->RequestAction(29, "level=7", -1, "", -1);
        ASSERT_TRUE(heard(1)) << c.status;
        EXPECT_EQ(copy()->m_vWorldRank[6], c.rankAfter) << c.status;
        EXPECT_EQ(copy()->m_vScore[6], c.scoreAfter) << c.status;
    }
}

// One list and one player. The listed scores belong to players 1, 2, ... in order, copyRank 0
// means no confirmed rank, and listedRanks are the ranks of those players after the update.
struct ClassicCase {
    const char* name;
    std::vector<int> listed;
    int myScore;
    int copyRank;
    int copyScore;
    bool estimate;
    int myRank;
    std::vector<int> listedRanks;
};

class ClassicCache : public Ranks, public ::testing::WithParamInterface<ClassicCase> {};

TEST_P(ClassicCache, PlacesThePlayerAndRanksTheList) {
    const ClassicCase& c = GetParam();
    listLevel(7, c.listed);
    me()->m_vScore[6] = c.myScore;
    me()->m_sName = "Me";
    copy()->m_vWorldRank[6] = c.copyRank;
    copy()->m_vScore[6] = c.copyScore;
    sns()->DoClassicRankChacheUpdateHandle(7, c.estimate);

    EXPECT_EQ(me()->m_vWorldRank[6], c.myRank);
    std::vector<int> uids;
    for (size_t k = 0; k < c.listed.size(); ++k) uids.push_back(static_cast<int>(k) + 1);
    EXPECT_EQ(levelRanks(7, uids), c.listedRanks);
    const std::vector<int> list = sns()->GetVECUIDByKey("6");
    // The player joins the list in every case, even when no rank can be given and theirs stays 0.
    ASSERT_EQ(list.size(), c.listed.size() + 1);
    EXPECT_EQ(user(kMe)->m_vWorldRank[6], c.myRank) << "the board reads the player's row from the map";
    EXPECT_EQ(user(kMe)->m_sName, "Me");
    // An estimate was made only if the rank lies below the listed players and differs from the
    // copy's. It is then written back with the score it was made for, so a later estimate starts
    // from this point.
    const bool estimated =
        c.estimate && c.myRank != c.copyRank && c.myRank > static_cast<int>(c.listed.size());
    if (estimated) {
        EXPECT_EQ(copy()->m_vWorldRank[6], c.myRank);
        EXPECT_EQ(copy()->m_vScore[6], c.myScore);
    }
}

// EstimateBelowTheList: the last listed player has rank 3 at 5000 points and the copy rank 120 at
// 1000. Gaining 2000 points is worth (120 - 3) / (5000 - 1000) x 2000 = 58.5 places, and 120 - 58
// gives 62. EstimateOverTwo works alike: 38 / 500 x 200 = 15.2, and 40 - 15 gives 25. With a score
// no better than the copy's, the confirmed 40 stays.
INSTANTIATE_TEST_SUITE_P(
    Lists, ClassicCache,
    ::testing::Values(
        ClassicCase{"TiesGoToThePlayer", {900, 800, 700}, 800, 0, 0, true, 2, {1, 3, 4}},
        ClassicCase{"First", {900, 800}, 950, 0, 0, true, 1, {2, 3}},
        ClassicCase{"EstimateBelowTheList", {9000, 7000, 5000}, 3000, 120, 1000, true, 62, {1, 2, 3}},
        ClassicCase{"EstimateOverTwo", {900, 800}, 500, 40, 300, true, 25, {1, 2}},
        ClassicCase{"FreshPageKeepsTheConfirmedRank", {900, 800}, 500, 40, 300, false, 40, {1, 2}},
        ClassicCase{"NoConfirmedRank", {900, 800}, 500, 0, 300, true, 0, {1, 2}},
        ClassicCase{"NotBetterThanConfirmed", {900, 800}, 300, 40, 300, true, 40, {1, 2}}),
    [](const ::testing::TestParamInfo<ClassicCase>& info) { return std::string(info.param.name); });

TEST_F(Ranks, TheCacheUpdateNeedsALoginAScoreAndAListAndMovesTheOwnUid) {
    listLevel(7, {900, 800});
    // The own uid already stands in the list, at the wrong place. The update has to move it, to
    // {1, 5, 2} for 850 points between 900 and 800, and not insert it a second time.
    sns()->m_mapRankUIDs["6"] = {kMe, 1, 2};
    me()->m_vScore[6] = 850;
    sns()->setIsFBLogined(false);
    sns()->DoClassicRankChacheUpdateHandle(7, true);
    EXPECT_EQ(me()->m_vWorldRank[6], 0);
    // The other login flag is enough on its own; the Facebook one is still off.
    sns()->setIsLogined(true);
    for (int level : {0, 251}) sns()->DoClassicRankChacheUpdateHandle(level, true);
    EXPECT_EQ(sns()->m_mapRankUIDs.count("-1"), 0u);
    EXPECT_EQ(sns()->m_mapRankUIDs.count("250"), 0u);
    sns()->DoClassicRankChacheUpdateHandle(7, true);
    EXPECT_EQ(sns()->GetVECUIDByKey("6"), (std::vector<int>{1, kMe, 2}));
    EXPECT_EQ(me()->m_vWorldRank[6], 2);
}

// One arcade list, ordered by stage and then by score. The copy's score is not part of a case, as
// the test sets it to 10 throughout.
struct ArcadeCase {
    const char* name;
    std::vector<std::pair<int, int>> listed;  // stage, score
    int myStage;
    int myScore;
    int copyRank;
    int copyStage;
    int myRank;
};

class ArcadeCache : public Ranks, public ::testing::WithParamInterface<ArcadeCase> {};

TEST_P(ArcadeCache, PlacesThePlayerByStageThenScore) {
    const ArcadeCase& c = GetParam();
    std::vector<int> uids;
    for (size_t k = 0; k < c.listed.size(); ++k) {
        const int uid = static_cast<int>(k) + 1;
        user(uid)->m_iArcadeLevel = c.listed[k].first;
        user(uid)->m_iArcadeScore = c.listed[k].second;
        uids.push_back(uid);
    }
    // Arcade lists share the map with the level lists. The "modal" prefix keeps mode 1 apart from
    // the level key "1".
    sns()->m_mapRankUIDs["modal1"] = uids;
    me()->m_iArcadeLevel = c.myStage;
    me()->m_iArcadeScore = c.myScore;
    copy()->m_iArcadeSort = c.copyRank;
    copy()->m_iArcadeLevel = c.copyStage;
    copy()->m_iArcadeScore = 10;
    sns()->DoArcadeRankChacheUpdateHandle(1, true);
    EXPECT_EQ(me()->m_iArcadeSort, c.myRank);
    EXPECT_EQ(user(kMe)->m_iArcadeSort, c.myRank);
    EXPECT_EQ(sns()->GetVECUIDByKey("modal1").size(), c.listed.size() + 1);
}

// EstimateWithHalfStage: half a stage is added to the stages gained, so (100 - 2) / (8 - 2) x (5 -
// 2 + 0.5) = 57.2 places and 100 - 57 gives 43. When the last listed player and the copy are on
// the same stage, the divisor would be 0, and the confirmed 30 is kept. An estimate that
// overshoots is held at the list's size plus one, here 2.
INSTANTIATE_TEST_SUITE_P(
    Lists, ArcadeCache,
    ::testing::Values(
        ArcadeCase{"BetweenByStage", {{10, 0}, {8, 0}}, 9, 0, 0, 0, 2},
        ArcadeCase{"TiedStageByScore", {{9, 500}, {9, 300}}, 9, 400, 0, 0, 2},
        ArcadeCase{"EstimateWithHalfStage", {{10, 0}, {8, 0}}, 5, 0, 100, 2, 43},
        ArcadeCase{"EveryoneOnOneStageKeepsTheConfirmedRank", {{12, 900}, {12, 800}}, 12, 500, 30, 12, 30},
        // (10 - 1) / (6 - 5) x 1.5 would lift the player to rank -3, above the list.
        ArcadeCase{"AnOvershootStaysBelowTheList", {{6, 900}}, 6, 100, 10, 5, 2}),
    [](const ::testing::TestParamInfo<ArcadeCase>& info) { return std::string(info.param.name); });

TEST_F(Ranks, AnArcadePageFillsTheModeListAndTheSize) {
    me()->m_iArcadeLevel = 3;
    me()->m_iArcadeScore = 50;
    reply(kArcadePagePath, R"({"errcode":0,"modal":1,"maxsort":12,"status":[
        {"uuid":1,"utype":1,"username":"Ann","score":900,"sort":1,"level":6},
        {"uuid":5,"utype":1,"username":"Me","score":50,"sort":7,"level":3}]})");
    sns()->ActionArcadeQueryWorldRankTop(1, 100);
    ASSERT_TRUE(heard(1));
    EXPECT_TRUE(m_recorder.last().success);
    EXPECT_EQ(m_server.requests().at(0).body, "ptcode=pt&modal=1&p=1&num=100&uuid=0");
    // The page already has a row for the player, so uid 5 must appear once and not be added again
    // by the placement that follows.
    EXPECT_EQ(sns()->GetVECUIDByKey("modal1"), (std::vector<int>{1, kMe}));
    EXPECT_EQ(sns()->GetRankSizeByKey("modal1"), 12);
    EXPECT_EQ(user(1)->m_iArcadeLevel, 6);
    EXPECT_EQ(me()->m_iArcadeSort, 7) << "the page's own rank holds below the listed players";
    EXPECT_EQ(sns()->GetRankSizeByKey("modal2"), 0);
    EXPECT_EQ(sns()->m_mapRankSize.count("modal2"), 1u) << "an unknown key is stored";
}

}  // namespace
