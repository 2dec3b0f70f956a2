// The rate prompt at every twentieth level, and the sign-in helpers nothing calls yet.
#include <gtest/gtest.h>

#include "tests/Classes/mission/mission_fixture.h"

namespace {

using mission_testing::SignIn;

// Checks when the rate prompt may appear, and how the sign-in helpers name a reward, work out the
// time zone and read a date text. Asking getIsRateShow is not a plain query: a yes also marks that
// level in the settings, so the order of calls matters. Destroying the manager between calls shows
// which answers outlast a run.
class RatePrompt : public SignIn {};

TEST_F(RatePrompt, ComesOnceAtEachTwentiethLevel) {
    CMissionManager* m = manager();
    // Zero and -20 divide by twenty as well, yet only positive levels count.
    for (int level : {-20, 0, 1, 19, 21, 30, 39, 250}) EXPECT_FALSE(m->getIsRateShow(level)) << level;
    for (int level : {20, 40, 240}) {
        EXPECT_TRUE(m->getIsRateShow(level)) << level;
        EXPECT_FALSE(m->getIsRateShow(level)) << level << " a second time";
    }
    CMissionManager::DestroyInstance();
    EXPECT_FALSE(manager()->getIsRateShow(20)) << "shown once for good, across runs";
    EXPECT_TRUE(manager()->getIsRateShow(60));
}

TEST_F(RatePrompt, AnAnswerEndsEveryLaterPrompt) {
    manager()->onShowRate();
    EXPECT_FALSE(manager()->getIsRateShow(20));
    EXPECT_FALSE(settings()->getBoolForKey("mission_bShowRate", true));
    CMissionManager::DestroyInstance();
    EXPECT_FALSE(manager()->getIsRateShow(40));
    // The default is true, so this would read false only if the refused call for level 40 had
    // written its mark.
    EXPECT_TRUE(settings()->getBoolForKey("mission_rate_40", true)) << "an answered prompt marks no level";
}

TEST_F(SignIn, RewardNamesByKindWithTheAmountAboveOne) {
    CMissionManager* m = manager();
    EXPECT_EQ(m->getSignupName(0, 500), "Gold500");
    EXPECT_EQ(m->getSignupName(3, 1), "Box3");
    // The kinds from 4 to 8 are props numbered from 1, so kind 8 is Prop5 and the amount 2 follows
    // it directly. An amount of 1 is left out, as in Box3.
    EXPECT_EQ(m->getSignupName(8, 2), "Prop52");
    EXPECT_EQ(m->getSignupName(9, 2), "");
    EXPECT_EQ(m->getSignupName(-1, 2), "");
    CMission mission;
    mission.m_iKind = 4;
    mission.m_iGold = 3;
    EXPECT_EQ(m->getSignupName(mission), "Prop13");
}

TEST_F(SignIn, TheTimeZoneIsTheHourDifferenceBroughtIntoTwelveEitherWay) {
    struct Zone {
        int offsetHours, zone;
    };
    // The harness's clock stands at midnight UTC.
    for (const Zone& z :
         {Zone{0, 0}, Zone{8, 8}, Zone{-5, -5}, Zone{12, 12}, Zone{14, -10}, Zone{-11, -11}}) {
        harness().clock().setUtcOffset(z.offsetHours * 3600);
        EXPECT_EQ(manager()->getTimeZone(), z.zone) << z.offsetHours;
    }
}

// The fields hold the written numbers, whereas the C library counts tm_year from 1900 and tm_mon
// from 0. Both need converting before the result goes to mktime.
TEST_F(SignIn, ADateTextIsReadAsWrittenWithoutAdjusting) {
    const std::tm time = CMissionManager::convert_string_to_tm("2015-03-01 10:20:30");
    EXPECT_EQ(time.tm_year, 2015);
    EXPECT_EQ(time.tm_mon, 3);
    EXPECT_EQ(time.tm_mday, 1);
    EXPECT_EQ(time.tm_hour, 10);
    EXPECT_EQ(time.tm_min, 20);
    EXPECT_EQ(time.tm_sec, 30);
    const std::tm partial = CMissionManager::convert_string_to_tm("2015-03");
    EXPECT_EQ(partial.tm_mon, 3);
    // Fields the text does not reach stay zero, even the day, which has no valid zero.
    EXPECT_EQ(partial.tm_mday, 0);
}

}  // namespace
