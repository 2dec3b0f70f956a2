// Score uploads and the arcade challenger query of CSNSManager, and the least road of their requests
// to the web service.
#include <rapidjson/document.h>

#include <cstdlib>

#include "NativeUtils.h"
#include "engine/base/log.h"
#include "net/CHttpClient.h"
#include "net/CHttpRequest.h"
#include "net/CHttpResponse.h"
#include "net/CSNSManager.h"
#include "net/CServiceHost.h"
#include "net/CUser.h"

using engine::formatString;
using engine::log;

namespace {

constexpr int kActionUploadScore = 4;
constexpr int kActionArcadeUpload = 23;
constexpr int kActionArcadeChallenger = 27;

const char* pathOf(int id) {
    switch (id) {
        case kActionUploadScore:
            return "uploadscore28.action";
        case kActionArcadeUpload:
            return "uploadendless.action";
        case kActionArcadeChallenger:
            return "getendlessuser.action";
        default:
            return "";
    }
}

STNotifyState failed() {
    STNotifyState state;
    state.success = false;
    state.errcode = -1;
    return state;
}

int intMember(const rapidjson::Value& object, const char* name, int fallback = 0) {
    if (!object.IsObject()) return fallback;
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

std::string stringMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return "";
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : "";
}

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
    RequestAction(kActionUploadScore,
                  formatString("score=%d&level=%d&ptcode=%s&uuid=%d", score, level, getPTCODE().c_str(),
                               GetMySelf()->m_iUID),
                  level);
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
    RequestAction(kActionArcadeUpload,
                  formatString("score=%d&modal=%d&level=%d&ptcode=%s&uuid=%d", total, modal, stage,
                               getPTCODE().c_str(), GetMySelf()->m_iUID),
                  modal);
    setUploadStatus(1);
    return 0;
}

void CSNSManager::ActionArcadeQueryChallengeUser(int modal, int level, int score) {
    if (modal == m_iArcadeChallengeModal) {
        auto cached = m_mapArcadeChallenge.find(level);
        if (cached != m_mapArcadeChallenge.end()) {
            log("CSNSManager::ActionArcadeQueryChallengeUser : is exist! iUID=%d", cached->second);
            STNotifyState state;
            state.success = true;
            state.errcode = 0;
            state.param2 = cached->second;
            NotifyNetworkObserver(kActionArcadeChallenger, state);
            return;
        }
    } else {
        m_iArcadeChallengeModal = modal;
        m_mapArcadeChallenge.clear();
    }
    RequestAction(
        kActionArcadeChallenger,
        formatString("ptcode=%s&modal=%d&level=%d&score=%d", getPTCODE().c_str(), modal, level, score),
        level);
}

void CSNSManager::RequestAction(int id, const std::string& params, int extra) {
    const std::string url = CServiceHost::UrlFor(std::string("services/") + pathOf(id));
    if (url.empty()) {
        log("CSNSManager: no service host is set, action %d is not sent", id);
        OnActionReply(id, extra, nullptr);
        return;
    }
    auto* request = new CHttpRequest();
    request->setRequestType(CHttpRequest::POST);
    request->setUrl(url.c_str());
    request->setRequestData(params.data(), static_cast<unsigned int>(params.size()));
    request->setResponseCallback([id, extra](CHttpClient*, CHttpResponse* response) {
        GetInstance()->OnActionReply(id, extra, response);
    });
    CHttpClient::getInstance()->sendImmediate(request);
    request->release();
}

void CSNSManager::OnActionReply(int id, int extra, CHttpResponse* response) {
    STNotifyState state = failed();
    rapidjson::Document reply;
    if (response && response->isSucceed()) {
        const std::vector<char>* data = response->getResponseData();
        reply.Parse(data->data(), data->size());
        if (!reply.HasParseError() && reply.IsObject()) {
            state.errcode = intMember(reply, "errcode");
            state.success = state.errcode == 0;
        }
    }
    if (id == kActionUploadScore || id == kActionArcadeUpload) setUploadStatus(state.success ? 0 : 2);
    if (id == kActionArcadeChallenger && state.success) state.param2 = ParseArcadeChallenger(reply, extra);
    NotifyNetworkObserver(id, state);
}

int CSNSManager::ParseArcadeChallenger(const rapidjson::Value& reply, int level) {
    auto found = reply.FindMember("status");
    if (found == reply.MemberEnd()) return 0;
    const rapidjson::Value& status = found->value;
    auto uuid = status.IsObject() ? status.FindMember("uuid") : status.MemberEnd();
    if (!status.IsObject() || uuid == status.MemberEnd() || !uuid->value.IsInt()) return 0;
    const int uid = uuid->value.GetInt();
    CUser* user = GetUserByUID(uid);
    user->m_iUType = intMember(status, "utype", user->m_iUType);
    const std::string name = stringMember(status, "username");
    if (!name.empty()) user->m_sName = name;
    const std::string facebookId = stringMember(status, "facebookID");
    if (user->m_iUType == 0 && !facebookId.empty()) {
        user->m_i64Id = std::strtoll(facebookId.c_str(), nullptr, 10);
        if (user->m_sName.empty()) user->m_sName = formatString("ID:%d", uid);
    }
    const std::string picture = stringMember(status, "img");
    if (NativeUtils::isNum(picture)) {
        user->m_iHeadID = std::atoi(picture.c_str());
    } else if (!picture.empty()) {
        user->m_sImg = picture;
    }
    user->m_iArcadeLevel = intMember(status, "level");
    user->m_iArcadeScore = intMember(status, "score");
    if (level >= 0) m_mapArcadeChallenge[level] = uid;
    return uid;
}
