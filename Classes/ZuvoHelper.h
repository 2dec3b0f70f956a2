#pragma once
// ZuvoHelper: posts the device's identifier to the maker's web service once per start.
//
// The request goes through the engine's own HTTP client to "services/uploadimei.action" under the
// main service host (net/CServiceHost.h); without a host set, nothing is sent. The identifier is
// URL-encoded in the body and never written to the log. Nothing of the reply is used.

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class ZuvoHelper {
  public:
    // The one helper (a static object).
    static ZuvoHelper* getInstance();

    // Sends the device-data post; no result, no retry.
    void postData();
    // Logs how the post ended.
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

  private:
    ZuvoHelper() = default;
};
