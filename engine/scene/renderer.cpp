/*
 * Collects one frame's draw commands and puts them in draw order. A frame runs from beginFrame,
 * which blanks what the last one left, through any number of add and scissor calls to endFrame.
 * The add calls all pass through record, which stores the command and notes whether global z has
 * ever dropped. endFrame sorts only if it has, then runs the backend if there is one. The free
 * functions at the end build the vertices and premultiplied colours that fill a command's GPU
 * data.
 */
#include "engine/scene/renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene/node.h"

namespace engine {

namespace {
// What a command without GPU data points to.
const GpuDraw kNoGpu;
}  // namespace

void Renderer::beginFrame() {
    m_commands.clear();
    // Blank again, keeping the triangle lists' storage; the textures and states go now, as they did
    // when the commands held them.
    for (size_t i = 0; i < m_gpuUsed; ++i) {
        GpuDraw& gpu = m_gpu[i];
        gpu.triangles.clear();
        gpu.texture.reset();
        gpu.programState.reset();
        gpu.blend = BlendFunc::ALPHA_PREMULTIPLIED;
        gpu.inverted = false;
        gpu.alphaThreshold = 1;
    }
    // Reset only after the loop above, which uses the old count to find the slots to blank.
    m_gpuUsed = 0;
    m_inZOrder = true;
    // Below every finite z, so the first command never counts as out of order.
    m_lastZ = -std::numeric_limits<float>::infinity();
    m_order = 0;
}

inline void Renderer::record(const Node* node, std::string_view kind, size_t vertices,
                             const AffineTransform& transform, const GpuDraw* gpu) {
    const float globalZ = node ? node->getGlobalZOrder() : 0.f;
    // Comparing neighbours is enough: z values 0, 5, 5 keep the flag, while 0, 5, 0 clear it at
    // the third command, and it stays cleared until the next beginFrame.
    if (globalZ < m_lastZ) m_inZOrder = false;
    m_lastZ = globalZ;
    if (__builtin_expect(m_commands.size() == m_commands.capacity(), 0))
        return recordGrowing(node, kind, vertices, globalZ, transform, gpu);
    // The order number is read here, not advanced: commands recorded between two nextOrder calls
    // share one.
    m_commands.emplace_back(node, kind, vertices, globalZ, m_order, transform, gpu, m_time);
}

[[gnu::noinline]] void Renderer::recordGrowing(const Node* node, std::string_view kind, size_t vertices,
                                               float globalZ, const AffineTransform& transform,
                                               const GpuDraw* gpu) {
    m_commands.emplace_back(node, kind, vertices, globalZ, m_order, transform, gpu, m_time);
}

GpuDraw& Renderer::takeGpu() {
    if (m_gpuUsed == m_gpu.size()) m_gpu.emplace_back();
    return m_gpu[m_gpuUsed++];
}

void Renderer::addCommand(const Node* node, std::string_view kind, size_t vertices,
                          const AffineTransform& transform) {
    record(node, kind, vertices, transform, &kNoGpu);
}

GpuDraw* Renderer::addWithGpu(const Node* node, std::string_view kind, size_t vertices,
                              const AffineTransform& transform) {
    GpuDraw& gpu = takeGpu();
    record(node, kind, vertices, transform, &gpu);
    return &gpu;
}

void Renderer::addCommand(const Node* node, std::string_view kind, size_t vertices,
                          const AffineTransform& transform, GpuDraw&& gpu) {
    GpuDraw& kept = takeGpu();
    kept = std::move(gpu);
    record(node, kind, vertices, transform, &kept);
}

void Renderer::beginScissor(const Node* node, const Rect& worldRect) {
    addCommand(node, "ScissorOn", 0, AffineTransform::IDENTITY);
    // Must follow addCommand at once, while the marker is still the last command; endFrame may
    // move it later.
    m_commands.back().scissor = worldRect;
}

void Renderer::endScissor(const Node* node) {
    addCommand(node, "ScissorOff", 0, AffineTransform::IDENTITY);
}

void Renderer::endFrame() {
    // Most frames use no global z at all: the tree walk's order is then already the draw order.
    if (!m_inZOrder)
        std::stable_sort(m_commands.begin(), m_commands.end(),
                         [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; });
    ++m_frames;
    if (m_backend) m_backend->execute(m_commands);
}

size_t Renderer::vertexCount() const {
    size_t n = 0;
    for (const auto& c : m_commands) n += c.vertices;
    return n;
}

void appendQuad(std::vector<DrawVertex>& out, const DrawVertex quad[4]) {
    // Both triangles share the diagonal from corner 0 to corner 2 and keep the quad's winding.
    out.insert(out.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

void appendRect(std::vector<DrawVertex>& out, const Rect& rect, const AffineTransform& toWorld,
                const Color4B& color) {
    const float x0 = rect.origin.x, y0 = rect.origin.y, x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;
    // Each corner is transformed by itself, so a rotated or skewed rectangle keeps its true shape.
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
    // Colour alpha 0.5 at opacity 128 gives about 0.251, so full red becomes 64 and the stored
    // alpha is 64 too.
    const float alpha = std::clamp(color.a, 0.f, 1.f) * (opacity / 255.f);
    return Color4B(scaled(color.r, alpha), scaled(color.g, alpha), scaled(color.b, alpha), scaled(1, alpha));
}

}  // namespace engine
