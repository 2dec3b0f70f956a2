#pragma once
// CSNSManager: the online-services singleton: the login flags and cached credentials, the player's
// own record and its server-confirmed copy (both kept in the cache file "sns_user_db" in the writable
// path), the records of the other players met in replies, the rank lists, and the queue of actions
// held back while a score upload is in flight. It sends the score uploads, the rank, leader,
// challenger and friend queries and the feedback through the network manager, keeps their answers in
// small caches that answer later queries without a request, and reads every action's reply
// (OnNetworkCallbackDataParse), using a level read from a reply only within 1..250. Each sent action ends in
// exactly one notification of the network observers with its id, whose errcode is 0 on success, -1 when the
// transfer failed or the reply was not JSON with an int "errcode", else the service's errcode. Facebook
// events reach it as an Observer and are relayed to the network observers as action 0. Created on first use,
// it lives for the run. Main thread only.
//
// Logging in runs as a chain: the Facebook login (event 0), "/me" (8) and "/me/friends" (9), then the
// service login (action 10), whose reply sends the score synchronisation (25 and 16). A logout makes
// late login answers drop; the automatic login of the Java plug-in meets InitSNS in either order.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "engine/base/map.h"
#include "engine/base/vector.h"
#include "net/CNetworkSubject.h"
#include "net/Observer.h"
#include "net/STNetAction.h"

class CUser;
struct HttpState;

// The phone type sent as "phoneType" (2 is what requests carry).
enum ENMPhoneType { ENM_PHONE_TYPE_ANDROID = 2, ENM_PHONE_TYPE_DEFAULT = 3 };
// The application channel sent as "lcode" (1000 is what requests carry).
enum ENMAPPChannelID { ENM_APP_CHANNEL_MAIN = 1000, ENM_APP_CHANNEL_DEFAULT = 1003 };
// Login plug-ins.
enum ENMPLUGIN { ENM_PLUGIN_FACEBOOK = 1 };
// The text checks of CheckStringFormat.
enum ESFORMAT : int { ESFORMAT_EMAIL = 0, ESFORMAT_ACCOUNT_NAME = 1, ESFORMAT_NO_SPECIAL = 2 };

class CSNSManager final : public Observer, public CNetworkSubject {
  public:
    // The one manager, created on first use (loading the cache file); never null.
    static CSNSManager* GetInstance();
    // Drops the manager, its records and the network manager (for tests only).
    static void DestroyInstance();

    // Facebook event `event` with `error` (-1 failure) drives the login chain and is relayed to the
    // network observers as action 0 with the event in param1 (a login answer after a logout is dropped).
    void OnNotify(int event, int error) override;

    // Product code sent as "ptcode" in every request body.
    virtual std::string getPTCODE() { return m_sPTCODE; }
    virtual void setPTCODE(std::string code) { m_sPTCODE = std::move(code); }
    // Phone type sent as "phoneType".
    virtual ENMPhoneType getPhoneType() { return m_ePhoneType; }
    virtual void setPhoneType(ENMPhoneType type) { m_ePhoneType = type; }
    // Application channel sent as "lcode".
    virtual ENMAPPChannelID getAPPChannelType() { return m_eAPPChannelType; }
    virtual void setAPPChannelType(ENMAPPChannelID channel) { m_eAPPChannelType = channel; }
    // "n" and "e" of the service's public key.
    virtual std::string getPublicNKey() { return m_sPublicNKey; }
    virtual void setPublicNKey(std::string key) { m_sPublicNKey = std::move(key); }
    virtual std::string getPublicEKey() { return m_sPublicEKey; }
    virtual void setPublicEKey(std::string key) { m_sPublicEKey = std::move(key); }
    // A key text that nothing uses yet.
    virtual std::string getMd5Key() { return m_sMd5Key; }
    virtual void setMd5Key(std::string key) { m_sMd5Key = std::move(key); }
    // Logged in to the web service.
    virtual bool getIsLogined() { return m_bIsLogined; }
    virtual void setIsLogined(bool logined) { m_bIsLogined = logined; }
    // 0 normal; 1 the service reported the login as expired; 2 a screen has told the player.
    virtual int getLoginedStatus() { return m_iLoginedStatus; }
    virtual void setLoginedStatus(int status) { m_iLoginedStatus = status; }
    // E-mail and password of the account login (saved by CSNSConfig; the password never in the clear).
    virtual std::string getCacheEmail() { return m_sCacheEmail; }
    virtual void setCacheEmail(std::string email) { m_sCacheEmail = std::move(email); }
    virtual std::string getCachePassword() { return m_sCachePassword; }
    virtual void setCachePassword(std::string password) { m_sCachePassword = std::move(password); }
    // User name and head picture number of the update-info action.
    virtual std::string getCacheName() { return m_sCacheName; }
    virtual void setCacheName(std::string name) { m_sCacheName = std::move(name); }
    virtual int getCacheHeadID() { return m_iCacheHeadID; }
    virtual void setCacheHeadID(int id) { m_iCacheHeadID = id; }
    // How to log in again: 0 none, 1 account (e-mail and password), 2 Facebook.
    virtual int getCacheLoginType() { return m_iCacheLoginType; }
    virtual void setCacheLoginType(int type) { m_iCacheLoginType = type; }
    // An automatic login is under way.
    virtual bool getIsAutoLogin() { return m_bIsAutoLogin; }
    virtual void setIsAutoLogin(bool on) { m_bIsAutoLogin = on; }
    // One side of the Facebook automatic-login rendezvous has arrived.
    virtual bool getIsActionAutoLogin() { return m_bIsActionAutoLogin; }
    virtual void setIsActionAutoLogin(bool on) { m_bIsActionAutoLogin = on; }
    // Logged in through Facebook.
    virtual bool getIsFBLogined() { return m_bIsFBLogined; }
    virtual void setIsFBLogined(bool logined) { m_bIsFBLogined = logined; }
    // The player logged out or cancelled: late login answers are dropped.
    virtual bool getIsOffLogin() { return m_bIsOffLogin; }
    virtual void setIsOffLogin(bool off) { m_bIsOffLogin = off; }
    // The last score upload succeeded (false after a failed one).
    virtual bool getIsNewPoint() { return m_bIsNewPoint; }
    virtual void setIsNewPoint(bool on) { m_bIsNewPoint = on; }
    // Test mode: requests' addresses and reply texts are logged, picture-upload results shown as toasts.
    virtual bool getIsTest() { return m_bIsTest; }
    virtual void setIsTest(bool on) { m_bIsTest = on; }
    // 0 idle, 1 a score upload is in flight, 2 the last one failed; 0 also drops the held-back actions.
    int getUploadStatus() const { return m_iUploadStatus; }
    void setUploadStatus(int status);

    // Starts the online services with product code `ptcode`: test mode uses the alternative host,
    // otherwise the main host; requests then carry phone type 2 and "lcode" 1000.
    void InitSNS(std::string ptcode, bool test);

    // The own record, created empty on first use; never null.
    CUser* GetMySelf();
    // The server-confirmed copy of the own record; never null.
    CUser* GetMySelfCache();
    // Replaces the own record (null is ignored).
    void SetMySelf(CUser* user);
    // The record of `uid`, created and registered when not known yet; never null.
    CUser* GetUserByUID(int uid);
    // The Facebook friend's record of `id`, created and registered when not known yet; never null.
    CUser* GetPluginUserBy64ID(int64_t id);
    // Registers `user` under its uid, or under its Facebook id.
    void AddUser(CUser* user);
    void AddPluginUser(CUser* user);
    // Forgets one record by its key, or all of them.
    void RemoveUser(CUser* user);
    void RemoveUser(int uid);
    void RemovePluginUser(CUser* user);
    void RemovePluginUser(int64_t id);
    void RemoveUsers();
    void RemovePluginUsers();
    // The Facebook friends by Facebook id.
    engine::Map<int64_t, CUser*> GetPluginUsers() const;
    // The Facebook ids of the friends' records.
    std::vector<int64_t> GetPluginUser64IDs() const;
    // The downloaded picture of player `id`: the writable path + "zuvo_sns_<id>.jpg".
    static std::string GetPhotoPathById(const std::string& id);
    // The Facebook picture address of Facebook id `id`.
    static std::string GetPhotoUrlBy64ID(int64_t id);
    // Renames every world player whose Facebook id is `id`.
    void UpdateTestUserInfoBy64ID(int64_t id, std::string name);
    // Renames the player found through m_vUIDIndex at the position of the low 32 bits of `id`, and
    // gives it the picture address `img` when that is not empty; only a known player of that uid
    // whose Facebook id is `id` and who is not an account player (kind 1) changes.
    void UpdateUserInfoBy64ID1(int64_t id, std::string name, std::string img);

    // Writes the own record and its copy to "sns_user_db" (through a temporary file); false, logged,
    // when it could not be written (the file then keeps its last content).
    bool OnSaveUserCacheData();
    // Fills the own record and its copy from "sns_user_db"; false (both kept) when the file is
    // missing or does not hold a JSON object.
    bool OnLoadUserCacheData();
    // Appends the 16 cache elements of `user` to `array` and recounts the user's highest scored level.
    static void GetUserJsonValue(CUser* user, rapidjson::Value& array,
                                 rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator);
    // Reads the 16 cache elements back; the world ranks only `withRanks`. A non-array changes nothing.
    static void SetUserJsonValue(CUser* user, const rapidjson::Value& array, bool withRanks);
    // "sns_user_db", followed by the own uid when it is positive.
    std::string GetUserDataDBName();

    // `text` with its broken UTF-8 cleaned away (well-formed text is kept as it is).
    static void convertUtf8(std::string& out, const std::string& text);
    // 0 when `text` has no fault, else 1 + the offset of the first faulty byte, with `reason` set to
    // "start" or "continuation" (sequences of 4 bytes or more count as faults here).
    static int checkUtfBytes(const std::string& text, const char** reason);
    // `text` without the bytes that break its UTF-8: unchanged when every sequence (1 to 6 bytes) is
    // complete and well formed; otherwise each faulty byte is dropped on its own.
    static std::string filter_none_utf8_chars(const std::string& text);

    // The service login of a Facebook player (plugin 1; any other is refused): action 10.
    void ActionLoginPlugin(ENMPLUGIN plugin);
    // The score synchronisation after a login: the arcade best (25), then the classic scores (16).
    void ActionQueryMyAllScores();
    // Logs out: nothing is sent when nobody is logged in; records and cache file stay.
    void ActionLogout();
    // The Java plug-in logged in by itself: one side of the automatic-login rendezvous (needs a
    // Facebook player in the cache file).
    void OnAutoPluginLoagined();
    // InitSNS's side of the rendezvous, and the action that completes it.
    void OnAutoPluginLoaginedAction();
    // Logs in again the way the player last did; false when no way was cached.
    bool ActionAutoLogin();
    // The account login with e-mail and password (trimmed): action 10.
    void ActionLogin(std::string email, std::string password);
    // Registers an account (action 8).
    void ActionRegister(std::string email, std::string password, int img);
    // Changes the user name and head picture (action 12).
    void ActionUpdateUserInfo(int uid, std::string name, int img);
    // Whether `text` is an e-mail address of letters, digits, "_" and "-" around "@" and dots.
    static bool CheckEmailString(std::string text);
    // Whether the whole of `text` passes the check `format` (an unknown one checks an account name).
    static bool CheckStringFormat(std::string text, ESFORMAT format);

    // Uploads the best score of classic level 1..250 while logged in; 0 when sent, -1 otherwise.
    int ActionUploadScore(int level, int score);
    // Uploads the arcade best (stage, total) of mode `modal` (1 or more) while logged in; 0 when sent.
    int ActionArcadeUploadScore(int modal, int stage, int total);
    // Reports the mode the player chose (0 classic, 1 arcade), logged in or not.
    void ActionUploadModal(int modal);
    // Asks for the arcade player to beat at `level`; answered through the observers as action 27 with
    // the uid in param2 (0: nobody to beat), from the cache when it holds the answer.
    void ActionArcadeQueryChallengeUser(int modal, int level, int score);

    // Asks for the classic player to beat at `level` with `score` (action 28), answered as action 28
    // with the uid in param2 (0: nobody), from the cache of that level when it holds the score.
    void ActionQueryChallengeUser(int level, int score);

    // Asks for the best player of each of `levels` (action 21); answered at once from
    // m_vLevelTopUIDCache when it holds any entry, whatever the levels. The reply fills the cache
    // (level - 1 to uid) and the leaders' records.
    void ActionQueryTopUserByLevels(std::vector<int> levels);

    // --- rank pages. Each ends in a notification of 15 (classic) or 24 (arcade), possibly after one
    // of 29 or 30 (the own rank) and possibly inside the call itself; the screens then read the list
    // under GetVECUIDByKey and each player through GetUserByUID.
    // The rank page of classic level 1..250: the own rank first when logged in with Facebook.
    void ActionQueryWorldRankByPage(int level, int page, int num, int uuid);
    // The same for arcade mode `modal` (1 or more).
    void ActionArcadeQueryWorldRankByPage(int modal, int page, int num, int uuid);
    // The own-rank step: asks for the own rank of `level` (action 29) with the page request
    // `nextId`/`nextParams` as its follower, unless it is known (then on to ActionQueryWorldRankTop).
    void ActionQueryMyRank(int level, int nextId, std::string nextParams, int num);
    void ActionArcadeQueryMyRank(int modal, int nextId, std::string nextParams, int num);
    // Answers from the cached list (placing the player by estimate) or asks for page 1.
    void ActionQueryWorldRankTop(int level, int num);
    void ActionArcadeQueryWorldRankTop(int modal, int num);
    // Places the player in the cached list of `level` (or mode) and ranks the listed players; when
    // the player is below all of them the confirmed rank of the copy holds, moved up by an estimate
    // over the list when `estimate` and the player has beaten the confirmed score since.
    void DoClassicRankChacheUpdateHandle(int level, bool estimate);
    void DoArcadeRankChacheUpdateHandle(int modal, bool estimate);
    // The rank list under `key` ("<level - 1>", "modal<m>", "<level - 1>step"); an empty list is
    // stored and returned when there is none.
    std::vector<int> GetVECUIDByKey(std::string key);
    // The number of ranked players last reported under `key`; 0 (stored) when none.
    int GetRankSizeByKey(std::string key);

    // --- friends, feedback and the queries no screen sends.
    // Ranks the player among the Facebook friends by their scores at level index `index` (ties go to
    // the player); a negative index does nothing.
    void SortMyFriendRank(int index);
    // Sends the player's feedback `content` (action 20); the result goes to the Java side.
    void ActionFeedback(std::string content, std::string unused);
    // The scores of the players of `uids` (by their Facebook ids) and of Facebook ids `ids` (action 3;
    // refused as a failure while a score upload is in flight).
    void ActionQueryScoresByUsers(std::vector<int> uids);
    void ActionQueryScoresByPluginUsers(std::vector<int64_t> ids);
    // The highest levels of the friends of `ids` (action 22); nothing without ids.
    void ActionQueryLevelsByPluginUsers(std::vector<int64_t> ids);
    // The world rank page of `level` (6), or the page around the player (7, `mine`); held back while
    // a score upload is in flight.
    void ActionQueryWorldRank(int level, bool mine, int num);
    // The players around `score` at `level` (action 13), stored under "<level - 1>step".
    void ActionQueryWorldRankByStep(int level, int score, int step, int num);

    // Sends `action` now when no score upload is in flight, else holds it back until the upload's reply.
    void SendOrWaitNetAction(const STNetAction& action);
    // Sends every held-back action, then goes back to idle.
    void OnWaitNetActionsHandle();
    // Reads the reply of a finished action and notifies the network observers (the request carrier
    // calls it once per action).
    void OnNetworkCallbackDataParse(HttpState state);

    // Every player met in service replies, by uid.
    engine::Map<int, CUser*> m_mapUsers;
    // Facebook friends by Facebook id.
    engine::Map<int64_t, CUser*> m_mapPluginUsers;
    // Facebook ids of the friends, in the order of the friends reply.
    std::vector<int64_t> m_vFriendIDs;
    // Invitable friends, at most 100.
    engine::Vector<CUser*> m_vInviteUsers;
    // Rank lists (uids in rank order) and the number of ranked players, by list key.
    std::map<std::string, std::vector<int>> m_mapRankUIDs;
    std::map<std::string, int> m_mapRankSize;
    // Uids by position; nothing fills it yet.
    std::vector<int> m_vUIDIndex;
    // Players of the world-pictures reply, by uid.
    engine::Map<int, CUser*> m_mapWorldUsers;
    // Level index (level - 1) to the uid of that level's best player.
    std::map<int, int> m_vLevelTopUIDCache;
    // Arcade challengers (stage to uid) of mode m_iArcadeChallengeModal.
    std::map<int, int> m_mapArcadeChallenge;
    int m_iArcadeChallengeModal = 0;
    // Classic challengers (score to uid) of level m_iChallengeLevel.
    std::map<int, int> m_mapChallenge;
    int m_iChallengeLevel = 0;
    // Players whose Facebook picture is to be uploaded as soon as it has been downloaded.
    std::vector<int> m_vUploadHeadUIDs;
    // Actions held back while a score upload is in flight.
    std::vector<STNetAction> m_vWaitNetActions;

  private:
    CSNSManager();
    ~CSNSManager();

    // The reply of a score upload (4 or 23).
    void OnUploadScoreReply(int errcode);
    // The successful replies of the account actions; false when the reply is dropped unheard.
    bool OnLoginReply(const rapidjson::Value& status);
    void OnRegisterReply(const rapidjson::Value& status);
    void OnPublicKeyReply(const rapidjson::Value& status);
    void OnClassicScoresReply(const rapidjson::Value& status);
    void OnArcadeBestReply(const rapidjson::Value& status);
    // Queues the upload of the own Facebook picture of `uid` (or sends it when it is downloaded).
    void UploadOwnPicture(int uid);
    // Fills the challenger's record from the "status" of reply 27 or 28, caches it under the
    // request's `extra` (stage or score) and returns its uid (0 when the reply names nobody).
    int ParseChallenger(int id, const rapidjson::Value& status, int extra);
    // Takes an entry's "username" (cleaned), its Facebook id for a Facebook player (an unnamed one is
    // called "ID:<uid>") and its "img" into `user`.
    static void TakePlayerIdentity(CUser* user, const rapidjson::Value& entry);
    // The own-rank reply (29 or 30): the copy takes a confirmed rank.
    void OnMyRankReply(int id, const rapidjson::Value& status);
    // A rank page (6, 7, 13, 15, 24) into records and a list; false, with nothing changed, when the
    // page names a level outside 1..250.
    bool OnRankDataParse(int id, const rapidjson::Value& reply);
    void OnTopUsersReply(const rapidjson::Value& status);
    void OnFriendScoresReply(const rapidjson::Value& status);
    void OnFriendLevelsReply(const rapidjson::Value& status);
    void OnWorldUsersReply(const rapidjson::Value& status);
    // The feedback reply: the Java side hears whether it was sent.
    void OnFeedbackReply(bool sent);
    // Answers `id` from `cache` (key to uid) when it holds `key`, else sends `id` with `body` and
    // `key` as the extra that the reply caches under.
    void QueryChallenger(int id, const std::map<int, int>& cache, int key, const std::string& body);
    // Logged in through Facebook or to the service.
    bool IsAnyLogin() { return getIsFBLogined() || getIsLogined(); }
    // Notifies `id` with {success, errcode} and no values.
    void NotifyResult(int id, bool success, int errcode);

    CUser* m_pMySelf = nullptr;
    CUser* m_pMySelfCache = nullptr;
    std::string m_sPTCODE;
    ENMPhoneType m_ePhoneType = ENM_PHONE_TYPE_DEFAULT;
    ENMAPPChannelID m_eAPPChannelType = ENM_APP_CHANNEL_DEFAULT;
    std::string m_sPublicNKey;
    std::string m_sPublicEKey;
    std::string m_sMd5Key;
    bool m_bIsLogined = false;
    int m_iLoginedStatus = 0;
    std::string m_sCacheEmail;
    std::string m_sCachePassword;
    std::string m_sCacheName;
    int m_iCacheHeadID = 0;
    int m_iCacheLoginType = 0;
    bool m_bIsAutoLogin = false;
    bool m_bIsActionAutoLogin = false;
    bool m_bIsFBLogined = false;
    bool m_bIsOffLogin = false;
    bool m_bIsNewPoint = false;
    bool m_bIsTest = true;
    int m_iUploadStatus = 0;
    // InitSNS has registered the manager with the Facebook bridge.
    bool m_bFacebookObserved = false;
};
