// The lives: fresh install, regeneration on the clock, a clock in the future, the saved copies.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "CLifeValueManager.h"
#include "engine/storage/user_default.h"
#include "patch.h"
#include "tests/Classes/game_fixture.h"

namespace {

// Saves a life count and a clock to the settings, builds a manager from them, moves the harness
// clock on and checks what the manager credits and writes back. The manager is a singleton that
// takes its state from the settings when it is made, so destroying it stands for ending a run of
// the game, and the next lives() call for starting one. UpdateTime both credits lives and returns
// the seconds left to wait, at 1200 seconds a life up to twenty. A clock of 0 means stopped, and
// the parameterised suites vary the elapsed time and the text of the saved clock.
constexpr const char* kLivesKey = "lifevalue_iCurLifeValue";
constexpr const char* kClockKey = "lifevalue_time";

class Lives : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Dropped here so that the first lives() call of a test builds a manager from that test's
        // settings, not from state kept by an earlier test.
        CLifeValueManager::DestroyInstance();
    }
    void TearDown() override {
        CLifeValueManager::DestroyInstance();
        GameTest::TearDown();
    }

    // Asks for the instance on each call instead of keeping a pointer, because tests destroy the
    // manager midway and a kept pointer would dangle.
    CLifeValueManager* lives() { return CLifeValueManager::getInstance(); }
    engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    time_t now() { return harness().clock().unixTime(); }
    // The default of -1 tells a count that was never written from a saved count of zero.
    int savedLives() { return settings()->getIntegerForKey(kLivesKey, -1); }
    std::string savedClock() { return settings()->getStringForKey(kClockKey, "<absent>"); }
    // A manager as it starts with `count` lives and a clock `age` seconds old in the settings.
    CLifeValueManager* startWith(int count, long age) {
        settings()->setIntegerForKey(kLivesKey, count);
        // A negative age puts the clock in the future: an age of -5000 saves now + 5000.
        settings()->setStringForKey(kClockKey, patch::to_string(static_cast<long>(now() - age)));
        // Any manager already made holds its own count and clock, so it has to go before the new
        // settings can take effect.
        CLifeValueManager::DestroyInstance();
        return lives();
    }
};

TEST_F(Lives, AFreshInstallHasTwentyLivesAndAStoppedClock) {
    EXPECT_EQ(lives()->m_iCurLifeValue, 20);
    // Zero is the stopped clock, not a moment in time.
    EXPECT_EQ(lives()->m_tStartTime, 0);
    EXPECT_FALSE(lives()->m_bExpendPending);
    EXPECT_EQ(lives()->UpdateTime(), 0);
    EXPECT_EQ(lives()->m_tStartTime, 0) << "a full count never starts the clock";
    EXPECT_EQ(savedLives(), -1) << "nothing is written until something changes";
}

// One row of the regeneration table: the state saved before the manager starts and what a single
// UpdateTime must make of it.
struct RegenCase {
    const char* name;
    int lives;
    long age;  // seconds since the clock started
    int wait;  // what UpdateTime returns
    int livesAfter;
    bool clockRestarted;  // the clock is now (or stopped, when full)
};

class Regeneration : public Lives, public ::testing::WithParamInterface<RegenCase> {};

TEST_P(Regeneration, CreditsWholePeriodsAndRestartsTheClock) {
    const RegenCase& c = GetParam();
    // Taken before the update, so that the last branch can show that the saved start was left
    // alone.
    const time_t started = now() - c.age;
    CLifeValueManager* manager = startWith(c.lives, c.age);
    // A call that credits lives returns 0, not the wait for the next one; a further call below
    // twenty gives the new wait of 1200.
    EXPECT_EQ(manager->UpdateTime(), c.wait);
    EXPECT_EQ(manager->m_iCurLifeValue, c.livesAfter);
    // Reaching twenty stops the clock, so rows that end there are checked for 0 and their
    // clockRestarted flag is not looked at.
    if (c.livesAfter >= 20) {
        EXPECT_EQ(manager->m_tStartTime, 0);
        EXPECT_EQ(savedClock(), "0");
    } else if (c.clockRestarted) {
        EXPECT_EQ(manager->m_tStartTime, now()) << "the rest of the period is dropped";
        EXPECT_EQ(savedClock(), patch::to_string(static_cast<long>(now())));
    } else {
        // Less than one period has passed. The start must stay as it was, or calling UpdateTime
        // often would keep pushing the next life away.
        EXPECT_EQ(manager->m_tStartTime, started);
    }
    // Rows that credit nothing leave the saved count unchecked.
    if (c.livesAfter != c.lives) {
        EXPECT_EQ(savedLives(), c.livesAfter);
    }
}

// Lives gained are the elapsed seconds divided by 1200, rounded down and capped at twenty.
// TwoPeriodsAndABit: 3000 / 1200 gives 2, so 15 becomes 17 and the other 600 s are lost.
// LongAbsenceFillsUp: 100000 / 1200 gives 83, but 18 rises only to 20.
INSTANTIATE_TEST_SUITE_P(Cases, Regeneration,
                         ::testing::Values(RegenCase{"NothingElapsed", 10, 0, 1200, 10, false},
                                           RegenCase{"OneSecondShort", 19, 1199, 1, 19, false},
                                           RegenCase{"ExactlyOnePeriod", 19, 1200, 0, 20, true},
                                           RegenCase{"TwoPeriodsAndABit", 15, 3000, 0, 17, true},
                                           RegenCase{"RemainderIsDropped", 10, 2399, 0, 11, true},
                                           RegenCase{"LongAbsenceFillsUp", 18, 100000, 0, 20, true},
                                           RegenCase{"EmptyRefills", 0, 1200 * 25, 0, 20, true}),
                         [](const ::testing::TestParamInfo<RegenCase>& info) {
                             // The name becomes part of the test's name, so GoogleTest needs it
                             // unique and made of letters, digits and underscores only.
                             return std::string(info.param.name);
                         });

TEST_F(Lives, StepsOf1200SecondsGiveOneLifeEachUntilFull) {
    CLifeValueManager* manager = startWith(16, 0);
    EXPECT_EQ(manager->UpdateTime(), 1200);
    for (int expected = 17; expected <= 20; ++expected) {
        SCOPED_TRACE(expected);
        // Half a period credits nothing and only shortens the wait; the second half completes the
        // 1200 s.
        harness().clock().advance(600);
        EXPECT_EQ(manager->UpdateTime(), 600);
        harness().clock().advance(600);
        EXPECT_EQ(manager->UpdateTime(), 0);
        EXPECT_EQ(manager->m_iCurLifeValue, expected);
        EXPECT_EQ(savedLives(), expected);
        // At twenty there is no next life to wait for, and UpdateTime returns 0 instead of a full
        // period.
        if (expected < 20) {
            EXPECT_EQ(manager->UpdateTime(), 1200) << "a full period to the next life";
        }
    }
    EXPECT_EQ(manager->m_tStartTime, 0);
    EXPECT_EQ(savedClock(), "0");
    // More than four periods pass at a full count, and none of them may be credited.
    harness().clock().advance(5000);
    EXPECT_EQ(manager->UpdateTime(), 0);
    EXPECT_EQ(manager->m_iCurLifeValue, 20);
}

TEST_F(Lives, AStoppedClockStartsAtTheFirstUpdateBelowTwenty) {
    lives()->m_iCurLifeValue = 19;
    lives()->onSaveData();
    // A stopped clock must start at now. Counting the elapsed time from 0 would look like a huge
    // absence and fill the lives at once.
    EXPECT_EQ(lives()->UpdateTime(), 1200);
    EXPECT_EQ(lives()->m_tStartTime, now());
    harness().clock().advance(1200);
    EXPECT_EQ(lives()->UpdateTime(), 0);
    EXPECT_EQ(lives()->m_iCurLifeValue, 20);
}

// The first life spent from a full count is saved with a stopped clock; the update that starts the
// clock saves it, so the time until the next run still regenerates.
TEST_F(Lives, AClockStartedByAnUpdateSurvivesTheNextRun) {
    lives()->m_iCurLifeValue = 19;
    lives()->onSaveData();
    ASSERT_EQ(savedClock(), "0");
    EXPECT_EQ(lives()->UpdateTime(), 1200);
    EXPECT_EQ(savedClock(), patch::to_string(static_cast<long>(now())));

    // The new manager knows only the saved clock. Of the 1500 s that pass between the runs, 1200
    // buy the twentieth life.
    CLifeValueManager::DestroyInstance();
    harness().clock().advance(1500);
    EXPECT_EQ(lives()->UpdateTime(), 0);
    EXPECT_EQ(lives()->m_iCurLifeValue, 20);
    EXPECT_EQ(savedLives(), 20);
}

TEST_F(Lives, AClockInTheFutureRestartsAtNowInsteadOfFreezing) {
    CLifeValueManager* manager = startWith(12, -5000);  // the device time went back 5000 s
    // The wait is one full period from now. Counted from the saved start it would be 1200 + 5000 =
    // 6200 s.
    EXPECT_EQ(manager->UpdateTime(), 1200);
    EXPECT_EQ(manager->m_tStartTime, now());
    EXPECT_EQ(savedClock(), patch::to_string(static_cast<long>(now())));
    harness().clock().advance(1199);
    EXPECT_EQ(manager->UpdateTime(), 1);
    harness().clock().advance(1);
    EXPECT_EQ(manager->UpdateTime(), 0);
    EXPECT_EQ(manager->m_iCurLifeValue, 13);
}

TEST_F(Lives, StartTimeStartsTheClockNowAndSavesIt) {
    lives()->m_iCurLifeValue = 14;
    lives()->StartTime();
    EXPECT_EQ(lives()->m_tStartTime, now());
    EXPECT_EQ(savedLives(), 14);
    EXPECT_EQ(savedClock(), patch::to_string(static_cast<long>(now())));
    // After this both values can come only from the settings, which shows that StartTime saved the
    // count together with the clock.
    CLifeValueManager::DestroyInstance();
    EXPECT_EQ(lives()->m_iCurLifeValue, 14);
    EXPECT_EQ(lives()->m_tStartTime, now());
}

// Twenty limits regeneration, not the count itself: neither an update nor a reload may cut a
// larger count back.
TEST_F(Lives, ACountAboveTwentyStaysAndDoesNotRegenerate) {
    lives()->m_iCurLifeValue = 30;  // ten lives bought on top of twenty
    lives()->onSaveData();
    harness().clock().advance(10000);
    EXPECT_EQ(lives()->UpdateTime(), 0);
    EXPECT_EQ(lives()->m_iCurLifeValue, 30);
    EXPECT_EQ(lives()->m_tStartTime, 0);
    CLifeValueManager::DestroyInstance();
    EXPECT_EQ(lives()->m_iCurLifeValue, 30);
}

// A count of twenty overrides the clock saved beside it already at load, before any UpdateTime.
TEST_F(Lives, AFullSavedCountStopsASavedClock) {
    settings()->setIntegerForKey(kLivesKey, 20);
    settings()->setStringForKey(kClockKey, "1798240000");
    CLifeValueManager::DestroyInstance();
    EXPECT_EQ(lives()->m_tStartTime, 0);
}

TEST_F(Lives, ANegativeSavedCountReadsAsAFreshInstall) {
    settings()->setIntegerForKey(kLivesKey, -3);
    CLifeValueManager::DestroyInstance();
    EXPECT_EQ(lives()->m_iCurLifeValue, 20);
}

// A saved clock text and the start time a new manager must read from it, where 0 stands for
// stopped.
struct ClockText {
    const char* saved;
    long clock;
};

class SavedClock : public Lives, public ::testing::WithParamInterface<ClockText> {};

// The whole text must be digits. A leading space, a sign, a decimal point or a trailing letter
// voids it, where a plain strtol would accept the leading part. A number too large for 64 bits
// also reads as 0 and is not clamped to the largest value.
TEST_P(SavedClock, ReadsWholeDecimalSecondsAndAnythingElseAsZero) {
    // A count below twenty is needed here, since a full one would stop the clock whatever the text
    // says.
    settings()->setIntegerForKey(kLivesKey, 12);
    settings()->setStringForKey(kClockKey, GetParam().saved);
    CLifeValueManager::DestroyInstance();
    EXPECT_EQ(lives()->m_tStartTime, GetParam().clock);
}

INSTANTIATE_TEST_SUITE_P(Texts, SavedClock,
                         ::testing::Values(ClockText{"1798240000", 1798240000}, ClockText{"0", 0},
                                           ClockText{"", 0}, ClockText{"abc", 0}, ClockText{"1798240000x", 0},
                                           ClockText{" 1798240000", 0}, ClockText{"-5", 0},
                                           ClockText{"1.5", 0}, ClockText{"99999999999999999999999", 0}));

// Unreadable text loads as a stopped clock, so the first update starts it at now and the wait is a
// full period.
TEST_F(Lives, ANonNumericSavedClockRestartsAtTheNextUpdate) {
    settings()->setIntegerForKey(kLivesKey, 12);
    settings()->setStringForKey(kClockKey, "garbage");
    CLifeValueManager::DestroyInstance();
    EXPECT_EQ(lives()->UpdateTime(), 1200);
    EXPECT_EQ(lives()->m_iCurLifeValue, 12) << "a broken clock credits nothing";
}

TEST(PatchToString, WritesDecimalTextOfEveryIntegerWidth) {
    EXPECT_EQ(patch::to_string(0), "0");
    EXPECT_EQ(patch::to_string(-42), "-42");
    EXPECT_EQ(patch::to_string(INT_MAX), "2147483647");
    EXPECT_EQ(patch::to_string(1798243200L), "1798243200");
    // The smallest value has no positive counterpart in 64 bits, so a conversion that negates
    // first would overflow.
    EXPECT_EQ(patch::to_string(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(patch::to_string(static_cast<long long>(1) << 40), "1099511627776");
    EXPECT_EQ(patch::to_string('A'), "65") << "a char is a number here, not a letter";
}

}  // namespace
