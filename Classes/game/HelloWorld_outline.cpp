// The plate outline: a border sprite and a static edge body per edge (the shape tag is the edge's
// id, so a ray cast tells which edge a stroke crossed), the edges that lie on the level's steel
// segments, and the 3D steel plates fitted to what is left of those edges. Every rebuild replaces
// the previous outline; the sprites and bodies of edges it left as they were are kept.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "game/HelloWorld.h"
#include "game/LineGeometry.h"

using namespace engine;

namespace {

// The rim bounces creatures back at full speed and without friction.
const PhysicsMaterial kEdgeMaterial(0.1f, 1.0f, 0.0f);
constexpr float kEdgeThickness = 1.0f;
constexpr std::uint32_t kEdgeMask = 0xFF;
// An edge is steel when the way from a steel segment's start over the edge to the segment's end is
// at most this much longer than the segment: the edge lies on it, in its direction.
constexpr double kSteelSlack = 2.0;
constexpr float kBorderScaleY = 0.1875f;
constexpr int kBorderZ = 5;

double distance(const Vec2& a, const Vec2& b) {
    const double dx = double(a.x) - double(b.x);
    const double dy = double(a.y) - double(b.y);
    return std::sqrt(dx * dx + dy * dy);
}

bool liesOnSteel(const Vec2& a, const Vec2& b, const Vec2& steelStart, const Vec2& steelEnd) {
    const double way = distance(steelStart, a) + distance(a, b) + distance(b, steelEnd);
    return std::fabs(distance(steelStart, steelEnd) - way) < kSteelSlack;
}

}  // namespace

Sprite* HelloWorld::drawProfileBorder(Node* parent, const Vec2& origin, const Vec2& a, const Vec2& b,
                                      int variant, bool steel) {
    if (!parent) return nullptr;
    Sprite* border = Sprite::create(borderPicture(variant, steel));
    if (!border) return nullptr;  // the sprite has said which picture is missing
    border->setScaleY(kBorderScaleY);
    border->setPosition(origin + b + (a - b) / 2);
    const float width = border->getContentSize().width;
    border->setScaleX(width > 0 ? a.distance(b) / width : 0);
    border->setRotation(borderAngle(a, b));
    parent->addChild(border, kBorderZ);
    return border;
}

const std::string& HelloWorld::borderPicture(int variant, bool steel) {
    // Borders are made by the dozen at every rebuild; their few names are written once.
    const int key = (m_iTheme * 2 + variant) * 2 + (steel ? 1 : 0);
    auto known = m_mBorderPictures.find(key);
    if (known == m_mBorderPictures.end()) {
        known = m_mBorderPictures
                    .emplace(key, steel ? formatString("qiege/steel_border%d_0.png", m_iTheme)
                                        : formatString("qiege/profile_border%d_%d.png", m_iTheme, variant))
                    .first;
    }
    return known->second;
}

void HelloWorld::keepProfileBorder(RebuiltChildren& pieces, Node* parent, const Vec2& origin, const Vec2& a,
                                   const Vec2& b, int variant, bool steel) {
    const RebuiltChildren::Key key{
        kBorderPiece, (m_iTheme * 2 + variant) * 2 + (steel ? 1 : 0), {origin, a, b}};
    pieces.take(key, [&] { return drawProfileBorder(parent, origin, a, b, variant, steel); });
}

void HelloWorld::InitDrawPoints(std::vector<Vec2> points, std::vector<int> edgeIds) {
    const size_t n = points.size();
    m_iPointCount = static_cast<int>(n);
    m_vSteelEdgeTags.clear();
    m_vSteelSegIdx.clear();
    m_vSteelEdgeIdx.clear();
    // The borders and edges of the edges the last rebuild had are kept; the rest is made anew.
    m_oBorderPieces.begin(m_pBorderNode);
    m_oEdgePieces.begin(m_pEdgeLayer);
    m_iEdgeIdMark = m_iNextEdgeId;

    // An edge without an id could not be told apart by the cut; it is left out, not guessed.
    const size_t edges = std::min(n, edgeIds.size());
    if (edges < n) log("HelloWorld::InitDrawPoints: %zu points but %zu edge ids", n, edgeIds.size());

    for (size_t i = 0; i < edges; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % n];
        const int id = edgeIds[i];
        keepProfileBorder(m_oBorderPieces, m_pBorderNode, m_ptPlateOrigin, a, b, 1, false);

        for (size_t j = 0, k = 0; j + 1 < m_vSteelPoints.size(); j += 2, ++k) {
            if (!liesOnSteel(a, b, m_vSteelPoints[j], m_vSteelPoints[j + 1])) continue;
            if (m_bSteelOn) m_vSteelEdgeTags.push_back(id);
            m_vSteelSegIdx.push_back(static_cast<int>(k));
            m_vSteelEdgeIdx.push_back(static_cast<int>(i));
            if (k < m_vSteel3D.size()) {
                // The plate keeps its depth and spans exactly what is left of the steel edge.
                Vec2* corner = m_vSteel3D[k].m_vCorners;
                corner[0] += a - corner[1];
                corner[1] = a;
                corner[3] += b - corner[2];
                corner[2] = b;
            }
        }

        keepEdgeBody(a, b, id, kEdgeMask);
    }
    m_oBorderPieces.end();
    t3dShow(points);
    m_oEdgePieces.end();
}

bool HelloWorld::addEdgeBody(const Vec2& a, const Vec2& b, int tag, std::uint32_t mask) {
    return makeEdgeBody(a, b, tag, mask) != nullptr;
}

bool HelloWorld::keepEdgeBody(const Vec2& a, const Vec2& b, int tag, std::uint32_t mask) {
    const RebuiltChildren::Key key{
        kEdgePiece, tag, {m_ptPlateOrigin, a, b, Vec2(static_cast<float>(mask), 0)}};
    return m_oEdgePieces.take(key, [&] { return makeEdgeBody(a, b, tag, mask); }) != nullptr;
}

Node* HelloWorld::makeEdgeBody(const Vec2& a, const Vec2& b, int tag, std::uint32_t mask) {
    PhysicsBody* body = PhysicsBody::createEdgeSegment(a, b, kEdgeMaterial, kEdgeThickness);
    if (!body) {
        log("HelloWorld: edge %d from (%f, %f) to (%f, %f) has no body", tag, a.x, a.y, b.x, b.y);
        return nullptr;
    }
    body->setDynamic(false);
    body->getFirstShape()->setTag(tag);
    body->setCategoryBitmask(mask);
    body->setContactTestBitmask(mask);
    body->setCollisionBitmask(mask);
    Node* edge = Node::create();
    edge->setPosition(m_ptPlateOrigin);
    edge->setPhysicsBody(body);
    edge->setTag(tag);
    m_pEdgeLayer->addChild(edge);
    return edge;
}

void HelloWorld::InitGangbanPoints(std::vector<Vec2> /*points*/) {}
