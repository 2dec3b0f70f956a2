/*
 * Checks the tagged log function: its default output on standard error, its redirection to a
 * DeviceLogRecorder, and its behaviour under concurrent callers. A recorder takes over the output
 * when constructed and hands it back when destroyed, so recorders nest by scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/device_log.h"

namespace {

using engine::deviceLog;
using engine::DeviceLogLine;
using engine::DeviceLogRecorder;

TEST(DeviceLog, WritesTaggedDebugLinesToStandardErrorByDefault) {
    testing::internal::CaptureStderr();
    deviceLog("main", "pushHandle %d", 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "D/main: pushHandle 7\n");
}

TEST(DeviceLog, RecorderCatchesLinesAndPutsThePreviousSinkBack) {
    DeviceLogRecorder outer;
    deviceLog("main", "first");
    {
        DeviceLogRecorder inner;
        deviceLog("analytics", "second %s", "two");
        EXPECT_EQ(inner.lines(), (std::vector<DeviceLogLine>{{"analytics", "second two"}}));
    }
    deviceLog("main", "third");
    // The line logged while the inner recorder was active is absent here: the innermost recorder
    // takes a line alone and does not pass it outward.
    EXPECT_EQ(outer.lines(), (std::vector<DeviceLogLine>{{"main", "first"}, {"main", "third"}}));
    EXPECT_EQ(outer.messages("main"), (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(outer.messages("analytics").empty());
}

TEST(DeviceLog, LinesFromManyThreadsArriveWhole) {
    DeviceLogRecorder recorder;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) deviceLog("main", "thread %d line %d", t, i);
        });
    for (std::thread& thread : threads) thread.join();
    // Read only after the joins, when 4 threads times 200 lines must give 800.
    const std::vector<DeviceLogLine> lines = recorder.lines();
    ASSERT_EQ(lines.size(), 800u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    for (const DeviceLogLine& line : lines) EXPECT_EQ(line.message.rfind("thread ", 0), 0u) << line.message;
}

}  // namespace
