/*
 * Checks that the random functions all draw from one seeded 48-bit stream, and that time is read
 * through a replaceable global clock.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace {

TEST(Random, SeedReplaysTheSameStreamAcrossAllViews) {
    engine::srand48(42);
    long a = engine::lrand48();
    int b = engine::rand();
    double c = engine::random01();
    engine::srand48(42);
    EXPECT_EQ(engine::lrand48(), a);
    EXPECT_EQ(engine::rand(), b);
    EXPECT_EQ(engine::random01(), c);
}

TEST(Random, MatchesTheDrand48Recurrence) {
    // First value of lrand48 after srand48(0): state = 0x330E, next = a*state + c.
    engine::srand48(0);
    // One step of the recurrence modulo 2^48; the shift by 17 keeps the top 31 bits, the range of
    // lrand48.
    unsigned long long state = (0x5DEECE66DULL * 0x330E + 0xB) & ((1ULL << 48) - 1);
    EXPECT_EQ(engine::lrand48(), static_cast<long>(state >> 17));
    for (int i = 0; i < 1000; ++i) {
        double v = engine::random01();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(Clock, ManualClockGivesLocalTimeAndSecondsSinceMidnight) {
    // 2026-12-26 01:02:05 UTC, shown one hour ahead.
    engine::ManualClock manual(1798246925, 3600);
    // The global clock now points at a local object, so it must be reset before this test returns.
    engine::setClock(&manual);
    std::tm t = engine::clock().localTime();
    EXPECT_EQ(t.tm_year + 1900, 2026);
    EXPECT_EQ(t.tm_mon + 1, 12);
    EXPECT_EQ(t.tm_mday, 26);
    EXPECT_EQ(engine::clock().secondsSinceMidnight(), 2 * 3600 + 2 * 60 + 5);
    // Half a second does not reach the next whole second.
    manual.advance(0.5);
    EXPECT_EQ(engine::clock().unixTime(), 1798246925);
    engine::setClock(nullptr);
}

}  // namespace
