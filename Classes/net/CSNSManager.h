#pragma once
// CSNSManager: the online-services singleton: login state, the player's own record and its
// server-confirmed copy, the records of other players, score uploads and the arcade challenger
// query, and the network observers that hear of every finished action. Main thread only.
//
// Only what the application core and the game scene use exists yet; login, ranks and Facebook are
// added by the online-services work. Requests go to the main service host (net/CServiceHost.h).

#include <map>
#include <string>

#include <rapidjson/fwd.h>

#include "engine/base/map.h"
#include "net/CNetworkSubject.h"

class CHttpResponse;
class CUser;

class CSNSManager final : public CNetworkSubject {
  public:
    // The one manager, created on first use; never null.
    static CSNSManager* GetInstance();
    // Drops the manager and its records (for tests only).
    static void DestroyInstance();

    // Logged in through Facebook.
    virtual bool getIsFBLogined() { return m_bIsFBLogined; }
    virtual void setIsFBLogined(bool logined) { m_bIsFBLogined = logined; }
    // Logged in to the web service.
    virtual bool getIsLogined() { return m_bIsLogined; }
    virtual void setIsLogined(bool logined) { m_bIsLogined = logined; }
    // The product code sent as "ptcode".
    virtual std::string getPTCODE() { return m_sPTCODE; }
    virtual void setPTCODE(std::string code) { m_sPTCODE = std::move(code); }
    // 0 idle, 1 a score upload is in flight, 2 the last score upload failed.
    int getUploadStatus() const { return m_iUploadStatus; }
    void setUploadStatus(int status) { m_iUploadStatus = status; }

    // The own record, created empty on first use; never null.
    CUser* GetMySelf();
    // The server-confirmed copy of the own record; never null.
    CUser* GetMySelfCache();
    // The record of `uid`, created and registered when not known yet; never null.
    CUser* GetUserByUID(int uid);

    // Uploads the best score of classic level 1..250 while logged in; 0 when sent, -1 otherwise.
    int ActionUploadScore(int level, int score);
    // Uploads the arcade best (stage, total) of mode `modal` (1 or more) while logged in; 0 when sent.
    int ActionArcadeUploadScore(int modal, int stage, int total);
    // Asks for the arcade player to beat at `level`; answered through the observers as action 27 with
    // the uid in param2 (0: nobody to beat), from the cache when it holds the answer.
    void ActionArcadeQueryChallengeUser(int modal, int level, int score);

    // Writes the own record and its copy to "sns_user_db" in the writable path.
    void OnSaveUserCacheData();

  private:
    CSNSManager();
    ~CSNSManager();

    // Posts action `id` with the form text `params`; `extra` comes back with the reply.
    void RequestAction(int id, const std::string& params, int extra);
    // A reply (or its absence) of action `id`.
    void OnActionReply(int id, int extra, CHttpResponse* response);
    // Fills the challenger's record from a reply of action 27, caches it under `level` and returns
    // its uid (0 when the reply names nobody).
    int ParseArcadeChallenger(const rapidjson::Value& reply, int level);

    engine::Map<int, CUser*> m_mapUsers;
    CUser* m_pMySelf = nullptr;
    CUser* m_pMySelfCache = nullptr;
    std::map<int, int> m_mapArcadeChallenge;
    int m_iArcadeChallengeModal = 0;
    std::string m_sPTCODE;
    bool m_bIsLogined = false;
    bool m_bIsFBLogined = false;
    int m_iUploadStatus = 0;
};
