/*
 * Fetches one promotion per run and tells screens whether it can be shown. InitConfig starts a
 * chain: the request sent here leads to the reply handler, which fills m_PopAdEntity and asks for
 * the picture if its file is missing. Screens don't wait on that chain; they poll IsPopAdsReady.
 */
#include "zuvoads/CAdsManager.h"

#include "NativeUtils.h"
#include "engine/base/log.h"
#include "engine/network/http_client.h"
#include "engine/network/http_request.h"
#include "engine/storage/file_utils.h"
#include "net/CServiceHost.h"
#include "net/UrlEncode.h"

using namespace engine;

namespace {

// Returns a reference to the pointer itself, so that DestroyInstance can reset it.
CAdsManager*& instance() {
    static CAdsManager* manager = nullptr;
    return manager;
}

// Only logs; the caller carries on.
void reportAssertion(const char* message) {
    log("Assertion: %s (Classes/zuvoads/CAdsManager)", message);
}

}  // namespace

CAdsManager* CAdsManager::GetInstance() {
    if (!instance()) instance() = new CAdsManager();
    return instance();
}

void CAdsManager::DestroyInstance() {
    delete instance();
    instance() = nullptr;
}

void CAdsManager::InitConfig(const std::string& productCode) {
    m_sPTCode = productCode;
    ActionRequestPopAd();
}

void CAdsManager::ActionRequestPopAd() {
    // States 1 and 2 both stop here, so a repeated call cannot start a second request.
    if (m_iRequestState != 0) return;
    if (m_sPTCode.empty()) reportAssertion("CAdsManager invalid ptcode.");
    const std::string url = CServiceHost::UrlFor("services/moregame!pop.action");
    // Leaves the state at 0, so a later call can try again once a host is set.
    if (url.empty()) {
        log("CAdsManager: no service host is set, the promotion is not asked for");
        return;
    }
    m_iRequestState = 1;
    // Encoding keeps an '&' or '=' in the product code from being read as form syntax.
    const std::string body = "ptcode=" + UrlEncode(m_sPTCode) + "&phoneType=2";
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::Post);
    request->setUrl(url);
    request->setRequestData(body.data(), body.size());
    // The manager is looked up when the reply arrives, not captured when the request is sent.
    request->setResponseCallback(
        [](HttpClient* client, HttpResponse* response) { GetInstance()->onHttpCompleted(client, response); });
    HttpClient::getInstance()->send(request);
    request->release();
}

bool CAdsManager::IsPopAdsReady() {
    if (!NativeUtils::isAd) return false;
    const std::string& path = m_PopAdEntity.m_sPath;
    // The picture arrives after the promotion's data, so a valid id alone is not enough.
    if (m_PopAdEntity.m_iAgid > 0 && !path.empty() && FileUtils::getInstance()->isFileExist(path)) {
        log("CAdsManager isExist Ad img!!");
        return true;
    }
    log("CAdsManager not isExist Ad img!! %s", path.c_str());
    return false;
}

CAdEntity CAdsManager::GetPopAdEntity() {
    if (m_sPTCode.empty()) reportAssertion("CAdsManager invalid ptcode.");
    return m_PopAdEntity;
}

std::string CAdsManager::getPopAdFilepath(const std::string& name) {
    return formatString("%szuvo_ad_pop_%s", FileUtils::getInstance()->getWritablePath().c_str(),
                        name.c_str());
}

void CAdsManager::requestPicture(const std::string& address, const std::string& name) {
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::Get);
    request->setUrl(address);
    // The tag is only logged on completion; the target path comes from the promotion.
    request->setTag(name);
    request->setMaxResponseSize(engine::kDefaultMaxPictureResponseSize);
    request->setResponseCallback([](HttpClient* client, HttpResponse* response) {
        GetInstance()->onHttpDownloadCompleted(client, response);
    });
    HttpClient::getInstance()->send(request);
    request->release();
}
