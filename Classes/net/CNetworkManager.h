#pragma once
// CNetworkManager: the road of every action of the web service. It knows the path of each action id
// and the base address of the service channel in use, turns an action into a running CSNSRequest and
// holds it until it completes, builds the multipart upload of a profile picture, starts each
// player's picture download at most once per run, and tells its download observers of finished
// downloads. Unknown action ids are refused with a log line and reach no observer; an action sent
// while no service host is set fails through the usual road (errcode -1 for its observers).
// Created on first use (setting the HTTP client's read time-out to 15 s); main thread only.

#include <cstddef>
#include <string>
#include <vector>

#include "CBaseLayer.h"
#include "engine/base/vector.h"
#include "net/CDownloadSubject.h"
#include "net/STNetAction.h"

class CSNSRequest;

// The service channels: which host carries the actions.
// Fixed to int: a channel number from outside the table is a value the manager can hold and refuse.
enum ENMNetChannel : int {
    ENM_NET_CHANNEL_MAIN = 0,         // the main host, "/services/"
    ENM_NET_CHANNEL_ALTERNATIVE = 1,  // the alternative host, "/services/"
    ENM_NET_CHANNEL_LAN_TEST = 2,     // the LAN test host, "/ZUVO/services/"
    ENM_NET_CHANNEL_MAIN_AGAIN = 3,   // as the main channel
};

class CNetworkManager : public CBaseLayer, public CDownloadSubject {
  public:
    // The manager, created on first use on the main channel; never null.
    static CNetworkManager* getNewworkManager();
    // Drops the manager and the HTTP client with it; running exchanges end without their replies
    // (for tests; a run keeps its manager).
    static void destroyInstance();

    // Empties the address and selects the main channel; true.
    bool initNetworkData();
    // Selects `channel` and its base address; an unknown channel keeps the address.
    void SetNetChannel(ENMNetChannel channel);
    // The selected channel.
    ENMNetChannel GetNetChannel() const { return m_eChannel; }
    // Sets the base address of the selected channel from its host ("" when that host is not set).
    void setUrlFirst();
    // The base address that action paths are appended to.
    void SetServerAddress(std::string address) { m_sServerAddress = std::move(address); }
    std::string GetServerAddress() const { return m_sServerAddress; }
    // The path of action `id`, or "" for an unknown id (and 14, whose address comes with the download).
    static std::string GetRequestUrlByID(int id);

    // Posts action `id` with the form body `params`; when its reply reports success the follower
    // `nextId` with `nextParams` is sent (-1: none); `extra` comes back with the reply.
    void RequestAction(int id, std::string params, int nextId = -1, std::string nextParams = "",
                       int extra = -1);
    // The same from two ready records; the header lines are kept and the id is not checked, so an
    // action without a path of its own is posted to the base address itself.
    void RequestAction(STNetAction action, STNetAction next, int extra);
    // Uploads the picture file at `imagePath` for `uid` (with the user name when not empty) as action `id`.
    void RequestUploadHeadActoin(std::string uid, std::string imagePath, std::string userName, int id);
    // Downloads the picture of player `id` from `url` unless it was asked for in this run.
    void OnDownloadAction(long long id, std::string url);
    // The carrier of a download of player `id` tells how it ended.
    void OnDownloadEnded(long long id, bool succeeded);
    // Whether the download of player `id` failed in this run (it is not tried again).
    bool HasDownloadFailed(long long id) const;
    // Whether the picture of player `id` has been asked for in this run.
    bool WasDownloadRequested(long long id) const;

    // Holds `request` until it is removed.
    void AddHttpRequest(CSNSRequest* request);
    // Lets `request` go; the carrier calls it when it is done.
    void RemoveHttpRequest(CSNSRequest* request);
    // The exchanges running now.
    std::size_t GetRunningRequestCount() const { return m_vRequests.size(); }

    std::string getDescription() const override { return "CNetworkManager"; }

  private:
    CNetworkManager();
    ~CNetworkManager() override;

    // Starts a carrier for `action` (and its follower) at `url` and holds it.
    void CreateHttpRequest(std::vector<std::string> headers, std::string url, STNetAction action,
                           STNetAction next, int extra);

    ENMNetChannel m_eChannel = ENM_NET_CHANNEL_MAIN;
    std::string m_sServerAddress;
    // Header lines of new requests; nothing adds to it.
    std::vector<std::string> m_vHeaders;
    // Players whose picture has been asked for in this run.
    std::vector<long long> m_vDownloadIDs;
    // Players whose picture download failed in this run.
    std::vector<long long> m_vFailedDownloadIDs;
    engine::Vector<CSNSRequest*> m_vRequests;
};
