// The server-date request of the daily sign-in and its answer.
#include <rapidjson/document.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "CMissionManager.h"
#include "engine/base/log.h"
#include "net/CHttpClient.h"
#include "net/CHttpRequest.h"
#include "net/CHttpResponse.h"
#include "net/CServiceHost.h"

using namespace engine;

namespace {
constexpr const char* kServerDatePath = "services/serverdate.action";
constexpr const char* kServerDateTag = "serverdate";
}  // namespace

// The state moves from idle to in flight here, and onCHttpRequestCompleted either returns it to
// idle, which permits another attempt, or leaves it where further calls are turned away.
void CMissionManager::ActionDailyRequest() {
    if (m_iRequestState != REQUEST_IDLE) {
        log("CMissionManager::ActionDailyRequest a request is already made (state %d)", m_iRequestState);
        return;
    }
    const std::string url = CServiceHost::UrlFor(kServerDatePath);
    // Leaves before the state changes, so a call made once a host is set can still send the
    // request.
    if (url.empty()) {
        log("CMissionManager::ActionDailyRequest no service host is set, the date is not asked");
        return;
    }
    // Set before sending, because the completion method ignores an answer that arrives in any
    // other state.
    m_iRequestState = REQUEST_IN_FLIGHT;
    auto* request = new CHttpRequest();
    request->setRequestType(CHttpRequest::GET);
    request->setUrl(url.c_str());
    request->setTag(kServerDateTag);
    // Looks the manager up when the answer arrives instead of capturing this, so DestroyInstance
    // in between leaves no dangling pointer. A fresh manager that has sent nothing is idle and
    // ignores the answer.
    request->setResponseCallback([](CHttpClient* client, CHttpResponse* response) {
        getInstance()->onCHttpRequestCompleted(client, response);
    });
    CHttpClient* client = CHttpClient::getInstance();
    client->enableCookies(nullptr);
    client->sendImmediate(request);
    request->release();
}

void CMissionManager::onCHttpRequestCompleted(CHttpClient* /*client*/, CHttpResponse* response) {
    // An answer to a request of an earlier manager (dropped in between) has nobody to serve.
    if (m_iRequestState != REQUEST_IN_FLIGHT) return;
    if (!response) {
        m_iRequestState = REQUEST_IDLE;
        return;
    }
    if (!response->isSucceed()) {
        log("response failed-------------------------------------");
        log("error buffer: %s", response->getErrorBuffer());
        m_iRequestState = REQUEST_IDLE;
        return;
    }
    const std::vector<char>* data = response->getResponseData();
    const std::string body(data->begin(), data->end());
    log("CMissionManager server date reply: %s", body.c_str());

    rapidjson::Document reply;
    // The iterative parser does not recurse, so a deeply nested reply cannot exhaust the call
    // stack.
    reply.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
    if (reply.HasParseError() || !reply.IsObject()) {
        log("CMissionManager: the server date reply is not a JSON object");
        m_iRequestState = REQUEST_IDLE;
        return;
    }
    const auto errcode = reply.FindMember("errcode");
    // A missing errcode, or one that is not an int, becomes -1 and counts as a refusal, even if
    // the reply carries a date.
    const int code = errcode != reply.MemberEnd() && errcode->value.IsInt() ? errcode->value.GetInt() : -1;
    if (code != 0) {
        // The service refused: no further request in this run.
        log("CMissionManager: the server date reply has errcode %d", code);
        // The state stays REQUEST_IN_FLIGHT on purpose: that is what makes ActionDailyRequest turn
        // down later calls.
        return;
    }
    const auto date = reply.FindMember("date");
    if (date == reply.MemberEnd() || !date->value.IsString() ||
        !setTodayFromServerDate(std::string(date->value.GetString(), date->value.GetStringLength()))) {
        log("CMissionManager: the server date reply holds no valid date");
        m_iRequestState = REQUEST_IDLE;
        return;
    }
    // Init works on the fields that setTodayFromServerDate has just filled, so it must follow it.
    // The state is still in flight meanwhile, so nothing called from Init can start a second
    // request.
    Init();
    m_iRequestState = REQUEST_DONE;
}

// "2024-3" returns 2, because the third round expects a '-' and meets the end of the text. Text
// after the sixth number is not looked at.
int CMissionManager::readDateTime(const std::string& text, int (&fields)[6]) {
    // "%d-%d-%d %d:%d:%d" read the way sscanf would, but a number too large for an int stops the
    // reading instead of being undefined.
    static const char kSeparators[6] = {0, '-', '-', ' ', ':', ':'};
    const char* p = text.c_str();
    for (int i = 0; i < 6; ++i) {
        if (kSeparators[i] == ' ') {
            while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        } else if (kSeparators[i] != 0) {
            // The separator is consumed before the number, so the 3 in "2024-3-5" is not read as
            // -3. A doubled hyphen does give a negative number, which the caller's range checks
            // refuse.
            if (*p != kSeparators[i]) return i;
            ++p;
        }
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        // strtol reports overflow through errno but never clears it, so an old ERANGE would reject
        // a good number.
        errno = 0;
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (end == p || errno == ERANGE || value < INT_MIN || value > INT_MAX) return i;
        fields[i] = static_cast<int>(value);
        p = end;
    }
    return 6;
}

bool CMissionManager::setTodayFromServerDate(const std::string& text) {
    int f[6] = {0, 0, 0, 0, 0, 0};
    if (readDateTime(text, f) != 6) return false;
    const int year = f[0], month = f[1], day = f[2], hour = f[3], minute = f[4], second = f[5];
    if (year < 1 || year > 9999) return false;
    // The month's real length decides: 2024-2-29 passes, 2023-2-29 is refused.
    if (month < 1 || month > 12 || day < 1 || day > getMonthLastDay(year, month)) return false;
    // A leap second (60) is a time of the day it belongs to.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60) return false;
    m_iYear = year;
    m_iMonth = month;
    m_iDay = day;
    m_iHour = hour;
    m_iMinute = minute;
    m_iSecond = second;
    return true;
}
