// The promotion reply: any body leaves the manager in a state it can answer from, and a picture it
// would fetch is named inside the writable folder.
#include "engine/network/http_client.h"
#include "engine/network/http_response.h"
#include "engine/storage/file_utils.h"
#include "fuzz/support/fuzz_harness.h"
#include "fuzz/support/no_network.h"
#include "zuvoads/CAdsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzing::keepOffTheNetwork(), fuzzing::harness(), true);
    (void)ready;
    CAdsManager* ads = CAdsManager::GetInstance();
    ads->m_iRequestState = 1;
    engine::HttpResult result;
    result.succeeded = true;
    result.code = 200;
    result.body.assign(data, data + size);
    auto* request = new engine::HttpRequest();
    auto* response = new engine::HttpResponse(request, std::move(result));
    request->release();
    ads->onHttpCompleted(nullptr, response);
    response->release();
    const std::string& path = ads->GetPopAdEntity().m_sPath;
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    if (!path.empty() && (path.compare(0, writable.size(), writable) != 0 ||
                          path.find('/', writable.size()) != std::string::npos))
        __builtin_trap();
    (void)ads->IsPopAdsReady();
    engine::HttpClient::destroyInstance();
    CAdsManager::DestroyInstance();
    return 0;
}
