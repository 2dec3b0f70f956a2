/*
 * Sets up libcurl's global state once, then gives each instance its own configured handle.
 */
#include "net/CurlEasy.h"

CurlEasy::CurlEasy() {
    // A function-local static is initialised a single time, even when several threads build their
    // first handle together.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
    m_curl = curl_easy_init();
    if (!m_curl) return;
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which matters when transfers run on several
    // threads.
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
}

CurlEasy::~CurlEasy() {
    if (m_curl) curl_easy_cleanup(m_curl);
}
