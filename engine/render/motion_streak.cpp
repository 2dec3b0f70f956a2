/*
 * Builds a fading ribbon from the places a node has recently been. update() ages the stored
 * points, drops the expired ones and may append the node's current position, so the list stays
 * ordered from oldest to newest. visit() saves the parent's transform before the node is drawn,
 * and draw() uses it to turn the points into textured quads. The fade time set at initialisation
 * governs the points' lifetime, their opacity and the cap on their number.
 */
#include "engine/render/motion_streak.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/renderer.h"

namespace engine {

MotionStreak* MotionStreak::create(float fade, float minSegment, float strokeWidth, const Color3B& color,
                                   const std::string& textureFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) log("MotionStreak: texture '%s' missing; the streak is untextured", textureFile.c_str());
    return create(fade, minSegment, strokeWidth, color, texture);
}

MotionStreak* MotionStreak::create(float fade, float minSegment, float strokeWidth, const Color3B& color,
                                   Texture2D* texture) {
    auto* streak = new MotionStreak();
    streak->initWithFade(fade, minSegment, strokeWidth, color, texture);
    streak->autorelease();
    return streak;
}

MotionStreak::~MotionStreak() {
    if (m_texture) m_texture->release();
}

bool MotionStreak::initWithFade(float fade, float minSegment, float strokeWidth, const Color3B& color,
                                Texture2D* texture) {
    m_fade = std::max(0.f, fade);
    m_minSegment = std::max(0.f, minSegment);
    m_stroke = strokeWidth;
    // The fade is clamped to zero or more first, so the cast to an unsigned size never sees a
    // negative. A fade of 0.5 s gives 30 + 2 = 32 points.
    m_maxPoints = size_t(m_fade * 60) + 2;
    setIgnoreAnchorPointForPosition(true);
    setColor(color);
    setTexture(texture);
    scheduleUpdate();
    return true;
}

void MotionStreak::setPosition(const Vec2& position) {
    // Until this flag is set update() takes no points, so the ribbon does not start at a position
    // nobody chose.
    m_startingPositionInitialized = true;
    Node::setPosition(position);
}

void MotionStreak::setTexture(Texture2D* texture) {
    // Retaining first keeps the texture alive when the same one is set again.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void MotionStreak::update(float dt) {
    if (!m_startingPositionInitialized) return;
    for (auto& point : m_points) point.age += dt;
    m_points.erase(std::remove_if(m_points.begin(), m_points.end(),
                                  [this](const StreakPoint& p) { return p.age >= m_fade; }),
                   m_points.end());
    for (auto& point : m_points) point.opacity = m_fade > 0 ? 1 - point.age / m_fade : 0;
    // Expired points are gone by now, so a node at rest whose ribbon has emptied gets a fresh
    // point here. Squared lengths are compared: with a minimum of 3, a move of 2 gives 4 < 9 and
    // adds nothing.
    const bool far = m_points.empty() ||
                     m_points.back().position.distanceSquared(getPosition()) >= m_minSegment * m_minSegment;
    if (far && m_fade > 0) {
        if (m_points.size() >= m_maxPoints) m_points.erase(m_points.begin());
        m_points.push_back({getPosition(), 0, 1});
    }
}

void MotionStreak::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    m_parentToWorld = parentToWorld;
    Node::visit(renderer, parentToWorld);
}

void MotionStreak::draw(Renderer& renderer, const AffineTransform&) {
    // The ribbon's points are in the parent's space, so it is recorded there; children follow the node.
    if (m_points.size() < 2) return;
    GpuDraw* gpu = renderer.addDraw(this, "MotionStreak", 2 * m_points.size(), m_parentToWorld);
    if (!gpu) return;
    gpu->texture = m_texture;
    gpu->blend = m_blendFunc;
    // A strip of quads across the points, the stroke wide, fading with each point's opacity; the
    // texture runs along the strip from the oldest point (u 0) to the newest (u 1).
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.f;
    std::vector<DrawVertex> left, right;
    for (size_t i = 0; i < m_points.size(); ++i) {
        // The direction at a point runs from its previous to its next neighbour, with an end point
        // standing in for the one it lacks. For (0,0), (10,0), (10,10) the middle normal is
        // (-10,10), which a stroke of 4 scales to about (-1.41,1.41).
        const Vec2& a = m_points[i > 0 ? i - 1 : i].position;
        const Vec2& b = m_points[i + 1 < m_points.size() ? i + 1 : i].position;
        Vec2 normal(-(b.y - a.y), b.x - a.x);
        const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
        // Neighbours that coincide have no direction; a zero normal pinches the ribbon there
        // instead of dividing by zero.
        normal = length > 0 ? Vec2(normal.x / length * m_stroke / 2, normal.y / length * m_stroke / 2)
                            : Vec2::ZERO;
        const Color4B color = premultiplied(Color4F(tint, m_points[i].opacity), uint8_t(opacity * 255));
        const float u = float(i) / float(m_points.size() - 1);
        const Vec2& p = m_points[i].position;
        left.push_back({m_parentToWorld.apply(Vec2(p.x + normal.x, p.y + normal.y)), color, u, 0});
        right.push_back({m_parentToWorld.apply(Vec2(p.x - normal.x, p.y - normal.y)), color, u, 1});
    }
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        const DrawVertex quad[4] = {right[i], right[i + 1], left[i + 1], left[i]};
        appendQuad(gpu->triangles, quad);
    }
}

}  // namespace engine
