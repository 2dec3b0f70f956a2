// The challengers: the player to beat at an arcade stage (27) or at a classic score (28). Each cache
// holds one mode (or one level) at a time; asking for another empties it.
#include "engine/base/log.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/UrlEncode.h"

using engine::formatString;

namespace {
constexpr int kActionArcadeChallenger = 27;
constexpr int kActionChallenger = 28;
}  // namespace

void CSNSManager::ActionArcadeQueryChallengeUser(int modal, int level, int score) {
    if (modal != m_iArcadeChallengeModal) {
        m_iArcadeChallengeModal = modal;
        m_mapArcadeChallenge.clear();
    }
    QueryChallenger(kActionArcadeChallenger, m_mapArcadeChallenge, level,
                    formatString("ptcode=%s&modal=%d&level=%d&score=%d", UrlEncode(getPTCODE()).c_str(),
                                 modal, level, score));
}

void CSNSManager::ActionQueryChallengeUser(int level, int score) {
    if (level != m_iChallengeLevel) {
        m_iChallengeLevel = level;
        m_mapChallenge.clear();
    }
    QueryChallenger(
        kActionChallenger, m_mapChallenge, score,
        formatString("ptcode=%s&level=%d&score=%d", UrlEncode(getPTCODE()).c_str(), level, score));
}

void CSNSManager::QueryChallenger(int id, const std::map<int, int>& cache, int key, const std::string& body) {
    const auto cached = cache.find(key);
    if (cached != cache.end()) {
        engine::log(id == kActionChallenger
                        ? "CSNSManager::ActionQueryChallengeUser : is exist! iUID=%d"
                        : "CSNSManager::ActionArcadeQueryChallengeUser : is exist! iUID=%d",
                    cached->second);
        STNotifyState state;
        state.success = true;
        state.errcode = 0;
        state.param2 = cached->second;
        NotifyNetworkObserver(id, state);
        return;
    }
    CNetworkManager::getNewworkManager()->RequestAction(id, body, -1, "", key);
}
