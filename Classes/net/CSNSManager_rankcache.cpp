// The rank-cache update: places the player in a cached rank list without asking the service, ranks
// the listed players around it, and, when the player is below every listed player, keeps the rank
// the service confirmed last (the copy's), moved up by an interpolation over the list when the
// player has beaten the confirmed result since.
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"

using engine::formatString;

namespace {

// The placement of the player in a list.
struct Placement {
    bool placed = false;
    // The rank given to the last listed player (the list's length); 0 for an empty list.
    int lastRank = 0;
    // The last listed player, or null.
    CUser* last = nullptr;
};

// Removes `me`'s uid from `list`, then walks it: the player takes the first place where
// `atLeast(listed)` holds (ties go to the player) and every listed player gets its rank through
// `rankOf`. The player's uid goes in at its place.
template <typename AtLeast, typename RankOf>
Placement placeIn(CSNSManager& sns, std::vector<int>& list, CUser* me, AtLeast atLeast, RankOf rankOf) {
    const auto own = std::find(list.begin(), list.end(), me->m_iUID);
    if (own != list.end()) list.erase(own);
    Placement placement;
    size_t place = 0;
    int position = 1;
    for (size_t k = 0; k < list.size(); ++k) {
        CUser* listed = sns.GetUserByUID(list[k]);
        if (!placement.placed && atLeast(listed)) {
            rankOf(me) = position++;
            place = k;
            placement.placed = true;
        }
        rankOf(listed) = position++;
        placement.last = listed;
        placement.lastRank = rankOf(listed);
    }
    if (placement.placed) list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), me->m_iUID);
    return placement;
}

// (a - b) / (c - d) in double precision, then in single precision as the estimate uses it.
float ratioOf(int a, int b, int c, int d) {
    return static_cast<float>((static_cast<double>(a) - b) / (static_cast<double>(c) - d));
}

// The confirmed rank moved up by `ratio` x `progress`, truncated (a negative gain counts as 0). The
// player stays below the last listed player, whose rank is `lastRank`, since it was placed below
// every one of them: an interpolation that overshoots (the arcade's half-stage bonus can) would
// otherwise give a rank above the list, or none at all.
int estimatedRank(int cachedRank, int lastRank, float ratio, float progress) {
    const double gain = std::trunc(static_cast<double>(ratio * progress));
    const double most = std::max(0.0, static_cast<double>(cachedRank) - lastRank - 1);
    return cachedRank - static_cast<int>(std::clamp(gain, 0.0, most));
}

// The player's record in the uid map, where the rank board reads every row from, with the own
// name and picture.
CUser* mirrorOf(CSNSManager& sns, CUser* me) {
    CUser* mirror = sns.GetUserByUID(me->m_iUID);
    mirror->m_sName = me->m_sName;
    mirror->m_sReserved = me->m_sReserved;
    mirror->m_sImg = me->m_sImg;
    return mirror;
}

}  // namespace

void CSNSManager::DoClassicRankChacheUpdateHandle(int level, bool estimate) {
    if (level < 1 || level > CUser::kLevels || !IsAnyLogin()) return;
    const int i = level - 1;
    CUser* me = GetMySelf();
    const int myScore = me->m_vScore[i];
    const std::string key = std::to_string(i);
    std::vector<int> list = GetVECUIDByKey(key);
    if (myScore <= 0 || list.empty()) return;

    const Placement placement = placeIn(
        *this, list, me, [&](CUser* listed) { return myScore >= listed->m_vScore[i]; },
        [i](CUser* user) -> int& { return user->m_vWorldRank[i]; });
    if (!placement.placed) {
        CUser* copy = GetMySelfCache();
        const int cachedRank = copy->m_vWorldRank[i];
        const int cachedScore = copy->m_vScore[i];
        if (cachedRank > 0 && estimate && myScore > cachedScore && placement.last) {
            const int lastScore = placement.last->m_vScore[i];
            const float ratio = ratioOf(cachedRank, placement.lastRank, lastScore, cachedScore);
            me->m_vWorldRank[i] =
                estimatedRank(cachedRank, placement.lastRank, ratio,
                              static_cast<float>(static_cast<double>(myScore) - cachedScore));
            copy->m_vWorldRank[i] = me->m_vWorldRank[i];
            copy->m_vScore[i] = myScore;
            OnSaveUserCacheData();
        } else if (cachedRank > 0) {
            me->m_vWorldRank[i] = cachedRank;
        }
        list.push_back(me->m_iUID);
    }
    m_mapRankUIDs[key] = list;

    CUser* mirror = mirrorOf(*this, me);
    mirror->m_vScore[i] = myScore;
    mirror->m_vWorldRank[i] = me->m_vWorldRank[i];
}

void CSNSManager::DoArcadeRankChacheUpdateHandle(int modal, bool estimate) {
    CUser* me = GetMySelf();
    const std::string key = formatString("modal%d", modal);
    std::vector<int> list = GetVECUIDByKey(key);
    if (!IsAnyLogin() || me->m_iArcadeLevel <= 0 || list.empty()) return;
    const int myStage = me->m_iArcadeLevel;
    const int myScore = me->m_iArcadeScore;

    const Placement placement = placeIn(
        *this, list, me,
        [&](CUser* listed) {
            return myStage > listed->m_iArcadeLevel ||
                   (myStage == listed->m_iArcadeLevel && myScore >= listed->m_iArcadeScore);
        },
        [](CUser* user) -> int& { return user->m_iArcadeSort; });
    if (!placement.placed) {
        CUser* copy = GetMySelfCache();
        const int cachedRank = copy->m_iArcadeSort;
        const int cachedStage = copy->m_iArcadeLevel;
        const bool better =
            myStage > cachedStage || (myStage == cachedStage && myScore > copy->m_iArcadeScore);
        const int lastStage = placement.last ? placement.last->m_iArcadeLevel : cachedStage;
        if (cachedRank > 0 && estimate && better && lastStage != cachedStage) {
            const float ratio = ratioOf(cachedRank, placement.lastRank, lastStage, cachedStage);
            me->m_iArcadeSort =
                estimatedRank(cachedRank, placement.lastRank, ratio,
                              static_cast<float>(static_cast<double>(myStage) - cachedStage) + 0.5f);
            copy->m_iArcadeLevel = myStage;
            copy->m_iArcadeScore = myScore;
            copy->m_iArcadeSort = me->m_iArcadeSort;
            OnSaveUserCacheData();
        } else if (cachedRank > 0) {
            me->m_iArcadeSort = cachedRank;
        }
        list.push_back(me->m_iUID);
    }
    m_mapRankUIDs[key] = list;

    CUser* mirror = mirrorOf(*this, me);
    mirror->m_iArcadeLevel = myStage;
    mirror->m_iArcadeScore = myScore;
    mirror->m_iArcadeSort = me->m_iArcadeSort;
}
