// The level map's query of the best player of each of its levels (21) and its reply, which fills
// the leaders' cache (level - 1 to uid) for the rest of the run.
#include <rapidjson/document.h>

#include "engine/base/log.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/JsonMembers.h"
#include "net/UrlEncode.h"

namespace {
constexpr int kActionTopUsers = 21;
}  // namespace

void CSNSManager::ActionQueryTopUserByLevels(std::vector<int> levels) {
    if (!m_vLevelTopUIDCache.empty()) {
        engine::log("CSNSManager::ActionQueryTopUserByLevels : is exist! m_vLevelTopUIDCache");
        NotifyResult(kActionTopUsers, true, 0);
        return;
    }
    std::string body = "ptcode=" + UrlEncode(getPTCODE());
    for (int level : levels) body += engine::formatString("&level=%d", level);
    CNetworkManager::getNewworkManager()->RequestAction(kActionTopUsers, body);
}

void CSNSManager::OnTopUsersReply(const rapidjson::Value& status) {
    if (!status.IsArray()) return;
    for (const rapidjson::Value& entry : status.GetArray()) {
        const int level = json_members::intOf(entry, "level");
        if (level < 1 || level > CUser::kLevels) continue;
        const int uid = json_members::intOf(entry, "uuid");
        CUser* user = GetUserByUID(uid);
        const rapidjson::Value* facebookId = json_members::find(entry, "facebookID");
        user->m_iUType = !facebookId || facebookId->IsNull() ? 1 : 0;
        TakePlayerIdentity(user, entry);
        m_vLevelTopUIDCache[level - 1] = uid;
    }
}
