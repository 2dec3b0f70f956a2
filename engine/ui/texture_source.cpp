/*
 * Chooses the sprite factory by resource type and leaves a null result for the caller to handle.
 */
#include "engine/ui/texture_source.h"

#include "engine/base/log.h"
#include "engine/render/sprite.h"

namespace engine::ui {

Sprite* createSprite(const std::string& name, TextureResType type, const char* owner) {
    // An empty name means no image, so nothing is logged.
    if (name.empty()) return nullptr;
    Sprite* sprite =
        type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (!sprite) log("%s: cannot load the image \"%s\"", owner, name.c_str());
    return sprite;
}

}  // namespace engine::ui
