// The plate as a slab: at every rebuild of the outline a textured wall hangs under each edge, the
// level's 3D steel plates show their faces and borders and get static sides that stop strokes
// while steel rules apply, and the water follows the outline. Walls and faces are kept per edge
// and per plate for the life of the game layer, so a rebuild re-adds those of unchanged edges; what
// a rebuild made for an edge or plate left as it was stays in place.
#include <algorithm>
#include <functional>

#include "engine/base/log.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "game/HelloWorld.h"
#include "game/LineGeometry.h"
#include "game/TerrainSurface.h"

using namespace engine;

namespace {

// Walls hang this far below their edge, and their sides are this deep.
constexpr float kWallDrop = 8;
constexpr int kWallSideDepth = 15;
constexpr float kWallZTop = 10000;
// The 3D steel's sides: a tag per plate, and the masks that stop creatures and strokes alike.
constexpr int kFirstSteelSideTag = 20000;
constexpr int kSecondSteelSideTag = 30000;
constexpr std::uint32_t kSteelSideMask = 15;
constexpr int kProfileSpriteTag = 101;

// The surface in `cache` made for `points`, or a new one of the picture `picture` names added to it;
// null (and nothing cached) when none can be made.
TerrainSurface* cachedSurface(Vector<TerrainSurface*>& cache, const std::vector<Vec2>& points,
                              const std::function<std::string()>& picture) {
    for (TerrainSurface* surface : cache) {
        if (surface->equal(points)) return surface;
    }
    TerrainSurface* surface = TerrainSurface::create(points, picture());
    if (surface) cache.pushBack(surface);
    return surface;
}

}  // namespace

TerrainSurface* HelloWorld::AddTerrains(const std::vector<Vec2>& points, bool steel) {
    // An edge keeps the wall it got first, steel or not.
    return cachedSurface(m_vWallTerrains, points, [&] {
        return steel ? formatString("Images/steel%d_%d.png", m_iTheme, 2)
                     : formatString("qiege/profile_texture%d_%d.png", m_iTheme, 0);
    });
}

TerrainSurface* HelloWorld::AddTerrainSteels(const std::vector<Vec2>& points) {
    return cachedSurface(m_vSteelTerrains, points,
                         [&] { return formatString("Images/steel%d_%d.png", m_iTheme, 1); });
}

void HelloWorld::drawProfileTexture(Node* parent, const Vec2& origin, const Vec2& a, const Vec2& b,
                                    int /*unused*/, int depth, bool bottom, bool sides, bool /*unused2*/) {
    if (!parent) return;
    const Vec2 d(0, static_cast<float>(depth));
    const Vec2 o = origin + parent->getPosition();
    if (bottom) drawProfileBorder(parent, o, a - d, b - d, 0, false);
    if (sides) {
        drawProfileBorder(parent, o, b, b - d, 0, false);
        drawProfileBorder(parent, o, a, a - d, 0, false);
    }
}

void HelloWorld::drawProfileTexture(ClippingNode* clip, const Vec2& origin, const Vec2& a, const Vec2& b,
                                    int variant, int depth, bool bottom, bool sides, bool steel) {
    if (!clip) return;
    const Vec2 d(0, static_cast<float>(depth));
    DrawNode* stencil = DrawNode::create();
    const std::vector<Vec2> quad = {origin + a, origin + b, origin + b - d, origin + a - d};
    stencil->drawPolygon(quad, Color4F(1, 1, 1, 1), 0, Color4F(1, 1, 1, 1));
    clip->setStencil(stencil);
    const std::string picture = steel ? formatString("Images/steel%d_2.png", m_iTheme)
                                      : formatString("qiege/profile_texture%d_%d.png", m_iTheme, variant);
    if (Sprite* wall = Sprite::create(picture)) {
        wall->setPosition(origin + b + (a - b) / 2 - d / 2);
        wall->setRotation(borderAngle(a, b));
        const float width = wall->getContentSize().width;
        wall->setScaleX(width > 0 ? 2 * a.distance(b) / width : 0);
        clip->addChild(wall, 0, kProfileSpriteTag);
    }
    drawProfileTexture(clip->getParent(), origin, a, b, variant, depth, bottom, sides, steel);
}

void HelloWorld::t3dShow(std::vector<Vec2> points) {
    m_oSteelPieces.begin(m_pSteelLayer);
    m_oWallPieces.begin(m_pWallLayer);
    const size_t n = points.size();
    m_iPointCount = static_cast<int>(n);

    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % n];
        const bool steel = std::find(m_vSteelEdgeIdx.begin(), m_vSteelEdgeIdx.end(), static_cast<int>(i)) !=
                           m_vSteelEdgeIdx.end();
        const RebuiltChildren::Key key{kWallPiece, steel ? 1 : 0, {m_ptPlateOrigin, a, b}};
        const Node* wall = m_oWallPieces.take(key, [&]() -> Node* {
            TerrainSurface* made = AddTerrains({a, b}, steel);
            if (!made) return nullptr;
            made->removeFromParent();
            m_pWallLayer->addChild(made, static_cast<int>(kWallZTop - made->getMaxPosY()));
            made->setPosition(m_ptPlateOrigin - Vec2(0, kWallDrop));
            return made;
        });
        if (!wall || steel) continue;
        // The borders down the wall's two sides.
        const Vec2 depth(0, static_cast<float>(kWallSideDepth));
        const Vec2 origin = m_ptPlateOrigin + m_pWallLayer->getPosition();
        keepProfileBorder(m_oWallPieces, m_pWallLayer, origin, b, b - depth, 0, false);
        keepProfileBorder(m_oWallPieces, m_pWallLayer, origin, a, a - depth, 0, false);
    }

    // A steel match whose segment has no plate ends the walk.
    for (size_t m = 0; m < m_vSteelSegIdx.size(); ++m) {
        const int k = m_vSteelSegIdx[m];
        if (k < 0 || static_cast<size_t>(k) >= m_vSteel3D.size()) break;
        const Vec2* c = m_vSteel3D[static_cast<size_t>(k)].m_vCorners;
        const RebuiltChildren::Key key{kSteelFacePiece, 0, {m_ptPlateOrigin, c[0], c[1], c[2], c[3]}};
        m_oSteelPieces.take(key, [&]() -> Node* {
            TerrainSurface* face = AddTerrainSteels({c[0], c[1], c[2], c[3]});
            if (!face) return nullptr;
            face->removeFromParent();
            m_pSteelLayer->addChild(face);
            face->setPosition(m_ptPlateOrigin);
            return face;
        });
        for (int j = 0; j < 4; ++j)
            keepProfileBorder(m_oSteelPieces, m_pSteelLayer, m_ptPlateOrigin, c[j], c[(j + 1) % 4], 0, true);
        const int first = kFirstSteelSideTag + static_cast<int>(m);
        const int second = kSecondSteelSideTag + static_cast<int>(m);
        if (keepEdgeBody(c[0], c[1], first, kSteelSideMask) && m_bSteelOn) m_vSteelEdgeTags.push_back(first);
        if (keepEdgeBody(c[2], c[3], second, kSteelSideMask) && m_bSteelOn)
            m_vSteelEdgeTags.push_back(second);
    }
    m_oWallPieces.end();
    m_oSteelPieces.end();
    drawShadow(points);
}
