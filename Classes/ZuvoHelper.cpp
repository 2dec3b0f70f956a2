#include "ZuvoHelper.h"

#include <string>

#include "JniCallHelpers.h"
#include "engine/base/log.h"
#include "engine/network/http_client.h"
#include "engine/network/http_request.h"
#include "engine/network/http_response.h"
#include "net/CServiceHost.h"
#include "net/UrlEncode.h"

using namespace engine;

namespace {
constexpr const char* kPath = "services/uploadimei.action";
constexpr const char* kHelperClass = "com/zuvoplay/nativeactivity/ZuvoHelper";
constexpr const char* kFixedFields = "&ptcode=20150630QMTX&phoneType=2&clcode=1002";
}  // namespace

ZuvoHelper* ZuvoHelper::getInstance() {
    static ZuvoHelper helper;
    return &helper;
}

void ZuvoHelper::postData() {
    const std::string url = CServiceHost::UrlFor(kPath);
    if (url.empty()) {
        log("ZuvoHelper::postData: no service host is set, the device data is not sent");
        return;
    }
    const std::string uuid = JniCallHelpers::jniCommonStringCall("getUUID", kHelperClass);
    const std::string body = "imei=" + UrlEncode(uuid) + kFixedFields;
    // The identifier stays out of the log: only its length is shown.
    log("ZuvoHelper::postData imei=<%zu characters>%s", uuid.size(), kFixedFields);

    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::Post);
    request->setUrl(url);
    request->setResponseCallback(
        [this](HttpClient* client, HttpResponse* response) { onHttpRequestCompleted(client, response); });
    request->setRequestData(body.data(), body.size());
    HttpClient::getInstance()->send(request);
    request->release();
}

void ZuvoHelper::onHttpRequestCompleted(HttpClient* /*client*/, HttpResponse* response) {
    if (!response) {
        log("Log:response =null,plase check it.");
        return;
    }
    log("ZuvoHelper: the device-data post answered with code %ld", response->getResponseCode());
    if (!response->isSucceed()) log("ERROR BUFFER:%s", response->getErrorBuffer().c_str());
}
