// The server-date request of the sign-in and every way its answer can go.
#include <gtest/gtest.h>

#include <string>

#include "net/CServiceHost.h"
#include "tests/Classes/mission/mission_fixture.h"
#include "tests/support/http_server.h"

namespace {

using testing_support::HttpServer;

// Sends the sign-in's date request to a local HTTP server and checks the state, coins and log
// after each kind of answer. A request moves the manager from REQUEST_IDLE to REQUEST_IN_FLIGHT. A
// valid date then leads to REQUEST_DONE and the grant, an unusable reply or failed transport leads
// back to idle so that it can be asked again, and a refusal by errcode leaves it in flight, which
// blocks further asks. Replies are handled while frames run, so the tests pump frames until the
// outcome shows.
constexpr const char* kPath = "/services/serverdate.action";

class ServerDate : public mission_testing::SignIn {
  protected:
    void SetUp() override {
        SignIn::SetUp();
        // Points the manager at this test's server; kPath is appended to this base address.
        CServiceHost::SetMainHost(m_server.url(""));
    }
    void answer(const std::string& body, int status = 200) {
        HttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        reply.contentType = "application/json";
        m_server.setReply(kPath, reply);
    }
    // Asks and waits until the reply has been handled (the log names every outcome).
    bool askAndWait(const char* outcome) {
        // The log is not cleared first, so a second use in the same test could match the line of
        // the earlier outcome.
        manager()->ActionDailyRequest();
        return frameUntil([&] { return harness().log().contains(outcome); });
    }

    // A member of the fixture, so each test has its own replies and request count, and the server
    // outlives TearDown.
    HttpServer m_server;
};

TEST_F(ServerDate, AValidDateSetsTodayAndGrantsOnce) {
    answer(R"({"errcode":0,"date":"2015-03-01 10:20:30"})");
    manager()->ActionDailyRequest();
    ASSERT_TRUE(frameUntil([&] { return manager()->m_iRequestState == CMissionManager::REQUEST_DONE; }));
    const HttpServer::Request request = m_server.requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, kPath);
    CMissionManager* m = manager();
    EXPECT_EQ(m->m_iYear, 2015);
    EXPECT_EQ(m->m_iMonth, 3);
    EXPECT_EQ(m->m_iDay, 1);
    EXPECT_EQ(m->m_iHour, 10);
    EXPECT_EQ(m->m_iMinute, 20);
    EXPECT_EQ(m->m_iSecond, 30);
    EXPECT_TRUE(m->m_bShowDailyDialog);
    // No claim was saved before, so this is the first day of a streak and credits row 1 of the
    // table.
    EXPECT_EQ(coins(), 11);

    m->ActionDailyRequest();
    // Gives a wrongly sent second request time to reach the server before the count is read.
    harness().advance(0.1f);
    EXPECT_TRUE(harness().log().contains("a request is already made"));
    EXPECT_EQ(m_server.requestCount(), 1u) << "one good answer per run";
}

TEST_F(ServerDate, ASecondAskWhileTheFirstIsInFlightSendsNothing) {
    HttpServer::Reply slow;
    slow.body = R"({"errcode":0,"date":"2015-03-01 10:20:30"})";
    // The delay keeps the first request unanswered while the second ask is made; no frame runs
    // between the two.
    slow.delay = std::chrono::milliseconds(200);
    m_server.setReply(kPath, slow);
    manager()->ActionDailyRequest();
    manager()->ActionDailyRequest();
    ASSERT_TRUE(frameUntil([&] { return manager()->m_iRequestState == CMissionManager::REQUEST_DONE; }));
    EXPECT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(coins(), 11);
}

// A reply with status 200 whose body yields no usable date; the name labels the test case.
struct BadReply {
    const char* name;
    const char* body;
};

class ServerDateBad : public ServerDate, public ::testing::WithParamInterface<BadReply> {};

TEST_P(ServerDateBad, IsAParseErrorThatGrantsNothingAndMayBeAskedAgain) {
    answer(GetParam().body);
    manager()->ActionDailyRequest();
    // The count shows that the request arrived and the log line that its reply was handled. Only
    // then does the idle state mean that the manager came back to it.
    ASSERT_TRUE(
        frameUntil([&] { return m_server.requestCount() == 1u && harness().log().contains("server date"); }));
    ASSERT_TRUE(frameUntil([&] { return manager()->m_iRequestState == CMissionManager::REQUEST_IDLE; }));
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(manager()->m_bShowDailyDialog);
    // The default -1 shows that no claim day was written, so the bad reply does not use up a
    // sign-in.
    EXPECT_EQ(settings()->getIntegerForKey("mission_iSignupDay", -1), -1);

    // Replaces the bad reply for the same path; the second ask must really go out and earn the
    // first row's coins.
    answer(R"({"errcode":0,"date":"2015-03-01 10:20:30"})");
    manager()->ActionDailyRequest();
    ASSERT_TRUE(frameUntil([&] { return manager()->m_iRequestState == CMissionManager::REQUEST_DONE; }));
    EXPECT_EQ(m_server.requestCount(), 2u);
    EXPECT_EQ(coins(), 11);
}

// The cases fail at different stages: text that does not parse, JSON that is no object, a date
// that is absent or a number, and dates out of range. The day is checked against its month and
// year, and a year too large for an int is refused. A date without a time is refused too.
INSTANTIATE_TEST_SUITE_P(
    Replies, ServerDateBad,
    ::testing::Values(BadReply{"MonthThirteen", R"({"errcode":0,"date":"2015-13-01 10:00:00"})"},
                      BadReply{"MonthZero", R"({"errcode":0,"date":"2015-00-10 10:00:00"})"},
                      BadReply{"ThirtiethOfFebruary", R"({"errcode":0,"date":"2015-02-30 10:00:00"})"},
                      BadReply{"TwentyNinthOfFebruaryInACommonYear",
                               R"({"errcode":0,"date":"2015-02-29 10:00:00"})"},
                      BadReply{"DayZero", R"({"errcode":0,"date":"2015-03-00 10:00:00"})"},
                      BadReply{"HourTwentyFive", R"({"errcode":0,"date":"2015-03-01 25:00:00"})"},
                      BadReply{"NoTime", R"({"errcode":0,"date":"2015-03-01"})"},
                      BadReply{"Words", R"({"errcode":0,"date":"yesterday"})"},
                      BadReply{"HugeYear", R"({"errcode":0,"date":"99999999999-01-01 00:00:00"})"},
                      BadReply{"DateNotText", R"({"errcode":0,"date":20150301})"},
                      BadReply{"NoDate", R"({"errcode":0})"}, BadReply{"NotJson", "<html>busy</html>"},
                      BadReply{"JsonButNotAnObject", "[1,2,3]"}),
    [](const ::testing::TestParamInfo<BadReply>& info) { return std::string(info.param.name); });

TEST_F(ServerDate, ATransportFailureLogsTheErrorAndMayBeAskedAgain) {
    // The body does not matter here; the status 404 alone makes the request count as failed.
    answer("missing", 404);
    ASSERT_TRUE(askAndWait("response failed-------------------------------------"));
    EXPECT_TRUE(harness().log().contains("error buffer: "));
    EXPECT_EQ(manager()->m_iRequestState, CMissionManager::REQUEST_IDLE);
    answer(R"({"errcode":0,"date":"2015-03-01 10:20:30"})");
    manager()->ActionDailyRequest();
    ASSERT_TRUE(frameUntil([&] { return manager()->m_iRequestState == CMissionManager::REQUEST_DONE; }));
}

// A reply that refuses by its errcode, and the log text that reports the code as it was read.
struct Refusal {
    const char* body;
    const char* logged;
};

class ServerDateRefused : public ServerDate, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ServerDateRefused, ANonzeroErrcodeEndsTheAskingForThisRun) {
    answer(GetParam().body);
    ASSERT_TRUE(askAndWait(GetParam().logged));
    // The state stays in flight although the reply is handled, and that is what turns away the
    // next ask.
    EXPECT_EQ(manager()->m_iRequestState, CMissionManager::REQUEST_IN_FLIGHT);
    EXPECT_EQ(coins(), 0);
    manager()->ActionDailyRequest();
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 1u);
}

// An errcode that is absent, or a text instead of a number, reads as -1. It therefore counts as a
// refusal even with a valid date beside it.
INSTANTIATE_TEST_SUITE_P(
    Codes, ServerDateRefused,
    ::testing::Values(Refusal{R"({"errcode":3,"date":"2015-03-01 10:20:30"})", "errcode 3"},
                      Refusal{R"({"date":"2015-03-01 10:20:30"})", "errcode -1"},
                      Refusal{R"({"errcode":"0","date":"2015-03-01 10:20:30"})", "errcode -1"}));

TEST_F(ServerDate, WithoutAServiceHostNothingIsSentAndLaterAsksStillWork) {
    CServiceHost::SetMainHost("");
    // The log is read without running a frame, so the ask must be turned down within the call
    // itself. It must also leave the state idle, or the ask after the host is set would be
    // blocked.
    manager()->ActionDailyRequest();
    EXPECT_TRUE(harness().log().contains("no service host is set"));
    EXPECT_EQ(manager()->m_iRequestState, CMissionManager::REQUEST_IDLE);
    CServiceHost::SetMainHost(m_server.url(""));
    answer(R"({"errcode":0,"date":"2015-03-01 10:20:30"})");
    manager()->ActionDailyRequest();
    ASSERT_TRUE(frameUntil([&] { return manager()->m_iRequestState == CMissionManager::REQUEST_DONE; }));
}

TEST_F(ServerDate, TheServersDateWinsOverTheDevicesClock) {
    // The device says 2026-12-26; the last claim was the server's 2015-03-01.
    savedClaim(2015, 3, 1, 1);
    // One day after the saved claim, whose streak was 1, so the grant moves on to row 2 and its 22
    // coins. By the device's date the two claims would lie years apart.
    answer(R"({"errcode":0,"date":"2015-03-02 08:00:00"})");
    manager()->ActionDailyRequest();
    ASSERT_TRUE(frameUntil([&] { return manager()->m_iRequestState == CMissionManager::REQUEST_DONE; }));
    EXPECT_EQ(coins(), 22) << "the streak continues by the server's date";
}

}  // namespace
