// The replies of the account actions: the service login (10) with the own record, the push alias and
// the upload of the own Facebook picture; the registration (8), the user-information change (12),
// the public key (11); and the score synchronisation (16 classic, 25 arcade) that ends a login.
#include <rapidjson/document.h>

#include <algorithm>

#include "NativeUtils.h"
#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/JsonMembers.h"
#include "patch.h"

using engine::log;
using json_members::find;
using json_members::intOf;
using json_members::stringOf;

namespace {

constexpr int kActionUploadHead = 17;
constexpr int kAccountPlayer = 1;
constexpr int kFacebookPlayer = 0;

}  // namespace

bool CSNSManager::OnLoginReply(const rapidjson::Value& status) {
    if (getIsOffLogin()) {
        log("取消登陆回调");
        return false;
    }
    setIsOffLogin(false);
    const int uid = intOf(status, "uuid");
    NativeUtils::addAlias(patch::to_string(uid));
    CUser* me = GetMySelf();
    if (me->m_iUID > 0 && me->m_iUID != uid) {
        me->initData();
        GetMySelfCache()->initData();
        log("CSNSManager 取消本数据同步,不是同一用户!进行数据清空处理");
    }
    me->m_iUType = intOf(status, "utype");
    me->m_iUID = uid;
    if (me->m_iUType == kAccountPlayer) {
        convertUtf8(me->m_sName, stringOf(status, "username"));
        me->m_sEmail = stringOf(status, "email");
    } else {
        int64_t facebookId = 0;
        if (json_members::parseInt64(stringOf(status, "facebookID"), facebookId)) me->m_i64Id = facebookId;
    }
    me->SetImgFromService(stringOf(status, "img"));
    if (me->m_iUType == kFacebookPlayer && me->m_sImg.empty()) UploadOwnPicture(uid);
    log("登录头像url=%s", me->m_sImg.c_str());
    setIsLogined(true);
    setLoginedStatus(0);
    ActionQueryMyAllScores();
    return true;
}

void CSNSManager::UploadOwnPicture(int uid) {
    const std::string text = patch::to_string(uid);
    const std::string path = GetPhotoPathById(text);
    if (engine::FileUtils::getInstance()->isFileExist(path)) {
        log("执行上传图片");
        CNetworkManager::getNewworkManager()->RequestUploadHeadActoin(text, path, "", kActionUploadHead);
    } else if (std::find(m_vUploadHeadUIDs.begin(), m_vUploadHeadUIDs.end(), uid) ==
               m_vUploadHeadUIDs.end()) {
        log("添加需要上传用户");
        m_vUploadHeadUIDs.push_back(uid);
    }
}

void CSNSManager::OnRegisterReply(const rapidjson::Value& status) {
    CUser* me = GetMySelf();
    me->initData();
    me->m_iUType = intOf(status, "utype");
    me->m_sEmail = stringOf(status, "email");
    me->m_iUID = intOf(status, "uuid");
    convertUtf8(me->m_sName, stringOf(status, "username"));
    me->SetImgFromService(stringOf(status, "img"));
    setIsLogined(true);
    setLoginedStatus(0);
}

// The follower of the key's request has gone out already, as for every successful reply.
void CSNSManager::OnPublicKeyReply(const rapidjson::Value& status) {
    setPublicEKey(stringOf(status, "e"));
    setPublicNKey(stringOf(status, "n"));
}

void CSNSManager::OnClassicScoresReply(const rapidjson::Value& status) {
    CUser* me = GetMySelf();
    log("GetMySelf()->m_vScore[0] = %d", me->m_vScore[0]);
    if (status.IsArray()) {
        const rapidjson::SizeType count = std::min<rapidjson::SizeType>(status.Size(), CUser::kLevels);
        for (rapidjson::SizeType k = 0; k < count; ++k) {
            const int server = status[k].IsInt() ? status[k].GetInt() : 0;
            if (server < me->m_vScore[k]) {
                ActionUploadScore(static_cast<int>(k) + 1, me->m_vScore[k]);
            } else {
                me->m_vScore[k] = server;
            }
        }
    }
    log("查询分数完成--自己的所有分数======================");
    OnSaveUserCacheData();
}

void CSNSManager::OnArcadeBestReply(const rapidjson::Value& status) {
    const int serverStage = intOf(status, "level");
    const int serverScore = intOf(status, "score");
    const int mode = intOf(status, "modal", 1);
    CUser* me = GetMySelf();
    if (serverStage > me->m_iArcadeLevel) {
        me->m_iArcadeLevel = serverStage;
        me->m_iArcadeScore = serverScore;
    } else if (serverStage < me->m_iArcadeLevel ||
               (serverStage == me->m_iArcadeLevel && serverScore < me->m_iArcadeScore)) {
        ActionArcadeUploadScore(mode, me->m_iArcadeLevel, me->m_iArcadeScore);
    }
    log("查询无尽模式分数完成--自己的所有分数======================");
    OnSaveUserCacheData();
}
