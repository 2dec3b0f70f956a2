#pragma once
// CAdsManager: the pop-up promotion of the maker's other games. The launch hands it the product
// code; it asks the web service once per run for the current promotion
// ("services/moregame!pop.action" on the main service host), downloads the promotion's picture
// into the writable path unless an earlier run left it there, and then answers whether the
// promotion can be shown. A picture is stored only when it is one the engine can show (a GIF is
// stored as its PNG), always through a temporary file and a rename, under a name that cannot
// leave the writable folder. A failed request is not repeated in the same run. Main thread only.

#include <string>

#include "zuvoads/CAdEntity.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class CAdsManager {
  public:
    // The one manager, created on first use.
    static CAdsManager* GetInstance();
    // Drops the manager so the next GetInstance starts afresh (tests). Replies still under way
    // would reach the next manager: drop the engine's HTTP client first.
    static void DestroyInstance();

    // Stores the product code and starts the promotion request (once per run).
    void InitConfig(const std::string& productCode);
    // Sends the promotion request unless one is under way or answered.
    void ActionRequestPopAd();
    // Whether adverts are on, a promotion exists and its picture file is there (looked up each time).
    bool IsPopAdsReady();
    // A copy of the current promotion.
    CAdEntity GetPopAdEntity();
    // The picture file for the file name `name`: the writable path, "zuvo_ad_pop_" and `name`.
    std::string getPopAdFilepath(const std::string& name);
    // The promotion request ended.
    void onHttpCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    // The picture request ended.
    void onHttpDownloadCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // The file name a picture address gives: its text after the last '/' (all of it without one),
    // or "" when that is no safe name (empty, "." or "..", a backslash, a control character, or
    // too long for a file name).
    static std::string PictureNameOf(const std::string& address);

    // How often the pop-up was opened in this run; the screens that open it count here.
    int m_iShowTimes = 0;
    // The current promotion.
    CAdEntity m_PopAdEntity;
    // The product code.
    std::string m_sPTCode;
    // 0 idle, 1 request under way, 2 reply received.
    int m_iRequestState = 0;

  private:
    CAdsManager() = default;
    // Asks for the picture at `address`, to be stored as the file `name`.
    void requestPicture(const std::string& address, const std::string& name);
};
