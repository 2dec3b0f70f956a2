// The cut: each stroke segment is ray-cast through the scene's world. Steel stops the stroke; plate
// edges become crossings, nearest first; two crossings form a chord, which must run inside the plate,
// may never leave it on the way, and must have every creature on one side.
// A chord that passes is cut: the whole pieces outside the kept half go to the falling layer, the
// pieces it crosses are clipped in two (static bodies tagged 101 that collide with nothing), and the
// kept half becomes the outline. The falling layer is handed on to the score in the next action pass.
//
// Crossings are world points; halves and outlines plate coordinates. Main thread only: the ray casts
// and their call-backs run inside the touch handler.
#include <algorithm>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/particle_system.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "game/HelloWorld.h"
#include "game/LineGeometry.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

// Shape tags above this are plate edges (or other outline bodies).
constexpr int kLastNonEdgeTag = HelloWorld::kFirstEdgeId - 1;
// Shapes with this tag are never split.
constexpr int kSkippedShapeTag = 500;
// Node tags of cut pieces: standing, and falling; and of a whole piece sent down.
constexpr int kStandingCutTag = 20000;
constexpr int kFallingCutTag = 10000;
constexpr int kDroppedPieceTag = 777;
const Color4F kCutStencilColour(0, 1, 0, 128 / 255.f);
// A chord must hold its middle and the points a fifth in from each end inside the plate.
constexpr float kChordInset = 0.2f;
// Crossings closer than this are one place: a stroke by a corner meets both of its edges there.
constexpr float kShortestChord = 1;
constexpr int kSparkZ = 8;
constexpr float kSparkSeconds = 0.9f;
constexpr int kSteelSounds = 3;
const char* const kCutSound = "sound/game_cut.mp3";
const char* const kSparkFile = "plist/huohua.plist";
// The first level's hint when creatures stand on both sides of a chord.
constexpr int kHintTipTag = 1989;
constexpr int kHintCrossTag = 1990;
constexpr int kHintZ = 100;
constexpr float kHintTipSeconds = 3;
constexpr float kHintCrossSeconds = 1;
// The help bubble over a talking creature.
constexpr float kTalkWait = 1.5f;
constexpr float kTalkBob = 20;
constexpr float kTalkBobSeconds = 0.5f;
constexpr unsigned kTalkBobs = 4;

bool holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Where a ray met a shape: a ray that starts inside a shape (on an edge) meets it where it starts,
// though the world reports the ray's far end as the contact then.
Vec2 metAt(const PhysicsRayCastInfo& info) {
    return info.fraction > 0 ? info.contact : info.start;
}

// World position of a node that lives in the layer tree.
Vec2 worldPosition(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// Where a creature stands: the centre of its body, which sits below its position for most kinds and
// is what the plate's edges hold; a creature without a body stands on its position.
Vec2 footing(const Node* creature) {
    const PhysicsBody* body = creature->getPhysicsBody();
    const PhysicsShape* shape = body ? body->getFirstShape() : nullptr;
    return shape ? body->local2World(shape->getCenter()) : worldPosition(creature);
}

// Area centroid of a ring (the average of its points when it has no area).
Vec2 centroidOf(const std::vector<Vec2>& ring) {
    double twiceArea = 0, cx = 0, cy = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2& p = ring[i];
        const Vec2& q = ring[(i + 1) % ring.size()];
        const double cross = double(p.x) * q.y - double(q.x) * p.y;
        twiceArea += cross;
        cx += (double(p.x) + q.x) * cross;
        cy += (double(p.y) + q.y) * cross;
    }
    if (twiceArea != 0) {
        return Vec2(static_cast<float>(cx / (3 * twiceArea)), static_cast<float>(cy / (3 * twiceArea)));
    }
    Vec2 sum;
    for (const Vec2& p : ring) sum += p;
    return ring.empty() ? sum : sum / static_cast<float>(ring.size());
}

}  // namespace

void HelloWorld::LinesliceLogic(Vec2 from, Vec2 to) {
    if (!m_pPhyWorld) return;
    LineHits hits;
    m_pPhyWorld->rayCast([this, &hits](PhysicsWorld& /*world*/, const PhysicsRayCastInfo& info,
                                       void* /*data*/) { return collectLineHit(info, hits); },
                         from, to);
    m_bTrailLinked = true;

    if (hits.steel) {
        // Steel stops the stroke, whatever plate edges lay before it.
        forgetCrossings();
        SliceSteelParticleSystemQuad(hits.steelPoint);
        CutSteel();
        SoundManager::sharedSoundManager()->PlayEffect(
            formatString("sound/game_gangban%d.mp3", m_iSteelHits % kSteelSounds + 1));
        m_bTrailLinked = false;
        return;
    }
    if (hits.count == 0) return;
    ::sort(hits.points, hits.tags, from, 0, hits.count - 1);
    for (int i = 0; i < hits.count; ++i) {
        const int tag = hits.tags[i];
        // An edge crossed again (in and out by one edge) ends the segment. A tag that is no edge of
        // the outline (one the last cut took away, a 3D steel side, a prop) is passed over: the
        // edges behind it are still crossed.
        if (holds(m_vCutEdgeTags, tag)) return;
        const auto edge = std::find(m_vShapeEdgeIds.begin(), m_vShapeEdgeIds.end(), tag);
        if (edge == m_vShapeEdgeIds.end()) continue;
        const int k = static_cast<int>(edge - m_vShapeEdgeIds.begin());
        m_vCutEdgeTags.push_back(tag);
        m_vCutPoints.push_back(hits.points[i]);
        m_vCutEdgeIds.push_back(k);
        m_vCutEdgeIds.push_back(k + 1);
        if (SliceJudge() && m_iLevelId == 1 && m_iFreshStep == 1) NewLeaderHelp(nullptr);
    }
}

bool HelloWorld::collectLineHit(const PhysicsRayCastInfo& info, LineHits& hits) {
    const PhysicsShape* shape = info.shape;
    // A creature under the finger is the creature test's business, never a crossing.
    if (shape->getBody() && isCreature(shape->getBody()->getNode())) return true;
    const int tag = shape->getTag();
    const Vec2 contact = metAt(info);
    if (holds(m_vSteelEdgeTags, tag)) {
        hits.steel = true;
        hits.steelPoint = contact;
        return false;
    }
    if (tag > kLastNonEdgeTag && hits.count < LineHits::kSlots) {
        hits.tags[hits.count] = tag;
        hits.points[hits.count] = contact;
        ++hits.count;
    }
    return true;
}

bool HelloWorld::SliceJudge() {
    if (m_vCutPoints.size() < 2) return false;
    const Vec2 a = m_vCutPoints[0];
    const Vec2 b = m_vCutPoints[1];
    const Vec2 chord = b - a;
    // Two crossings at one place cut nothing, and as a chord they would put that place into the
    // outline twice.
    const bool onePlace = chord.length() < kShortestChord;
    if (onePlace || !IsPointInsideShape((a + b) / 2, m_vShapePoints) ||
        !IsPointInsideShape(a + chord * kChordInset, m_vShapePoints) ||
        !IsPointInsideShape(b - chord * kChordInset, m_vShapePoints)) {
        if (!onePlace) refuseChord("the chord runs outside the plate");
        m_bStrokeCrossed = false;
        forgetCrossings();
        return false;
    }
    // A chord that leaves the plate on the way would make an outline that crosses itself: it stays
    // refused, crossings kept, with or without the steel rules.
    if (IsXiaongjiaoForAllLine(b, a, m_vShapePoints)) {
        refuseChord("the chord leaves the plate on the way");
        return false;
    }

    m_bStrokeArmed = false;
    JudgeShapeDown();
    if (m_iCutState == 2)
        refuseChord(m_vKeptHalf.size() < 3 ? "the chord makes no half of the plate"
                                           : "creatures stand on both sides");
    GameFail(b);
    if (m_iCutState != 2 && m_bFailStop && m_bCanCut) {
        cutAlong(a, b);
    } else if (m_iCutState == 2 && m_iLevelId == 1) {
        showBothSidesHint(a, b);
    }
    m_bStrokeCrossed = false;
    m_bStrokeArmed = true;
    forgetCrossings();
    return true;
}

void HelloWorld::JudgeShapeDown() {
    GetTwoShapePoints();
    m_iCutState = 2;
    // Without a half to keep there is no cut, rather than a plate sent down whole.
    if (m_vKeptHalf.size() < 3) {
        log("HelloWorld::JudgeShapeDown: the chord makes no half of the plate");
        return;
    }
    // The first level counts only its first creature (when it has one).
    size_t counted = m_vAnimals.size();
    if (m_iLevelId == 1) counted = std::min<size_t>(counted, 1);
    size_t inFirst = 0;
    for (size_t i = 0; i < counted; ++i) {
        if (IsPointInsideShape(footing(m_vAnimals.at(i)), m_vKeptHalf)) ++inFirst;
    }
    log("在图形内个数 %d", static_cast<int>(inFirst));
    if (inFirst == 0) {
        m_iCutState = 1;
        GetTwoShapePointsOther();
    }
    if (inFirst > 0 && inFirst < counted) m_iCutState = 2;
    if (inFirst == counted) m_iCutState = 3;
}

void HelloWorld::OtherShapeDown() {
    // Only a cut makes the falling layers this needs.
    if (!m_pDownNode || !m_pDownNode1) return;
    m_fRemainArea = 0;
    m_vDropPieces.clear();
    for (ClippingNode* piece : m_vKeptPieces) {
        PhysicsBody* body = piece->getPhysicsBody();
        PhysicsShape* shape = body ? body->getFirstShape() : nullptr;
        if (!shape) continue;
        const float area = shape->getArea();
        m_fRemainArea += area;
        if (IsPointInsideShape(body->local2World(shape->getCenter()), m_vKeptHalf)) continue;
        m_fRemainArea -= area;
        piece->setTag(kDroppedPieceTag);
        RefPtr<ClippingNode> keep(piece);
        piece->removeFromParentAndCleanup(false);
        m_pDownNode->addChild(piece, 1);
        m_vDropPieces.pushBack(piece);
    }
    for (ClippingNode* piece : m_vDropPieces) m_vKeptPieces.eraseObject(piece);

    m_vCutAreaHistory.insert(m_vCutAreaHistory.begin(), static_cast<int>(m_fRemainArea));
    m_vAreaHistory.insert(m_vAreaHistory.begin(), static_cast<int>(m_fRemainArea));
    m_pDownNode->setPosition(Vec2::ZERO);
    m_pDownNode1->setPosition(Vec2::ZERO);
    // Runs at the next action pass, once the split below has added the falling halves.
    Layer* falling = m_pDownNode.get();
    falling->runAction(CallFunc::create([this, falling] { PicDropDownAvtion(falling); }));
    log("总面积  ：%f", m_fRemainArea);
    IsClearAndDraw(m_iCutState);
}

bool HelloWorld::slice(PhysicsWorld& /*world*/, const PhysicsRayCastInfo& info, void* /*data*/) {
    PhysicsShape* shape = info.shape;
    PhysicsBody* body = shape ? shape->getBody() : nullptr;
    // Without a cut's falling layer there is nowhere for a falling half to go.
    if (!m_pDownNode || !body || !body->getNode() || isCreature(body->getNode())) return true;
    if ((body->getTag() != m_iPieceTag && body->getTag() != m_iPieceTag + 1) ||
        shape->getTag() == kSkippedShapeTag)
        return true;

    const Vec2 direction = info.end - info.start;
    const Vec2 normal = Vec2(-direction.y, direction.x).getNormalized();
    const float distance = info.start.dot(normal);
    RefPtr<Node> piece(body->getNode());
    PhysicsBody* first = clipPoly(shape, normal, distance);
    PhysicsBody* second = clipPoly(shape, -normal, -distance);
    if (first && second) {
        body->removeFromWorld();
        m_vKeptPieces.eraseObject(dynamic_cast<ClippingNode*>(piece.get()));
        piece->removeFromParentAndCleanup(true);
    } else {
        log("切割无效--删除新创建的");
        for (PhysicsBody* half : {first, second}) {
            if (!half) continue;
            Node* node = half->getNode();
            half->removeFromWorld();
            if (node->getTag() == kStandingCutTag)
                m_vKeptPieces.eraseObject(dynamic_cast<ClippingNode*>(node));
            node->removeFromParentAndCleanup(true);
        }
    }
    RemoveLine();
    return true;
}

PhysicsBody* HelloWorld::clipPoly(PhysicsShape* shape, Vec2 normal, float distance) {
    auto* polygon = dynamic_cast<PhysicsShapePolygon*>(shape);
    PhysicsBody* oldBody = polygon ? polygon->getBody() : nullptr;
    Node* oldPiece = oldBody ? oldBody->getNode() : nullptr;
    if (!oldPiece) return nullptr;
    const Node* oldTexture = oldPiece->getChildByTag(m_iTextureTag);
    const Vec2 texturePosition =
        oldPiece->getPosition() + (oldTexture ? oldTexture->getPosition() : Vec2::ZERO);

    // Points on the line belong to both halves, so a chord through a corner loses no area.
    const std::vector<Vec2> ring = polygon->getWorldPoints();
    std::vector<Vec2> kept;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2& e = ring[(i + ring.size() - 1) % ring.size()];
        const Vec2& f = ring[i];
        const float se = e.dot(normal) - distance;
        const float sf = f.dot(normal) - distance;
        if (se <= 0) kept.push_back(e);
        if (se * sf < 0) kept.push_back(e + (f - e) * (std::fabs(se) / (std::fabs(se) + std::fabs(sf))));
    }
    const Vec2 centre = centroidOf(kept);
    std::vector<Vec2> offsets;
    for (const Vec2& point : kept) offsets.push_back(point - centre);
    // One line for the whole piece: a line per corner cost more than the cut itself.
    log("triangle: %zu corners about (%f,%f)", kept.size(), centre.x, centre.y);
    PhysicsBody* body = kept.size() < 3
                            ? nullptr
                            : PhysicsBody::createPolygon(kept.data(), static_cast<int>(kept.size()),
                                                         polygon->getMaterial(), -centre);
    if (!body) {
        log("not .....");
        return nullptr;
    }

    DrawNode* stencil = DrawNode::create();
    stencil->drawPolygon(offsets, kCutStencilColour, 0, kCutStencilColour);
    ClippingNode* piece = ClippingNode::create(stencil);
    if (Sprite* texture = CConfig::GetInstance()->createWithtexture(m_szPlateTexture)) {
        texture->setScale(CConfig::GetInstance()->m_fFitScale);
        texture->setPosition(texturePosition - centre);
        piece->addChild(texture, 1, m_iTextureTag);
    }
    piece->setPosition(centre);
    piece->setAnchorPoint(Vec2(0.5f, 0.5f));
    piece->setPhysicsBody(body);
    body->setVelocity(oldBody->getVelocityAtWorldPoint(centre));
    body->setAngularVelocity(oldBody->getAngularVelocity());
    body->setTag(m_iPieceTag + 1);
    body->setDynamic(false);
    body->setCollisionBitmask(0);

    if (IsPointInsideShape(centre, m_vKeptHalf)) {
        piece->setTag(kStandingCutTag);
        m_pPlayLayer->addChild(piece, 1);
        m_vKeptPieces.pushBack(piece);
    } else {
        piece->setTag(kFallingCutTag);
        m_pDownNode->addChild(piece, 1);
    }
    return body;
}

void HelloWorld::CutSteel() {
    RemoveLine();
    ++m_iSteelHits;
    m_bStrokeCrossed = false;
    forgetCrossings();
    m_bOutsideShape = false;
}

void HelloWorld::SliceSteelParticleSystemQuad(Vec2 p) {
    ParticleSystemQuad* sparks = ParticleSystemQuad::create(kSparkFile);
    if (!sparks) return;  // the particle system has said what is missing
    sparks->setPosition(p);
    sparks->setScale(1.0f);
    addChild(sparks, kSparkZ);
    sparks->runAction(Sequence::create(DelayTime::create(kSparkSeconds),
                                       CallFuncN::create([this](Node* node) { removeChildOfNode(node); })));
}

bool HelloWorld::Lineslice(PhysicsWorld& /*world*/, const PhysicsRayCastInfo& info, void* /*data*/) {
    const int tag = info.shape->getTag();
    if (holds(m_vSteelEdgeTags, tag)) {
        SliceSteelParticleSystemQuad(metAt(info));
        CutSteel();
        return true;
    }
    if (tag == 0 || tag <= kLastNonEdgeTag || holds(m_vCutEdgeTags, tag)) return true;
    const auto edge = std::find(m_vShapeEdgeIds.begin(), m_vShapeEdgeIds.end(), tag);
    if (edge == m_vShapeEdgeIds.end()) return true;
    const int k = static_cast<int>(edge - m_vShapeEdgeIds.begin());
    m_vCutEdgeTags.push_back(tag);
    m_vCutPoints.push_back(metAt(info));
    m_vCutEdgeIds.push_back(k);
    m_vCutEdgeIds.push_back(k + 1);
    return !SliceJudge();
}

void HelloWorld::talkLater(float /*dt*/) {
    const bool anyFree = std::any_of(m_vAnimals.begin(), m_vAnimals.end(),
                                     [this](Node* animal) { return !isTrainCar(animal); });
    // With every creature in a train there is no one to talk.
    if (!anyFree) return;
    Node* talker = nullptr;
    do {
        talker = m_vAnimals.at(static_cast<size_t>(engine::rand()) % m_vAnimals.size());
    } while (isTrainCar(talker));

    Vec2 velocity;
    if (PhysicsBody* body = talker->getPhysicsBody()) {
        velocity = body->getVelocity();
        body->setVelocity(Vec2::ZERO);
    }
    Sprite* bubble = Sprite::create("Images/guider/help.png");
    if (!bubble) return;
    const float scaleX = talker->getScaleX();
    const float scaleY = talker->getScaleY();
    bubble->setScale(scaleX != 0 ? 1 / scaleX : 1, scaleY != 0 ? 1 / scaleY : 1);
    const Size size = bubble->getContentSize();
    bubble->setPosition(Vec2(size.width + 70, 1.5f * size.height + 110));
    talker->addChild(bubble, 3, "help");
    bubble->runAction(
        Sequence::create(DelayTime::create(kTalkWait),
                         Repeat::create(Sequence::create(MoveBy::create(kTalkBobSeconds, Vec2(0, kTalkBob)),
                                                         MoveBy::create(kTalkBobSeconds, Vec2(0, -kTalkBob))),
                                        kTalkBobs),
                         CallFunc::create([this, talker, velocity] { resumeTalker(talker, velocity); })));
}

void HelloWorld::resumeTalker(Node* creature, const Vec2& velocity) {
    if (!m_vAnimals.contains(creature)) return;
    if (PhysicsBody* body = creature->getPhysicsBody()) body->setVelocity(velocity);
    if (Node* bubble = creature->getChildByName("help")) bubble->removeFromParentAndCleanup(true);
}

void HelloWorld::cutAlong(const Vec2& a, const Vec2& b) {
    laserEffectShow(a, b);
    CConfig::GetInstance()->m_iCutCount += 1;
    SoundManager::sharedSoundManager()->PlayEffect(kCutSound);
    m_pDownNode = Layer::create();
    addChild(m_pDownNode, 3, "m_pDownNode");
    m_pDownNode1 = Layer::create();
    addChild(m_pDownNode1, 2, "m_pDownNode1");
    m_pDownNode->addChild(DrawNode::create(), 0, "none");

    OtherShapeDown();
    // Along the chord itself: later crossings of a blocked stroke are no part of it.
    splitCrossedPieces(b, a);
    m_bOutsideShape = false;
    releaseFencesOutsidePlate();
    if (Node* flash = m_pPlayLayer->getChildByName("faguang")) UpdateOneAni(flash, 2, a, b);
}

void HelloWorld::splitCrossedPieces(const Vec2& from, const Vec2& to) {
    if (!m_pPhyWorld) return;
    // A crossing may lie just inside the piece it leaves, and whether a ray meets a polygon that holds
    // its start is the world's affair: the pieces met by the ray either way are those the chord
    // crosses.
    std::vector<RefPtr<PhysicsShape>> crossed;
    const auto collect = [&crossed](PhysicsWorld& /*world*/, const PhysicsRayCastInfo& info, void* /*data*/) {
        const bool known =
            std::any_of(crossed.begin(), crossed.end(),
                        [&info](const RefPtr<PhysicsShape>& shape) { return shape == info.shape; });
        if (!known) crossed.emplace_back(info.shape);
        return true;
    };
    m_pPhyWorld->rayCast(collect, from, to);
    m_pPhyWorld->rayCast(collect, to, from);
    for (const RefPtr<PhysicsShape>& shape : crossed) {
        PhysicsRayCastInfo info;
        info.shape = shape.get();
        info.start = from;
        info.end = to;
        slice(*m_pPhyWorld, info, nullptr);
    }
}

void HelloWorld::releaseFencesOutsidePlate() {
    for (size_t i = 0; i < m_vFences.size();) {
        Node* fence = m_vFences.at(i);
        if (IsPointInsideShape(worldPosition(fence), m_vShapePoints)) {
            ++i;
            continue;
        }
        // The fence names its chicken. One that its own turn released already runs free inside the
        // ring and is not turned again; only the ring goes.
        RefPtr<Node> keep(fence);
        auto* chicken = dynamic_cast<Node*>(fence->getUserObject());
        if (chicken && m_vFencedAnimals.contains(chicken)) {
            RefPtr<Node> keepChicken(chicken);
            m_vFencedAnimals.eraseObject(chicken);
            TransForAnimal0(chicken, false);
        }
        fence->removeFromParentAndCleanup(true);
        m_vFences.eraseObject(fence);
    }
}

void HelloWorld::showBothSidesHint(const Vec2& a, const Vec2& b) {
    const float scale = CConfig::GetInstance()->m_fFitScale;
    removeChildByTag(kHintTipTag, true);
    removeChildByTag(kHintCrossTag, true);

    Layer* tipLayer = Layer::create();
    tipLayer->setScale(scale);
    addChild(tipLayer, kHintZ, kHintTipTag);
    if (Sprite* tip = Sprite::create("Images/guider/tip5.png")) {
        const Vec2 origin = Director::getInstance()->getVisibleOrigin();
        tip->setAnchorPoint(Vec2(0, 0.5f));
        tip->setScale(scale);
        tip->setPosition(Vec2(origin.x + 20, origin.y + 0.35f * tip->getContentSize().height));
        tipLayer->addChild(tip, kHintZ, kHintTipTag);
        tip->runAction(Sequence::create(DelayTime::create(kHintTipSeconds),
                                        CallFuncN::create([this](Node* node) { removeChildOfNode(node); })));
    }

    Layer* crossLayer = Layer::create();
    crossLayer->setScale(scale);
    addChild(crossLayer, kHintZ, kHintCrossTag);
    if (Sprite* cross = Sprite::create("Images/guider/chacha.png")) {
        cross->setPosition((a + b) / 2);
        crossLayer->addChild(cross);
        cross->runAction(
            Sequence::create(DelayTime::create(kHintCrossSeconds),
                             CallFuncN::create([this](Node* node) { cleanSwallowLayer(node); })));
    }
    // Creatures and the world stand still until the hint is closed.
    unscheduleUpdate();
}
