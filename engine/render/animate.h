#pragma once
// Frame animation: an Animation is a list of sprite frames, each shown for a number of delay units;
// Animate plays one on a Sprite; AnimationCache keeps animations by name.
//
// Promises:
// - An animation lasts (sum of the frames' delay units) x delay per unit per loop; Animate lasts that
//   times the loops. Frame i shows from the time its predecessors' units have passed; the first frame
//   shows at the first step and the last frame stays shown at the end.
// - Animate plays the frames, delay units and loops the animation had when the action was made;
//   frames added to the animation later are not played. Its current frame is shown again at every
//   step, over a frame set on the sprite by hand meanwhile.
// - With "restore original frame" set, the sprite gets back the frame it showed when the action
//   started, when the action stops (at its end or when removed).
// - Animate on a node that is not a Sprite logs and changes nothing.
// - AnimationCache (one per process; destroyInstance drops it) replaces an animation added under a
//   name that is taken.

#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"
#include "engine/base/map.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/base/vector.h"

namespace engine {

class Sprite;
class SpriteFrame;
class Texture2D;

class AnimationFrame : public Ref {
  public:
    // Null for a null frame.
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return m_frame; }
    void setSpriteFrame(SpriteFrame* frame);
    float getDelayUnits() const { return m_delayUnits; }
    void setDelayUnits(float units) { m_delayUnits = units; }
    AnimationFrame* clone() const { return create(m_frame, m_delayUnits); }

  private:
    AnimationFrame() = default;
    SpriteFrame* m_frame = nullptr;
    float m_delayUnits = 1;
};

class Animation : public Ref {
  public:
    // An empty animation.
    static Animation* create();
    // One unit per frame, `delayPerUnit` seconds each.
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                             unsigned int loops = 1);
    static Animation* create(const Vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops = 1);

    // Appends a frame of one unit.
    void addSpriteFrame(SpriteFrame* frame);
    // Appends the whole picture of `filename` as a frame of one unit; logs and skips a missing file.
    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const Vector<AnimationFrame*>& getFrames() const { return m_frames; }
    void setFrames(const Vector<AnimationFrame*>& frames) { m_frames = frames; }
    float getTotalDelayUnits() const;
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    // Seconds of one loop.
    float getDuration() const { return getTotalDelayUnits() * m_delayPerUnit; }
    // Loops played by Animate (at least 1).
    void setLoops(unsigned int loops) { m_loops = loops; }
    unsigned int getLoops() const { return m_loops; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    // A copy with copied frames.
    Animation* clone() const;

  private:
    Animation() = default;
    Vector<AnimationFrame*> m_frames;
    float m_delayPerUnit = 0;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

class Animate : public ActionInterval {
  public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return m_animation; }
    // The index of the frame shown last, or -1 before the first.
    int getCurrentFrameIndex() const { return m_currentFrame; }

    Animate* clone() const override;
    // The frames in the opposite order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    Animate() = default;
    Animation* m_animation = nullptr;
    unsigned int m_loops = 1;         // the animation's, as the duration was made of them
    std::vector<float> m_splitTimes;  // start of each frame as a fraction of one loop
    Sprite* m_sprite = nullptr;       // the target, when it is a sprite
    SpriteFrame* m_originalFrame = nullptr;
    // The current frame's picture, and the start of the next frame (-infinity: not looked up yet):
    // most steps stay within one frame and read neither the frame list nor the split times.
    RefPtr<SpriteFrame> m_shownFrame;
    float m_nextSplit = 0;
    int m_nextFrame = 0;
    int m_currentFrame = -1;
    unsigned int m_executedLoops = 0;
};

class AnimationCache {
  public:
    // The one instance, created at first use.
    static AnimationCache* getInstance();
    // Drops the instance and what it holds; the next getInstance starts empty (tests).
    static void destroyInstance();

    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

    void addAnimation(Animation* animation, const std::string& name);
    // The animation called `name`, or null.
    Animation* getAnimation(const std::string& name) const { return m_animations.at(name); }
    void removeAnimation(const std::string& name) { m_animations.erase(name); }
    size_t getAnimationCount() const { return m_animations.size(); }

  private:
    AnimationCache() = default;
    ~AnimationCache() = default;
    Map<std::string, Animation*> m_animations;
};

}  // namespace engine
