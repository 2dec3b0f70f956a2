#pragma once
// The effects drawn over a cut, after the cut itself was made: the blade that flashes over the
// chord (HelloWorld::laserEffectShow), and, while the saw runs, LaserEffect: a beam from a source in
// the bottom-right corner of the visible area to a head that runs along the chord at 500 points a
// second, trailing a blade. Neither touches game state. Main thread only.
//
// Promises of LaserEffect: it lives in world coordinates (it is added to the running scene); its
// head reaches the chord's end |end - start| / 500 s after it was made and it then removes itself
// (in its first frame for a chord of length 0); its blade stretches from the start towards the head
// by at most its own width, mirrored for a chord drawn right to left. A missing picture leaves
// that part out.

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {
class Animation;
class Sprite;
}  // namespace engine

// The angle in degrees of the line from u to v against the x axis, by its slope: atan(dy / dx),
// and 90 for a vertical line.
float chordAngle(const engine::Vec2& u, const engine::Vec2& v);
// The frames `pattern` (one %d) 1 to `count`, 0.1 s each, that end on the frame the sprite showed
// before; null when none of the pictures exists.
engine::Animation* effectFrames(const char* pattern, int count);

class LaserEffect : public engine::Node {
  public:
    // A laser over the chord from `start` to `end` (world points), or null when the node cannot be
    // initialised.
    static LaserEffect* createWithPos(const engine::Vec2& start, const engine::Vec2& end);
    ~LaserEffect() override;
    // Places the source, the beam, the head and the blade and starts the per-frame update; false
    // only when the node's own init fails.
    bool init() override;
    // Moves the head along the chord, with the beam and the blade after it; at the end, goes.
    void update(float dt) override;
    std::string getDescription() const override { return "LaserEffect"; }

    // The parts, each null when its picture is missing.
    engine::Sprite* getBeam() const { return m_pBeam; }
    engine::Sprite* getHead() const { return m_pHead; }
    engine::Sprite* getBlade() const { return m_pBlade; }
    const engine::Vec2& getSource() const { return m_ptSource; }
    // Seconds the head takes from the start to the end.
    float getDuration() const { return m_fDuration; }

  protected:
    LaserEffect(const engine::Vec2& start, const engine::Vec2& end) : m_ptStart(start), m_ptEnd(end) {}

  private:
    engine::Vec2 m_ptStart;
    engine::Vec2 m_ptEnd;
    engine::Sprite* m_pBeam = nullptr;
    engine::Sprite* m_pHead = nullptr;
    engine::Sprite* m_pBlade = nullptr;
    engine::Vec2 m_ptSource;
    float m_fElapsed = 0;
    float m_fDuration = 0;
};
