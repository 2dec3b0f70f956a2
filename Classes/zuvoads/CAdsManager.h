#pragma once
// CAdsManager: the pop-up promotion of the maker's other games. The launch hands it the product
// code, and it asks the web service once per run for the current promotion
// ("services/moregame!pop.action" on the main service host). Only the request exists yet; the
// promotion record and its picture are added by the promotion work. Main thread only.

#include <string>

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class CAdsManager {
  public:
    // The one manager, created on first use.
    static CAdsManager* GetInstance();

    // Stores the product code and starts the promotion request (once per run).
    void InitConfig(const std::string& productCode);
    // Sends the promotion request unless one is under way or answered.
    void ActionRequestPopAd();
    // The promotion request ended.
    void onHttpCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // The product code.
    std::string m_sPTCode;
    // 0 idle, 1 request under way, 2 reply received.
    int m_iRequestState = 0;

  private:
    CAdsManager() = default;
};
