#pragma once
// FacebookMgr: the Facebook side of the online services. It starts the plug-in's login and logout,
// its Graph requests ("/me", "/me/friends", "me/invitable_friends", one player, the business token),
// invitations and the screenshot share, reads the JSON the plug-in answers into the account records
// of CSNSManager, and tells its observers (CSNSManager) of every event as OnNotify(event, error):
// error 0 for an answer, -1 for a missing one, which is reported once per login. Answers that are
// not JSON, or members of another type than expected, add nothing and still count as answers.
// Whether the player is logged in is always asked of the plug-in, never kept here. The plug-in's
// callbacks reach it on the main thread (the JNI exports hand them over). Main thread only.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "net/CSubject.h"

namespace engine {
class RenderTexture;
}  // namespace engine

class CUser;

// The exchanges with the plug-in: the id passed to Java comes back with its answer.
enum FBActionID {
    FBACTION_LOGIN = 0,
    FBACTION_LOGIN_SHARE = 1,
    FBACTION_LOGIN_REQUESTS = 2,
    FBACTION_LOGOUT = 3,
    FBACTION_STATUS = 4,
    FBACTION_PICK_FRIEND = 5,
    FBACTION_POST_STATUS = 6,
    FBACTION_SEND_REQUESTS = 7,
    FBACTION_REQ_MYINFO = 8,
    FBACTION_REQ_FRIENDINFO = 9,
    FBACTION_DOWNLOAD_IMAGE = 10,
    FBACTION_REQ_ALLFRIENDS = 12,
    FBACTION_REQ_USERINFO = 13,
    FBACTION_REQ_TOKEN_BUSINESS = 14,
};

class FacebookMgr : public engine::Ref, public CSubject {
  public:
    // The manager, created on first use; never null.
    static FacebookMgr* GetInstance();
    // Drops the manager (for tests; a run keeps it).
    static void Release();

    // Starts the plug-in's login unless one is under way (refused with a log line).
    void Login();
    // Logs the plug-in out and ends the login under way.
    void Logout();
    // Whether the plug-in holds a Facebook login.
    bool IsLogin();
    // The Graph request of exchange `id` (8, 9, 12, 14 have their paths; any other goes without one).
    void CommonRequest(int id);
    void RequestMyselfInfo();
    void RequestFriendInfo();
    void RequestALLFriends();
    // One Graph request per known world player with a Facebook id; the argument has no effect.
    void RequestWorldInfo(int unused);
    // Invites the friends of `ids`.
    void TryInvateRequest(const char* ids);
    // Opens the request dialog, logging in first when needed.
    void SendRequest();
    void TrySendRequest();
    // Draws the running scene into a 512 x 512 target at (256, 256) + `offset`; `name` is not used.
    static void ScreenShot(const char* name, const engine::Vec2& offset);
    // Shares the last screenshot, logging in first when needed.
    void TryShareScreenShot();
    void ShareScreenShot();
    // Announces a downloaded friend's picture (event 10).
    void DownloadImage(int unused);
    // Downloads `user`'s Facebook picture into the writable path as "FB_<id>.jpg", then event 10.
    void DownloadImage(int unused, CUser* user, bool flag);
    // Does nothing.
    void Populate_Friends(std::vector<CUser> friends);

    // The plug-in's answer `json` (may be null) to exchange `id`.
    void OnGetResponse(int id, const char* json);
    // Reads the answer of a Graph request into the account records.
    void ProcessJsonResponse(int id, const char* json);

    // The business token of the logged-in Facebook user and the id that came with it.
    std::string m_sToken_business;
    long long m_i64ID = 0;
    // A missing answer has been reported since the last login.
    bool m_bErrorNotified = false;
    // Nothing reads it.
    bool m_bCanInvite = false;
    // The render target of the last screenshot (retained); null at first.
    engine::RenderTexture* m_pScreenShot = nullptr;
    // A login was started and has neither failed nor been undone by a logout.
    bool m_bLogining = false;
    // The number in the share text.
    int m_iShareScore = 0;
    // The file the screenshot share names.
    std::string m_sScreenShotPath;

  private:
    FacebookMgr() = default;
    ~FacebookMgr() override;
};
