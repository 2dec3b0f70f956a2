#pragma once
// Look-ups through a node tree, the way screens find the nodes of a loaded scene file: depth-first,
// the root itself first, then each child's subtree in child order (draw order).

#include <string>

#include "engine/scene/node.h"

namespace engine::ui {

class Widget;

// The first node named `name` in the tree under `root` (root included), or null.
Node* seekNodeByName(Node* root, const std::string& name);
// The first node tagged `tag` in the tree under `root` (root included), or null.
Node* seekNodeByTag(Node* root, int tag);
// The first widget named `name` in the tree under `root` (root included), or null.
Widget* seekWidgetByName(Node* root, const std::string& name);

// The same as seekNodeByName, cast to T (null when the node is of another kind).
template <typename T>
T seekByName(Node* root, const std::string& name) {
    return dynamic_cast<T>(seekNodeByName(root, name));
}

}  // namespace engine::ui
