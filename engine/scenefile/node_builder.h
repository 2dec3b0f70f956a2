#pragma once
// Builds node trees from parsed scene files (the format is in scene_file_loader.h).

#include <string>

#include "engine/scene/node.h"

namespace engine::scenefile {

// The tree of the scene-file text `text` named `fileName`, nested `nesting` files deep; null with
// `error` set (naming the place of the problem) when the text is not a valid scene file.
Node* buildFromText(const std::string& text, const std::string& fileName, int nesting, std::string& error);

}  // namespace engine::scenefile
