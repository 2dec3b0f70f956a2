// The world-rank queries that no screen sends: the top of a level (6), the page around the player
// (7), held back while a score upload is in flight, and the players around a score (13).
#include "engine/base/log.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/UrlEncode.h"

using engine::formatString;
using engine::log;

namespace {
constexpr int kActionWorldRank = 6;
constexpr int kActionMyWorldRank = 7;
constexpr int kActionStepRank = 13;
}  // namespace

void CSNSManager::ActionQueryWorldRank(int level, bool mine, int num) {
    log("CSNSManager::QueryWorldRank ID=%d", level);
    if (level < 1 || level > CUser::kLevels) return;
    SendOrWaitNetAction(
        STNetAction{mine ? kActionMyWorldRank : kActionWorldRank,
                    formatString("ptcode=%s&level=%d&num=%d", UrlEncode(getPTCODE()).c_str(), level, num)});
}

void CSNSManager::ActionQueryWorldRankByStep(int level, int score, int step, int num) {
    log("CSNSManager::ActionQueryWorldRankByStep ID=%d", level);
    if (level < 1 || level > CUser::kLevels) return;
    CNetworkManager::getNewworkManager()->RequestAction(
        kActionStepRank, formatString("ptcode=%s&level=%d&score=%d&step=%d&num=%d",
                                      UrlEncode(getPTCODE()).c_str(), level, score, step, num));
}
