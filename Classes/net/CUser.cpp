/*
 * Fills and resets a player record and settles its picture, either a built-in head number or an
 * address. The service's text is sorted on arrival, while the Graph address is made on first
 * request.
 */
#include "net/CUser.h"

#include <climits>
#include <cstdlib>

#include "engine/base/log.h"
#include "net/JsonMembers.h"

namespace {
// Facebook's Graph API host; only HTTPS is used for pictures.
constexpr const char* kGraphHost = "https://graph.facebook.com";
}  // namespace

CUser::CUser() {
    initData();
}

CUser* CUser::create() {
    auto* user = new CUser();
    user->autorelease();
    return user;
}

std::string CUser::GraphPictureUrl(int64_t id) {
    return std::string(kGraphHost) +
           engine::formatString("/%lld/picture?type=large", static_cast<long long>(id));
}

void CUser::initData() {
    m_sEmail.clear();
    m_sReserved.clear();
    m_sImg.clear();
    m_iHeadID = 0;
    m_iUID = 0;
    m_iMaxLevel = 0;
    m_vScore.fill(0);
    m_vFriendRank.fill(0);
    m_vWorldRank.fill(0);
    m_iArcadeLevel = 0;
    m_iArcadeScore = 0;
    m_iArcadeSort = 0;
}

std::string CUser::getPhotoUrl() {
    // The result is stored, so a later change of m_i64Id has no effect until m_sImg is cleared.
    if (m_sImg.empty() && m_iUType == 0) m_sImg = GraphPictureUrl(m_i64Id);
    return m_sImg;
}

namespace {

// Whether the whole of `text` reads as a floating-point number (infinities and NaN included).
bool readsAsNumber(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // Requires strtod to use up the whole text: "3.5" passes, "3x" stops after one character and
    // does not.
    return end == text.c_str() + text.size();
}

}  // namespace

void CUser::SetImgFromService(const std::string& img) {
    int64_t number = 0;
    if (json_members::parseInt64(img, number) && number >= INT_MIN && number <= INT_MAX) {
        m_iHeadID = static_cast<int>(number);
        return;
    }
    // Catches 3000000000, which fits 64 bits but not int, and "1e20"; both picture fields keep
    // their values.
    if (json_members::parseInt64(img, number) || readsAsNumber(img)) {
        engine::log("CUser: the head number \"%s\" is no usable integer; it is ignored", img.c_str());
        return;
    }
    m_sImg = img;
}
