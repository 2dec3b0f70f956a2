// The server date reply: any body either sets a real date and grants the day, or changes nothing.
#include "CMissionManager.h"
#include "fuzz/support/fuzz_harness.h"
#include "net/CHttpRequest.h"
#include "net/CHttpResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::harness();
    fuzzing::copyShippedResource("res/mission_signup.csv");
    CMissionManager* manager = CMissionManager::getInstance();
    // A valid date to start from, so the range check below also holds when the reply changes
    // nothing.
    manager->m_iYear = 2026;
    manager->m_iMonth = 12;
    manager->m_iDay = 26;
    // No request is sent here: the state is set by hand and the call-back is then called directly
    // with a made-up response.
    manager->m_iRequestState = CMissionManager::REQUEST_IN_FLIGHT;
    auto* request = new CHttpRequest();
    auto* response = new CHttpResponse(request);
    request->release();
    response->setSucceed(true);
    response->setResponseCode(200);
    response->setResponseData(std::vector<char>(data, data + size));
    manager->onCHttpRequestCompleted(nullptr, response);
    response->release();
    // The month is tested first, so getMonthLastDay() is asked only about months 1 to 12.
    if (manager->m_iMonth < 1 || manager->m_iMonth > 12 || manager->m_iDay < 1 ||
        manager->m_iDay > CMissionManager::getMonthLastDay(manager->m_iYear, manager->m_iMonth))
        __builtin_trap();
    (void)CMissionManager::convert_string_to_tm(fuzzing::text(data, size));
    // The next input then starts with a new manager.
    CMissionManager::DestroyInstance();
    return 0;
}
