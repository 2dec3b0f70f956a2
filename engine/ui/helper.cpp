/*
 * Searches a node tree recursively with one shared template; the public look-ups differ just in
 * the test they pass, and the first match ends the search.
 */
#include "engine/ui/helper.h"

#include "engine/ui/widget.h"

namespace engine::ui {

namespace {
template <typename Match>
Node* seek(Node* root, const Match& match) {
    if (!root) return nullptr;
    if (match(root)) return root;
    for (Node* child : root->getChildren())
        if (Node* found = seek(child, match)) return found;
    return nullptr;
}
}  // namespace

Node* seekNodeByName(Node* root, const std::string& name) {
    return seek(root, [&](const Node* n) { return n->getName() == name; });
}

Node* seekNodeByTag(Node* root, int tag) {
    return seek(root, [&](const Node* n) { return n->getTag() == tag; });
}

Widget* seekWidgetByName(Node* root, const std::string& name) {
    // The cast is sound because the test accepts widgets alone; a plain node with the same name is
    // passed over and the search goes on.
    return static_cast<Widget*>(
        seek(root, [&](const Node* n) { return n->getName() == name && dynamic_cast<const Widget*>(n); }));
}

}  // namespace engine::ui
