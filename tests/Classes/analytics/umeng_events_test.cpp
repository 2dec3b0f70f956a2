// GameApplication::uMengSend: every event id and the one call it makes on the analytics sink.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameApplication.h"
#include "engine/platform/analytics.h"
#include "engine/platform/analytics_sinks.h"

namespace {

using engine::AnalyticsCall;
using engine::AnalyticsRecord;

// Leaves the payment fields at their defaults, so an expected record states only the call, the
// name and the label.
AnalyticsRecord record(AnalyticsCall call, const std::string& name, const std::string& label = "") {
    AnalyticsRecord r;
    r.call = call;
    r.name = name;
    r.label = label;
    return r;
}

AnalyticsRecord event(const std::string& name, const std::string& label) {
    return record(AnalyticsCall::Event, name, label);
}

// The source is fixed at 1 because uMengSend takes no argument for it; cash is the first number
// sent and coins the second.
AnalyticsRecord payment(double cash, double coins) {
    AnalyticsRecord r;
    r.call = AnalyticsCall::Pay;
    r.cash = cash;
    r.source = 1;
    r.coins = coins;
    return r;
}

class UMengEvents : public ::testing::Test {
  protected:
    // Setting a sink hands back the one it replaces. It is kept and put back in TearDown, so that
    // other tests do not record into this fixture's sink.
    void SetUp() override { m_previous = engine::setAnalyticsSink(m_sink); }
    void TearDown() override { engine::setAnalyticsSink(m_previous); }

    // The calls that one send made.
    std::vector<AnalyticsRecord> send(int id, float a, float b, const std::string& data) {
        // Without the clear, records of earlier sends in the same test would be counted with this
        // one.
        m_sink->clear();
        GameApplication::uMengSend(id, a, b, data);
        return m_sink->records();
    }

  private:
    std::shared_ptr<engine::RecordingAnalyticsSink> m_sink =
        std::make_shared<engine::RecordingAnalyticsSink>();
    std::shared_ptr<engine::AnalyticsSink> m_previous;
};

TEST_F(UMengEvents, EveryIdMakesItsOneCall) {
    struct Case {
        int id;
        float a, b;
        const char* data;
        AnalyticsRecord expected;
    };
    // Id 1 turns seconds into h:mm:ss: 3725 is 1 * 3600 + 2 * 60 + 5, hence "1:02:05", with the
    // hours unpadded. Fractions are cut toward zero, so 59.9 stays 59 and -3.5 becomes "-3", not
    // "-4". Where the data is "x" or "ignored", the expected record shows that the text is not
    // passed on.
    const Case cases[] = {
        {1, 3725, 0, "play_time", event("play_time", "1:02:05")},
        {1, 59, 0, "play_time", event("play_time", "0:00:59")},
        {1, 59.9f, 0, "play_time", event("play_time", "0:00:59")},
        {1, 0, 0, "t", event("t", "0:00:00")},
        {1, 36000, 0, "t", event("t", "10:00:00")},
        {2, 0, 42.7f, "coins", event("coins", "42")},
        {2, 0, -3.5f, "coins", event("coins", "-3")},
        {3, 6, 500, "ignored", payment(6, 500)},
        {4, 0, 0, "level_9", event("Revive", "level_9")},
        {5, 0, 0, "level_12", record(AnalyticsCall::StartLevel, "level_12")},
        {6, 0, 0, "level_0", record(AnalyticsCall::FailLevel, "level_0")},
        {7, 0, 0, "level_12", record(AnalyticsCall::FinishLevel, "level_12")},
        {8, 0, 0, "shop", record(AnalyticsCall::BeginPage, "shop")},
        {9, 0, 0, "shop", record(AnalyticsCall::EndPage, "shop")},
        {10, 0, 0, "x", event("getCoin", "null")},
        {11, 0, 0, "level_3", event("qiqiu", "level_3")},
        {12, 0, 0, "level_3", event("shalou", "level_3")},
        {13, 0, 0, "level_3", event("dianju", "level_3")},
        {14, 0, 0, "5", event("u_msg_daily_show_sum", "5")},
        {15, 0, 0, "17", event("u_msg_gamebackbtn_num", "17")},
        {16, 0, 0, "fb", event("u_msg_loginbtn_num", "fb")},
        {17, 0, 0, "x", event("u_msg_musicbtn_num", "")},
        {18, 0, 0, "4", event("u_msg_replaybtn_num", "4")},
        {19, 0, 0, "x", event("u_msg_share_everypalybtn_num", "")},
        {20, 0, 0, "x", event("u_msg_share_FBbtn_num", "")},
        {21, 0, 0, "x", event("u_msg_video_btn_num", "")},
        {22, 0, 0, "x", event("u_msg_video_lifebtn_num", "")},
        {23, 0, 0, "x", event("u_msg_video_show_num", "")},
        {24, 0, 0, "x", event("u_msg_arcade_btn_num", "1")},
        {25, 0, 0, "x", event("u_msg_arcade_play_btn_num", "1")},
        {26, 0, 0, "x", event("u_msg_classic_btn_num", "1")},
    };
    for (const Case& c : cases) {
        // Comparing with a vector of one record checks the number of calls too: a second call, or
        // none, fails as well. EXPECT lets the remaining cases run, and the message names the
        // failing one.
        EXPECT_EQ(send(c.id, c.a, c.b, c.data), std::vector<AnalyticsRecord>{c.expected})
            << "id " << c.id << " a " << c.a << " b " << c.b;
    }
}

TEST_F(UMengEvents, IdsWithoutAnEventSendNothing) {
    // 0 and 27 are the neighbours of the valid range 1 to 26. The other arguments are ones that
    // would make a label for a known id, so only the id can be what stops the call.
    for (int id : {0, 27, -1, 100}) EXPECT_TRUE(send(id, 3725, 1, "level_1").empty()) << id;
}

// Converting NaN or an out-of-range float to int is undefined in C++, so these inputs need
// handling before the cast. Negative time and NaN give zero, and 1e20 gives the largest 32-bit
// int.
TEST_F(UMengEvents, NumbersOutsideAnIntStillMakeALabel) {
    EXPECT_EQ(send(1, -20, 0, "t"), std::vector<AnalyticsRecord>{event("t", "0:00:00")});
    EXPECT_EQ(send(1, std::nanf(""), 0, "t"), std::vector<AnalyticsRecord>{event("t", "0:00:00")});
    EXPECT_EQ(send(2, 0, 1e20f, "n"), std::vector<AnalyticsRecord>{event("n", "2147483647")});
    EXPECT_EQ(send(2, 0, std::nanf(""), "n"), std::vector<AnalyticsRecord>{event("n", "0")});
}

}  // namespace
