// The sign-in manager's life, its saved state, its table and the rate prompt.
#include "CMissionManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/storage/user_default.h"
#include "resources/GCCsvHelper.h"

using namespace engine;

namespace {

constexpr const char* kSignupIDKey = "mission_iSignupID";
constexpr const char* kSignupDayKey = "mission_iSignupDay";
constexpr const char* kSignupMonthKey = "mission_iSignupMonth";
constexpr const char* kSignupYearKey = "mission_iSignupYear";
constexpr const char* kShowRateKey = "mission_bShowRate";
constexpr const char* kRateLevelKey = "mission_rate_%d";
constexpr const char* kMissionTable = "res/mission_signup.csv";

std::unique_ptr<CMissionManager>& instance() {
    static std::unique_ptr<CMissionManager> manager;
    return manager;
}

}  // namespace

CMissionManager* CMissionManager::getInstance() {
    std::unique_ptr<CMissionManager>& manager = instance();
    if (!manager) manager.reset(new CMissionManager());
    return manager.get();
}

void CMissionManager::DestroyInstance() {
    instance().reset();
}

CMissionManager::CMissionManager() {
    // Placeholders until the server's date arrives; nothing decides by them.
    const std::tm local = engine::clock().localTime();
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1, the form
    // that the server's date and the saved claim use.
    m_iYear = local.tm_year + 1900;
    m_iMonth = local.tm_mon + 1;
    m_iDay = local.tm_mday;
    m_iHour = local.tm_hour;
    m_iMinute = local.tm_min;
    m_iSecond = local.tm_sec;
    onLoadData();
    loadMissions();
}

void CMissionManager::onLoadData() {
    UserDefault* settings = UserDefault::getInstance();
    m_iSignupID = settings->getIntegerForKey(kSignupIDKey, 0);
    m_iSignupDay = settings->getIntegerForKey(kSignupDayKey, 0);
    m_iSignupMonth = settings->getIntegerForKey(kSignupMonthKey, 0);
    m_iSignupYear = settings->getIntegerForKey(kSignupYearKey, 0);
    m_bShowRate = settings->getBoolForKey(kShowRateKey, true);
    // Day 0 makes Init skip the date comparison and grant at once, so a leftover streak would pay
    // a later step on the first claim.
    if (m_iSignupDay == 0) m_iSignupID = 0;
    // A damaged streak must not pick a row outside the table.
    m_iSignupID = std::clamp(m_iSignupID, 0, kMaxSignupID);
}

// Covers the sign-in state only; the rate switch and the per-level rate keys are written where
// they change.
void CMissionManager::onSaveData() {
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(kSignupIDKey, m_iSignupID);
    settings->setIntegerForKey(kSignupDayKey, m_iSignupDay);
    settings->setIntegerForKey(kSignupMonthKey, m_iSignupMonth);
    settings->setIntegerForKey(kSignupYearKey, m_iSignupYear);
}

void CMissionManager::loadMissions() {
    GCCsvHelper table;
    if (!table.openAndResolveFile(kMissionTable))
        log("CMissionManager: %s is missing, no coins to give", kMissionTable);
    m_vMissions.clear();
    // Row 0 is the header, so entry 0 holds row 1 and streak index 5 pays row 6. The loop also
    // runs when the file did not open, which keeps the list at seven entries.
    for (int row = 1; row <= kMissionRows; ++row) {
        CMission mission;
        mission.m_iKind = table.getInt(row, 1);
        mission.m_iGold = table.getInt(row, 2);
        m_vMissions.push_back(mission);
    }
}

// Asking spends the prompt. At level 40 the first call finds no "mission_rate_40", reads it as
// true and stores false, so a second call answers false. Level 30 leaves before the settings are
// touched, because 30 % 20 is 10. Call it only when a true answer will really be shown.
bool CMissionManager::getIsRateShow(int level) {
    if (!m_bShowRate || level < 1 || level % kRateLevelStep != 0) return false;
    UserDefault* settings = UserDefault::getInstance();
    const std::string key = formatString(kRateLevelKey, level);
    const bool show = settings->getBoolForKey(key, true);
    settings->setBoolForKey(key, false);
    return show;
}

void CMissionManager::onShowRate() {
    m_bShowRate = false;
    UserDefault::getInstance()->setBoolForKey(kShowRateKey, false);
}
