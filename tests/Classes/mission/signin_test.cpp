// The daily grant: whole-date streaks across month and year ends, missed days, the same day.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/file_utils.h"
#include "tests/Classes/mission/mission_fixture.h"

namespace {

using mission_testing::SignIn;

struct Day {
    int year, month, day;
};

// One saved claim, the day the game is opened and the outcome wanted. row and streakAfter differ
// at the top of the table: with streak 5 the next day credits row 6, yet the streak stays 5.
struct GrantCase {
    const char* name;
    Day saved;  // day 0: never claimed
    // The streak saved with that claim. When today directly follows the saved date, the row
    // credited is one above it: streak 2 credits row 3.
    int streak;
    Day today;
    int row;  // the table row credited, 0 when nothing is due
    int streakAfter;
};

class Grant : public SignIn, public ::testing::WithParamInterface<GrantCase> {};

// Saves a claim, opens the game on another date and checks the manager, the settings, the coins
// and the daily label against each other. The same test serves due and not due cases, with row 0
// choosing the second branch.
TEST_P(Grant, ComparesWholeDates) {
    const GrantCase& c = GetParam();
    savedClaim(c.saved.year, c.saved.month, c.saved.day, c.streak);
    // Read after the claim is saved and before the open, so that the difference measured later
    // holds the grant alone.
    const int before = coins();
    openOn(c.today.year, c.today.month, c.today.day);
    CMissionManager* m = manager();
    const bool due = c.row > 0;
    EXPECT_EQ(m->m_bShowDailyDialog, due);
    EXPECT_EQ(m->m_iSignupID, c.streakAfter);
    // A day that is not due must leave the saved streak as it was; a due one must write the new
    // streak out at once, not just keep it in the manager.
    EXPECT_EQ(settings()->getIntegerForKey("mission_iSignupID", -1), due ? c.streakAfter : c.streak);
    if (due) {
        // The fixture's table gives 11 gold per row number, so the amount names the row: 33 coins
        // can only be row 3.
        EXPECT_EQ(coins() - before, 11 * c.row);
        EXPECT_EQ(settings()->getIntegerForKey("bestjinbi", -1), coins());
        EXPECT_EQ(settings()->getIntegerForKey("mission_iSignupDay", -1), c.today.day);
        EXPECT_EQ(settings()->getIntegerForKey("mission_iSignupMonth", -1), c.today.month);
        EXPECT_EQ(settings()->getIntegerForKey("mission_iSignupYear", -1), c.today.year);
        // The label carries the streak after the claim and not the row, so a claim of row 6 is
        // labelled 5.
        EXPECT_EQ(dailyLabels(), std::vector<std::string>{std::to_string(c.streakAfter)});
        EXPECT_EQ(m_dailyPosts, 1);
    } else {
        EXPECT_EQ(coins(), before);
        // The old claim day must survive. In SavedDateAhead the saved 12 March stays when the game
        // opens on 10 March, so setting the clock back claims nothing.
        EXPECT_EQ(settings()->getIntegerForKey("mission_iSignupDay", -1), c.saved.day);
        EXPECT_TRUE(dailyLabels().empty());
        EXPECT_EQ(m_dailyPosts, 0);
    }
}

// The cases come in pairs that a comparison of day numbers alone would confuse. From 28 February
// to 1 March is one day in 2015 and keeps the streak, but two days in 2016 and restarts it at row
// 1. The 15th of January and of February share a day number but are a month apart. NoDateSaved has
// a day without month or year and counts as a first claim.
INSTANTIATE_TEST_SUITE_P(
    Dates, Grant,
    ::testing::Values(GrantCase{"FirstClaimEver", {0, 0, 0}, 0, {2015, 3, 1}, 1, 1},
                      GrantCase{"FirstClaimIgnoresAStaleStreak", {0, 0, 0}, 4, {2015, 3, 1}, 1, 1},
                      GrantCase{"NextDay", {2015, 3, 10}, 2, {2015, 3, 11}, 3, 3},
                      GrantCase{"SameDay", {2015, 3, 10}, 2, {2015, 3, 10}, 0, 2},
                      GrantCase{"SavedDateAhead", {2015, 3, 12}, 2, {2015, 3, 10}, 0, 2},
                      GrantCase{"MissedADay", {2015, 3, 10}, 4, {2015, 3, 12}, 1, 1},
                      GrantCase{"EndOfFebruary", {2015, 2, 28}, 1, {2015, 3, 1}, 2, 2},
                      GrantCase{"TwoDaysOverFebruary", {2015, 2, 27}, 1, {2015, 3, 1}, 1, 1},
                      GrantCase{"LeapDayThenMarch", {2016, 2, 29}, 1, {2016, 3, 1}, 2, 2},
                      GrantCase{"LeapFebruaryHasADayMore", {2016, 2, 28}, 1, {2016, 3, 1}, 1, 1},
                      GrantCase{"SameDayNumberAMonthLater", {2015, 1, 15}, 3, {2015, 2, 15}, 1, 1},
                      GrantCase{"LastOfAThirtyDayMonth", {2015, 4, 30}, 3, {2015, 5, 1}, 4, 4},
                      GrantCase{"EndOfYear", {2015, 12, 31}, 2, {2016, 1, 1}, 3, 3},
                      GrantCase{"TwoDaysOverNewYear", {2015, 12, 31}, 2, {2016, 1, 2}, 1, 1},
                      GrantCase{"SameDayAYearLater", {2015, 3, 10}, 2, {2016, 3, 10}, 1, 1},
                      GrantCase{"StreakStaysAtTheSixthStep", {2015, 3, 10}, 5, {2015, 3, 11}, 6, 5},
                      GrantCase{"NoDateSaved", {0, 0, 9}, 3, {2015, 3, 11}, 1, 1}),
    [](const ::testing::TestParamInfo<GrantCase>& info) { return std::string(info.param.name); });

TEST_F(SignIn, ConsecutiveDaysCreditRowsOneToSixAndThenSixAgain) {
    const int start = coins();
    std::vector<int> credited;
    // The counter runs past the end of December: 32 and 33 become 1 and 2 January by taking off
    // 31, which gives nine consecutive opens.
    for (int day = 25; day <= 31 + 2; ++day) {  // 25 December 2015 to 2 January 2016
        const int before = coins();
        if (day <= 31)
            openOn(2015, 12, day);
        else
            openOn(2016, 1, day - 31);
        credited.push_back(coins() - before);
        manager()->m_bShowDailyDialog = false;  // the dialog was shown
    }
    // Six rows in turn, then row 6 for each further day: 11 to 66 and three more times 66, 429
    // coins in all.
    EXPECT_EQ(credited, (std::vector<int>{11, 22, 33, 44, 55, 66, 66, 66, 66}));
    EXPECT_EQ(coins() - start, 11 + 22 + 33 + 44 + 55 + 66 * 4);
    // The streak is held at 5 from the fifth day on, so the labels stop there one day before the
    // gold does.
    EXPECT_EQ(dailyLabels(), (std::vector<std::string>{"1", "2", "3", "4", "5", "5", "5", "5", "5"}));
}

TEST_F(SignIn, TheStreakSurvivesARestart) {
    openOn(2015, 6, 1);
    openOn(2015, 6, 2);
    // Dropping the instance makes the next manager() build a new one, which can know the streak of
    // 2 only from the settings. The third day then credits row 3, 33 coins.
    CMissionManager::DestroyInstance();
    EXPECT_EQ(manager()->m_iSignupID, 2);
    const int before = coins();
    openOn(2015, 6, 3);
    EXPECT_EQ(coins() - before, 33);
}

// The first open claims the day and saves its date, so the second finds equal dates: the balance
// stays and there is no dialog to show.
TEST_F(SignIn, ASecondOpenOnTheSameDayClearsNothingAndCreditsNothing) {
    openOn(2015, 6, 1);
    const int after = coins();
    openOn(2015, 6, 1);
    EXPECT_EQ(coins(), after);
    EXPECT_FALSE(manager()->m_bShowDailyDialog);
}

// The saved streak selects a table row, so a value out of range has to be brought into it first:
// 99 ends at streak 5, and -4 credits row 1.
TEST_F(SignIn, ADamagedStreakPicksNoRowOutsideTheTable) {
    savedClaim(2015, 3, 10, 99);
    openOn(2015, 3, 11);
    EXPECT_EQ(manager()->m_iSignupID, 5);
    // Puts the claim date back to 10 March as well; without that 11 March would already be claimed
    // and the streak would not be looked at.
    savedClaim(2015, 3, 10, -4);
    const int before = coins();
    openOn(2015, 3, 11);
    EXPECT_EQ(coins() - before, 11);
}

TEST_F(SignIn, AMissingTableGivesSevenRowsOfNothing) {
    harness().resources().write("res/mission_signup.csv", "");
    // The table belongs to the manager, so the emptied file takes effect only with a new instance.
    CMissionManager::DestroyInstance();
    ASSERT_EQ(manager()->m_vMissions.size(), 7u);
    for (const CMission& mission : manager()->m_vMissions) EXPECT_EQ(mission.m_iGold, 0);
    const int before = coins();
    openOn(2015, 3, 11);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(manager()->m_bShowDailyDialog) << "the day is claimed all the same";
}

TEST_F(SignIn, TheShippedTableCreditsWhatTheDailyDialogShows) {
    // Reads the game's own resources in place of the fixture's table, and has to come before the
    // instance is rebuilt.
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    CMissionManager::DestroyInstance();
    std::vector<int> gold;
    for (const CMission& mission : manager()->m_vMissions) {
        EXPECT_EQ(mission.m_iKind, 0) << "every step gives gold";
        gold.push_back(mission.m_iGold);
    }
    // The dialog's texts for steps 1..5; the sixth step shows the fifth's.
    EXPECT_EQ(gold, (std::vector<int>{500, 1000, 2000, 4000, 10000, 10000, 10000}));
}

struct MonthCase {
    int year, month, days;
};

// The days expected from getMonthLastDay, which needs no saved claim and so no mission fixture.
class MonthLastDay : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthLastDay, CountsTheDaysOfTheMonth) {
    EXPECT_EQ(CMissionManager::getMonthLastDay(GetParam().year, GetParam().month), GetParam().days);
}

// 1900 divides by 100 but not by 400 and has no leap day, while 2000 divides by 400 and has one.
// The months 0 and 13 do not exist and give 0 days.
INSTANTIATE_TEST_SUITE_P(Months, MonthLastDay,
                         ::testing::Values(MonthCase{2016, 2, 29}, MonthCase{2015, 2, 28},
                                           MonthCase{1900, 2, 28}, MonthCase{2000, 2, 29},
                                           MonthCase{2015, 1, 31}, MonthCase{2015, 4, 30},
                                           MonthCase{2015, 7, 31}, MonthCase{2015, 8, 31},
                                           MonthCase{2015, 9, 30}, MonthCase{2015, 11, 30},
                                           MonthCase{2015, 12, 31}, MonthCase{2015, 0, 0},
                                           MonthCase{2015, 13, 0}));

}  // namespace
