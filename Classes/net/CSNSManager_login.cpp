// Login, logout and the Facebook events: the Facebook login chain ("/me", "/me/friends", then the
// service login, action 10), the account variants, the automatic-login rendezvous and the retry,
// and the score synchronisation that ends a login. Every form value is URL-encoded; the password,
// the device id and the tokens never reach the log.
#include <string>

#include "NativeUtils.h"
#include "engine/base/log.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/FacebookMgr.h"
#include "net/UrlEncode.h"

using engine::formatString;
using engine::log;

namespace {

// Turns login, logout and profile changes into form bodies for the service, and runs two login
// routes that both end in action 10. The account route sends it at once. The Facebook route is a
// chain in which each event handled by OnNotify starts the next request, and the service login
// goes out when the friends reply arrives. The routes share the off-login flag, which logout
// raises and the login methods clear, and the cached login type, from which ActionAutoLogin picks
// the route to repeat.
constexpr int kFacebookAction = 0;
constexpr int kActionRegister = 8;
constexpr int kActionLogout = 9;
constexpr int kActionLogin = 10;
constexpr int kActionUpdateInfo = 12;
constexpr int kActionClassicScores = 16;
constexpr int kActionArcadeBest = 25;
constexpr int kArcadeMode = 1;
constexpr int kLoginTypeNone = 0;
constexpr int kLoginTypeAccount = 1;
constexpr int kLoginTypeFacebook = 2;

// The text checks are scans rather than regular expressions: a library's backtracking matcher may
// exhaust the stack on a long text, and every text is tested whole, whatever its length.
bool isWordByte(char c) {
    // Explicit ranges keep the locale out of the test, and bytes of multi-byte characters fail it.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// One or more of [a-zA-Z0-9_-], "@", one or more of them, then one or more groups of "." and one or
// more of them.
bool isEmail(const std::string& text) {
    const size_t at = text.find('@');
    if (at == 0 || at == std::string::npos) return false;
    for (size_t i = 0; i < at; ++i) {
        if (!isWordByte(text[i])) return false;
    }
    int labels = 0;
    size_t labelLength = 0;
    for (size_t i = at + 1; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            if (labelLength == 0) return false;
            ++labels;
            labelLength = 0;
        } else if (isWordByte(text[i])) {
            ++labelLength;
        } else {
            return false;
        }
    }
    return labels >= 2;
}

// One or more of letters, digits, "-", "_" and ".".
bool isAccountName(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!isWordByte(c) && c != '.') return false;
    }
    return true;
}

// One or more bytes, none of them a space or one of !@#$%^&*().
bool hasNoSpecialCharacters(const std::string& text) {
    return !text.empty() && text.find_first_of(" !@#$%^&*()") == std::string::npos;
}

void send(int id, const std::string& body) {
    // The first -1 stands where a follower's id would go; the reply side sends a follower only for
    // ids of 0 or more.
    CNetworkManager::getNewworkManager()->RequestAction(id, body, -1, "", -1);
}

std::string encoded(const std::string& text) {
    return UrlEncode(text);
}

}  // namespace

void CSNSManager::OnNotify(int event, int error) {
    STNotifyState state;
    state.param1 = event;
    if (error == -1) {
        log("CSNSManager::OnNotify FB错误 err=========================nEvent=%d", event);
        FacebookMgr::GetInstance()->m_bLogining = false;
        state.errcode = -1;
        NotifyNetworkObserver(kFacebookAction, state);
        return;
    }
    FacebookMgr* facebook = FacebookMgr::GetInstance();
    switch (event) {
        case FBACTION_LOGIN:
            // A logout made while the Facebook login was still open lands here: the late callback
            // starts no request and notifies nobody.
            if (getIsOffLogin()) {
                log("CSNSManager::OnNotify 取消登陆回调");
                return;
            }
            if (facebook->IsLogin()) {
                if (!NativeUtils::checkNet()) {
                    state.errcode = -1;
                    NotifyNetworkObserver(kFacebookAction, state);
                    return;
                }
                log("CSNSManager::OnNotify 登录成功----------开始获取token_business");
                facebook->RequestMyselfInfo();
            }
            break;
        case FBACTION_REQ_MYINFO:
            log("获取玩游戏的好友信息");
            facebook->RequestFriendInfo();
            break;
        case FBACTION_REQ_FRIENDINFO:
            // The flag goes up before the service login because the rank queries read it to decide
            // whether to ask for the own rank. The full friend query below does not wait for the
            // service's reply.
            setIsFBLogined(true);
            ActionLoginPlugin(ENM_PLUGIN_FACEBOOK);
            log("FB获取所有好友信息。。。。");
            facebook->RequestALLFriends();
            break;
        case FBACTION_REQ_ALLFRIENDS:
            log("所有好友查询完毕 size = %zu", m_vInviteUsers.size());
            break;
        case FBACTION_LOGOUT:
            log("CSNSManager::OnNotify 注销成功");
            setIsLogined(false);
            // Lowers the flag raised by ActionLogout, so that the next Facebook login callback is
            // handled again.
            setIsOffLogin(false);
            break;
        default:
            break;
    }
    // Each event that has not returned above ends here, so observers hear of every completed step,
    // with the event in param1, and not just of the end of the chain.
    state.success = true;
    state.errcode = 0;
    NotifyNetworkObserver(kFacebookAction, state);
}

void CSNSManager::ActionLoginPlugin(ENMPLUGIN plugin) {
    setIsOffLogin(false);
    if (plugin != ENM_PLUGIN_FACEBOOK) {
        log("CSNSManager::LoginSDKAction error !,eType=%d", plugin);
        return;
    }
    setCacheLoginType(kLoginTypeFacebook);
    CUser* me = GetMySelf();
    const std::string before = formatString("ptcode=%s&facebookID=%lld&username=%s&email=%s",
                                            encoded(getPTCODE()).c_str(), static_cast<long long>(me->m_i64Id),
                                            encoded(me->m_sName).c_str(), encoded(me->m_sEmail).c_str());
    const std::string after = formatString("phoneType=%d&lcode=%d", getPhoneType(), getAPPChannelType());
    // The device id stays out of the log, and the rest is logged only in test mode.
    if (getIsTest()) log("CSNSManager::ActionLoginPluginszParam = %s&%s", before.c_str(), after.c_str());
    send(kActionLogin, before + "&imei=" + encoded(NativeUtils::getImei()) + "&" + after);
}

void CSNSManager::ActionQueryMyAllScores() {
    send(kActionArcadeBest, formatString("ptcode=%s&modal=%d", encoded(getPTCODE()).c_str(), kArcadeMode));
    send(kActionClassicScores, "ptcode=" + encoded(getPTCODE()));
}

void CSNSManager::ActionLogout() {
    // Done even when nobody is logged in, so the next ActionAutoLogin starts no login and returns
    // false.
    setCacheLoginType(kLoginTypeNone);
    setIsOffLogin(true);
    FacebookMgr::GetInstance()->m_bLogining = false;
    if (getIsFBLogined() || getIsLogined()) {
        // Type 0 is a Facebook player; an account player has no Facebook session to close here.
        if (GetMySelf()->m_iUType == 0) FacebookMgr::GetInstance()->Logout();
        setIsLogined(false);
        STNotifyState state;
        state.success = true;
        state.errcode = 0;
        // Observers learn of the logout before the request is sent, so the screens do not depend
        // on the service answering.
        NotifyNetworkObserver(kActionLogout, state);
        send(kActionLogout, "ptcode=" + encoded(getPTCODE()));
    }
    // Cleared last, because the condition above still has to read it.
    setIsFBLogined(false);
}

void CSNSManager::OnAutoPluginLoagined() {
    if (GetMySelf()->m_i64Id <= 0) {
        log("CSNSManager::OnAutoPluginLoagined 自动登录成功,然而本地未读取到用户信息，则登录无效");
        return;
    }
    // The two auto-login callbacks meet through this flag, in either order: the first raises it
    // and leaves, the second finds it raised and finishes the login. Without a stored player id
    // the method has already returned, so that half does not count.
    if (getIsActionAutoLogin()) {
        OnAutoPluginLoaginedAction();
    } else {
        setIsActionAutoLogin(true);
    }
}

void CSNSManager::OnAutoPluginLoaginedAction() {
    if (!getIsActionAutoLogin()) {
        setIsActionAutoLogin(true);
        return;
    }
    // Lowered again so that a later automatic login needs both halves anew.
    setIsActionAutoLogin(false);
    setIsFBLogined(true);
    setIsAutoLogin(false);
    log("CSNSManager::OnAutoPluginLoagined 自动登录成功,属性更改");
    if (!getIsLogined()) ActionLoginPlugin(ENM_PLUGIN_FACEBOOK);
}

bool CSNSManager::ActionAutoLogin() {
    setIsOffLogin(false);
    const int type = getCacheLoginType();
    if (type == kLoginTypeAccount) {
        // Goes through the ordinary account login, which trims and caches the same values again.
        ActionLogin(getCacheEmail(), getCachePassword());
    } else if (type == kLoginTypeFacebook) {
        FacebookMgr::GetInstance()->Login();
    }
    setIsAutoLogin(true);
    return type != kLoginTypeNone;
}

void CSNSManager::ActionLogin(std::string email, std::string password) {
    setIsOffLogin(false);
    // Trim changes the by-value copies in place, so the cached text and the sent text are the same
    // and a later automatic login repeats exactly what was sent here.
    NativeUtils::Trim(email);
    NativeUtils::Trim(password);
    setCacheEmail(email);
    setCachePassword(password);
    setCacheLoginType(kLoginTypeAccount);
    send(kActionLogin,
         formatString("ptcode=%s&email=%s&passwd=%s&imei=%s&phoneType=%d&lcode=%d",
                      encoded(getPTCODE()).c_str(), encoded(email).c_str(), encoded(password).c_str(),
                      encoded(NativeUtils::getImei()).c_str(), getPhoneType(), getAPPChannelType()));
}

void CSNSManager::ActionRegister(std::string email, std::string password, int img) {
    NativeUtils::Trim(email);
    NativeUtils::Trim(password);
    setCacheEmail(email);
    setCachePassword(password);
    // Registration leaves the same cache as an account login, so ActionAutoLogin can later log in
    // with it.
    setCacheLoginType(kLoginTypeAccount);
    setIsOffLogin(false);
    send(kActionRegister, formatString("ptcode=%s&email=%s&passwd=%s&img=%d", encoded(getPTCODE()).c_str(),
                                       encoded(email).c_str(), encoded(password).c_str(), img));
}

void CSNSManager::ActionUpdateUserInfo(int uid, std::string name, int img) {
    NativeUtils::Trim(name);
    // The cache holds the new picture and name until the reply: success copies them into the
    // player's record, while a failure leaves the record as it was.
    setCacheHeadID(img);
    setCacheName(name);
    send(kActionUpdateInfo, formatString("ptcode=%s&uuid=%d&username=%s&img=%d", encoded(getPTCODE()).c_str(),
                                         uid, encoded(name).c_str(), img));
}

bool CSNSManager::CheckEmailString(std::string text) {
    return CheckStringFormat(std::move(text), ESFORMAT_EMAIL);
}

bool CSNSManager::CheckStringFormat(std::string text, ESFORMAT format) {
    if (format == ESFORMAT_EMAIL) return isEmail(text);
    if (format == ESFORMAT_NO_SPECIAL) return hasNoSpecialCharacters(text);
    // A format other than the two tested above is checked as an account name. Empty text fails all
    // three checks.
    return isAccountName(text);
}
