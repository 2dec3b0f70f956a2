#pragma once
// The sprite frames of the shop's panels (the coin-shop panel, the result row, the spotlight, the
// whales' bubbles and the status panel's back button) live in one sheet, "plist/shop_panel.plist",
// which is added to the frame cache the first time one of them is asked for. A frame that is
// missing gives an empty sprite (and a log line), so a panel never lacks a node it places.

#include <string>

#include "engine/ui/menu_item.h"

namespace engine {
class Sprite;
}

// A sprite of the frame `name` of the shop's sheet; an empty sprite when there is none.
engine::Sprite* shopFrameSprite(const std::string& name);
// A menu item of the frames `normal` and `selected` that calls `callback` when tapped.
engine::MenuItemSprite* shopFrameItem(const std::string& normal, const std::string& selected,
                                      engine::MenuItem::Callback callback);
