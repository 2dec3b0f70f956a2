// Level leaders, classic challengers, the friends' ranks, scores and levels, feedback, and the
// world-rank queries that no screen sends.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "net/CUser.h"
#include "tests/Classes/netcore/netcore_fixture.h"

namespace {

using netcore_testing::NetcoreTest;

class Leaders : public NetcoreTest {
  protected:
    void SetUp() override {
        NetcoreTest::SetUp();
        // The code set here is the ptcode that the expected request bodies below begin with.
        sns()->setPTCODE("pt");
    }
    CUser* user(int uid) { return sns()->GetUserByUID(uid); }
    // Gives a usable record even for an id not met before; the rank test writes scores through it
    // without creating the friends first.
    CUser* friendOf(int64_t id) { return sns()->GetPluginUserBy64ID(id); }
};

TEST_F(Leaders, TheFirstReplyFillsTheCacheThatAnswersEveryLaterQuery) {
    reply("/services/getlevelmaxscore.action", R"({"errcode":0,"status":[
        {"level":1,"uuid":7,"facebookID":null,"username":"Ann","img":"12"},
        {"level":15,"uuid":8,"facebookID":"1000000000008","username":"","img":"https://p.example.org/8.png"},
        {"level":251,"uuid":9,"facebookID":null,"username":"Out"}]})");
    // The two levels asked for are in the reply, together with a level 251 that lies past the 250
    // the game keeps.
    sns()->ActionQueryTopUserByLevels({1, 15});
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(requestsFor("/services/getlevelmaxscore.action").at(0).body, "ptcode=pt&level=1&level=15");
    // Levels count from 1 in the service and from 0 in the cache: level 1 is stored under 0 and
    // level 15 under 14. Level 251 is dropped.
    EXPECT_EQ(sns()->m_vLevelTopUIDCache, (std::map<int, int>{{0, 7}, {14, 8}}));
    // A null facebookID makes the player type 1 and a given one type 0. The img text "12" is read
    // as a head number, while a URL is kept as the picture; an empty username becomes "ID:" and
    // the uid.
    EXPECT_EQ(user(7)->m_iUType, 1);
    EXPECT_EQ(user(7)->m_iHeadID, 12);
    EXPECT_EQ(user(8)->m_iUType, 0);
    EXPECT_EQ(user(8)->m_i64Id, 1000000000008);
    EXPECT_EQ(user(8)->m_sName, "ID:8");
    EXPECT_EQ(user(8)->m_sImg, "https://p.example.org/8.png");

    sns()->ActionQueryTopUserByLevels({30, 45});
    // The second query is answered before the call returns, as no time is advanced between the two
    // lines.
    ASSERT_EQ(m_recorder.ids(), (std::vector<int>{21, 21}));
    EXPECT_TRUE(m_recorder.last().success);
    // Time moves on so that a request started by the second query would have the chance to reach
    // the server before the count is checked.
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 1u) << "levels the first did not ask stay without a leader";
}

TEST_F(Leaders, AClassicChallengerIsCachedByScoreForOneLevel) {
    reply("/services/pkmatch.action",
          R"({"errcode":0,"status":{"uuid":55,"utype":1,"username":"Bo","level":7,"score":1234}})");
    sns()->ActionQueryChallengeUser(7, 800);
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(requestsFor("/services/pkmatch.action").at(0).body, "ptcode=pt&level=7&score=800");
    EXPECT_EQ(m_recorder.last().param2, 55);
    // Level 7 is slot 6 of the scores.
    EXPECT_EQ(user(55)->m_vScore[6], 1234);
    // The same level and score again: the answer 55 comes from the cache, and the request count
    // stays at 1.
    sns()->ActionQueryChallengeUser(7, 800);
    ASSERT_EQ(m_recorder.heard.size(), 2u);
    EXPECT_EQ(m_recorder.last().param2, 55);
    EXPECT_EQ(m_server.requestCount(), 1u);

    // The reply names level 251, which has no slot. The challenger is still cached, but the loop
    // below finds that the score 99 was stored nowhere.
    reply("/services/pkmatch.action", R"({"errcode":0,"status":{"uuid":56,"level":251,"score":99}})");
    sns()->ActionQueryChallengeUser(8, 800);
    ASSERT_TRUE(heard(3));
    // Asking for level 8 after level 7 dropped the entry 800 to 55; the new one has the same score
    // as its key but another player.
    EXPECT_EQ(sns()->m_mapChallenge, (std::map<int, int>{{800, 56}})) << "another level empties the cache";
    for (int score : user(56)->m_vScore) EXPECT_EQ(score, 0);

    // A null status is a successful answer without a challenger, told as uid 0 and not as an
    // error.
    reply("/services/pkmatch.action", R"({"errcode":0,"status":null})");
    sns()->ActionQueryChallengeUser(8, 900);
    ASSERT_TRUE(heard(4));
    EXPECT_TRUE(m_recorder.last().success);
    EXPECT_EQ(m_recorder.last().param2, 0) << "nobody to beat";
}

TEST_F(Leaders, ThePlayerIsRankedAmongTheFriendsWithTiesToThePlayer) {
    // One ranking: the friends' scores in list order, the player's own score, and the ranks
    // expected for the player and for each friend.
    struct Case {
        std::vector<int> friends;
        int mine;
        int myRank;
        std::vector<int> friendRanks;
    };
    // In the first case the player's 500 ties with two friends and comes first; those two follow
    // as 2 and 3 in list order, and 300 is fourth. Without friends the player is first whatever
    // the score.
    const Case cases[] = {
        {{300, 500, 500}, 500, 1, {4, 2, 3}},
        {{300, 500}, 100, 3, {2, 1}},
        {{}, 100, 1, {}},
    };
    for (const Case& c : cases) {
        // The cases reuse the ids from 100 on, so the list has to be emptied or friends of the
        // case before would be ranked too.
        sns()->m_vFriendIDs.clear();
        for (size_t k = 0; k < c.friends.size(); ++k) {
            const int64_t id = 100 + static_cast<int64_t>(k);
            friendOf(id)->m_vScore[4] = c.friends[k];
            sns()->m_vFriendIDs.push_back(id);
        }
        sns()->GetMySelf()->m_vScore[4] = c.mine;
        sns()->SortMyFriendRank(4);
        EXPECT_EQ(sns()->GetMySelf()->m_vFriendRank[4], c.myRank);
        std::vector<int> ranks;
        for (size_t k = 0; k < c.friends.size(); ++k) ranks.push_back(friendOf(100 + k)->m_vFriendRank[4]);
        EXPECT_EQ(ranks, c.friendRanks);
    }
    // Both indexes lie just outside 0 to 249. The calls must change nothing, so the rank 1 of the
    // last case is still there.
    sns()->SortMyFriendRank(-1);
    sns()->SortMyFriendRank(250);
    EXPECT_EQ(sns()->GetMySelf()->m_vFriendRank[4], 1);
}

TEST_F(Leaders, FeedbackCarriesItsTextAsOneEncodedValueAndTellsTheJavaSide) {
    reply("/services/userfeedbacksave.action", R"({"errcode":0})");
    // The text holds the characters that separate form fields. Encoded as %26 and %3D they stay
    // inside fkcontent; the second argument does not appear in the body.
    sns()->ActionFeedback("a&b=c d", "ignored");
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(requestsFor("/services/userfeedbacksave.action").at(0).body,
              "feedback.ptcode=pt&feedback.fkcontent=a%26b%3Dc%20d&feedback.imei=&feedback.phonetype=2");
    EXPECT_TRUE(harness().log().contains("反馈成功！！！"));
    EXPECT_TRUE(harness().log().contains("AppActivity.OnEndLoading"));

    // A reply that is not JSON ends as error -1, and the failure is logged.
    reply("/services/userfeedbacksave.action", "busy");
    sns()->ActionFeedback("again", "");
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(m_recorder.last().errcode, -1);
    EXPECT_TRUE(harness().log().contains("反馈失败"));
}

TEST_F(Leaders, FriendsScoresAndLevelsAreReadIntoTheirRecords) {
    // The list has 260 entries: a null, 20, and 258 sevens. That is ten more than there are score
    // slots.
    std::string scores = "[null,20";
    for (int k = 2; k < 260; ++k) scores += ",7";
    scores += "]";
    reply("/services/getallscore.action", R"({"errcode":0,"status":[{"facebookID":"55","uuid":9,"score":)" +
                                              scores + R"(},{"facebookID":"x1","uuid":10,"score":[5]}]})");
    reply("/services/getmaxlevel.action", R"({"errcode":0,"status":[{"level":12,"facebookID":"55"}]})");
    // The old 99 shows that a null in the reply overwrites the slot with 0 instead of being
    // skipped.
    friendOf(55)->m_vScore[0] = 99;
    sns()->ActionQueryScoresByPluginUsers({55, 66});
    sns()->ActionQueryLevelsByPluginUsers({55});
    sns()->ActionQueryLevelsByPluginUsers({});
    ASSERT_TRUE(heard(2));
    ASSERT_TRUE(settled());
    // Each friend adds one "&facebookID=" part, so this body begins with an ampersand.
    EXPECT_EQ(requestsFor("/services/getallscore.action").at(0).body, "&facebookID=55&facebookID=66");
    EXPECT_EQ(requestsFor("/services/getmaxlevel.action").size(), 1u) << "no friends, no request";
    EXPECT_TRUE(harness().log().contains("没有好友"));
    CUser* bo = friendOf(55);
    // The uid is learned from the scores reply; the record was found by the Facebook id alone.
    EXPECT_EQ(bo->m_iUID, 9);
    EXPECT_EQ(bo->m_vScore[0], 0);
    EXPECT_EQ(bo->m_vScore[1], 20);
    // Slot 249 is the last one, filled by the 250th entry.
    EXPECT_EQ(bo->m_vScore[249], 7);
    EXPECT_EQ(bo->m_iMaxLevel, 12);

    sns()->setUploadStatus(1);
    sns()->ActionQueryScoresByPluginUsers({55});
    ASSERT_EQ(m_recorder.heard.size(), 3u) << "refused at once while an upload is in flight";
    const STNotifyState refused = m_recorder.last();
    // A refused query still tells its observers, under the same id 3, so a waiting caller is not
    // left without an answer.
    EXPECT_EQ(m_recorder.ids().back(), 3);
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.errcode, -1);
    EXPECT_EQ(refused.param1, -1);
    EXPECT_EQ(refused.param2, -1);
}

TEST_F(Leaders, WorldRankPagesAreHeldBackWhileUploadingAndStepPagesKeptApart) {
    reply("/services/getmyworldsort26.action",
          R"({"errcode":0,"level":3,"status":[{"uuid":4,"utype":1,"score":90,"sort":8}]})");
    reply("/services/getclientstepsort26.action",
          R"({"errcode":0,"level":3,"status":[{"uuid":5,"utype":1,"score":70,"sort":9}]})");
    // The own uid is that of the player in the step page below, so a step page that touched the
    // own rank would show up at the end.
    sns()->GetMySelf()->m_iUID = 5;
    sns()->setUploadStatus(1);
    // While an upload is in flight the query is stored with its finished body instead of being
    // sent. Level 0 is not a level, so the second call leaves no entry.
    sns()->ActionQueryWorldRank(3, true, 10);
    sns()->ActionQueryWorldRank(0, false, 10);
    ASSERT_EQ(sns()->m_vWaitNetActions.size(), 1u);
    EXPECT_EQ(sns()->m_vWaitNetActions[0].id, 7);
    EXPECT_EQ(sns()->m_vWaitNetActions[0].params, "ptcode=pt&level=3&num=10");
    // Sends the stored query. The step query after it goes out directly, although the test has not
    // reset the upload status.
    sns()->OnWaitNetActionsHandle();
    sns()->ActionQueryWorldRankByStep(3, 70, 5, 10);
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(requestsFor("/services/getclientstepsort26.action").at(0).body,
              "ptcode=pt&level=3&score=70&step=5&num=10");
    // The key is the level counted from 0, so level 3 is "2"; step pages add "step" and cannot
    // overwrite the normal page of the same level.
    EXPECT_EQ(sns()->GetVECUIDByKey("2"), std::vector<int>{4});
    EXPECT_EQ(sns()->GetVECUIDByKey("2step"), std::vector<int>{5});
    EXPECT_EQ(sns()->m_mapRankSize.count("2"), 0u) << "these pages carry no size";
    EXPECT_EQ(sns()->GetMySelf()->m_vWorldRank[2], 0) << "a step page leaves the own record alone";
}

TEST_F(Leaders, WorldPlayersOfThePicturesReplyAreKeptAndNamedThroughFacebook) {
    // The photo files are made beforehand, because the reply would otherwise lead to picture
    // downloads.
    for (const char* uid : {"31", "32"}) std::ofstream(CSNSManager::GetPhotoPathById(uid)) << "picture";
    reply("/services/fbuploadimg.action",
          R"({"errcode":0,"status":[{"uuid":31,"facebookID":"1000000000031","username":"Cy"},)"
          "{\"uuid\":32,\"facebookID\":\"1000000000032\",\"username\":\"Di\x80\"}]}");
    // The action is requested straight from the network layer, with neither parameters nor a
    // level.
    network()->RequestAction(19, "", -1, "", -1);
    ASSERT_TRUE(heard(1));
    ASSERT_TRUE(settled()) << "no picture is fetched when its file exists";
    ASSERT_EQ(sns()->m_mapWorldUsers.size(), 2u);
    EXPECT_EQ(sns()->m_mapWorldUsers.at(31)->m_i64Id, 1000000000031);
    // The stray byte \x80 at the end of the name is no valid UTF-8 and is cut away.
    EXPECT_EQ(sns()->m_mapWorldUsers.at(32)->m_sName, "Di");
    EXPECT_TRUE(harness().log().contains("FacebookMgr::RequestWorldInfo ID=0"));
}

}  // namespace
