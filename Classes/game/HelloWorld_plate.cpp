// The plate pieces: the level's outline split into convex polygons, each shown as the plate texture
// through a stencil of that polygon and held by a static polygon body of the same shape. The sum of
// their areas is the plate area that score, progress and the win are measured against.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "game/HelloWorld.h"
#include "game/b2Separator.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

// One material for every plate piece, also those a cut makes.
const PhysicsMaterial kPieceMaterial(0.1f, 0.5f, 0.5f);
const Color4F kStencilColour(0, 1, 0, 1);
constexpr int kPieceZ = 1;
// Pieces are placed about the centre of the design area.
const Vec2 kDesignCentre(320, 480);

std::vector<Vec2> minus(std::vector<Vec2> points, const Vec2& offset) {
    for (Vec2& point : points) point -= offset;
    return points;
}

}  // namespace

void HelloWorld::InitPhysicEdtorPoint() {
    m_fInitArea = 0;
    m_vKeptPieces.clear();
    const CConfig* config = CConfig::GetInstance();
    const Vec2 centre = config->m_ptDrawCenter / 2;
    log("center = [%f,%f]", centre.x, centre.y);

    // Level files list the outline clockwise; the split wants it counter-clockwise.
    std::vector<Vec2> outline(config->m_vDrawPoints.rbegin(), config->m_vDrawPoints.rend());
    std::vector<std::vector<Vec2>> pieces;
    if (b2Separator::Validate(outline) == b2Separator::kValid) b2Separator::calcShapes(outline, pieces);

    if (pieces.empty()) {
        // An outline that cannot be split stands as one piece, concave or not.
        std::vector<Vec2> whole = minus(outline, centre);
        InitCliping(whole, static_cast<int>(whole.size()));
    }
    for (const std::vector<Vec2>& piece : pieces) {
        if (piece.empty()) continue;
        std::vector<Vec2> points = minus(std::vector<Vec2>(piece.rbegin(), piece.rend()), centre);
        InitCliping(points, static_cast<int>(points.size()));
    }
    log("起始面积  :%f", m_fInitArea);
    m_fLastKeptArea = m_fInitArea;
}

void HelloWorld::InitCliping(std::vector<Vec2>& points, int count) {
    count = std::max(0, std::min(count, static_cast<int>(points.size())));
    for (int i = 0; i < count; ++i) points[static_cast<size_t>(i)] *= m_fUIScale;

    // A polygon without area has no body to cut and nothing to show.
    PhysicsBody* body = PhysicsBody::createPolygon(points.data(), count, kPieceMaterial);
    if (!body) {
        log("HelloWorld::InitCliping: a piece of %d points has no area and is left out", count);
        return;
    }

    m_pStencil = DrawNode::create();
    m_pStencil->setTag(m_iNextStencilTag++);
    m_pStencil->drawPolygon(points.data(), count, kStencilColour, 0, kStencilColour);

    ClippingNode* piece = ClippingNode::create(m_pStencil);
    if (Sprite* texture = CConfig::GetInstance()->createWithtexture(m_szPlateTexture)) {
        texture->setScale(CConfig::GetInstance()->m_fFitScale);
        piece->addChild(texture, 0, m_iTextureTag);
    }
    m_pPlayLayer->addChild(piece, kPieceZ);
    piece->setPosition(kDesignCentre - m_vBannerOffset);
    piece->setAnchorPoint(Vec2(0.5f, 0.5f));

    body->setDynamic(false);
    body->setTag(m_iPieceTag);
    body->getFirstShape()->setTag(m_iPieceTag);
    body->setCollisionBitmask(0);
    piece->setPhysicsBody(body);

    m_vKeptPieces.pushBack(piece);
    m_fInitArea += body->getFirstShape()->getArea();
}
