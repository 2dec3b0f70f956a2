// The replies of the rank queries: the own rank (29, 30), which the server-confirmed copy takes,
// and the rank pages (6, 7, 13, 15, 24), which become the listed players' records and a rank list.
// A level is used only within 1..250; a page that names another changes nothing.
#include <rapidjson/document.h>

#include "engine/base/log.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/JsonMembers.h"

using engine::formatString;
using engine::log;
using json_members::find;
using json_members::intOf;
using json_members::stringOf;

namespace {

// Writes rank replies into player records and into the lists that later queries answer from.
// OnRankDataParse fills a uid-map record for each entry of a page, stores the uids in reply order
// under a key, and for actions 15 and 24 then runs the rank-cache update, which reads the list
// just stored. OnMyRankReply changes the confirmed copy alone, and that update falls back on it
// when the player is below the whole list.
constexpr int kActionStepRank = 13;
constexpr int kActionLevelPage = 15;
constexpr int kActionArcadePage = 24;
constexpr int kActionMyArcadeRank = 30;
constexpr int kFacebookPlayer = 0;

}  // namespace

// The caller must set m_iUType first, since the Facebook id is taken only for type 0. A member
// that is missing or not a string leaves its field unchanged.
void CSNSManager::TakePlayerIdentity(CUser* user, const rapidjson::Value& entry) {
    const rapidjson::Value* name = find(entry, "username");
    if (name && name->IsString()) convertUtf8(user->m_sName, stringOf(entry, "username"));
    const rapidjson::Value* facebookId = find(entry, "facebookID");
    if (user->m_iUType == kFacebookPlayer && facebookId && facebookId->IsString()) {
        int64_t id = 0;
        if (json_members::parseInt64(stringOf(entry, "facebookID"), id)) user->m_i64Id = id;
        // A nameless Facebook player with uid 42 is shown as "ID:42".
        if (user->m_sName.empty()) user->m_sName = formatString("ID:%d", user->m_iUID);
    }
    const rapidjson::Value* img = find(entry, "img");
    if (img && img->IsString()) user->SetImgFromService(stringOf(entry, "img"));
}

void CSNSManager::OnMyRankReply(int id, const rapidjson::Value& status) {
    const rapidjson::Value* uuid = find(status, "uuid");
    // A reply about another uid, for instance after a change of account, must not reach this
    // player's copy.
    if (!uuid || !uuid->IsInt() || uuid->GetInt() != GetMySelf()->m_iUID) return;
    const int level = intOf(status, "level");
    const int sort = json_members::truncatedIntOf(status, "sort");
    const int score = intOf(status, "score");
    CUser* copy = GetMySelfCache();
    if (id == kActionMyArcadeRank) {
        // Taken when the copy has no rank yet or the reported rank is equal or larger: with 120 in
        // the copy, 150 replaces it and 90 does not. Level, score and rank change together,
        // because the interpolation pairs the rank with the result it belongs to.
        if (copy->m_iArcadeSort <= 0 || sort >= copy->m_iArcadeSort) {
            copy->m_iArcadeLevel = level;
            copy->m_iArcadeScore = score;
            copy->m_iArcadeSort = sort;
        }
    } else if (level >= 1 && level <= CUser::kLevels) {
        const int i = level - 1;
        if (copy->m_vWorldRank[i] <= 0 || sort >= copy->m_vWorldRank[i]) {
            copy->m_vScore[i] = score;
            copy->m_vWorldRank[i] = sort;
        }
    }
    OnSaveUserCacheData();
}

bool CSNSManager::OnRankDataParse(int id, const rapidjson::Value& reply) {
    const bool arcade = id == kActionArcadePage;
    const int mode = arcade ? intOf(reply, "modal") : 0;
    // An arcade page has no level index, so 1 merely passes the range check.
    const int level = arcade ? 1 : intOf(reply, "level");
    if (level < 1 || level > CUser::kLevels) {
        log("CSNSManager::OnRankDataParse: the page of action %d names level %d, outside 1..250", id, level);
        return false;
    }
    const int i = level - 1;
    // Keys are zero-based for levels: level 5 is stored under "4", arcade mode 1 under "modal1".
    std::string key = arcade ? formatString("modal%d", mode) : std::to_string(i);
    const bool paged = id == kActionLevelPage || arcade;
    const int maxRank = paged ? json_members::intOrTextOf(reply, "maxsort") : 0;
    log("CSNSManager查询世界排行榜信息done iLevel=%d,maxRank=%d", arcade ? mode : i, maxRank);

    CUser* me = GetMySelf();
    bool mine = false;
    std::vector<int> list;
    const rapidjson::Value* status = find(reply, "status");
    if (status && status->IsArray()) {
        for (const rapidjson::Value& entry : status->GetArray()) {
            if (!entry.IsObject()) continue;
            const int uid = intOf(entry, "uuid");
            CUser* user = GetUserByUID(uid);
            user->m_iUType = intOf(entry, "utype");
            TakePlayerIdentity(user, entry);
            const int score = intOf(entry, "score");
            const int sort = intOf(entry, "sort");
            const int stage = intOf(entry, "level");
            // The player's own entry is also written to the main record, except for action 13.
            // Requiring a uid above 0 keeps an entry with uid 0 from matching a player who has
            // none yet.
            CUser* target = id != kActionStepRank && uid > 0 && uid == me->m_iUID ? me : nullptr;
            for (CUser* record : {user, target}) {
                if (!record) continue;
                if (arcade) {
                    record->m_iArcadeLevel = stage;
                    record->m_iArcadeScore = score;
                    record->m_iArcadeSort = sort;
                } else {
                    record->m_vScore[i] = score;
                    record->m_vWorldRank[i] = sort;
                }
            }
            mine = mine || target;
            list.push_back(uid);
        }
    }
    if (mine) OnSaveUserCacheData();
    // Keeps the list of action 13 apart from the page list of the same level: "4step" beside "4".
    if (id == kActionStepRank) key += "step";
    // Read before the move below, after which the list's content is unspecified.
    const size_t listed = list.size();
    m_mapRankUIDs[key] = std::move(list);
    if (paged) {
        m_mapRankSize[key] = maxRank;
        log("跟新数量，iMaxSort=%d", maxRank);
    }
    log("vRank = %zu, %zu,iMaxSort=%d", listed, m_mapRankUIDs[key].size(), maxRank);

    // Must follow the storing of the list. The false turns the estimate off, so a player below the
    // list keeps the confirmed rank.
    if (id == kActionLevelPage) DoClassicRankChacheUpdateHandle(i + 1, false);
    if (arcade) DoArcadeRankChacheUpdateHandle(mode, false);
    return true;
}
