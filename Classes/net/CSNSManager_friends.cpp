// The Facebook friends' ranks and scores: the player ranked among the friends at one level, the
// friends' scores (3) and highest levels (22), and the world players' pictures (19).
#include <rapidjson/document.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CSNSRequest.h"
#include "net/CUser.h"
#include "net/FacebookMgr.h"
#include "net/JsonMembers.h"
#include "patch.h"

using engine::formatString;
using engine::log;
using json_members::find;
using json_members::intOf;
using json_members::stringOf;

namespace {

constexpr int kActionFriendScores = 3;
constexpr int kActionFriendLevels = 22;

// "&facebookID=<id>" for each id, joined.
std::string facebookIdsBody(const std::vector<int64_t>& ids) {
    std::string body;
    for (int64_t id : ids) body += formatString("&facebookID=%lld", static_cast<long long>(id));
    return body;
}

// The Facebook id of an entry given as decimal text; false when there is none.
bool facebookIdOf(const rapidjson::Value& entry, int64_t& id) {
    const rapidjson::Value* text = find(entry, "facebookID");
    return text && text->IsString() && json_members::parseInt64(stringOf(entry, "facebookID"), id);
}

}  // namespace

void CSNSManager::SortMyFriendRank(int index) {
    if (index < 0 || index >= CUser::kLevels) return;
    const size_t i = static_cast<size_t>(index);
    std::stable_sort(m_vFriendIDs.begin(), m_vFriendIDs.end(), [&](int64_t a, int64_t b) {
        return GetPluginUserBy64ID(a)->m_vScore[i] > GetPluginUserBy64ID(b)->m_vScore[i];
    });
    CUser* me = GetMySelf();
    me->m_vFriendRank[i] = 0;
    int counter = 1;
    for (int64_t id : m_vFriendIDs) {
        CUser* user = GetPluginUserBy64ID(id);
        if (me->m_vFriendRank[i] == 0 && me->m_vScore[i] >= user->m_vScore[i])
            me->m_vFriendRank[i] = counter++;
        user->m_vFriendRank[i] = counter++;
    }
    if (me->m_vFriendRank[i] == 0) me->m_vFriendRank[i] = counter;
}

void CSNSManager::ActionQueryScoresByUsers(std::vector<int> uids) {
    std::vector<int64_t> ids;
    for (int uid : uids) ids.push_back(GetUserByUID(uid)->m_i64Id);
    CNetworkManager::getNewworkManager()->RequestAction(kActionFriendScores, facebookIdsBody(ids));
}

void CSNSManager::ActionQueryScoresByPluginUsers(std::vector<int64_t> ids) {
    if (getUploadStatus() != 0) {
        HttpState refused;
        refused.stAction.id = kActionFriendScores;
        OnNetworkCallbackDataParse(refused);
        return;
    }
    CNetworkManager::getNewworkManager()->RequestAction(kActionFriendScores, facebookIdsBody(ids));
}

void CSNSManager::ActionQueryLevelsByPluginUsers(std::vector<int64_t> ids) {
    if (ids.empty()) {
        log("CSNSManager ActionQueryLevelsByPluginUsers 没有好友");
        return;
    }
    CNetworkManager::getNewworkManager()->RequestAction(kActionFriendLevels, facebookIdsBody(ids));
}

void CSNSManager::OnFriendScoresReply(const rapidjson::Value& status) {
    if (!status.IsArray()) return;
    for (const rapidjson::Value& entry : status.GetArray()) {
        int64_t id = 0;
        if (!facebookIdOf(entry, id)) continue;
        CUser* user = GetPluginUserBy64ID(id);
        log("获取---分数，FBID=%lld,user.m_i64Id=%lld,strFBID=%s,UID=%d", static_cast<long long>(id),
            static_cast<long long>(user->m_i64Id), stringOf(entry, "facebookID").c_str(), user->m_iUID);
        if (user->m_i64Id != id) continue;
        user->m_iUID = intOf(entry, "uuid");
        const rapidjson::Value* scores = find(entry, "score");
        if (!scores || !scores->IsArray()) continue;
        const rapidjson::SizeType count = std::min<rapidjson::SizeType>(scores->Size(), CUser::kLevels);
        for (rapidjson::SizeType j = 0; j < count; ++j) {
            const rapidjson::Value& score = (*scores)[j];
            user->m_vScore[j] = score.IsInt() ? score.GetInt() : 0;
        }
    }
}

void CSNSManager::OnFriendLevelsReply(const rapidjson::Value& status) {
    if (!status.IsArray()) return;
    for (const rapidjson::Value& entry : status.GetArray()) {
        int64_t id = 0;
        if (facebookIdOf(entry, id)) GetPluginUserBy64ID(id)->m_iMaxLevel = intOf(entry, "level");
    }
}

void CSNSManager::OnWorldUsersReply(const rapidjson::Value& status) {
    if (!status.IsArray()) return;
    for (const rapidjson::Value& entry : status.GetArray()) {
        if (!entry.IsObject()) continue;
        CUser* user = CUser::create();
        user->m_iUID = intOf(entry, "uuid");
        int64_t id = 0;
        if (facebookIdOf(entry, id)) user->m_i64Id = id;
        convertUtf8(user->m_sName, stringOf(entry, "username"));
        m_mapWorldUsers.insert(user->m_iUID, user);
        const std::string uid = patch::to_string(user->m_iUID);
        if (id != 0 && !engine::FileUtils::getInstance()->isFileExist(GetPhotoPathById(uid))) {
            CNetworkManager::getNewworkManager()->OnDownloadAction(user->m_iUID, CUser::GraphPictureUrl(id));
        }
    }
    FacebookMgr::GetInstance()->RequestWorldInfo(0);
}
