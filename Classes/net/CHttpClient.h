#pragma once
// CHttpClient: the game's own HTTP client on libcurl (GET, POST, PUT, DELETE, multipart form posts).
//
// Promises:
// - `sendImmediate` carries each request on its own worker thread; `send` queues it for one
//   long-lived worker, which carries queued requests one after another. Both return at once.
// - The callback runs on the main thread, from the engine scheduler's queue of posted functions,
//   exactly once per request sent, failures included; then the client releases the response and
//   the request. Workers only see plain copies: requests and responses are made, retained and
//   released on the main thread alone.
// - The time-outs, the cookie file and the CA file are copied into a transfer when it is sent;
//   changing them later does not touch transfers already sent.
// - With cookies enabled, every transfer shares one cookie jar (so parallel transfers keep each
//   other's cookies) and the jar is written back to the cookie file after each transfer, one
//   writer at a time, through a temporary file readable by its owner only (mode 0600).
// - Only http and https are spoken, for the address and for every redirect; TLS peers and host
//   names are verified.
// - A reply body larger than its request's cap (CHttpRequest::setMaxResponseSize) fails the
//   transfer: the response is not a success, its error text says why and it holds no body.
// - `destroyInstance` aborts running transfers; requests not yet answered are released without
//   their callback, and from its return on no transfer of the client writes the cookie file.
// All members are for the main thread.

#include <memory>
#include <string>

class CHttpRequest;

class CHttpClient {
  public:
    // The shared client, made on first use (connect time-out 20 s, read time-out 30 s).
    static CHttpClient* getInstance();
    // Drops the shared client; the next getInstance makes a fresh one.
    static void destroyInstance();

    virtual ~CHttpClient();
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;

    // Turns cookies on for later transfers: null means "cookieFile.txt" in the writable path.
    void enableCookies(const char* path);
    // The cookie file of later transfers; empty while cookies are off.
    const std::string& getCookieFilename() const { return m_szCookieFilename; }
    // Verifies TLS peers against this CA file instead of the system's store (empty: the system's).
    void setSSLVerification(const std::string& caFile) { m_szCaFilename = caFile; }

    // Seconds allowed for connecting.
    void setTimeoutForConnect(int seconds) { m_iTimeoutForConnect = seconds; }
    int getTimeoutForConnect() const { return m_iTimeoutForConnect; }
    // Seconds allowed for a whole transfer.
    void setTimeoutForRead(int seconds) { m_iTimeoutForRead = seconds; }
    int getTimeoutForRead() const { return m_iTimeoutForRead; }

    // Carries `request` on a worker thread of its own; null is ignored.
    void sendImmediate(CHttpRequest* request);
    // Queues `request` for the queued worker (started on first use); null is ignored.
    void send(CHttpRequest* request);
    // Delivers the oldest answer of the queued worker, if any (the worker posts one call per answer).
    void dispatchResponseCallbacks();

  private:
    struct Core;

    CHttpClient();
    // Starts the queued worker once; true while it runs.
    bool lazyInitThreadSemphore();

    std::shared_ptr<Core> m_core;
    int m_iTimeoutForConnect;
    int m_iTimeoutForRead;
    std::string m_szCookieFilename;
    std::string m_szCaFilename;
};
