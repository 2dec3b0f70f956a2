#include "engine/scene/renderer.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

void Renderer::beginFrame() {
    m_commands.clear();
    m_order = 0;
}

void Renderer::addCommand(const Node* node, const std::string& kind, size_t vertices,
                          const AffineTransform& transform) {
    m_commands.push_back({node, kind, vertices, node ? node->getGlobalZOrder() : 0.f, m_order, transform});
}

void Renderer::endFrame() {
    // Most frames use no global z at all: the tree walk's order is then already the draw order.
    const auto byGlobalZ = [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; };
    if (!std::is_sorted(m_commands.begin(), m_commands.end(), byGlobalZ))
        std::stable_sort(m_commands.begin(), m_commands.end(), byGlobalZ);
    ++m_frames;
}

size_t Renderer::vertexCount() const {
    size_t n = 0;
    for (const auto& c : m_commands) n += c.vertices;
    return n;
}

}  // namespace engine
