#pragma once
// HttpRequest: one request for the HttpClient: where it goes, how, with what, and who hears the
// answer. A Ref made and released on the main thread; `HttpClient::send` keeps its own reference
// until the callback has run, so the sender may release it right after sending.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/network/response_limits.h"

namespace engine {

class HttpClient;
class HttpResponse;

// Runs on the main thread with the finished response (never null).
using HttpResponseCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

class HttpRequest : public Ref {
  public:
    enum class Type { Get, Post, Put, Delete };

    HttpRequest() = default;

    // The address; only http and https are accepted (anything else fails at sending).
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    // The method; GET by default.
    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    // Extra header lines, each "Name: value".
    void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    // The body: `length` bytes copied from `data` (any bytes, NULs included).
    void setRequestData(const char* data, std::size_t length) { m_data.assign(data, data + length); }
    const std::vector<char>& getRequestData() const { return m_data; }
    // The most bytes the reply body may have; a longer body fails the transfer and none of it is
    // kept. kDefaultMaxDataResponseSize by default; kDefaultMaxPictureResponseSize suits pictures.
    void setMaxResponseSize(std::size_t bytes) { m_maxResponseSize = bytes; }
    std::size_t getMaxResponseSize() const { return m_maxResponseSize; }
    // A name of the caller's choosing, handed back with the response.
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    // Who hears the answer; without one the response is dropped.
    void setResponseCallback(HttpResponseCallback callback) { m_callback = std::move(callback); }
    const HttpResponseCallback& getResponseCallback() const { return m_callback; }

  private:
    std::string m_url;
    Type m_type = Type::Get;
    std::vector<std::string> m_headers;
    std::vector<char> m_data;
    std::size_t m_maxResponseSize = kDefaultMaxDataResponseSize;
    std::string m_tag;
    HttpResponseCallback m_callback;
};

}  // namespace engine
