// The reply side shared by every service action: CSNSManager::OnNetworkCallbackDataParse reads the
// reply's "errcode" and "status", sends the follower action of a successful reply, runs the branch
// of the action, and notifies the network observers once.
#include <rapidjson/document.h>

#include "NativeUtils.h"
#include "engine/base/log.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CSNSRequest.h"
#include "net/CUser.h"
#include "net/JsonMembers.h"

using engine::log;

namespace {

// Carries a finished HTTP reply into the player data and on to the observers. The reply is first
// reduced to one errcode. A failure runs the few actions that react to it and reports the follower
// as skipped; a success sends the follower and then passes "status" to the handler of the action.
// Both paths meet in the final notification, except for picture uploads and for a login whose
// handler returns false.
constexpr int kErrcodeLoginExpired = 6;
constexpr int kActionFriendScores = 3;
constexpr int kActionUploadScore = 4;
constexpr int kActionWorldRank = 6;
constexpr int kActionMyWorldRank = 7;
constexpr int kActionRegister = 8;
constexpr int kActionLogin = 10;
constexpr int kActionPublicKey = 11;
constexpr int kActionUpdateInfo = 12;
constexpr int kActionStepRank = 13;
constexpr int kActionLevelPage = 15;
constexpr int kActionClassicScores = 16;
constexpr int kActionUploadHead = 17;
constexpr int kActionWorldUsers = 19;
constexpr int kActionFeedback = 20;
constexpr int kActionTopUsers = 21;
constexpr int kActionFriendLevels = 22;
constexpr int kActionArcadeUpload = 23;
constexpr int kActionArcadePage = 24;
constexpr int kActionArcadeBest = 25;
constexpr int kActionArcadeChallenger = 27;
constexpr int kActionChallenger = 28;
constexpr int kActionMyLevelRank = 29;
constexpr int kActionMyArcadeRank = 30;

// The reply's int "errcode"; -1 when the reply is not a JSON object or has none.
int errcodeOf(const HttpState& state, rapidjson::Document& reply) {
    if (!state.bJsonValid) return -1;
    // The iterative parser keeps its nesting state on the heap, so a deeply nested reply cannot
    // exhaust the call stack.
    reply.Parse<rapidjson::kParseIterativeFlag>(state.sData.data(), state.sData.size());
    if (reply.HasParseError()) return -1;
    const rapidjson::Value* errcode = json_members::find(reply, "errcode");
    return errcode && errcode->IsInt() ? errcode->GetInt() : -1;
}

}  // namespace

void CSNSManager::OnNetworkCallbackDataParse(HttpState state) {
    const int id = state.stAction.id;
    log("CSNSManager::OnNetworkCallbackDataParse");
    if (getIsTest()) log("CSNSManager::OnNetworkCallbackDataParse = %d,%s", id, state.sData.c_str());
    // Must live until the end of the method: status and the values the handlers receive point into
    // this document.
    rapidjson::Document reply;
    int errcode = errcodeOf(state, reply);
    STNotifyState notify;
    notify.param1 = -1;
    notify.param2 = -1;

    if (errcode != 0) {
        if (errcode == kErrcodeLoginExpired) {
            log("用户登录已失效！！");
            // Moves the status from 0 to 1 only, so further expired replies do not overwrite a
            // status that is already set.
            if (getLoginedStatus() == 0) setLoginedStatus(1);
        }
        if (id == kActionUploadHead) {
            log("头像上传失败>_<!!!");
            if (getIsTest()) NativeUtils::showToast("头像上传失败>_<!!!");
            return;
        }
        // The handler runs for failures too, because it also lets the waiting network actions go
        // on.
        if (id == kActionUploadScore || id == kActionArcadeUpload) OnUploadScoreReply(errcode);
        if (id == kActionFeedback) OnFeedbackReply(false);
        // The follower is not sent; its observers learn that nothing came, and why: the screens test
        // the errcode, so a bare failure with errcode 0 would have them draw from a stale list.
        if (state.stNextAction.id >= 0) {
            // If action 29 fails with errcode 6 while page 15 was to follow, the observers of 15
            // get 6 here and those of 29 get it at the end.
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
        // Stands in for a missing "status", so that handlers can take a reference in every case;
        // they have to check the type before reading it.
        static const rapidjson::Value null;
        const rapidjson::Value* found = json_members::find(reply, "status");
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
            case kActionChallenger:
                // Observers receive the challenger's uid in param2, or 0 when the reply names
                // none.
                notify.param2 = ParseChallenger(id, status, state.iExtra);
                break;
            case kActionMyLevelRank:
            case kActionMyArcadeRank:
                OnMyRankReply(id, status);
                break;
            case kActionWorldRank:
            case kActionMyWorldRank:
            case kActionStepRank:
            case kActionLevelPage:
            case kActionArcadePage:
                // Gets the whole reply, since the level, modal and maxsort stand beside "status".
                // A page with an unusable level becomes errcode -1, so observers see a failure
                // although the service reported 0.
                if (!OnRankDataParse(id, reply)) errcode = -1;
                break;
            case kActionTopUsers:
                OnTopUsersReply(status);
                break;
            case kActionFriendScores:
                OnFriendScoresReply(status);
                break;
            case kActionFriendLevels:
                OnFriendLevelsReply(status);
                break;
            case kActionWorldUsers:
                OnWorldUsersReply(status);
                break;
            case kActionFeedback:
                OnFeedbackReply(true);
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
                // Applies the values ActionUpdateUserInfo cached when it sent the request.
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
    // Set after the switch, because a branch may have changed errcode.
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
    // Runs after either outcome and after the flags are set, so the waiting actions find the
    // result of this upload.
    OnWaitNetActionsHandle();
}

int CSNSManager::ParseChallenger(int id, const rapidjson::Value& status, int extra) {
    const rapidjson::Value* uuid = json_members::find(status, "uuid");
    // Leaves before GetUserByUID, so a reply without an integer uuid touches no record.
    if (!uuid || !uuid->IsInt()) return 0;
    const int uid = uuid->GetInt();
    CUser* user = GetUserByUID(uid);
    const rapidjson::Value* utype = json_members::find(status, "utype");
    // Set ahead of TakePlayerIdentity, which reads the type; a reply without one keeps the known
    // type.
    if (utype && utype->IsInt()) user->m_iUType = utype->GetInt();
    TakePlayerIdentity(user, status);
    const int level = json_members::intOf(status, "level");
    const int score = json_members::intOf(status, "score");
    if (id == kActionArcadeChallenger) {
        user->m_iArcadeLevel = level;
        user->m_iArcadeScore = score;
        // With extra 3 and uid 42 the map holds 42 under 3; a negative extra records nothing.
        if (extra >= 0) m_mapArcadeChallenge[extra] = uid;
    } else {
        // The level is an index here and needs the range check, while the arcade level above is
        // just stored. A level outside the range skips the score, but the uid is still recorded
        // and returned.
        if (level >= 1 && level <= CUser::kLevels) user->m_vScore[level - 1] = score;
        if (extra >= 0) m_mapChallenge[extra] = uid;
    }
    return uid;
}
