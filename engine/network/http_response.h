#pragma once
// HttpResponse: what came back for one HttpRequest, handed to its callback on the main thread.
//
// A response succeeds only when the transfer completed and the final HTTP status is 2xx. A failure
// keeps whatever status arrived (0 when no reply came at all) and says why in the error text; the
// body of an error reply is kept too, unless it passed the request's cap on its size: then there
// is no body at all.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/network/http_request.h"

namespace engine {

// The plain outcome of one transfer, as the worker that carried it reports it.
struct HttpResult {
    bool succeeded = false;
    long code = 0;                     // the final HTTP status, 0 without a reply
    std::vector<char> body;            // the final reply's body
    std::vector<std::string> headers;  // the final reply's header lines, "Name: value"
    std::string error;                 // why it failed; empty on success
};

class HttpResponse : public Ref {
  public:
    // Retains `request` for as long as the response lives.
    HttpResponse(HttpRequest* request, HttpResult result);
    ~HttpResponse() override;

    // The request this answers.
    HttpRequest* getHttpRequest() const { return m_request; }
    // Whether the transfer completed with a 2xx status.
    bool isSucceed() const { return m_result.succeeded; }
    // The final HTTP status, or 0 when no reply came.
    long getResponseCode() const { return m_result.code; }
    // The body bytes as they came.
    const std::vector<char>& getResponseData() const { return m_result.body; }
    // The body as text.
    std::string getResponseDataString() const { return {m_result.body.begin(), m_result.body.end()}; }
    // The header lines of the final reply, "Name: value".
    const std::vector<std::string>& getResponseHeaders() const { return m_result.headers; }
    // The value of the first header named `name` (any case), or empty text.
    std::string getResponseHeader(const std::string& name) const;
    // Why it failed (the transfer's error, or the HTTP status); empty on success.
    const std::string& getErrorBuffer() const { return m_result.error; }

  private:
    HttpRequest* m_request;
    HttpResult m_result;
};

}  // namespace engine
