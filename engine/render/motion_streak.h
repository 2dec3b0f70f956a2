#pragma once
// MotionStreak: a ribbon that trails behind the node as it moves.
//
// Promises:
// - Every frame while running (and once the starting position is initialised, which setting the
//   position does), the node's position (in its parent's space) becomes a new point of the ribbon when
//   it lies at least the minimum segment away from the newest point (the first point always).
// - A point fades from full to nothing over `fade` seconds and is then dropped; at most
//   fade x 60 + 2 points are kept, the oldest dropped first.
// - reset() forgets every point (the starting-position flag stays as it is).
// - Each frame with at least two points records one command of kind "MotionStreak" with two vertices
//   per point, drawn in the parent's space.

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/blend_func.h"
#include "engine/scene/node.h"

namespace engine {

class Texture2D;

struct StreakPoint {
    Vec2 position;  // in the parent's space
    float age;      // seconds since it was added
    float opacity;  // 1 when new, falling to 0 at the fade time
};

class MotionStreak : public Node {
  public:
    // A streak of `textureFile` (a missing file logs; the streak then draws untextured).
    static MotionStreak* create(float fade, float minSegment, float strokeWidth, const Color3B& color,
                                const std::string& textureFile);
    static MotionStreak* create(float fade, float minSegment, float strokeWidth, const Color3B& color,
                                Texture2D* texture);
    ~MotionStreak() override;

    bool initWithFade(float fade, float minSegment, float strokeWidth, const Color3B& color,
                      Texture2D* texture);

    // Forgets every point.
    void reset() { m_points.clear(); }
    // Whether points are taken (set by setPosition, or by hand).
    bool isStartingPositionInitialized() const { return m_startingPositionInitialized; }
    void setStartingPositionInitialized(bool initialized) { m_startingPositionInitialized = initialized; }
    using Node::setPosition;
    void setPosition(const Vec2& position) override;

    float getFadeTime() const { return m_fade; }
    float getMinSegment() const { return m_minSegment; }
    float getStroke() const { return m_stroke; }
    void setStroke(float width) { m_stroke = width; }
    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    void setFastMode(bool fast) { m_fastMode = fast; }
    bool isFastMode() const { return m_fastMode; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    // The ribbon's points, oldest first.
    const std::vector<StreakPoint>& getPoints() const { return m_points; }
    size_t getMaxPoints() const { return m_maxPoints; }

    void update(float dt) override;
    std::string getDescription() const override { return "MotionStreak"; }
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    MotionStreak() { m_ownVisit = true; }

  private:
    float m_fade = 0;
    float m_minSegment = 0;
    float m_stroke = 0;
    Texture2D* m_texture = nullptr;
    bool m_fastMode = false;
    bool m_startingPositionInitialized = false;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    size_t m_maxPoints = 2;
    std::vector<StreakPoint> m_points;
    AffineTransform m_parentToWorld;  // of the visit in progress
};

}  // namespace engine
