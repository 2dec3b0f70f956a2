// The user cache file of CSNSManager: the own record and its server-confirmed copy, written whole
// as compact JSON to "sns_user_db" in the writable path (through a temporary file and a rename) and
// read back once, when the manager is created. Each record is an array of 16 elements; the own
// record's world ranks are not restored (they start at 0 in every run), the copy's are.
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"

namespace {

using Allocator = rapidjson::Document::AllocatorType;

constexpr const char* kCacheFile = "sns_user_db";
constexpr const char* kMine = "sns_user_my";
constexpr const char* kMineCache = "sns_user_my_cache";

// The cache elements, in file order.
enum Element {
    kUID,
    kFacebookId,
    kUType,
    kHeadID,
    kMaxLevel,
    kFacebookText,
    kEmail,
    kName,
    kReserved,
    kImg,
    kFriendRanks,
    kScores,
    kWorldRanks,
    kArcadeLevel,
    kArcadeSort,
    kArcadeScore,
};

std::string cachePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kCacheFile;
}

rapidjson::Value text(const std::string& value, Allocator& allocator) {
    return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator);
}

// Element `index` of `array`, or null when the array is shorter.
const rapidjson::Value* element(const rapidjson::Value& array, rapidjson::SizeType index) {
    return index < array.Size() ? &array[index] : nullptr;
}

int intAt(const rapidjson::Value& array, rapidjson::SizeType index) {
    const rapidjson::Value* value = element(array, index);
    return value && value->IsInt() ? value->GetInt() : 0;
}

int64_t int64At(const rapidjson::Value& array, rapidjson::SizeType index) {
    const rapidjson::Value* value = element(array, index);
    return value && value->IsInt64() ? value->GetInt64() : 0;
}

std::string stringAt(const rapidjson::Value& array, rapidjson::SizeType index) {
    const rapidjson::Value* value = element(array, index);
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : "";
}

// Copies the first `count` entries of the array element `index` into `out`; a shorter or missing
// array copies what it has.
void copyLevels(const rapidjson::Value& array, rapidjson::SizeType index, rapidjson::SizeType count,
                std::array<int, CUser::kLevels>& out) {
    const rapidjson::Value* levels = element(array, index);
    if (!levels || !levels->IsArray()) return;
    const rapidjson::SizeType n = std::min(count, levels->Size());
    for (rapidjson::SizeType i = 0; i < n; ++i) out[i] = intAt(*levels, i);
}

const rapidjson::Value& memberOf(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value null;
    auto found = object.FindMember(name);
    return found == object.MemberEnd() ? null : found->value;
}

}  // namespace

void CSNSManager::GetUserJsonValue(CUser* user, rapidjson::Value& array, Allocator& allocator) {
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
    // The element written above keeps the count from before this save.
    user->m_iMaxLevel = lastScored + 1;
}

void CSNSManager::SetUserJsonValue(CUser* user, const rapidjson::Value& array, bool withRanks) {
    if (!array.IsArray()) return;
    user->m_iUID = intAt(array, kUID);
    user->m_i64Id = int64At(array, kFacebookId);
    user->m_iUType = intAt(array, kUType);
    user->m_iHeadID = intAt(array, kHeadID);
    user->m_iMaxLevel = intAt(array, kMaxLevel);
    user->m_sFacebookID = stringAt(array, kFacebookText);
    user->m_sEmail = stringAt(array, kEmail);
    user->m_sName = stringAt(array, kName);
    user->m_sReserved = stringAt(array, kReserved);
    user->m_sImg = stringAt(array, kImg);

    const rapidjson::Value* friendRanks = element(array, kFriendRanks);
    const rapidjson::SizeType n =
        friendRanks && friendRanks->IsArray()
            ? std::min(friendRanks->Size(), static_cast<rapidjson::SizeType>(CUser::kLevels))
            : 0;
    copyLevels(array, kFriendRanks, n, user->m_vFriendRank);
    copyLevels(array, kScores, n, user->m_vScore);
    if (withRanks) copyLevels(array, kWorldRanks, n, user->m_vWorldRank);
    int maxLevel = 0;
    for (rapidjson::SizeType i = 0; i < n; ++i) {
        if (user->m_vScore[i] >= 1) maxLevel = static_cast<int>(i) + 1;
    }
    user->m_iMaxLevel = maxLevel;

    if (array.Size() > kArcadeScore) {
        user->m_iArcadeLevel = intAt(array, kArcadeLevel);
        if (withRanks) user->m_iArcadeSort = intAt(array, kArcadeSort);
        user->m_iArcadeScore = intAt(array, kArcadeScore);
    }
}

bool CSNSManager::OnSaveUserCacheData() {
    engine::log("CSNSManager::OnSaveUserCacheData()====start");
    rapidjson::Document document(rapidjson::kObjectType);
    Allocator& allocator = document.GetAllocator();
    rapidjson::Value mine(rapidjson::kArrayType);
    GetUserJsonValue(GetMySelf(), mine, allocator);
    document.AddMember(rapidjson::StringRef(kMine), mine, allocator);
    engine::log("CSNSManager::OnSaveUserCacheData()====self end");
    rapidjson::Value copy(rapidjson::kArrayType);
    GetUserJsonValue(GetMySelfCache(), copy, allocator);
    document.AddMember(rapidjson::StringRef(kMineCache), copy, allocator);

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    const bool written = engine::FileUtils::getInstance()->writeStringToFile(
        std::string(buffer.GetString(), buffer.GetSize()), cachePath());
    if (!written) engine::log("CSNSManager::OnSaveUserCacheData(): the cache file could not be written");
    engine::log("CSNSManager::OnSaveUserCacheData()====end");
    return written;
}

bool CSNSManager::OnLoadUserCacheData() {
    const std::string content = engine::FileUtils::getInstance()->getStringFromFile(cachePath());
    if (content.empty() && !engine::FileUtils::getInstance()->isFileExist(cachePath())) {
        engine::log("CSNSManager: no user cache yet (%s)", cachePath().c_str());
        return false;
    }
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size());
    if (document.HasParseError()) {
        engine::log("GetParseError%s\n", rapidjson::GetParseError_En(document.GetParseError()));
    }
    if (document.HasParseError() || !document.IsObject()) return false;
    SetUserJsonValue(GetMySelf(), memberOf(document, kMine), false);
    SetUserJsonValue(GetMySelfCache(), memberOf(document, kMineCache), true);
    return true;
}
