// The rank page queries: the own-rank step (29 classic, 30 arcade) that chains the page request
// (15, 24), the answers from the cached lists, and the look-ups of the lists and their sizes.
#include "NativeUtils.h"
#include "engine/base/log.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/UrlEncode.h"

using engine::formatString;
using engine::log;

namespace {

// Answers rank queries from the stored lists where possible and from the service otherwise. A page
// query checks the network, prepares the page request and hands it to the own-rank step. That step
// sends it as the follower of the own-rank request, or, without a Facebook login or with a rank
// already known, drops it for the top query, which uses the stored list or requests page 1. Cached
// answers are announced under the same ids as real replies, so observers can treat both alike.
constexpr int kActionLevelPage = 15;
constexpr int kActionArcadePage = 24;
constexpr int kActionMyLevelRank = 29;
constexpr int kActionMyArcadeRank = 30;
constexpr int kErrcodeNoNetwork = 100;

bool isLevel(int level) {
    return level >= 1 && level <= CUser::kLevels;
}

}  // namespace

void CSNSManager::NotifyResult(int id, bool success, int errcode) {
    STNotifyState state;
    state.success = success;
    state.errcode = errcode;
    NotifyNetworkObserver(id, state);
}

void CSNSManager::ActionQueryWorldRankByPage(int level, int page, int num, int uuid) {
    // A level out of range ends silently, with no notification; a missing network is reported
    // under the page's id with errcode 100.
    if (!isLevel(level)) return;
    if (!NativeUtils::checkNet()) {
        NotifyResult(kActionLevelPage, false, kErrcodeNoNetwork);
        return;
    }
    ActionQueryMyRank(level, kActionLevelPage,
                      formatString("ptcode=%s&level=%d&p=%d&num=%d&uuid=%d", UrlEncode(getPTCODE()).c_str(),
                                   level, page, num, uuid),
                      num);
}

void CSNSManager::ActionArcadeQueryWorldRankByPage(int modal, int page, int num, int uuid) {
    if (modal < 1) return;
    if (!NativeUtils::checkNet()) {
        NotifyResult(kActionArcadePage, false, kErrcodeNoNetwork);
        return;
    }
    ActionArcadeQueryMyRank(modal, kActionArcadePage,
                            formatString("ptcode=%s&modal=%d&p=%d&num=%d&uuid=%d",
                                         UrlEncode(getPTCODE()).c_str(), modal, page, num, uuid),
                            num);
}

void CSNSManager::ActionQueryMyRank(int level, int nextId, std::string nextParams, int num) {
    if (!isLevel(level)) return;
    if (!getIsFBLogined()) {
        // The prepared page is dropped here and in the known-rank case below; of its paging values
        // only num survives, as the top query asks for page 1.
        ActionQueryWorldRankTop(level, num);
        return;
    }
    const int known = GetMySelf()->m_vWorldRank[level - 1];
    // Ranks start at 1, so 0 means that none is known yet.
    if (known >= 1) {
        log("CSNSManager::ActionQueryMyRank : is exist! key=%d", known);
        NotifyResult(kActionMyLevelRank, true, 0);
        ActionQueryWorldRankTop(level, num);
        return;
    }
    // The page travels as the follower and is sent only if the own-rank reply succeeds, so that
    // the confirmed rank can be in the copy when the page's cache update looks for it.
    CNetworkManager::getNewworkManager()->RequestAction(
        kActionMyLevelRank,
        formatString("ptcode=%s&modal=0&level=%d&uuid=%d", UrlEncode(getPTCODE()).c_str(), level,
                     GetMySelf()->m_iUID),
        nextId, std::move(nextParams), -1);
}

void CSNSManager::ActionArcadeQueryMyRank(int modal, int nextId, std::string nextParams, int num) {
    if (modal < 1) return;
    if (!getIsFBLogined()) {
        ActionArcadeQueryWorldRankTop(modal, num);
        return;
    }
    // There is a single arcade rank whatever the modal, unlike the classic ranks, which are kept
    // per level.
    const int known = GetMySelf()->m_iArcadeSort;
    if (known >= 1) {
        log("CSNSManager::ActionArcadeQueryMyRank : is exist! key=%d", known);
        NotifyResult(kActionMyArcadeRank, true, 0);
        ActionArcadeQueryWorldRankTop(modal, num);
        return;
    }
    CNetworkManager::getNewworkManager()->RequestAction(
        kActionMyArcadeRank,
        formatString("ptcode=%s&modal=%d&uuid=%d", UrlEncode(getPTCODE()).c_str(), modal,
                     GetMySelf()->m_iUID),
        nextId, std::move(nextParams), -1);
}

void CSNSManager::ActionQueryWorldRankTop(int level, int num) {
    if (!isLevel(level)) return;
    const std::string key = std::to_string(level - 1);
    // An empty list counts as not stored, so a page that came back without players is requested
    // again.
    if (GetVECUIDByKey(key).empty()) {
        CNetworkManager::getNewworkManager()->RequestAction(
            kActionLevelPage,
            formatString("ptcode=%s&level=%d&p=1&num=%d&uuid=0", UrlEncode(getPTCODE()).c_str(), level, num));
        return;
    }
    log("CSNSManager::ActionQueryWorldRankByPage : is exist! key=%s", key.c_str());
    // The true allows the estimate, since the player may have beaten the confirmed score after the
    // list was stored. The update has to precede the notification, or observers would draw the old
    // order.
    DoClassicRankChacheUpdateHandle(level, true);
    NotifyResult(kActionLevelPage, true, 0);
}

void CSNSManager::ActionArcadeQueryWorldRankTop(int modal, int num) {
    const std::string key = formatString("modal%d", modal);
    if (GetVECUIDByKey(key).empty()) {
        CNetworkManager::getNewworkManager()->RequestAction(
            kActionArcadePage,
            formatString("ptcode=%s&modal=%d&p=1&num=%d&uuid=0", UrlEncode(getPTCODE()).c_str(), modal, num));
        return;
    }
    log("CSNSManager::ActionArcadeQueryWorldRankByPage : is exist! key=%s", key.c_str());
    DoArcadeRankChacheUpdateHandle(modal, true);
    NotifyResult(kActionArcadePage, true, 0);
}

std::vector<int> CSNSManager::GetVECUIDByKey(std::string key) {
    // Returns a copy, so the cache update can rearrange it and store it back when finished. An
    // unknown key gives an empty list and leaves an empty entry in the map.
    return m_mapRankUIDs[key];
}

int CSNSManager::GetRankSizeByKey(std::string key) {
    return m_mapRankSize[key];
}
