// The user cache file of CSNSManager: the own record and its server-confirmed copy, written whole
// as compact JSON to "sns_user_db" in the writable path (through a temporary file and a rename).
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"

namespace {

using Allocator = rapidjson::Document::AllocatorType;

rapidjson::Value text(const std::string& value, Allocator& allocator) {
    return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator);
}

// The 16 elements of one record, in file order; afterwards the record's highest scored level is
// recounted (the element written carries the value from before).
rapidjson::Value userJson(CUser* user, Allocator& allocator) {
    rapidjson::Value array(rapidjson::kArrayType);
    array.PushBack(user->m_iUID, allocator);
    array.PushBack(static_cast<int64_t>(user->m_i64Id), allocator);
    array.PushBack(user->m_iUType, allocator);
    array.PushBack(user->m_iHeadID, allocator);
    array.PushBack(user->m_iMaxLevel, allocator);
    array.PushBack(text(user->m_sFacebookID, allocator), allocator);
    array.PushBack(text(user->m_sEmail, allocator), allocator);
    array.PushBack(text(user->m_sName, allocator), allocator);
    array.PushBack(text(user->m_sReserved, allocator), allocator);
    array.PushBack(text(user->m_sImg, allocator), allocator);
    rapidjson::Value friendRanks(rapidjson::kArrayType);
    rapidjson::Value scores(rapidjson::kArrayType);
    rapidjson::Value worldRanks(rapidjson::kArrayType);
    int lastScored = -1;
    for (int i = 0; i < CUser::kLevels; ++i) {
        friendRanks.PushBack(user->m_vFriendRank[i], allocator);
        scores.PushBack(user->m_vScore[i], allocator);
        worldRanks.PushBack(user->m_vWorldRank[i], allocator);
        if (user->m_vScore[i] > 0) lastScored = i;
    }
    array.PushBack(friendRanks, allocator);
    array.PushBack(scores, allocator);
    array.PushBack(worldRanks, allocator);
    array.PushBack(user->m_iArcadeLevel, allocator);
    array.PushBack(user->m_iArcadeSort, allocator);
    array.PushBack(user->m_iArcadeScore, allocator);
    user->m_iMaxLevel = lastScored + 1;
    return array;
}

}  // namespace

void CSNSManager::OnSaveUserCacheData() {
    engine::log("CSNSManager::OnSaveUserCacheData()====start");
    rapidjson::Document document(rapidjson::kObjectType);
    Allocator& allocator = document.GetAllocator();
    document.AddMember("sns_user_my", userJson(GetMySelf(), allocator), allocator);
    engine::log("CSNSManager::OnSaveUserCacheData()====self end");
    document.AddMember("sns_user_my_cache", userJson(GetMySelfCache(), allocator), allocator);

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->writeStringToFile(std::string(buffer.GetString(), buffer.GetSize()),
                             files->getWritablePath() + "sns_user_db");
    engine::log("CSNSManager::OnSaveUserCacheData()====end");
}
