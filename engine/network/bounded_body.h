#pragma once
// The body of one HTTP reply as libcurl hands it over, held to a cap on its size, so that no server
// (hostile, broken, or behind an address taken from another reply) can make a transfer use more
// memory than its caller allowed. Shared by the engine's client and any other client on libcurl.
//
// Promises:
// - attach() makes the handle write the body here and refuse a reply that announces a larger
//   Content-Length before any of it arrives; a body that grows past the cap (no length given, or a
//   compressed body that expands) aborts the transfer at the write that would pass it.
// - After such a transfer, exceeded(status) is true and the bytes kept so far are dropped: the
//   caller reports a failed transfer, never a success with part of a body.
// - A body of exactly the cap is accepted.

#include <curl/curl.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/network/response_limits.h"

namespace engine {

class BoundedBody {
  public:
    // A body of at most `limit` bytes.
    explicit BoundedBody(std::size_t limit) : m_limit(limit) {}

    // Points `curl`'s body output at this object; the first refusal of curl, or CURLE_OK.
    CURLcode attach(CURL* curl);
    // Whether the transfer that ended with `status` failed because the body passed the cap; if so
    // the bytes are dropped.
    bool exceeded(CURLcode status);
    // The failure text of a body past the cap.
    std::string exceededText() const;
    // The bytes received, taken out.
    std::vector<char> take() { return std::move(m_bytes); }

  private:
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* self);

    std::size_t m_limit;
    std::vector<char> m_bytes;
    bool m_overflow = false;
};

}  // namespace engine
