// The level map's query of the best player of each of its levels.
#include "engine/base/log.h"
#include "net/CSNSManager.h"
#include "net/UrlEncode.h"

namespace {
constexpr int kActionTopUsers = 21;
}  // namespace

void CSNSManager::ActionQueryTopUserByLevels(std::vector<int> levels) {
    if (!m_vLevelTopUIDCache.empty()) {
        engine::log("CSNSManager::ActionQueryTopUserByLevels : is exist! m_vLevelTopUIDCache");
        STNotifyState state;
        state.success = true;
        NotifyNetworkObserver(kActionTopUsers, state);
        return;
    }
    std::string body = "ptcode=" + UrlEncode(getPTCODE());
    for (int level : levels) body += engine::formatString("&level=%d", level);
    SendOrWaitNetAction(STNetAction{kActionTopUsers, body});
}
