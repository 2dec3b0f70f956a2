#pragma once
// The stand-in service's routes: the web service's actions under "/services/", form bodies in,
// {"errcode": ..., "status": ...} JSON out, the session in the cookie "SID", and the uploaded
// pictures under "/pictures/". Every route holds one lock around the store.
//
// Ranks order players by best score (classic) or by stage, then score (arcade), ties by uid. The
// world-rank pages carry "maxsort", the number of ranked players; the own rank (getsortbylevel)
// is null for a player without a result or without a session.

#include <httplib.h>

#include <mutex>
#include <string>
#include <vector>

#include "service/service_store.h"

namespace standin {

class ServiceRoutes {
  public:
    // Serves `store` on `server`; `pictureFolder` keeps the uploaded pictures, `origin` is the
    // address the pictures are reached at ("http://127.0.0.1:N"). The files of `fileFolder` (none
    // when "") are served under "/files/NAME", answering byte ranges, for the resumable downloader.
    ServiceRoutes(httplib::Server& server, ServiceStore& store, std::string pictureFolder, std::string origin,
                  std::string fileFolder = "");

  private:
    using Handler = std::string (ServiceRoutes::*)(const httplib::Request&, httplib::Response&);
    void action(httplib::Server& server, const std::string& path, Handler handler);

    std::string login(const httplib::Request& request, httplib::Response& response);
    std::string registerAccount(const httplib::Request& request, httplib::Response& response);
    std::string updateInfo(const httplib::Request& request, httplib::Response& response);
    std::string logout(const httplib::Request& request, httplib::Response& response);
    std::string classicScores(const httplib::Request& request, httplib::Response& response);
    std::string arcadeBest(const httplib::Request& request, httplib::Response& response);
    std::string uploadScore(const httplib::Request& request, httplib::Response& response);
    std::string uploadArcade(const httplib::Request& request, httplib::Response& response);
    std::string reportMode(const httplib::Request& request, httplib::Response& response);
    // Ranks, leaders, challengers, friends and feedback (service_ranks.cpp).
    std::string arcadeChallenger(const httplib::Request& request, httplib::Response& response);
    std::string levelChallenger(const httplib::Request& request, httplib::Response& response);
    std::string ownRank(const httplib::Request& request, httplib::Response& response);
    std::string levelPage(const httplib::Request& request, httplib::Response& response);
    std::string levelTop(const httplib::Request& request, httplib::Response& response);
    std::string levelAroundMe(const httplib::Request& request, httplib::Response& response);
    std::string arcadePage(const httplib::Request& request, httplib::Response& response);
    std::string levelLeaders(const httplib::Request& request, httplib::Response& response);
    std::string friendScores(const httplib::Request& request, httplib::Response& response);
    std::string friendLevels(const httplib::Request& request, httplib::Response& response);
    std::string feedback(const httplib::Request& request, httplib::Response& response);
    // The players of `ranks` from `first` on, at most `count`, as a rank page of `level` (classic)
    // or of stage and score (arcade).
    // An array of one object per known player of the request's "facebookID" values, whose members
    // `entry(out, facebookId, player)` writes.
    template <typename Entry>
    std::string eachFriend(const httplib::Request& request, Entry entry);
    std::string rankPage(const std::vector<ArcadeBest>& ranks, size_t first, size_t count, bool arcade,
                         const char* key, int value, bool withSize);
    std::string uploadPicture(const httplib::Request& request, httplib::Response& response);
    std::string publicKey(const httplib::Request& request, httplib::Response& response);
    std::string nothing(const httplib::Request& request, httplib::Response& response);
    std::string serverDate(const httplib::Request& request, httplib::Response& response);

    // The uid of the request's session, or 0.
    int sessionUid(const httplib::Request& request);
    // The reply of a login: a new session in the cookie and the player's record.
    std::string loggedIn(const Player& player, httplib::Response& response);

    ServiceStore& m_store;
    std::string m_pictureFolder;
    std::string m_origin;
    std::string m_fileFolder;
    std::mutex m_mutex;
};

}  // namespace standin
