#include "engine/scene/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

void Renderer::beginFrame() {
    m_commands.clear();
    m_order = 0;
}

void Renderer::addCommand(const Node* node, std::string_view kind, size_t vertices,
                          const AffineTransform& transform, GpuDraw gpu) {
    m_commands.emplace_back(node, kind, vertices, node ? node->getGlobalZOrder() : 0.f, m_order, transform,
                            std::move(gpu), m_time);
}

void Renderer::beginScissor(const Node* node, const Rect& worldRect) {
    addCommand(node, "ScissorOn", 0, AffineTransform::IDENTITY);
    m_commands.back().scissor = worldRect;
}

void Renderer::endScissor(const Node* node) {
    addCommand(node, "ScissorOff", 0, AffineTransform::IDENTITY);
}

void Renderer::endFrame() {
    // Most frames use no global z at all: the tree walk's order is then already the draw order.
    const auto byGlobalZ = [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; };
    if (!std::is_sorted(m_commands.begin(), m_commands.end(), byGlobalZ))
        std::stable_sort(m_commands.begin(), m_commands.end(), byGlobalZ);
    ++m_frames;
    if (m_backend) m_backend->execute(m_commands);
}

size_t Renderer::vertexCount() const {
    size_t n = 0;
    for (const auto& c : m_commands) n += c.vertices;
    return n;
}

void appendQuad(std::vector<DrawVertex>& out, const DrawVertex quad[4]) {
    out.insert(out.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

void appendRect(std::vector<DrawVertex>& out, const Rect& rect, const AffineTransform& toWorld,
                const Color4B& color) {
    const float x0 = rect.origin.x, y0 = rect.origin.y, x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;
    const DrawVertex quad[4] = {{toWorld.apply(Vec2(x0, y0)), color},
                                {toWorld.apply(Vec2(x1, y0)), color},
                                {toWorld.apply(Vec2(x1, y1)), color},
                                {toWorld.apply(Vec2(x0, y1)), color}};
    appendQuad(out, quad);
}

namespace {
uint8_t scaled(float value, float by) {
    return uint8_t(std::lround(std::clamp(value * by, 0.f, 1.f) * 255));
}
}  // namespace

Color4B premultiplied(const Color3B& color, uint8_t opacity) {
    return premultiplied(Color4F(color), opacity);
}

Color4B premultiplied(const Color4F& color, uint8_t opacity) {
    const float alpha = std::clamp(color.a, 0.f, 1.f) * (opacity / 255.f);
    return Color4B(scaled(color.r, alpha), scaled(color.g, alpha), scaled(color.b, alpha), scaled(1, alpha));
}

}  // namespace engine
