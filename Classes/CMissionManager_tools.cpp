// Sign-in helpers that no flow of the game calls: reward names, the time zone and date reading.

#include "CMissionManager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "patch.h"

using namespace engine;

namespace {
const char* const kRewardNames[] = {"Gold",  "Box1",  "Box2",  "Box3", "Prop1",
                                    "Prop2", "Prop3", "Prop4", "Prop5"};
// Derived from the table, so the range check in getSignupName follows when a name is added.
constexpr int kRewardKinds = static_cast<int>(sizeof(kRewardNames) / sizeof(kRewardNames[0]));
}  // namespace

// A kind outside the table gives an empty name, and the amount is appended only above 1: kind 4
// with amount 3 gives "Prop13", with amount 1 just "Prop1".
std::string CMissionManager::getSignupName(int kind, int amount) const {
    if (kind < 0 || kind >= kRewardKinds) return "";
    std::string name = kRewardNames[kind];
    if (amount > 1) name += patch::to_string(amount);
    return name;
}

// m_iGold is the amount for every kind, not for gold alone.
std::string CMissionManager::getSignupName(const CMission& mission) const {
    return getSignupName(mission.m_iKind, mission.m_iGold);
}

int CMissionManager::getTimeZone() const {
    const std::tm local = engine::clock().localTime();
    const time_t now = engine::clock().unixTime();
    std::tm universal{};
    gmtime_r(&now, &universal);
    int zone = local.tm_hour - universal.tm_hour;
    // The two hours may fall on different dates: local 02 against universal 18 gives -16, which
    // becomes 8; 23 against 4 gives 19, which becomes -5.
    if (zone > 12) zone -= 24;
    if (zone < -12) zone += 24;
    log("CMissionManager::getTimeZone local %02d:%02d universal %02d:%02d zone %d", local.tm_hour,
        local.tm_min, universal.tm_hour, universal.tm_min, zone);
    return zone;
}

std::tm CMissionManager::convert_string_to_tm(const std::string& text) {
    // Zeros stand for whatever readDateTime does not write.
    int f[6] = {0, 0, 0, 0, 0, 0};
    readDateTime(text, f);
    std::tm time{};
    time.tm_year = f[0];
    time.tm_mon = f[1];
    time.tm_mday = f[2];
    time.tm_hour = f[3];
    time.tm_min = f[4];
    time.tm_sec = f[5];
    return time;
}
