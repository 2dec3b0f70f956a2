/*
 * Pairs a transfer's outcome with a reference to its request, taken in the constructor and given
 * back in the destructor; both accept a null request.
 */
#include "engine/network/http_response.h"

#include "engine/network/header_lines.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, HttpResult result)
    : m_request(request), m_result(std::move(result)) {
    if (m_request) m_request->retain();
}

HttpResponse::~HttpResponse() {
    if (m_request) m_request->release();
}

std::string HttpResponse::getResponseHeader(const std::string& name) const {
    return findHeader(m_result.headers, name);
}

}  // namespace engine
