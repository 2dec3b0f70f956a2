/*
 * Hands scene-file text to the builder and logs the reason when no tree comes back, so callers see
 * only a root or null.
 */
#include "engine/scenefile/scene_file_loader.h"

#include "engine/base/log.h"
#include "engine/scenefile/node_builder.h"
#include "engine/storage/file_utils.h"
#include "engine/ui/helper.h"

namespace engine {

Node* SceneFileLoader::createNode(const std::string& file) {
    return createNodeFromText(FileUtils::getInstance()->getStringFromFile(file), file);
}

Node* SceneFileLoader::createNodeFromText(const std::string& text, const std::string& fileName) {
    std::string error;
    // Nesting starts at 0 because this text is the outermost scene file.
    Node* root = scenefile::buildFromText(text, fileName, 0, error);
    if (!root) log("SceneFileLoader: cannot load %s", error.c_str());
    return root;
}

Node* SceneFileLoader::seekByName(Node* root, const std::string& name) {
    return ui::seekNodeByName(root, name);
}

}  // namespace engine
