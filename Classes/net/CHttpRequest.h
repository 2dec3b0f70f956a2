#pragma once
// CHttpRequest: one request of the game's HTTP client: where, how, with what, and who hears the
// answer. A reference-counted object made, filled and released on the main thread only; the
// client copies what it needs when the request is sent, so changing the request afterwards does
// not change the transfer. The client holds its own reference until the callback has run, so the
// sender may release the request right after sending.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/network/response_limits.h"
#include "net/CHttpForm.h"

class CHttpClient;
class CHttpResponse;

// A member function of a reference-counted target that hears a response.
typedef void (engine::Ref::*SEL_CHttpResponse)(CHttpClient* client, CHttpResponse* response);

class CHttpRequest : public engine::Ref {
  public:
    // The request kinds; the values are fixed (callers and saved data use the numbers).
    enum Type {
        GET = 0,
        POST = 1,  // the request data is the body
        PUT = 2,   // the request data is the body
        DELETE = 3,
        POST_FORM = 4,  // a multipart form post of the form parts
        UNKNOWN = 5,    // a new request's kind; sending it fails
    };

    CHttpRequest();
    ~CHttpRequest() override;

    // The kind of request.
    void setRequestType(Type type) { m_eType = type; }
    Type getRequestType() const { return m_eType; }
    // The address; only http and https are carried.
    void setUrl(const char* url) { m_szUrl = url ? url : ""; }
    const char* getUrl() const { return m_szUrl.c_str(); }
    // The body of a POST or PUT: `len` bytes copied from `data` (any bytes, zeros included).
    void setRequestData(const char* data, unsigned int len);
    // The first body byte, or null when the body is empty.
    char* getRequestData() { return m_vRequestData.empty() ? nullptr : m_vRequestData.data(); }
    unsigned int getRequestDataSize() const { return static_cast<unsigned int>(m_vRequestData.size()); }
    // The most bytes the reply body may have; a longer body fails the transfer and none of it is
    // kept. engine::kDefaultMaxDataResponseSize by default; pictures take
    // engine::kDefaultMaxPictureResponseSize.
    void setMaxResponseSize(std::size_t bytes) { m_maxResponseSize = bytes; }
    std::size_t getMaxResponseSize() const { return m_maxResponseSize; }
    // A label of the caller's choosing, handed back with the response.
    void setTag(const char* tag) { m_szTag = tag ? tag : ""; }
    const char* getTag() const { return m_szTag.c_str(); }
    // Whole header lines such as "Content-Type: multipart/form-data".
    void setHeaders(std::vector<std::string> headers) { m_vHeaders = std::move(headers); }
    std::vector<std::string> getHeaders() const { return m_vHeaders; }
    // The parts of a POST_FORM request.
    void setRequestForm(std::vector<CHttpForm> parts) { m_vForms = std::move(parts); }
    std::vector<CHttpForm> getRequestFormData() const { return m_vForms; }
    // The function that hears the response (on the main thread); it wins over a target.
    void setResponseCallback(const std::function<void(CHttpClient*, CHttpResponse*)>& callback) {
        m_callback = callback;
    }
    const std::function<void(CHttpClient*, CHttpResponse*)>& getCallback() const { return m_callback; }
    // A target and its member function that hear the response; the target is retained until the
    // request goes.
    void setResponseCallback(engine::Ref* target, SEL_CHttpResponse selector);
    engine::Ref* getTarget() const { return m_pTarget; }
    SEL_CHttpResponse getSelector() const { return m_pSelector; }

  private:
    Type m_eType;
    std::string m_szUrl;
    std::vector<char> m_vRequestData;
    std::size_t m_maxResponseSize = engine::kDefaultMaxDataResponseSize;
    std::string m_szTag;
    engine::Ref* m_pTarget;
    SEL_CHttpResponse m_pSelector;
    std::function<void(CHttpClient*, CHttpResponse*)> m_callback;
    std::vector<std::string> m_vHeaders;
    std::vector<CHttpForm> m_vForms;
};
