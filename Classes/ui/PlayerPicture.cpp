/*
 * Picks the first source that fits a player's record and returns a square picture node, or null,
 * for the caller to add and place.
 */
#include "ui/PlayerPicture.h"

#include <string>

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "net/CUser.h"
#include "net/UrlSprite.h"
#include "ui/CSelectLevel.h"

using namespace engine;

namespace {
constexpr size_t kShortIdDigits = 11;

Node* downloaded(CUser* user, const std::string& url, float side) {
    UrlSprite* picture = UrlSprite::Create(user->m_iUID, url, Size(side, side), false);
    if (picture) picture->DisplayLoading();
    return picture;
}
}  // namespace

Node* PlayerPicture::Create(CUser* user, float side, bool builtInForShortIds) {
    if (!user) return nullptr;
    if (!user->m_sImg.empty()) return downloaded(user, user->m_sImg, side);
    // The decimal text is measured, so 11 digits still count as short and 12 as long.
    const bool longId = std::to_string(user->m_i64Id).size() > kShortIdDigits;
    // Kind 1 is tested before the id's length, so such a player never reaches the Facebook
    // picture.
    if (user->m_iUType == 1 || (builtInForShortIds && !longId))
        return CSelectLevel::BuiltInHead(user->m_iHeadID, side);
    if (longId) return downloaded(user, user->getPhotoUrl(), side);
    log("该用户faecebookID不正常，无法获取头像");
    return nullptr;
}
