// The reply side shared by every service action: CSNSManager::OnNetworkCallbackDataParse reads the
// reply's "errcode" and "status", sends the follower action of a successful reply, runs the branch
// of the action, and notifies the network observers once.
#include <rapidjson/document.h>

#include <cstdlib>

#include "NativeUtils.h"
#include "engine/base/log.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CSNSRequest.h"
#include "net/CUser.h"

using engine::formatString;
using engine::log;

namespace {

constexpr int kErrcodeLoginExpired = 6;
constexpr int kActionUploadScore = 4;
constexpr int kActionRegister = 8;
constexpr int kActionLogin = 10;
constexpr int kActionPublicKey = 11;
constexpr int kActionUpdateInfo = 12;
constexpr int kActionClassicScores = 16;
constexpr int kActionArcadeBest = 25;
constexpr int kActionUploadHead = 17;
constexpr int kActionArcadeUpload = 23;
constexpr int kActionArcadeChallenger = 27;

const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

int intMember(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = member(object, name);
    return value && value->IsInt() ? value->GetInt() : 0;
}

// The reply's int "errcode"; -1 when the reply is not a JSON object or has none.
int errcodeOf(const HttpState& state, rapidjson::Document& reply) {
    if (!state.bJsonValid) return -1;
    reply.Parse<rapidjson::kParseIterativeFlag>(state.sData.data(), state.sData.size());
    if (reply.HasParseError()) return -1;
    const rapidjson::Value* errcode = member(reply, "errcode");
    return errcode && errcode->IsInt() ? errcode->GetInt() : -1;
}

}  // namespace

void CSNSManager::OnNetworkCallbackDataParse(HttpState state) {
    const int id = state.stAction.id;
    log("CSNSManager::OnNetworkCallbackDataParse");
    if (getIsTest()) log("CSNSManager::OnNetworkCallbackDataParse = %d,%s", id, state.sData.c_str());
    rapidjson::Document reply;
    const int errcode = errcodeOf(state, reply);
    STNotifyState notify;
    notify.param1 = -1;
    notify.param2 = -1;

    if (errcode != 0) {
        if (errcode == kErrcodeLoginExpired) {
            log("用户登录已失效！！");
            if (getLoginedStatus() == 0) setLoginedStatus(1);
        }
        if (id == kActionUploadHead) {
            log("头像上传失败>_<!!!");
            if (getIsTest()) NativeUtils::showToast("头像上传失败>_<!!!");
            return;
        }
        if (id == kActionUploadScore || id == kActionArcadeUpload) OnUploadScoreReply(errcode);
        // The follower is not sent; its observers learn that nothing came, and why.
        if (state.stNextAction.id >= 0) {
            STNotifyState skipped;
            skipped.success = false;
            skipped.errcode = errcode;
            NotifyNetworkObserver(state.stNextAction.id, skipped);
        }
    } else {
        if (state.stNextAction.id >= 0) {
            CNetworkManager::getNewworkManager()->RequestAction(state.stNextAction.id,
                                                                state.stNextAction.params);
        }
        static const rapidjson::Value null;
        const rapidjson::Value* found = member(reply, "status");
        const rapidjson::Value& status = found ? *found : null;
        switch (id) {
            case kActionUploadScore:
            case kActionArcadeUpload:
                OnUploadScoreReply(errcode);
                break;
            case kActionUploadHead:
                log("头像上传成功=。=!!!");
                if (getIsTest()) NativeUtils::showToast("头像上传成功!");
                return;
            case kActionArcadeChallenger:
                notify.param2 = ParseArcadeChallenger(status, state.iExtra);
                break;
            case kActionLogin:
                if (!OnLoginReply(status)) return;
                break;
            case kActionRegister:
                OnRegisterReply(status);
                break;
            case kActionPublicKey:
                OnPublicKeyReply(status);
                break;
            case kActionUpdateInfo:
                GetMySelf()->m_sName = getCacheName();
                GetMySelf()->m_iHeadID = getCacheHeadID();
                break;
            case kActionClassicScores:
                OnClassicScoresReply(status);
                break;
            case kActionArcadeBest:
                OnArcadeBestReply(status);
                break;
            default:
                break;
        }
    }
    log("CSNSManager通知网络回调 NotifyNetworkObserver _RequestAction=%d", id);
    notify.success = errcode == 0;
    notify.errcode = errcode;
    NotifyNetworkObserver(id, notify);
}

void CSNSManager::OnUploadScoreReply(int errcode) {
    if (errcode == 0) {
        log("积分上传成功");
        setIsNewPoint(true);
    } else {
        setUploadStatus(2);
        setIsNewPoint(false);
        log("积分上传失败>_<!!!");
    }
    OnWaitNetActionsHandle();
}

int CSNSManager::ParseArcadeChallenger(const rapidjson::Value& status, int extra) {
    const rapidjson::Value* uuid = member(status, "uuid");
    if (!uuid || !uuid->IsInt()) return 0;
    const int uid = uuid->GetInt();
    CUser* user = GetUserByUID(uid);
    const rapidjson::Value* utype = member(status, "utype");
    if (utype && utype->IsInt()) user->m_iUType = utype->GetInt();
    const rapidjson::Value* name = member(status, "username");
    if (name && name->IsString()) {
        convertUtf8(user->m_sName, std::string(name->GetString(), name->GetStringLength()));
    }
    const rapidjson::Value* facebookId = member(status, "facebookID");
    if (user->m_iUType == 0 && facebookId && facebookId->IsString()) {
        user->m_i64Id = std::strtoll(facebookId->GetString(), nullptr, 10);
        if (user->m_sName.empty()) user->m_sName = formatString("ID:%d", uid);
    }
    const rapidjson::Value* img = member(status, "img");
    if (img && img->IsString())
        user->SetImgFromService(std::string(img->GetString(), img->GetStringLength()));
    user->m_iArcadeLevel = intMember(status, "level");
    user->m_iArcadeScore = intMember(status, "score");
    if (extra >= 0) m_mapArcadeChallenge[extra] = uid;
    return uid;
}
