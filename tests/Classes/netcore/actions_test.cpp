// The road of every service action: its path under the channel's base address, its form body, its
// follower, and what reaches the network observers for each kind of reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/CNetworkManager.h"
#include "tests/Classes/netcore/netcore_fixture.h"

namespace {

using netcore_testing::NetcoreTest;
using testing_support::HttpServer;

using Actions = NetcoreTest;

const char* const kPaths[] = {
    "",
    "login.action",
    "getscore.action",
    "getallscore.action",
    "uploadscore28.action",
    "getversion.action",
    "getworldsort26.action",
    "getmyworldsort26.action",
    "registertest26.action",
    "logout.action",
    "logintest26.action",
    "publickey.action",
    "updateinfotest26.action",
    "getclientstepsort26.action",
    "",
    "getmyworldsortbypage26.action",
    "getscore27.action",
    "fbuploadimg27.action",
    "fbuploadimg!upload.action",
    "fbuploadimg.action",
    "userfeedbacksave.action",
    "getlevelmaxscore.action",
    "getmaxlevel.action",
    "uploadendless.action",
    "getendlesssort.action",
    "getendlessscore.action",
    "uploadmodal.action",
    "getendlessuser.action",
    "pkmatch.action",
    "getsortbylevel.action",
    "getsortbylevel.action",
    "",
};

TEST(ActionTable, GivesEachIdItsPathAndNothingOutsideTheTable) {
    for (int id = 0; id <= 31; ++id) EXPECT_EQ(CNetworkManager::GetRequestUrlByID(id), kPaths[id]) << id;
    EXPECT_EQ(CNetworkManager::GetRequestUrlByID(-1), "");
    EXPECT_EQ(CNetworkManager::GetRequestUrlByID(1000), "");
}

class EveryAction : public NetcoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryAction, IsPostedWithItsBodyAndReportedUnderItsId) {
    const int id = GetParam();
    const std::string path = std::string("/services/") + kPaths[id];
    // Rank pages name their level; one outside 1..250 is refused.
    reply(path, R"({"errcode":0,"level":3})");
    network()->RequestAction(id, "ptcode=a%26b&level=3", -1, "", 7);
    ASSERT_TRUE(settled());
    const std::vector<HttpServer::Request> got = requestsFor(path);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "ptcode=a%26b&level=3");
    EXPECT_EQ(got[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(harness().log().contains("request ref count not 2")) << "the sender let its request go";
    if (id == 17) {
        EXPECT_TRUE(m_recorder.heard.empty()) << "picture uploads are not reported";
        return;
    }
    // A successful login goes on with the score synchronisation, whose two actions are reported after
    // it, in the order their replies come.
    std::vector<int> ids = m_recorder.ids();
    if (!ids.empty()) std::sort(ids.begin() + 1, ids.end());
    ASSERT_EQ(ids, id == 10 ? (std::vector<int>{10, 16, 25}) : std::vector<int>{id});
    EXPECT_TRUE(m_recorder.heard[0].second.success);
    EXPECT_EQ(m_recorder.heard[0].second.errcode, 0);
}

INSTANTIATE_TEST_SUITE_P(Ids, EveryAction,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20,
                                           21, 22, 23, 24, 25, 26, 27, 28, 29, 30));

TEST_F(Actions, UnknownIdsAreRefusedWithoutARequestOrANotification) {
    for (int id : {0, 14, 31, -1}) {
        network()->RequestAction(id, "x=1", -1, "", -1);
        EXPECT_TRUE(harness().log().contains("CNetworkManager::RequestAction error! 无效的命令：" +
                                             std::to_string(id)));
    }
    EXPECT_EQ(network()->GetRunningRequestCount(), 0u);
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 0u);
    EXPECT_TRUE(m_recorder.heard.empty());
}

TEST_F(Actions, ChannelsChooseTheHostAndThePath) {
    HttpServer alternative;
    HttpServer lan;
    CServiceHost::SetHost(CServiceHost::ALTERNATIVE, alternative.url(""));
    CServiceHost::SetHost(CServiceHost::LAN_TEST, lan.url("/"));
    EXPECT_EQ(network()->GetServerAddress(), m_server.url("/services/"));
    network()->SetNetChannel(ENM_NET_CHANNEL_ALTERNATIVE);
    EXPECT_EQ(network()->GetServerAddress(), alternative.url("/services/"));
    network()->SetNetChannel(ENM_NET_CHANNEL_LAN_TEST);
    EXPECT_EQ(network()->GetServerAddress(), lan.url("/ZUVO/services/"));
    network()->RequestAction(2, "a=1", -1, "", -1);
    ASSERT_TRUE(heard(1));
    ASSERT_EQ(lan.requestCount(), 1u);
    EXPECT_EQ(lan.requests()[0].path, "/ZUVO/services/getscore.action");
    network()->SetNetChannel(ENM_NET_CHANNEL_MAIN_AGAIN);
    EXPECT_EQ(network()->GetServerAddress(), m_server.url("/services/"));
    network()->SetNetChannel(static_cast<ENMNetChannel>(9));
    EXPECT_EQ(network()->GetServerAddress(), m_server.url("/services/"))
        << "an unknown channel keeps the address";
}

TEST_F(Actions, WithoutAUsableHostNothingIsSentAndTheActionFails) {
    for (const char* host : {"", "ftp://files.example.org", "service.example.org"}) {
        CServiceHost::SetMainHost(host);
        network()->SetNetChannel(ENM_NET_CHANNEL_MAIN);
        EXPECT_EQ(network()->GetServerAddress(), "") << host;
        m_recorder.heard.clear();
        network()->RequestAction(2, "a=1", -1, "", -1);
        EXPECT_TRUE(m_recorder.heard.empty()) << "the failure comes in a later frame";
        ASSERT_TRUE(heard(1)) << host;
        EXPECT_EQ(m_recorder.last().errcode, -1) << host;
    }
    EXPECT_EQ(network()->GetRunningRequestCount(), 0u);
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(Actions, AFollowerGoesOutOnlyAfterASuccessfulReply) {
    reply("/services/getsortbylevel.action", R"({"errcode":0,"status":null})");
    reply("/services/getmyworldsortbypage26.action", R"({"errcode":0,"status":[]})");
    network()->RequestAction(29, "ptcode=&modal=0&level=7&uuid=3", 15, "ptcode=&level=7&p=1&num=3&uuid=0",
                             -1);
    ASSERT_TRUE(heard(2));
    ASSERT_TRUE(settled());
    EXPECT_EQ(m_recorder.ids(), (std::vector<int>{29, 15}));
    const std::vector<HttpServer::Request> got = m_server.requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].path, "/services/getsortbylevel.action");
    EXPECT_EQ(got[1].path, "/services/getmyworldsortbypage26.action");
    EXPECT_EQ(got[1].body, "ptcode=&level=7&p=1&num=3&uuid=0");
}

TEST_F(Actions, TwoReadyRecordsTakeTheSameRoadWithTheirFollower) {
    reply("/services/getsortbylevel.action", R"({"errcode":0,"status":null})");
    reply("/services/getmyworldsortbypage26.action", R"({"errcode":0,"status":[]})");
    STNetAction action;
    action.id = 29;
    action.params = "ptcode=&modal=0&level=7&uuid=3";
    STNetAction next;
    next.id = 15;
    next.params = "ptcode=&level=7&p=1&num=3&uuid=0";
    network()->RequestAction(action, next, 7);
    ASSERT_TRUE(heard(2));
    ASSERT_TRUE(settled());
    EXPECT_EQ(m_recorder.ids(), (std::vector<int>{29, 15}));
    const std::vector<HttpServer::Request> got = m_server.requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].body, "ptcode=&modal=0&level=7&uuid=3");
    EXPECT_EQ(got[1].path, "/services/getmyworldsortbypage26.action");
    EXPECT_EQ(got[1].body, "ptcode=&level=7&p=1&num=3&uuid=0");
}

TEST_F(Actions, AReadyRecordWithoutAPathGoesToTheBaseAddressAndFails) {
    STNetAction action;
    action.id = 14;
    action.params = "a=1";
    network()->RequestAction(action, STNetAction(), -1);
    ASSERT_TRUE(heard(1));
    ASSERT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(m_server.requests()[0].path, "/services/");
    EXPECT_EQ(m_recorder.ids(), std::vector<int>{14});
    EXPECT_EQ(m_recorder.last().errcode, -1) << "the base address answers no action";
}

struct FailedLeader {
    const char* name;
    std::string body;
    int status;
    int errcode;
};

class FailedLeaderAction : public NetcoreTest, public ::testing::WithParamInterface<FailedLeader> {};

TEST_P(FailedLeaderAction, KeepsItsFollowerBackAndTellsItsObserversWhy) {
    reply("/services/getsortbylevel.action", GetParam().body, GetParam().status);
    network()->RequestAction(29, "level=7", 15, "p=1", -1);
    ASSERT_TRUE(heard(2));
    ASSERT_TRUE(settled());
    EXPECT_EQ(m_recorder.ids(), (std::vector<int>{15, 29}));
    for (const auto& entry : m_recorder.heard) {
        EXPECT_FALSE(entry.second.success);
        EXPECT_EQ(entry.second.errcode, GetParam().errcode) << entry.first;
    }
    EXPECT_EQ(m_server.requestCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Replies, FailedLeaderAction,
                         ::testing::Values(FailedLeader{"ServiceError", R"({"errcode":3})", 200, 3},
                                           FailedLeader{"NotJson", "busy", 200, -1},
                                           FailedLeader{"HttpError", R"({"errcode":0})", 503, -1}),
                         [](const ::testing::TestParamInfo<FailedLeader>& info) {
                             return std::string(info.param.name);
                         });

struct Reply {
    const char* name;
    std::string body;
    int status;
    int errcode;
};

class Replies : public NetcoreTest, public ::testing::WithParamInterface<Reply> {};

TEST_P(Replies, CountOnlyAsJsonWithAnIntErrcode) {
    reply("/services/getscore.action", GetParam().body, GetParam().status);
    network()->RequestAction(2, "a=1", -1, "", -1);
    ASSERT_TRUE(heard(1));
    ASSERT_EQ(m_recorder.ids(), std::vector<int>{2});
    const STNotifyState& state = m_recorder.last();
    EXPECT_EQ(state.errcode, GetParam().errcode);
    EXPECT_EQ(state.success, GetParam().errcode == 0);
    EXPECT_EQ(state.param1, -1);
    EXPECT_EQ(state.param2, -1);
    ASSERT_TRUE(settled());
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, Replies,
    ::testing::Values(Reply{"Success", R"({"errcode":0,"status":{}})", 200, 0},
                      Reply{"TrailingWhiteSpace", "{\"errcode\":0}\r\n  ", 200, 0},
                      Reply{"ServiceError", R"({"errcode":5})", 200, 5}, Reply{"EmptyObject", "{}", 200, -1},
                      Reply{"Array", R"([{"errcode":0}])", 200, -1},
                      Reply{"ErrcodeAsText", R"({"errcode":"0"})", 200, -1},
                      Reply{"ErrcodeReal", R"({"errcode":0.0})", 200, -1}, Reply{"PlainText", "ok", 200, -1},
                      Reply{"EmptyBody", "", 200, -1}, Reply{"Html", "<html>{\"errcode\":0}</html>", 200, -1},
                      Reply{"Scalar", "0", 200, -1},
                      Reply{"TrailingText", R"({"errcode":0} and more)", 200, -1},
                      Reply{"TwoObjects", R"({"errcode":0}{"errcode":0})", 200, -1},
                      Reply{"JsonOnAServerError", R"({"errcode":0})", 500, -1},
                      Reply{"JsonOnNotFound", R"({"errcode":0})", 404, -1}),
    [](const ::testing::TestParamInfo<Reply>& info) { return std::string(info.param.name); });

TEST_F(Actions, ADroppedConnectionIsAFailure) {
    HttpServer::Reply dropped;
    dropped.body = R"({"errcode":0})";
    dropped.dropConnection = true;
    m_server.setReply("/services/getscore.action", dropped);
    network()->RequestAction(2, "a=1", -1, "", -1);
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(m_recorder.last().errcode, -1);
}

TEST_F(Actions, AnExpiredLoginIsMarkedOnceUntilAScreenHasToldThePlayer) {
    reply("/services/getscore.action", R"({"errcode":6})");
    network()->RequestAction(2, "a=1", -1, "", -1);
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(m_recorder.last().errcode, 6);
    EXPECT_EQ(sns()->getLoginedStatus(), 1);
    sns()->setLoginedStatus(2);
    network()->RequestAction(2, "a=1", -1, "", -1);
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(sns()->getLoginedStatus(), 2);
    EXPECT_TRUE(harness().log().contains("用户登录已失效！！"));
}

TEST_F(Actions, TestModeLogsTheAddressAndTheReplyButNeverTheBody) {
    reply("/services/getscore.action", R"({"errcode":0,"status":"reply-text"})");
    network()->RequestAction(2, "passwd=hunter2", -1, "", -1);
    ASSERT_TRUE(heard(1));
    EXPECT_TRUE(harness().log().contains(m_server.url("/services/getscore.action")));
    EXPECT_TRUE(harness().log().contains("reply-text"));
    EXPECT_FALSE(harness().log().contains("hunter2"));

    sns()->setIsTest(false);
    reply("/services/getversion.action", R"({"errcode":0,"status":"quiet-text"})");
    network()->RequestAction(5, "a=1", -1, "", -1);
    ASSERT_TRUE(heard(2));
    EXPECT_FALSE(harness().log().contains(m_server.url("/services/getversion.action")));
    EXPECT_FALSE(harness().log().contains("quiet-text"));
}

TEST_F(Actions, AnExchangeThatOutlivesTheManagerEndsWithoutItsReply) {
    HttpServer::Reply slow;
    slow.body = R"({"errcode":0})";
    slow.delay = std::chrono::milliseconds(300);
    m_server.setReply("/services/getscore.action", slow);
    network()->RequestAction(2, "a=1", -1, "", -1);
    EXPECT_EQ(network()->GetRunningRequestCount(), 1u);
    CNetworkManager::destroyInstance();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    harness().advance(0.1f);
    EXPECT_TRUE(m_recorder.heard.empty());
}

}  // namespace
