/*
 * Cuts a sprite's picture down to the part a percentage reveals, as a pie sector or a bar. Setters
 * that affect the shape rebuild a polygon in the timer's own coordinates, and draw() only maps
 * that polygon to world positions and texture coordinates. An empty polygon means nothing shows;
 * it is non-empty only with a sprite and a positive content size, which draw() relies on.
 */
#include "engine/render/progress_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/renderer.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// The clockwise angle from straight up of `d`, in [0, 2pi); mirrored when `reverse`.
float sweepAngle(const Vec2& d, bool reverse) {
    // Passing x before y makes atan2 measure from straight up, clockwise: (1,0) gives a quarter
    // turn. (-1,0) gives minus a quarter, which the next line lifts to three quarters.
    float angle = std::atan2(reverse ? -d.x : d.x, d.y);
    return angle < 0 ? angle + kTwoPi : angle;
}

// Where the ray from `from` along `d` leaves the rectangle [0, w] x [0, h] (`from` inside it).
Vec2 exitPoint(const Vec2& from, const Vec2& d, float w, float h) {
    // The nearest side the ray heads towards wins. A zero component is skipped, so nothing divides
    // by zero, and a zero direction leaves t infinite and returns the start.
    float t = INFINITY;
    if (d.x > 0) t = std::min(t, (w - from.x) / d.x);
    if (d.x < 0) t = std::min(t, -from.x / d.x);
    if (d.y > 0) t = std::min(t, (h - from.y) / d.y);
    if (d.y < 0) t = std::min(t, -from.y / d.y);
    return std::isinf(t) ? from : from + d * t;
}

Vec2 clamp01(const Vec2& v) {
    return Vec2(std::clamp(v.x, 0.f, 1.f), std::clamp(v.y, 0.f, 1.f));
}

}  // namespace

ProgressTimer::ProgressTimer() {
    Node::setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = createWithInit(new ProgressTimer());
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

void ProgressTimer::setType(Type type) {
    m_type = type;
    updateVertices();
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.f, 100.f);
    updateVertices();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == m_sprite) return;
    if (sprite) sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    // The size must be set before the rebuild, which scales the polygon by it.
    setContentSize(m_sprite ? m_sprite->getContentSize() : Size::ZERO);
    updateVertices();
}

void ProgressTimer::setReverseDirection(bool reverse) {
    m_reverse = reverse;
    updateVertices();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    m_midpoint = clamp01(midpoint);
    updateVertices();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = clamp01(rate);
    updateVertices();
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (m_sprite) m_sprite->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_sprite) m_sprite->setOpacity(opacity);
}

void ProgressTimer::updateVertices() {
    // Clearing comes first, so each early return below leaves an empty polygon rather than the
    // previous shape.
    m_vertices.clear();
    if (!m_sprite || m_percentage <= 0 || getContentSize().width <= 0 || getContentSize().height <= 0) return;
    if (m_type == Type::RADIAL)
        updateRadial();
    else
        updateBar();
}

void ProgressTimer::updateRadial() {
    const float w = getContentSize().width, h = getContentSize().height;
    const Vec2 centre(m_midpoint.x * w, m_midpoint.y * h);
    // At 25 % of a 100 x 100 timer the sweep is a quarter turn. The fan is the centre (50,50), the
    // top (50,100), the corner (100,100) at an eighth of a turn, and the end point (100,50).
    const float sweep = kTwoPi * m_percentage / 100;
    m_vertices.push_back(centre);
    m_vertices.push_back(exitPoint(centre, Vec2(0, 1), w, h));
    // Corners in sweep order: clockwise from the top right, or counter-clockwise from the top left.
    const Vec2 clockwise[] = {Vec2(w, h), Vec2(w, 0), Vec2(0, 0), Vec2(0, h)};
    const Vec2 counter[] = {Vec2(0, h), Vec2(0, 0), Vec2(w, 0), Vec2(w, h)};
    for (const Vec2& corner : m_reverse ? counter : clockwise) {
        const Vec2 d = corner - centre;
        // A midpoint set on a corner has no direction to it, so that corner is skipped. The strict
        // comparison leaves out a corner exactly at the final angle, which the end point below
        // supplies.
        if (d.lengthSquared() > 0 && sweepAngle(d, m_reverse) < sweep) m_vertices.push_back(corner);
    }
    const Vec2 direction(std::sin(sweep) * (m_reverse ? -1.f : 1.f), std::cos(sweep));
    m_vertices.push_back(exitPoint(centre, direction, w, h));
}

void ProgressTimer::updateBar() {
    const float alpha = m_percentage / 100;
    Vec2 mid = m_midpoint;
    if (m_reverse) {
        if (m_barChangeRate.x > 0) mid.x = 1 - mid.x;
        if (m_barChangeRate.y > 0) mid.y = 1 - mid.y;
    }
    // The visible fraction per axis. At 25 %, rate 1 shows 0.25, rate 0 shows 1 and rate 0.5 shows
    // 0.625.
    const Vec2 shown(1 - m_barChangeRate.x + m_barChangeRate.x * alpha,
                     1 - m_barChangeRate.y + m_barChangeRate.y * alpha);
    // The visible part is split around the midpoint in proportion to the room on each side.
    // Showing 0.25 around 0.5 spans 0.375 to 0.625; around 0 it spans 0 to 0.25.
    const Vec2 low(mid.x - shown.x * mid.x, mid.y - shown.y * mid.y);
    const Vec2 high(mid.x + shown.x * (1 - mid.x), mid.y + shown.y * (1 - mid.y));
    const float w = getContentSize().width, h = getContentSize().height;
    m_vertices = {Vec2(low.x * w, low.y * h), Vec2(high.x * w, low.y * h), Vec2(high.x * w, high.y * h),
                  Vec2(low.x * w, high.y * h)};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (m_vertices.empty()) return;
    GpuDraw* gpu = renderer.addDraw(this, "ProgressTimer", m_vertices.size(), nodeToWorld);
    Texture2D* texture = m_sprite->getTexture();
    if (gpu && texture && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) {
        gpu->texture = texture;
        gpu->blend = m_sprite->getBlendFunc();
        // The region is a fan around its first vertex; each point samples the sprite's rectangle
        // where it lies in the timer.
        const Rect& rect = m_sprite->getTextureRect();
        const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
        const float w = getContentSize().width, h = getContentSize().height;
        const Color4B color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
        auto vertex = [&](const Vec2& p) {
            // The vertical fraction is inverted because y grows upwards in the node but downwards
            // in the texture rectangle: a point at y = h samples the rectangle's origin row.
            return DrawVertex{nodeToWorld.apply(p), color, (rect.origin.x + p.x / w * rect.size.width) / tw,
                              (rect.origin.y + (1 - p.y / h) * rect.size.height) / th};
        };
        // A fan of n vertices gives n - 2 triangles, so a bar's four corners give two.
        for (size_t i = 1; i + 1 < m_vertices.size(); ++i)
            gpu->triangles.insert(gpu->triangles.end(),
                                  {vertex(m_vertices[0]), vertex(m_vertices[i]), vertex(m_vertices[i + 1])});
    }
}

}  // namespace engine
