#pragma once
// The running scene's tree as text, one node a line, indented two spaces a level:
// kind, name, tag, position, visibility and, for labels, the text, for buttons, the picture.

#include <string>

namespace engine {
class Node;
}

namespace host {

// The lines of `root` and its subtree, each ending in '\n'.
std::string dumpTree(const engine::Node* root);

}  // namespace host
