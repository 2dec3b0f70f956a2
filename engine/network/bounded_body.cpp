/*
 * Collects a reply through libcurl's write callback and refuses the chunk that would pass the
 * limit. `attach` stores this object's address in the handle, so it must neither move nor be
 * destroyed during the transfer; `exceeded` is asked afterwards, before the bytes are taken.
 */
#include "engine/network/bounded_body.h"

#include "engine/base/log.h"  // formatString

namespace engine {

CURLcode BoundedBody::attach(CURL* curl) {
    CURLcode code = curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &BoundedBody::write);
    if (code == CURLE_OK) code = curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (code == CURLE_OK) code = curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_limit));
    return code;
}

std::size_t BoundedBody::write(char* data, std::size_t size, std::size_t count, void* self) {
    auto* body = static_cast<BoundedBody*>(self);
    const std::size_t length = size * count;
    // The stored size never passes the limit, so the subtraction cannot wrap. With a limit of 10
    // and 8 bytes held, 2 more fit and 3 are refused.
    if (length > body->m_limit - body->m_bytes.size()) {
        body->m_overflow = true;
        return 0;  // anything but `length` makes libcurl abort the transfer
    }
    body->m_bytes.insert(body->m_bytes.end(), data, data + length);
    return length;
}

bool BoundedBody::exceeded(CURLcode status) {
    if (status == CURLE_FILESIZE_EXCEEDED) m_overflow = true;
    if (!m_overflow) return false;
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    return true;
}

std::string BoundedBody::exceededText() const {
    return formatString("the reply body is larger than %zu bytes", m_limit);
}

}  // namespace engine
