#pragma once
// CHttpCurl: uploads one picture file with a fixed test user as a multipart form over libcurl to
// the test host's "/ZUVO/services/fbuploadimg!upload.action", blocking the caller for the transfer
// (at most 20 s) and logging its progress. The host (scheme, name and port, conventionally port
// 8080 of the LAN test machine) is the user setting kHostSettingKey; without one nothing is sent.
// Nothing in the game uses it.

#include <curl/curl.h>

#include "engine/base/ref.h"

class CHttpCurl : public engine::Ref {
  public:
    // The user setting that holds the test host.
    static constexpr const char* kHostSettingKey = "curl_upload_host";

    // A new uploader handed to automatic release.
    static CHttpCurl* Create();
    bool init() { return true; }
    // Uploads the file at `path`; whether the transfer completed.
    bool SetUploadFile(const char* path);

  private:
    CHttpCurl() = default;
};
