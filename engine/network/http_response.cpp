#include "engine/network/http_response.h"

#include <strings.h>

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, HttpResult result)
    : m_request(request), m_result(std::move(result)) {
    if (m_request) m_request->retain();
}

HttpResponse::~HttpResponse() {
    if (m_request) m_request->release();
}

std::string HttpResponse::getResponseHeader(const std::string& name) const {
    for (const std::string& line : m_result.headers) {
        const std::size_t colon = line.find(':');
        if (colon != name.size() || strncasecmp(line.c_str(), name.c_str(), colon) != 0) continue;
        const std::size_t start = line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

}  // namespace engine
