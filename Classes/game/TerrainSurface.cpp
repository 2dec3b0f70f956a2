/*
 * Turns a list of points into a textured strip. create runs the inherited init, which calls back
 * into initTriangles to fill the arrays that the base class draws. The vertices alternate between
 * the strip's two long sides, with v at 1 on one and 0 on the other, while u depends on x alone.
 */
#include "game/TerrainSurface.h"

#include <algorithm>

#include "engine/base/log.h"

using namespace engine;

namespace {

const char* const kVertexShader = "glsl/terrain_surface.vert";
const char* const kFragmentShader = "glsl/terrain_surface.frag";
// Points of the strip per repeat of the picture, for a quad and for a band.
constexpr float kQuadRepeat = 128;
constexpr float kBandRepeat = 512;
constexpr float kBandHalfHeight = 8;

}  // namespace

TerrainSurface* TerrainSurface::create(const std::vector<Vec2>& points, const std::string& textureFile) {
    return create(points, TextureCache::getInstance()->addImage(textureFile));
}

TerrainSurface* TerrainSurface::create(const std::vector<Vec2>& points, Texture2D* texture) {
    auto* surface = new TerrainSurface();
    if (!surface->init(points, texture, kVertexShader, kFragmentShader)) {
        log("TerrainSurface: cannot make a surface of %zu points", points.size());
        delete surface;
        return nullptr;
    }
    surface->autorelease();
    return surface;
}

bool TerrainSurface::initTriangles(const std::vector<Vec2>& points) {
    m_vVertices.clear();
    m_vTexCoords.clear();
    m_bHasTexCoords = true;
    if (points.size() == 4) {
        for (size_t i = 0; i < 2; ++i) {
            const Vec2& near = points[i];
            // The corners run round the quad but a strip zigzags across it, so 3 - i pairs point 0
            // with 3 and point 1 with 2.
            const Vec2& far = points[3 - i];
            m_vVertices.push_back(near);
            m_vTexCoords.emplace_back(near.x / kQuadRepeat, 1);
            m_vVertices.push_back(far);
            m_vTexCoords.emplace_back(far.x / kQuadRepeat, 0);
        }
        return true;
    }
    // Each point gives two vertices, so a single point makes no triangle and an empty list an
    // empty strip; both still succeed.
    for (const Vec2& p : points) {
        m_vVertices.emplace_back(p.x, p.y - kBandHalfHeight);
        // At x = 1024 u is 2, beyond the picture's edge, which relies on the repeat wrapping set
        // in initShader.
        m_vTexCoords.emplace_back(p.x / kBandRepeat, 1);
        m_vVertices.emplace_back(p.x, p.y + kBandHalfHeight);
        m_vTexCoords.emplace_back(p.x / kBandRepeat, 0);
    }
    return true;
}

float TerrainSurface::getMaxPosY() const {
    float top = 0;
    for (const Vec2& p : m_vPoints) top = std::max(top, p.y);
    return top;
}
