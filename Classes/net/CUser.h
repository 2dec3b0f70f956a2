#pragma once
// CUser: one player of the web service: kind of login, Facebook id, service uid, names, picture,
// per-level best scores and ranks for the 250 levels, and the arcade best and rank. Reference
// counted; the online services' collections retain the records they hold. Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/ref.h"

class CUser : public engine::Ref {
  public:
    static constexpr int kLevels = 250;

    // A new empty record handed to reference counting.
    static CUser* create();
    // The Facebook Graph picture address of Facebook id `id` (HTTPS).
    static std::string GraphPictureUrl(int64_t id);
    // Clears the service data; keeps the kind, the Facebook ids and the name.
    void initData();
    // The picture address; for a Facebook player without one it is first set to the Graph picture
    // address of the Facebook id.
    std::string getPhotoUrl();
    // Takes the service's "img": a whole decimal integer within int is the built-in head number, any
    // other number ("1e20", "inf", "3.5", or an integer out of range) is refused with a log line, and
    // anything else is the picture address.
    void SetImgFromService(const std::string& img);

    // 0 Facebook player, 1 account player (e-mail), -1 not set.
    int m_iUType = -1;
    // Facebook id, and as text.
    int64_t m_i64Id = 0;
    std::string m_sFacebookID;
    // The web service's user id.
    int m_iUID = 0;
    // Display name, a reserved text, picture address and e-mail.
    std::string m_sName;
    std::string m_sReserved;
    std::string m_sImg;
    std::string m_sEmail;
    // Built-in head picture number (the service's "img" when it is a number).
    int m_iHeadID = 0;
    // Number of the highest level that has a score, 0 when none.
    int m_iMaxLevel = 0;
    // Per level (level n at index n - 1): best score, rank among friends, world rank (<= 0 none).
    std::array<int, kLevels> m_vScore{};
    std::array<int, kLevels> m_vFriendRank{};
    std::array<int, kLevels> m_vWorldRank{};
    // Arcade best stage, best total and world rank (<= 0 none).
    int m_iArcadeLevel = 0;
    int m_iArcadeScore = 0;
    int m_iArcadeSort = 0;

  private:
    CUser();
};
