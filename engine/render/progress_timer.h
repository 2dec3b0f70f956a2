#pragma once
// ProgressTimer: shows part of a sprite, by a percentage from 0 to 100 (a float).
//
// - Radial: a sector around the midpoint (default the centre), starting straight up and sweeping
//   clockwise (counter-clockwise when reversed) by percentage x 3.6 degrees.
// - Bar: a rectangle that grows from the midpoint along the axes whose bar change rate is 1 (an axis
//   of rate 0 is always shown whole, rates between mix the two); reversed, it grows from the mirrored
//   midpoint, so a bar that grows rightwards grows leftwards instead.
// The shown region is kept as a polygon in the timer's coordinates (getVertices); each frame records
// one command of kind "ProgressTimer" with that many vertices, none when nothing shows. The content
// size is the sprite's; the sprite is drawn by the timer, not added as a child.

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
  public:
    enum class Type { RADIAL, BAR };

    // A radial timer at 0 % over `sprite` (null gives an empty timer that draws nothing).
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    void setType(Type type);
    Type getType() const { return m_type; }
    // Clamped to [0, 100].
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    void setReverseDirection(bool reverse);
    void setReverseProgress(bool reverse) { setReverseDirection(reverse); }
    bool isReverseDirection() const { return m_reverse; }
    // Where the sector turns or the bar grows from, as a fraction of the content size (clamped to 0..1).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Per axis, how much the bar grows along it (0..1).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }

    // The shown region: a fan (the midpoint first) for a radial timer, four corners for a bar.
    const std::vector<Vec2>& getVertices() const { return m_vertices; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    std::string getDescription() const override { return "ProgressTimer"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    ProgressTimer();

  private:
    void updateVertices();
    void updateRadial();
    void updateBar();

    Type m_type = Type::RADIAL;
    float m_percentage = 0;
    Sprite* m_sprite = nullptr;
    bool m_reverse = false;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
    std::vector<Vec2> m_vertices;
};

}  // namespace engine
