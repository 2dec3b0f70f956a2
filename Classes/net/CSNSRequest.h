#pragma once
// CSNSRequest: one exchange with the web service from start to end: the form POST of one action
// (with an optional follower action), the multipart upload of a profile picture, or the download of
// a profile picture. It builds and sends the CHttpRequest, and on the main thread turns the answer
// into an HttpState: an action's reply counts only when the transfer ended with a 2xx status and the
// body is a JSON object or array (nothing but white space after it); it then goes to
// CSNSManager::OnNetworkCallbackDataParse, failures included, so every sent action is answered once.
// A downloaded picture is kept in the writable path when it is a PNG, a JPEG or a GIF (stored as
// PNG), through a temporary file; it is then uploaded when its player waits for that; either way
// the network manager's download observers hear of it. The network
// manager holds each carrier until it is done; the carrier then removes itself. Form bodies are
// never logged. Main thread only.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "net/CHttpForm.h"
#include "net/CHttpRequest.h"
#include "net/STNetAction.h"

class CHttpClient;
class CHttpResponse;

// The outcome of one exchange, as the reply parser sees it.
struct HttpState {
    // The transfer completed with a status from 200 to 299.
    bool bHttpOk = false;
    // The reply is JSON.
    bool bJsonValid = false;
    // The reply text when it is JSON; the transfer's error text when the transfer failed; else empty.
    std::string sData;
    // The HTTP request's tag: the action id (or the download id) as decimal text.
    std::string sTag;
    // The action carried and its follower (id -1 when none).
    STNetAction stAction;
    STNetAction stNextAction;
    // The sender's value, passed through untouched.
    int iExtra = -1;
};

class CSNSRequest : public engine::Ref {
  public:
    // A new carrier handed to automatic release; the network manager keeps it while it runs.
    static CSNSRequest* Create();

    // Posts `action` (its params are the form body) to `url`; `next` and `extra` come back with the reply.
    void RequestAction(std::vector<std::string> headers, std::string url, STNetAction action,
                       STNetAction next, int extra);
    // Downloads the picture of player `id` from `url` (action 14).
    void RequestDownloadAction(long long id, std::string url);
    // Posts `parts` to `url` as a multipart form for `action`.
    void RequestUploadAction(std::string url, STNetAction action, std::vector<CHttpForm> parts);

    // Header lines of the HTTP request.
    std::vector<std::string> getHeaders() const { return m_vHeaders; }
    void setHeaders(std::vector<std::string> headers) { m_vHeaders = std::move(headers); }
    // What the exchange came to (complete once the carrier is done).
    const HttpState& getHttpState() const { return m_stHttpState; }

  private:
    CSNSRequest() = default;

    // Resets the state, stores the address and body and sends.
    void RequestUrlAddress(std::string url, std::string params);
    // Builds the HTTP request and hands it to the client.
    void threadingSupportNetwork();
    // The answer of an action or upload.
    void onCHttpRequestCompleted(CHttpClient* client, CHttpResponse* response);
    // The answer of a picture download.
    void OnDownloadPhotoCallback(CHttpClient* client, CHttpResponse* response);
    // Keeps `reply` when it is JSON, then completes.
    void efficacyData(std::string reply);
    // Keeps a downloaded picture at `path`; false (logged) when it is no picture or could not be written.
    static bool savePhoto(const std::vector<char>& bytes, const std::string& path);
    // Starts the upload of the downloaded picture when its player waits for it.
    void uploadWaitingPhoto(const std::string& path) const;
    // Hands the state to the reply parser (actions only) and leaves the network manager.
    void OnHttpOver(HttpState state);

    std::vector<std::string> m_vHeaders;
    std::string m_sUrl;
    std::string m_sParams;
    std::vector<CHttpForm> m_vForms;
    HttpState m_stHttpState;
    CHttpRequest::Type m_eRequestType = CHttpRequest::POST;
    long long m_i64DownloadID = -1;
    std::string m_sDownloadTag;
};
