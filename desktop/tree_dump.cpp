/*
 * Walks the scene depth first and appends each node's line to one shared string, a parent before
 * its children, which follow in the order getChildren gives them.
 */
#include "desktop/tree_dump.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace host {

namespace {

void dumpNode(const engine::Node* node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->getDescription();
    out += " name=\"" + node->getName() + "\"";
    out += engine::formatString(" tag=%d pos=(%g, %g) visible=%s", node->getTag(), node->getPositionX(),
                                node->getPositionY(), node->isVisible() ? "yes" : "no");
    // The cast also matches classes derived from Label, and a node that is neither label nor
    // button simply gets no extra field.
    if (const auto* label = dynamic_cast<const engine::Label*>(node))
        out += " text=\"" + label->getString() + "\"";
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(node))
        out += " picture=\"" + button->getNormalTextureFile() + "\"";
    out += '\n';
    for (const engine::Node* child : node->getChildren()) dumpNode(child, depth + 1, out);
}

}  // namespace

std::string dumpTree(const engine::Node* root) {
    std::string out;
    // A null root gives an empty string.
    if (root) dumpNode(root, 0, out);
    return out;
}

}  // namespace host
