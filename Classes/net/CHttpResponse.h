#pragma once
// CHttpResponse: what came back for one CHttpRequest, handed to its callback on the main thread.
// It holds a reference to its request for its whole life. Made and released on the main thread only.
//
// A response succeeds only when the transfer completed with a status from 200 to 299. A failed
// transfer keeps the status that arrived (-1 when none did) and, when the transfer itself failed,
// libcurl's text of why; the body of an error reply is kept too, unless it passed the request's cap
// on its size: then there is no body at all.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "net/CHttpRequest.h"

class CHttpResponse : public engine::Ref {
  public:
    // Retains `request` until the response goes.
    explicit CHttpResponse(CHttpRequest* request);
    ~CHttpResponse() override;

    // The request this answers.
    CHttpRequest* getCHttpRequest() const { return m_pHttpRequest; }
    // Whether the transfer completed with a 2xx status.
    bool isSucceed() const { return m_bSucceed; }
    // The body bytes as received (not zero-terminated).
    std::vector<char>* getResponseData() { return &m_vResponseData; }
    // The raw header bytes as received.
    std::vector<char>* getResponseHeader() { return &m_vResponseHeader; }
    // The HTTP status, -1 when none was obtained.
    long getResponseCode() const { return m_lResponseCode; }
    // Why the transfer failed; empty after a success or a reply with a non-2xx status.
    const char* getErrorBuffer() const { return m_szErrorBuffer.c_str(); }

    // Filled by the client before the callback runs.
    void setSucceed(bool succeed) { m_bSucceed = succeed; }
    void setResponseCode(long code) { m_lResponseCode = code; }
    void setErrorBuffer(const char* text) { m_szErrorBuffer = text ? text : ""; }
    void setResponseData(std::vector<char> data) { m_vResponseData = std::move(data); }
    void setResponseHeader(std::vector<char> header) { m_vResponseHeader = std::move(header); }

  private:
    CHttpRequest* m_pHttpRequest;
    bool m_bSucceed;
    std::vector<char> m_vResponseData;
    std::vector<char> m_vResponseHeader;
    long m_lResponseCode;
    std::string m_szErrorBuffer;
};
