#pragma once
// CurlEasy: one libcurl easy handle for the transfer tools that use libcurl directly (CurlDemo,
// CHttpCurl, CurlDown), cleaned up with its owner. It speaks only http and https, also on
// redirects, and leaves TLS verification at libcurl's default (on).

#include <curl/curl.h>

class CurlEasy {
  public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    // The handle; null when libcurl could not make one.
    CURL* get() const { return m_curl; }

  private:
    CURL* m_curl;
};
