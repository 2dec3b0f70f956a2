#pragma once
// The one way the widgets turn an image name into a sprite: a file through the texture cache, or a
// frame of the sprite-frame cache, by the widget's resource type.

#include <string>

#include "engine/ui/widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// A new (autoreleased) sprite of `name`, or null with a log line naming `owner` when it cannot be
// loaded or the name is empty.
Sprite* createSprite(const std::string& name, TextureResType type, const char* owner);

}  // namespace engine::ui
