/*
 * Checks how analytics calls travel from the process-wide analytics() front end to whichever sink
 * is installed. A recording sink keeps calls as comparable records, while the sink used when none
 * is set turns them into device log lines that a DeviceLogRecorder catches. The installed sink and
 * the Java machine pointer are global state shared by the tests, so the fixture resets both after
 * a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/analytics.h"
#include "engine/platform/analytics_sinks.h"
#include "engine/platform/device_log.h"

namespace {

using engine::AnalyticsCall;
using engine::AnalyticsRecord;
using engine::RecordingAnalyticsSink;

// Fields not passed here keep their defaults. That is why the expected pay record, which needs
// cash, source and coins, is filled in by hand in the test.
AnalyticsRecord record(AnalyticsCall call, const std::string& name, const std::string& label = {}) {
    AnalyticsRecord r;
    r.call = call;
    r.name = name;
    r.label = label;
    return r;
}

// Every kit call, once, in a fixed order.
void sendEveryKind() {
    engine::analytics().event("getCoin", "null");
    engine::analytics().startLevel("level_3");
    engine::analytics().finishLevel("level_3");
    engine::analytics().failLevel("level_0");
    engine::analytics().beginLogPageView("title");
    engine::analytics().endLogPageView("title");
    engine::analytics().pay(4.5, 1, 300);
}

class AnalyticsTest : public ::testing::Test {
  protected:
    // Clearing the sink first means the null machine goes to the log sink and not to a recorder
    // the test left installed. Without this reset, a later test would start with the wrong sink or
    // a stale machine pointer.
    void TearDown() override {
        engine::setAnalyticsSink(nullptr);
        engine::initAnalytics(nullptr);
    }
};

TEST_F(AnalyticsTest, RecordingSinkKeepsEveryCallInOrder) {
    auto sink = std::make_shared<RecordingAnalyticsSink>();
    engine::setAnalyticsSink(sink);
    sendEveryKind();
    AnalyticsRecord pay;
    pay.call = AnalyticsCall::Pay;
    pay.cash = 4.5;
    pay.source = 1;
    pay.coins = 300;
    EXPECT_EQ(sink->records(), (std::vector<AnalyticsRecord>{
                                   record(AnalyticsCall::Event, "getCoin", "null"),
                                   record(AnalyticsCall::StartLevel, "level_3"),
                                   record(AnalyticsCall::FinishLevel, "level_3"),
                                   record(AnalyticsCall::FailLevel, "level_0"),
                                   record(AnalyticsCall::BeginPage, "title"),
                                   record(AnalyticsCall::EndPage, "title"),
                                   pay,
                               }));
}

TEST_F(AnalyticsTest, TheDefaultSinkWritesEachCallToTheDeviceLog) {
    // The recorder has to exist before the calls are sent, since it only holds lines logged during
    // its lifetime. No sink is set here, so the test relies on the fixture's reset.
    engine::DeviceLogRecorder log;
    sendEveryKind();
    EXPECT_EQ(log.messages("analytics"), (std::vector<std::string>{
                                             "event(\"getCoin\", \"null\")",
                                             "startLevel(\"level_3\")",
                                             "finishLevel(\"level_3\")",
                                             "failLevel(\"level_0\")",
                                             "beginLogPageView(\"title\")",
                                             "endLogPageView(\"title\")",
                                             "pay(4.5, 1, 300)",
                                         }));
}

TEST_F(AnalyticsTest, TheJavaMachineReachesTheCurrentSinkAndLaterOnes) {
    // Never dereferenced: only handed along.
    JavaVM* vm = reinterpret_cast<JavaVM*>(0x1234);
    // This sink is in place before the machine is known, so it can only learn of it through
    // initAnalytics.
    auto before = std::make_shared<RecordingAnalyticsSink>();
    engine::setAnalyticsSink(before);
    engine::initAnalytics(vm);
    EXPECT_EQ(before->javaVM(), vm);
    EXPECT_EQ(engine::analyticsJavaVM(), vm);

    auto after = std::make_shared<RecordingAnalyticsSink>();
    // Setting a sink returns the one it replaces, and the newcomer is given the remembered machine
    // at once, without a second initAnalytics.
    EXPECT_EQ(engine::setAnalyticsSink(after), before);
    EXPECT_EQ(after->javaVM(), vm);
}

TEST_F(AnalyticsTest, ClearingTheSinkPutsTheLogSinkBack) {
    auto sink = std::make_shared<RecordingAnalyticsSink>();
    engine::setAnalyticsSink(sink);
    EXPECT_EQ(engine::setAnalyticsSink(nullptr), sink);
    engine::DeviceLogRecorder log;
    engine::analytics().startLevel("level_9");
    // The local pointer keeps the removed sink alive, so it can be shown that the later call did
    // not reach it.
    EXPECT_TRUE(sink->records().empty());
    EXPECT_EQ(log.messages("analytics"), (std::vector<std::string>{"startLevel(\"level_9\")"}));
}

}  // namespace
