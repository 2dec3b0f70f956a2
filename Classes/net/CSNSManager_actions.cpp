// Score uploads, the mode report and the queue of actions held back while a score upload is in
// flight. Every form value from outside is URL-encoded.
#include "engine/base/log.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/UrlEncode.h"

using engine::formatString;
using engine::log;

namespace {

constexpr int kActionUploadScore = 4;
constexpr int kActionArcadeUpload = 23;
constexpr int kActionUploadModal = 26;

}  // namespace

int CSNSManager::ActionUploadScore(int level, int score) {
    if (!getIsFBLogined() && !getIsLogined()) {
        log("CSNSManager::ActionUploadScore 用户未登录，不上传");
        return -1;
    }
    // The records hold 250 levels: anything else has no score to upload.
    if (level < 1 || level > CUser::kLevels) {
        log("CSNSManager::ActionUploadScore: level %d is outside 1..250, nothing is uploaded", level);
        return -1;
    }
    GetMySelf()->m_vWorldRank[level - 1] = 0;
    GetMySelfCache()->m_vWorldRank[level - 1] = 0;
    CNetworkManager::getNewworkManager()->RequestAction(
        kActionUploadScore,
        formatString("score=%d&level=%d&ptcode=%s&uuid=%d", score, level, UrlEncode(getPTCODE()).c_str(),
                     GetMySelf()->m_iUID),
        -1, "", level);
    setUploadStatus(1);
    return 0;
}

int CSNSManager::ActionArcadeUploadScore(int modal, int stage, int total) {
    if (!getIsFBLogined() && !getIsLogined()) {
        log("CSNSManager::ActionUploadScore 用户未登录，不上传");
        return -1;
    }
    if (modal < 1) return -1;
    GetMySelf()->m_iArcadeSort = 0;
    GetMySelfCache()->m_iArcadeSort = 0;
    CNetworkManager::getNewworkManager()->RequestAction(
        kActionArcadeUpload,
        formatString("score=%d&modal=%d&level=%d&ptcode=%s&uuid=%d", total, modal, stage,
                     UrlEncode(getPTCODE()).c_str(), GetMySelf()->m_iUID),
        -1, "", modal);
    setUploadStatus(1);
    return 0;
}

void CSNSManager::ActionUploadModal(int modal) {
    const int uid = getIsFBLogined() ? GetMySelf()->m_iUID : 0;
    CNetworkManager::getNewworkManager()->RequestAction(
        kActionUploadModal,
        formatString("modal=%d&ptcode=%s&uuid=%d", modal, UrlEncode(getPTCODE()).c_str(), uid), -1, "", -1);
}

void CSNSManager::SendOrWaitNetAction(const STNetAction& action) {
    if (getUploadStatus() != 0) {
        m_vWaitNetActions.push_back(action);
        return;
    }
    CNetworkManager::getNewworkManager()->RequestAction(action.id, action.params);
}

void CSNSManager::OnWaitNetActionsHandle() {
    std::vector<STNetAction> waiting;
    waiting.swap(m_vWaitNetActions);
    for (const STNetAction& action : waiting) {
        CNetworkManager::getNewworkManager()->RequestAction(action.id, action.params);
    }
    setUploadStatus(0);
}
