#include "net/CUser.h"

#include "engine/base/log.h"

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
    if (m_sImg.empty() && m_iUType == 0) m_sImg = GraphPictureUrl(m_i64Id);
    return m_sImg;
}
