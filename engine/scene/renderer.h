#pragma once
// The recording renderer: a frame's visit hands it one command per drawing node, in tree order;
// endFrame sorts them by global z (stable, so tree order breaks ties) into the draw order.
// Nothing here touches a GPU; tests and tools read the commands, the draw calls and the vertices.

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class Node;

struct DrawCommand {
    const Node* node;  // valid only until the frame's autorelease pool empties
    std::string kind;  // what drew ("Sprite", "DrawNode", ...)
    size_t vertices;   // vertices submitted
    float globalZ;
    unsigned long order;  // position in the tree walk
    AffineTransform transform;
};

class Renderer {
  public:
    void beginFrame();
    // Records one draw call of `vertices` vertices for `node`.
    void addCommand(const Node* node, const std::string& kind, size_t vertices,
                    const AffineTransform& transform);
    // Sorts the frame's commands into draw order.
    void endFrame();

    // The next number of the tree walk.
    unsigned long nextOrder() { return ++m_order; }

    const std::vector<DrawCommand>& commands() const { return m_commands; }
    size_t drawCalls() const { return m_commands.size(); }
    size_t vertexCount() const;
    unsigned long frames() const { return m_frames; }

  private:
    std::vector<DrawCommand> m_commands;
    unsigned long m_order = 0;
    unsigned long m_frames = 0;
};

}  // namespace engine
