// The daily grant: whole-date comparison of the last claim with the server's today.
#include <algorithm>

#include "CMissionManager.h"
#include "GameApplication.h"
#include "engine/base/log.h"
#include "engine/input/notification_center.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

constexpr int kDailyEvent = 14;

// Days from 1970-01-01 to a Gregorian date (valid for every year, negative ones included).
long daysFromCivil(int year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    const long y = static_cast<long>(year) - (month <= 2 ? 1 : 0);
    // Rounds down for negative years too: y = -1 gives era -1 and yearOfEra 399, where plain
    // division would give era 0 and a negative year.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    // March becomes month 0 and February 11. For 1 April the term is (153 + 2) / 5 = 31, the days
    // of March.
    const long dayOfYear = (153L * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 moves day 0 to 1970-01-01: that date gives 4
    // * 146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

bool validDate(int year, int month, int day) {
    return day >= 1 && day <= CMissionManager::getMonthLastDay(year, month);
}

}  // namespace

bool CMissionManager::leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CMissionManager::getMonthLastDay(int year, int month) {
    // A last day of 0 makes validDate refuse every day of such a month.
    if (month < 1 || month > 12) return 0;
    if (month == 2) return leap(year) ? 29 : 28;
    // Up to July the odd months have 31 days, from August the even ones.
    if (month <= 7) return month % 2 == 1 ? 31 : 30;
    return month % 2 == 0 ? 31 : 30;
}

void CMissionManager::Init() {
    log("CMissionManager::Init signup day=%d today=%d", m_iSignupDay, m_iDay);
    if (!validDate(m_iYear, m_iMonth, m_iDay)) {
        log("CMissionManager::Init today %d-%d-%d is not a date, nothing is due", m_iYear, m_iMonth, m_iDay);
        m_bShowDailyDialog = false;
        return;
    }
    bool due = true;
    if (m_iSignupDay > 0) {
        if (validDate(m_iSignupYear, m_iSignupMonth, m_iSignupDay)) {
            // Day numbers carry the count across month and year ends: from 28 February to 1 March
            // is 1 day in 2023, which continues the streak, but 2 in 2024, which restarts it.
            const long days = daysFromCivil(m_iYear, m_iMonth, m_iDay) -
                              daysFromCivil(m_iSignupYear, m_iSignupMonth, m_iSignupDay);
            if (days <= 0) {
                due = false;  // today was claimed already (or the saved date lies ahead)
            } else if (days >= 2) {
                m_iSignupID = 0;  // a day was missed: the streak starts again
            }
        } else {
            // A saved date that is no date cannot continue a streak.
            log("CMissionManager::Init the saved sign-up date %d-%d-%d is not a date, restarting",
                m_iSignupYear, m_iSignupMonth, m_iSignupDay);
            m_iSignupID = 0;
        }
    }
    if (due) grantToday();
    m_bShowDailyDialog = due;
}

void CMissionManager::grantToday() {
    const int index = std::clamp(m_iSignupID, 0, kMaxSignupID);
    const int gold = index < static_cast<int>(m_vMissions.size()) ? m_vMissions[index].m_iGold : 0;
    log("CMissionManager: sign-in step %d gives %d coins", index + 1, gold);
    m_iSignupDay = m_iDay;
    m_iSignupMonth = m_iMonth;
    m_iSignupYear = m_iYear;
    // Advances only after the row was picked: index 0 pays row 1 and saves 1, while index 5 pays
    // row 6 and stays 5.
    m_iSignupID = std::min(index + 1, kMaxSignupID);
    onSaveData();

    CConfig* config = CConfig::GetInstance();
    config->m_iJinbiNum += gold;
    config->SetDefault("bestjinbi", config->m_iJinbiNum);
    // Sends the advanced streak, so the first claim reports 1, and the fifth and later ones in a
    // row report 5.
    GameApplication::uMengSend(kDailyEvent, 0, 0, formatString("%d", m_iSignupID));
    NotificationCenter::getInstance()->postNotification("sns_daily_change");
}
