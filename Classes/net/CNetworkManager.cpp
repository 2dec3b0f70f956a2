#include "net/CNetworkManager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "net/CHttpClient.h"
#include "net/CSNSRequest.h"
#include "net/CServiceHost.h"

using engine::log;

namespace {

constexpr int kReadTimeoutSeconds = 15;

CNetworkManager* s_pNetworkManager = nullptr;

// Paths of the actions 1 to 30; 14 (picture downloads) has none of its own.
const char* const kActionPaths[] = {
    "login.action",                   // 1
    "getscore.action",                // 2
    "getallscore.action",             // 3
    "uploadscore28.action",           // 4
    "getversion.action",              // 5
    "getworldsort26.action",          // 6
    "getmyworldsort26.action",        // 7
    "registertest26.action",          // 8
    "logout.action",                  // 9
    "logintest26.action",             // 10
    "publickey.action",               // 11
    "updateinfotest26.action",        // 12
    "getclientstepsort26.action",     // 13
    "",                               // 14
    "getmyworldsortbypage26.action",  // 15
    "getscore27.action",              // 16
    "fbuploadimg27.action",           // 17
    "fbuploadimg!upload.action",      // 18
    "fbuploadimg.action",             // 19
    "userfeedbacksave.action",        // 20
    "getlevelmaxscore.action",        // 21
    "getmaxlevel.action",             // 22
    "uploadendless.action",           // 23
    "getendlesssort.action",          // 24
    "getendlessscore.action",         // 25
    "uploadmodal.action",             // 26
    "getendlessuser.action",          // 27
    "pkmatch.action",                 // 28
    "getsortbylevel.action",          // 29
    "getsortbylevel.action",          // 30
};
constexpr int kActionCount = static_cast<int>(sizeof kActionPaths / sizeof kActionPaths[0]);

// The base address of `channel` under its host; "" when that host is not set.
std::string baseAddressOf(ENMNetChannel channel) {
    switch (channel) {
        case ENM_NET_CHANNEL_MAIN:
        case ENM_NET_CHANNEL_MAIN_AGAIN:
            return CServiceHost::UrlFor(CServiceHost::MAIN, "services/");
        case ENM_NET_CHANNEL_ALTERNATIVE:
            return CServiceHost::UrlFor(CServiceHost::ALTERNATIVE, "services/");
        case ENM_NET_CHANNEL_LAN_TEST:
            return CServiceHost::UrlFor(CServiceHost::LAN_TEST, "ZUVO/services/");
    }
    return "";
}

bool knownChannel(ENMNetChannel channel) {
    return channel >= ENM_NET_CHANNEL_MAIN && channel <= ENM_NET_CHANNEL_MAIN_AGAIN;
}

}  // namespace

CNetworkManager* CNetworkManager::getNewworkManager() {
    if (!s_pNetworkManager) {
        s_pNetworkManager = new CNetworkManager();
        s_pNetworkManager->init();
        s_pNetworkManager->initNetworkData();
    }
    return s_pNetworkManager;
}

void CNetworkManager::destroyInstance() {
    CNetworkManager* manager = s_pNetworkManager;
    s_pNetworkManager = nullptr;
    if (manager) manager->release();
}

CNetworkManager::CNetworkManager() {
    CHttpClient::getInstance()->setTimeoutForRead(kReadTimeoutSeconds);
}

CNetworkManager::~CNetworkManager() {
    // First the client, which drops the callbacks of running transfers, then the carriers they held.
    CHttpClient::destroyInstance();
    m_vRequests.clear();
}

bool CNetworkManager::initNetworkData() {
    m_sServerAddress.clear();
    m_eChannel = ENM_NET_CHANNEL_MAIN;
    setUrlFirst();
    SetNetChannel(ENM_NET_CHANNEL_MAIN);
    return true;
}

void CNetworkManager::SetNetChannel(ENMNetChannel channel) {
    m_eChannel = channel;
    setUrlFirst();
}

void CNetworkManager::setUrlFirst() {
    if (!knownChannel(m_eChannel)) return;
    m_sServerAddress = baseAddressOf(m_eChannel);
    if (m_sServerAddress.empty()) log("CNetworkManager: no service host is set for channel %d", m_eChannel);
}

std::string CNetworkManager::GetRequestUrlByID(int id) {
    if (id < 1 || id > kActionCount) return "";
    return kActionPaths[id - 1];
}

void CNetworkManager::RequestAction(int id, std::string params, int nextId, std::string nextParams,
                                    int extra) {
    const std::string path = GetRequestUrlByID(id);
    if (path.empty()) {
        log("CNetworkManager::RequestAction error! 无效的命令：%d", id);
        return;
    }
    m_vHeaders.clear();
    STNetAction action;
    action.id = id;
    action.params = std::move(params);
    STNetAction next;
    next.id = nextId;
    next.params = std::move(nextParams);
    CreateHttpRequest(m_vHeaders, m_sServerAddress + path, std::move(action), std::move(next), extra);
}

void CNetworkManager::RequestAction(STNetAction action, STNetAction next, int extra) {
    std::string url = m_sServerAddress + GetRequestUrlByID(action.id);
    CreateHttpRequest(m_vHeaders, std::move(url), std::move(action), std::move(next), extra);
}

void CNetworkManager::RequestUploadHeadActoin(std::string uid, std::string imagePath, std::string userName,
                                              int id) {
    const std::string path = GetRequestUrlByID(id);
    if (path.empty() || uid.empty()) {
        log("CNetworkManager::RequestUploadHeadActoin error! 无效的命令：%d", id);
        return;
    }
    std::vector<CHttpForm> parts;
    parts.push_back(CHttpForm::file("img", imagePath));
    parts.push_back(CHttpForm::text("uuid", uid));
    log("CNetworkManager::RequestUploadHeadActoin UID=%s,img=%s", uid.c_str(), imagePath.c_str());
    if (!userName.empty()) parts.push_back(CHttpForm::text("username", userName));
    STNetAction action;
    action.id = id;
    CSNSRequest* request = CSNSRequest::Create();
    AddHttpRequest(request);
    request->RequestUploadAction(m_sServerAddress + path, std::move(action), std::move(parts));
}

bool CNetworkManager::WasDownloadRequested(long long id) const {
    return std::find(m_vDownloadIDs.begin(), m_vDownloadIDs.end(), id) != m_vDownloadIDs.end();
}

void CNetworkManager::OnDownloadAction(long long id, std::string url) {
    if (WasDownloadRequested(id)) return;
    m_vDownloadIDs.push_back(id);
    CSNSRequest* request = CSNSRequest::Create();
    AddHttpRequest(request);
    request->RequestDownloadAction(id, std::move(url));
}

void CNetworkManager::OnDownloadEnded(long long id, bool succeeded) {
    if (!succeeded && !HasDownloadFailed(id)) m_vFailedDownloadIDs.push_back(id);
}

bool CNetworkManager::HasDownloadFailed(long long id) const {
    return std::find(m_vFailedDownloadIDs.begin(), m_vFailedDownloadIDs.end(), id) !=
           m_vFailedDownloadIDs.end();
}

void CNetworkManager::CreateHttpRequest(std::vector<std::string> headers, std::string url, STNetAction action,
                                        STNetAction next, int extra) {
    CSNSRequest* request = CSNSRequest::Create();
    AddHttpRequest(request);
    request->RequestAction(std::move(headers), std::move(url), std::move(action), std::move(next), extra);
}

void CNetworkManager::AddHttpRequest(CSNSRequest* request) {
    if (request) m_vRequests.pushBack(request);
}

void CNetworkManager::RemoveHttpRequest(CSNSRequest* request) {
    if (request) m_vRequests.eraseObject(request);
}
