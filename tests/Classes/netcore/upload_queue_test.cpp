// Actions held back while a score upload is in flight go out, in order, when its reply comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/CUser.h"
#include "tests/Classes/netcore/netcore_fixture.h"

namespace {

using netcore_testing::NetcoreTest;
using testing_support::HttpServer;

using Uploads = NetcoreTest;
using Challengers = NetcoreTest;

// A scripted answer to the score upload. newPoint is the expected result twice over: the success
// flag of the upload's notification and the value of getIsNewPoint afterwards.
struct UploadReply {
    const char* name;
    std::string body;
    int status;
    bool newPoint;
};

class HeldBackActions : public NetcoreTest, public ::testing::WithParamInterface<UploadReply> {};

// The upload marks itself as in flight, so the two actions after it are queued instead of sent.
// Its reply sets the status back to 0 and empties the queue, whatever the reply says.
TEST_P(HeldBackActions, GoOutInOrderWhenTheUploadReplies) {
    reply("/services/uploadscore28.action", GetParam().body, GetParam().status);
    reply("/services/getworldsort26.action", R"({"errcode":0})");
    reply("/services/getmyworldsort26.action", R"({"errcode":0})");
    sns()->setIsLogined(true);
    ASSERT_EQ(sns()->ActionUploadScore(3, 1200), 0);
    sns()->SendOrWaitNetAction(STNetAction{6, "ptcode=&level=3&num=10"});
    sns()->SendOrWaitNetAction(STNetAction{7, "ptcode=&level=3&num=1"});
    EXPECT_EQ(sns()->m_vWaitNetActions.size(), 2u);

    ASSERT_TRUE(heard(3));
    // Both go out when the upload's reply comes; each has a transfer of its own, so their replies may
    // come back in either order.
    std::vector<int> ids = m_recorder.ids();
    // Id 4 is the upload. It has to be heard first, because the other two requests are not sent
    // until its reply has come; only those two can change places, hence the sort.
    ASSERT_EQ(ids.front(), 4);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{4, 6, 7}));
    EXPECT_EQ(m_recorder.heard[0].second.success, GetParam().newPoint);
    EXPECT_EQ(sns()->getIsNewPoint(), GetParam().newPoint);
    EXPECT_EQ(sns()->getUploadStatus(), 0);
    EXPECT_TRUE(sns()->m_vWaitNetActions.empty());
    const std::vector<HttpServer::Request> got = m_server.requests();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].path, "/services/uploadscore28.action") << "nothing went out before the upload's reply";
    ASSERT_EQ(requestsFor("/services/getworldsort26.action").size(), 1u);
    EXPECT_EQ(requestsFor("/services/getworldsort26.action")[0].body, "ptcode=&level=3&num=10");
    EXPECT_EQ(requestsFor("/services/getmyworldsort26.action").size(), 1u);
}

// The queue must go out after a refusal (errcode 2) and after a failed transfer (status 500) as
// well; otherwise one bad upload would leave the held actions stuck.
INSTANTIATE_TEST_SUITE_P(Uploads, HeldBackActions,
                         ::testing::Values(UploadReply{"Accepted", R"({"errcode":0})", 200, true},
                                           UploadReply{"Refused", R"({"errcode":2})", 200, false},
                                           UploadReply{"Failed", "", 500, false}),
                         [](const ::testing::TestParamInfo<UploadReply>& info) {
                             return std::string(info.param.name);
                         });

// The counterpart of the held case: the queue is empty right after the call, before any reply
// could have come, so the action never waited.
TEST_F(Uploads, WhileNoUploadIsInFlightAnActionGoesOutAtOnce) {
    reply("/services/getworldsort26.action", R"({"errcode":0})");
    sns()->SendOrWaitNetAction(STNetAction{6, "level=1"});
    EXPECT_TRUE(sns()->m_vWaitNetActions.empty());
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(m_recorder.ids(), std::vector<int>{6});
}

// The status is set to 1 directly and no upload is sent, so no reply can release the queue.
// Setting it back to 0 throws the waiting action away, and the server sees no request even after
// some time has passed.
TEST_F(Uploads, GoingIdleByHandDropsTheHeldBackActions) {
    sns()->setUploadStatus(1);
    sns()->SendOrWaitNetAction(STNetAction{6, "level=1"});
    sns()->setUploadStatus(0);
    EXPECT_TRUE(sns()->m_vWaitNetActions.empty());
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 0u);
}

// The own record has uid 31 throughout, yet the first body carries uuid=0 because there is no
// Facebook login. The first reply is awaited before the second call, which fixes the order of the
// two bodies.
TEST_F(Uploads, TheChosenModeIsReportedWithTheUidOnlyForAFacebookLogin) {
    reply("/services/uploadmodal.action", R"({"errcode":0})");
    sns()->setPTCODE("p&q");
    sns()->GetMySelf()->m_iUID = 31;
    sns()->ActionUploadModal(0);
    ASSERT_TRUE(heard(1));
    sns()->setIsFBLogined(true);
    sns()->ActionUploadModal(1);
    ASSERT_TRUE(heard(2));
    std::vector<std::string> bodies;
    for (const auto& request : requestsFor("/services/uploadmodal.action")) bodies.push_back(request.body);
    EXPECT_EQ(bodies,
              (std::vector<std::string>{"modal=0&ptcode=p%26q&uuid=0", "modal=1&ptcode=p%26q&uuid=31"}));
}

// The code a&b=c d holds the characters that would break a form body: unencoded, its & would end
// the field early. It is sent as a%26b%3Dc%20d. The three requests may arrive in any order, so
// each is looked up by its path.
TEST_F(Uploads, UploadBodiesCarryEncodedValues) {
    reply("/services/uploadscore28.action", R"({"errcode":0})");
    reply("/services/uploadendless.action", R"({"errcode":0})");
    reply("/services/getendlessuser.action", R"({"errcode":0})");
    sns()->setIsFBLogined(true);
    sns()->setPTCODE("a&b=c d");
    sns()->GetMySelf()->m_iUID = 31;
    sns()->ActionUploadScore(250, 4321);
    sns()->ActionArcadeUploadScore(1, 7, 3300);
    sns()->ActionArcadeQueryChallengeUser(1, 4, 900);
    ASSERT_TRUE(heard(3));
    EXPECT_EQ(requestsFor("/services/uploadscore28.action").at(0).body,
              "score=4321&level=250&ptcode=a%26b%3Dc%20d&uuid=31");
    EXPECT_EQ(requestsFor("/services/uploadendless.action").at(0).body,
              "score=3300&modal=1&level=7&ptcode=a%26b%3Dc%20d&uuid=31");
    EXPECT_EQ(requestsFor("/services/getendlessuser.action").at(0).body,
              "ptcode=a%26b%3Dc%20d&modal=1&level=4&score=900");
    EXPECT_FALSE(harness().log().contains("score=4321")) << "bodies are never logged";
}

// A repeated query for mode 1 is answered from the cache: the notification is there without
// waiting and the server still counts one request. Mode 2 needs a new request and takes the place
// of mode 1.
TEST_F(Challengers, TheChallengerCacheHoldsOneModeAtATime) {
    reply("/services/getendlessuser.action", R"({"errcode":0,"status":{"uuid":55,"level":9,"score":1234}})");
    sns()->ActionArcadeQueryChallengeUser(1, 4, 0);
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(m_recorder.last().param2, 55);
    EXPECT_EQ(sns()->GetUserByUID(55)->m_iArcadeLevel, 9);
    EXPECT_EQ(sns()->GetUserByUID(55)->m_iArcadeScore, 1234);
    sns()->ActionArcadeQueryChallengeUser(1, 4, 0);
    // Checked without a wait, since the cached answer has to be announced during the call itself.
    ASSERT_EQ(m_recorder.heard.size(), 2u);
    EXPECT_EQ(m_server.requestCount(), 1u);
    sns()->ActionArcadeQueryChallengeUser(2, 4, 0);
    ASSERT_TRUE(heard(3));
    EXPECT_EQ(m_server.requestCount(), 2u);
    EXPECT_EQ(sns()->m_iArcadeChallengeModal, 2);
}

// The name ends in a stray byte 0x80, which is not valid UTF-8 there; it is dropped and "Ed"
// remains. For a player of type 0 the text facebookID becomes the 64-bit id, here a number too
// large for 32 bits.
TEST_F(Challengers, AChallengerNameIsCleanedAndAFacebookPlayerGetsItsId) {
    reply("/services/getendlessuser.action",
          "{\"errcode\":0,\"status\":{\"uuid\":56,\"utype\":0,\"username\":\"Ed\x80\",\"facebookID\":"
          "\"10000000001\",\"img\":\"https://pictures.example.org/56.png\"}}");
    sns()->ActionArcadeQueryChallengeUser(1, 5, 0);
    ASSERT_TRUE(heard(1));
    ASSERT_TRUE(m_recorder.last().success) << "a broken name is cleaned, not refused";
    CUser* rival = sns()->GetUserByUID(56);
    EXPECT_EQ(rival->m_sName, "Ed");
    EXPECT_EQ(rival->m_i64Id, 10000000001LL);
    EXPECT_EQ(rival->m_sImg, "https://pictures.example.org/56.png");
}

}  // namespace
