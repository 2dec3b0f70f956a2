/*
 * Sends Facebook requests tagged with an action id and handles the plug-in's answers, which come
 * back with that id through OnGetResponse. JSON answers fill the users and friend lists of
 * CSNSManager or the manager's own token fields, and then observers are notified with the id and
 * 0, or -1 for a failure. Sharing and sending requests may need a login first: they start one
 * under an id of their own, and its answer resumes the action. ScreenShot must have made a picture
 * before TryShareScreenShot does anything.
 */
#include "net/FacebookMgr.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/network/http_client.h"
#include "engine/network/http_request.h"
#include "engine/network/http_response.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/FacebookInterface.h"
#include "net/JsonMembers.h"
#include "net/Utf8Cut.h"

using engine::formatString;
using engine::log;

namespace {

// Made on first use and null again after Release. The image download callback tests it directly.
FacebookMgr* s_pFacebookMgr = nullptr;

constexpr size_t kMaxInvitableFriends = 100;
// Counts bytes, not characters: a UTF-8 name with three bytes per character reaches the limit
// after five.
constexpr size_t kMaxNameBytes = 15;
constexpr int kScreenShotSize = 512;
// The user setting that holds the web address the screenshot share links to.
constexpr const char* kShareLinkKey = "facebook_share_link";

// Ids without a fixed path give null, which FacebookInterface::request turns into "".
const char* graphPathOf(int id) {
    switch (id) {
        case FBACTION_REQ_MYINFO:
            return "/me";
        case FBACTION_REQ_FRIENDINFO:
            return "/me/friends";
        case FBACTION_REQ_ALLFRIENDS:
            return "me/invitable_friends";
        case FBACTION_REQ_TOKEN_BUSINESS:
            return "/me?fields=token_for_business";
        default:
            return nullptr;
    }
}

// The elements of `document`'s "data" array; null when there is none.
const rapidjson::Value* dataArray(const rapidjson::Document& document) {
    const rapidjson::Value* data = json_members::find(document, "data");
    return data && data->IsArray() ? data : nullptr;
}

// Each field is replaced only when the answer holds it with the right type, so a partial answer
// leaves the other values as they were.
void readMyself(const rapidjson::Document& document) {
    CUser* me = CSNSManager::GetInstance()->GetMySelf();
    int64_t id = 0;
    if (json_members::readInt64(document, "id", id)) me->m_i64Id = id;
    if (const rapidjson::Value* name = json_members::find(document, "name"); name && name->IsString())
        me->m_sName = name->GetString();
    if (const rapidjson::Value* email = json_members::find(document, "email"); email && email->IsString())
        me->m_sEmail = email->GetString();
}

void readFriends(const rapidjson::Document& document) {
    CSNSManager* sns = CSNSManager::GetInstance();
    // Cleared before the data is looked at, so an answer without a "data" array leaves an empty
    // list instead of the previous friends.
    sns->m_vFriendIDs.clear();
    const rapidjson::Value* data = dataArray(document);
    if (!data) return;
    for (const rapidjson::Value& entry : data->GetArray()) {
        CUser* user = CUser::create();
        user->m_iUType = 0;
        user->m_i64Id = json_members::int64Of(entry, "id");
        user->m_sName = json_members::stringOf(entry, "name");
        sns->AddPluginUser(user);
        sns->m_vFriendIDs.push_back(user->m_i64Id);
    }
}

// The "url" inside the "picture"."data" of an invitable friend, each level checked for its type.
std::string pictureUrlOf(const rapidjson::Value& entry) {
    const rapidjson::Value* picture = json_members::find(entry, "picture");
    const rapidjson::Value* data = picture ? json_members::find(*picture, "data") : nullptr;
    return data ? json_members::stringOf(*data, "url") : std::string();
}

void readInvitableFriends(const rapidjson::Document& document) {
    CSNSManager* sns = CSNSManager::GetInstance();
    sns->m_vInviteUsers.clear();
    log("FacebookMgr::  获取所有好友");
    if (const rapidjson::Value* data = dataArray(document)) {
        // Caps the list: of 250 entries the first 100 are kept and the rest ignored.
        const size_t count = std::min<size_t>(data->Size(), kMaxInvitableFriends);
        for (rapidjson::SizeType i = 0; i < count; ++i) {
            const rapidjson::Value& entry = (*data)[i];
            CUser* user = CUser::create();
            // The id is kept as text here, in a different field from the numeric id that
            // readFriends fills.
            user->m_sFacebookID = json_members::stringOf(entry, "id");
            user->m_sName = utf8Prefix(json_members::stringOf(entry, "name"), kMaxNameBytes);
            user->m_sImg = pictureUrlOf(entry);
            sns->m_vInviteUsers.pushBack(user);
            log("strName =%s, ", user->m_sName.c_str());
        }
    }
    // Stands outside the test, so it also runs when the answer brought no array and the list is
    // now empty.
    sns->OnSaveUserCacheData();
}

void readToken(FacebookMgr* manager, const rapidjson::Document& document) {
    // Both fields are assigned without a check for presence, unlike in readMyself, so an answer
    // lacking them replaces the earlier values.
    manager->m_i64ID = json_members::int64Of(document, "id");
    manager->m_sToken_business = json_members::stringOf(document, "token_for_business");
    // The token is a credential: only whether one came is logged.
    log("FBACTION_REQ_TOKEN_BUSINESS m_i64ID=%lld, token %s", manager->m_i64ID,
        manager->m_sToken_business.empty() ? "missing" : "received");
}

}  // namespace

FacebookMgr* FacebookMgr::GetInstance() {
    // The test takes no lock, so first calls have to come from one thread.
    if (!s_pFacebookMgr) s_pFacebookMgr = new FacebookMgr();
    return s_pFacebookMgr;
}

void FacebookMgr::Release() {
    FacebookMgr* manager = s_pFacebookMgr;
    // The pointer is cleared before the reference is dropped, so code that runs during destruction
    // does not find the dying manager through it.
    s_pFacebookMgr = nullptr;
    if (manager) manager->release();
}

FacebookMgr::~FacebookMgr() {
    // Gives back the reference that ScreenShot took with retain.
    if (m_pScreenShot) m_pScreenShot->release();
}

void FacebookMgr::Login() {
    // Ignores a second call while the flag is set; Logout clears it, so that a new login can
    // start.
    if (m_bLogining) {
        log("FacebookMgr::Login(void) 登陆中。。。。。return");
        return;
    }
    CSNSManager::GetInstance()->setIsOffLogin(false);
    // Lets OnGetResponse report a failure again, since it notifies only the first one after this
    // reset.
    m_bErrorNotified = false;
    m_bLogining = true;
    FacebookInterface::login(FBACTION_LOGIN, nullptr);
}

void FacebookMgr::Logout() {
    FacebookInterface::logout();
    m_bLogining = false;
}

bool FacebookMgr::IsLogin() {
    return FacebookInterface::isLogin();
}

// Serves the ids that graphPathOf knows. RequestWorldInfo builds its own paths, because they
// depend on the user.
void FacebookMgr::CommonRequest(int id) {
    FacebookInterface::request(id, graphPathOf(id), nullptr);
}

void FacebookMgr::RequestMyselfInfo() {
    CommonRequest(FBACTION_REQ_MYINFO);
}

void FacebookMgr::RequestFriendInfo() {
    CommonRequest(FBACTION_REQ_FRIENDINFO);
}

void FacebookMgr::RequestALLFriends() {
    CommonRequest(FBACTION_REQ_ALLFRIENDS);
}

// The argument is only logged. Every world user gets a separate request, and the answers are told
// apart by the id inside their JSON, as all share one action id.
void FacebookMgr::RequestWorldInfo(int unused) {
    log("FacebookMgr::RequestWorldInfo ID=%d", unused);
    for (const auto& entry : CSNSManager::GetInstance()->m_mapWorldUsers) {
        const long long id = entry.second->m_i64Id;
        log("发起请求:%lld", id);
        // A user with id 42 is asked for with the path "42/". The temporary string lives until the
        // call returns, and request copies it into a string of its own.
        if (id != 0)
            FacebookInterface::request(FBACTION_REQ_USERINFO, formatString("%lld/", id).c_str(), nullptr);
    }
}

void FacebookMgr::TryInvateRequest(const char* ids) {
    FacebookInterface::SendInvite(ids);
}

void FacebookMgr::SendRequest() {
    FacebookInterface::sendRequests();
}

void FacebookMgr::TrySendRequest() {
    if (FacebookInterface::isLogin()) {
        SendRequest();
    } else {
        // OnGetResponse receives the answer under this id and calls SendRequest if the login
        // holds. This login goes straight to the plug-in, without the flag that Login sets.
        FacebookInterface::login(FBACTION_LOGIN_REQUESTS, nullptr);
    }
}

void FacebookMgr::ScreenShot(const char*, const engine::Vec2& offset) {
    FacebookMgr* manager = GetInstance();
    // The old picture goes first, so if the new target cannot be created none is left and
    // TryShareScreenShot returns at once.
    if (manager->m_pScreenShot) {
        manager->m_pScreenShot->release();
        manager->m_pScreenShot = nullptr;
    }
    engine::RenderTexture* target = engine::RenderTexture::create(kScreenShotSize, kScreenShotSize);
    if (!target) return;
    // The manager keeps the target beyond this call; the next ScreenShot or the destructor
    // releases it.
    target->retain();
    manager->m_pScreenShot = target;
    // Half the size plus the offset: an offset of (10, 0) gives the position (266, 256).
    target->setPosition(kScreenShotSize / 2 + offset.x, kScreenShotSize / 2 + offset.y);
    // Drawing has to happen between begin and end. Without a director or a running scene, nothing
    // is drawn but the pair is still completed.
    target->begin();
    if (engine::Director::exists()) {
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
            scene->visit(target->getRenderer(), engine::AffineTransform::IDENTITY);
    }
    target->end();
}

void FacebookMgr::TryShareScreenShot() {
    if (!m_pScreenShot) return;
    // Set before the branch, because after a login ShareScreenShot runs later, from OnGetResponse,
    // and reads the path then.
    m_sScreenShotPath = engine::FileUtils::getInstance()->getWritablePath() + "fb_kvrl_screenshot.jpg";
    if (FacebookInterface::isLogin()) {
        ShareScreenShot();
    } else {
        FacebookInterface::login(FBACTION_LOGIN_SHARE, nullptr);
    }
}

void FacebookMgr::ShareScreenShot() {
    log("FacebookMgr::ShareScreenShot %s", m_sScreenShotPath.c_str());
    const std::string text = formatString("So vulnerable, %d is a piece cake.", m_iShareScore);
    const std::string link = engine::UserDefault::getInstance()->getStringForKey(kShareLinkKey, "");
    FacebookInterface::postStatus("Kestrowan", "Share", text.c_str(), link.c_str(),
                                  m_sScreenShotPath.c_str());
}

// Fetches nothing; it only tells observers that the image action is done.
void FacebookMgr::DownloadImage(int) {
    NotifyObserver(FBACTION_DOWNLOAD_IMAGE, 0);
}

void FacebookMgr::DownloadImage(int, CUser* user, bool) {
    if (!user) return;
    // The id is copied and the callback captures just the file name, so the user object need not
    // outlive the request. Id 42 gives "FB_42.jpg".
    const long long id = user->m_i64Id;
    const std::string file = formatString("FB_%lld.jpg", id);
    const std::string url = CUser::GraphPictureUrl(id);
    log("FacebookMgr::DownloadImage download file: [%s] from [%s]", file.c_str(), url.c_str());
    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    request->setTag(file);
    request->setResponseCallback([file](engine::HttpClient*, engine::HttpResponse* response) {
        if (!response) {
            log("FacebookMgr::OnDownloadCallback response NULL");
            return;
        }
        if (!response->isSucceed()) {
            log("FacebookMgr::OnDownloadCallback Failed [%s]", response->getErrorBuffer().c_str());
            return;
        }
        const std::vector<char>& body = response->getResponseData();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The response holds char while the writer is given unsigned char, hence the copy into a
        // second vector.
        files->writeDataToFile(std::vector<unsigned char>(body.begin(), body.end()),
                               files->getWritablePath() + file);
        // The manager may have been released during the transfer. Testing the pointer, instead of
        // calling GetInstance, avoids creating a new one just to notify; the file is written in
        // either case.
        if (s_pFacebookMgr) s_pFacebookMgr->NotifyObserver(FBACTION_DOWNLOAD_IMAGE, 0);
    });
    engine::HttpClient::getInstance()->send(request);
    // Gives up the reference that came from new. It has to follow send, which still needs the
    // object.
    request->release();
}

void FacebookMgr::Populate_Friends(std::vector<CUser>) {}

void FacebookMgr::OnGetResponse(int id, const char* json) {
    const bool loggedIn = FacebookInterface::isLogin();
    // A successful plain login may come without text, so it must be caught before the empty-text
    // branch. It then matches no special case in the switch and ends in a notification with 0. The
    // other two login ids need a non-empty text to go on.
    if (id == FBACTION_LOGIN && loggedIn) {
        log("登陆test");
    } else if (!json || !*json) {
        // Without the user's own data the session is dropped. Logout also clears the login flag,
        // so Login can be called again.
        if (id == FBACTION_REQ_MYINFO) Logout();
        // Several failures in a row produce one notification: if the friend list and the invitable
        // friends both fail, observers hear only of the first, until Login resets the flag.
        if (!m_bErrorNotified) {
            m_bErrorNotified = true;
            NotifyObserver(id, -1);
        }
        return;
    }
    switch (id) {
        case FBACTION_LOGIN_SHARE:
            // The state is asked for again, because a text in the answer does not by itself mean
            // that the login succeeded.
            if (IsLogin()) ShareScreenShot();
            break;
        case FBACTION_LOGIN_REQUESTS:
            if (IsLogin()) SendRequest();
            break;
        case FBACTION_REQ_MYINFO:
        case FBACTION_REQ_FRIENDINFO:
        case FBACTION_REQ_ALLFRIENDS:
        case FBACTION_REQ_USERINFO:
        case FBACTION_REQ_TOKEN_BUSINESS:
            ProcessJsonResponse(id, json);
            break;
        default:
            break;
    }
    // Also reached for ids without a case above. The 0 says that an answer came, not that its JSON
    // could be parsed.
    NotifyObserver(id, 0);
}

void FacebookMgr::ProcessJsonResponse(int id, const char* json) {
    const std::string text = json ? json : "";
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap instead of recursing, so deeply nested
    // input cannot exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    // Parse errors are treated by kind: the friend and invite lists are emptied, while the user's
    // own data, single users and the token keep their earlier values.
    const bool parsed = !document.HasParseError();
    switch (id) {
        case FBACTION_REQ_MYINFO:
            log("FBACTION_REQ_MYINFO====%s", text.c_str());
            if (parsed) readMyself(document);
            break;
        case FBACTION_REQ_FRIENDINFO:
            log("FBACTION_REQ_FRIENDINFO====%s", text.c_str());
            if (parsed) {
                readFriends(document);
            } else {
                CSNSManager::GetInstance()->m_vFriendIDs.clear();
            }
            break;
        case FBACTION_REQ_ALLFRIENDS:
            if (parsed) {
                readInvitableFriends(document);
            } else {
                CSNSManager::GetInstance()->m_vInviteUsers.clear();
            }
            break;
        case FBACTION_REQ_USERINFO:
            // Text that parses to an array or a bare value is ignored, since the id and the name
            // are read as members of an object.
            if (parsed && document.IsObject()) {
                CSNSManager::GetInstance()->UpdateTestUserInfoBy64ID(
                    json_members::int64Of(document, "id"), json_members::stringOf(document, "name"));
            }
            break;
        case FBACTION_REQ_TOKEN_BUSINESS:
            if (parsed) readToken(this, document);
            break;
        default:
            break;
    }
}
