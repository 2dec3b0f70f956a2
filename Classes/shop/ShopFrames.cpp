/*
 * Turns frame names into sprites and menu items. shopFrameItem builds both its pictures through
 * shopFrameSprite, so a missing frame leaves an empty picture there.
 */
#include "shop/ShopFrames.h"

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"

using namespace engine;

namespace {
constexpr const char* kSheet = "plist/shop_panel.plist";
}  // namespace

Sprite* shopFrameSprite(const std::string& name) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // A name the sheet lacks fails this lookup on each call, so the sheet is asked for again each
    // time.
    if (!frames->findSpriteFrame(name)) frames->addSpriteFramesWithFile(kSheet);
    if (SpriteFrame* frame = frames->findSpriteFrame(name)) return Sprite::createWithSpriteFrame(frame);
    log("shop: no frame %s in %s", name.c_str(), kSheet);
    return Sprite::create();
}

MenuItemSprite* shopFrameItem(const std::string& normal, const std::string& selected,
                              MenuItem::Callback callback) {
    return MenuItemSprite::create(shopFrameSprite(normal), shopFrameSprite(selected), std::move(callback));
}
