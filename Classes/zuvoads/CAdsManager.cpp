#include "zuvoads/CAdsManager.h"

#include "engine/base/log.h"
#include "engine/network/http_client.h"
#include "engine/network/http_request.h"
#include "engine/network/http_response.h"
#include "net/CServiceHost.h"
#include "net/UrlEncode.h"

using namespace engine;

CAdsManager* CAdsManager::GetInstance() {
    static CAdsManager manager;
    return &manager;
}

void CAdsManager::InitConfig(const std::string& productCode) {
    m_sPTCode = productCode;
    ActionRequestPopAd();
}

void CAdsManager::ActionRequestPopAd() {
    if (m_iRequestState != 0) return;
    if (m_sPTCode.empty()) log("Assertion: CAdsManager invalid ptcode. (Classes/zuvoads/CAdsManager)");
    const std::string url = CServiceHost::UrlFor("services/moregame!pop.action");
    if (url.empty()) {
        log("CAdsManager: no service host is set, the promotion is not asked for");
        return;
    }
    m_iRequestState = 1;
    const std::string body = "ptcode=" + UrlEncode(m_sPTCode) + "&phoneType=2";
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::Post);
    request->setUrl(url);
    request->setRequestData(body.data(), body.size());
    request->setResponseCallback(
        [this](HttpClient* client, HttpResponse* response) { onHttpCompleted(client, response); });
    HttpClient::getInstance()->send(request);
    request->release();
}

void CAdsManager::onHttpCompleted(HttpClient* /*client*/, HttpResponse* response) {
    if (!response || !response->isSucceed()) {
        if (response) {
            log("response failed-------------------------------------");
            log("error buffer: %s", response->getErrorBuffer().c_str());
        }
        m_iRequestState = 0;
        return;
    }
    m_iRequestState = 2;
}
