/*
 * Builds reference-counted frame lists and plays one on a sprite, driven by a time running from 0
 * to 1. Animate::create turns delay units into start fractions and fixes the loop count;
 * startWithTarget resets the playing state, update turns time into a frame, and stop puts the
 * earlier picture back if one was kept. The start fractions are computed once while the frame list
 * is read live, so update stays within the shorter of the two.
 */
#include "engine/render/animate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
AnimationCache* s_cache = nullptr;
}

// --- AnimationFrame

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    if (!frame) return nullptr;
    auto* animationFrame = new AnimationFrame();
    animationFrame->setSpriteFrame(frame);
    animationFrame->m_delayUnits = delayUnits;
    animationFrame->autorelease();
    return animationFrame;
}

AnimationFrame::~AnimationFrame() {
    if (m_frame) m_frame->release();
}

// The new frame is retained before the old one is released, so setting the frame already held
// cannot destroy it. Null is ignored, which keeps the picture given to create in place.
void AnimationFrame::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
}

// --- Animation

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops) {
    Animation* animation = create();
    animation->m_frames = frames;
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // A null sprite frame makes create return null and is dropped here, so no empty entry gets
    // into the list.
    if (AnimationFrame* animationFrame = AnimationFrame::create(frame, 1)) m_frames.pushBack(animationFrame);
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Animation: frame '%s' skipped", filename.c_str());
        return;
    }
    addSpriteFrameWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (AnimationFrame* frame : m_frames) units += frame->getDelayUnits();
    return units;
}

Animation* Animation::clone() const {
    Vector<AnimationFrame*> frames;
    for (AnimationFrame* frame : m_frames) frames.pushBack(frame->clone());
    Animation* copy = create(frames, m_delayPerUnit, m_loops);
    // The factory has no parameter for this flag, so it has to be carried over separately.
    copy->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return copy;
}

// --- Animate

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* animate = new Animate();
    animate->m_animation = animation;
    animation->retain();
    // A loop count of 0 plays once. This has to be settled before the duration is computed below,
    // since update divides the same time by m_loops.
    animate->m_loops = std::max(1u, animation->getLoops());
    const float units = animation->getTotalDelayUnits();
    float accumulated = 0;
    for (AnimationFrame* frame : animation->getFrames()) {
        // Stored before this frame's units are added, so it is the frame's start: units 1, 2, 1
        // give 0, 0.25, 0.75. With a total of zero every start is 0, and the first step goes
        // straight to the last frame.
        animate->m_splitTimes.push_back(units > 0 ? accumulated / units : 0);
        accumulated += frame->getDelayUnits();
    }
    animate->initWithDuration(animation->getDuration() * float(animate->m_loops));
    animate->autorelease();
    return animate;
}

Animate::~Animate() {
    if (m_originalFrame) m_originalFrame->release();
    // Needs no null check: the constructor is private, and create sets the animation on each
    // object it makes.
    m_animation->release();
}

Animate* Animate::clone() const {
    // The start fractions are computed anew from the animation as it is now, so frames added since
    // this action was made do play in the copy.
    return create(m_animation->clone());
}

Animate* Animate::reverse() const {
    Vector<AnimationFrame*> frames;
    const auto& forward = m_animation->getFrames();
    // The index is tested and then lowered, so an unsigned counter visits 2, 1, 0 for three frames
    // and nothing for an empty list. Delay units travel with their frames: units 3, 1 start at 0
    // and 0.75, and reversed at 0 and 0.25.
    for (size_t i = forward.size(); i-- > 0;) frames.pushBack(forward.at(i)->clone());
    Animation* backward = Animation::create(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    backward->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(backward);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    if (!m_sprite) log("Animate: the target is not a sprite; nothing is animated");
    // stop leaves this reference in place, so an action started again lets go of the picture kept
    // from its previous run here.
    if (m_originalFrame) m_originalFrame->release();
    m_originalFrame = nullptr;
    if (m_sprite && m_animation->getRestoreOriginalFrame()) {
        m_originalFrame = m_sprite->getSpriteFrame();
        if (m_originalFrame) m_originalFrame->retain();
    }
    m_shownFrame.reset();
    // Minus infinity makes the first update look up a frame whatever its time is.
    m_nextSplit = -std::numeric_limits<float>::infinity();
    m_nextFrame = 0;
    m_currentFrame = -1;
    m_executedLoops = 0;
}

void Animate::stop() {
    if (m_target && m_sprite && m_originalFrame) m_sprite->setSpriteFrame(m_originalFrame);
    // With no sprite, update does nothing until the next start, and a second stop restores
    // nothing.
    m_sprite = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!m_sprite) return;
    // Time 1 is not folded into a loop: with 3 loops it would become loop 3 at fraction 0 and show
    // the first frame again. Left at 1, it passes all the remaining starts and ends on the last
    // frame.
    if (t < 1) {
        const float progress = t * float(m_loops);
        const auto loop = static_cast<unsigned int>(progress);
        // A new loop begins, so the search restarts from the first frame. With 2 loops, t = 0.625
        // gives progress 1.25, thus loop 1 at fraction 0.25.
        if (loop > m_executedLoops) {
            m_nextFrame = 0;
            m_nextSplit = -std::numeric_limits<float>::infinity();
            m_executedLoops = loop;
        }
        t = progress - float(loop);
    }
    if (t >= m_nextSplit) {
        const auto& frames = m_animation->getFrames();
        // The animation's list may have been changed after the start fractions were made; the
        // smaller size keeps both indexes in range.
        const int count = static_cast<int>(std::min(frames.size(), m_splitTimes.size()));
        // Goes on from where the last lookup ended. A long step can pass several frames, and only
        // the last one reached is shown.
        for (int i = m_nextFrame; i < count && m_splitTimes[size_t(i)] <= t; ++i) {
            m_currentFrame = i;
            m_nextFrame = i + 1;
        }
        // Infinity after the last frame stops further lookups until a new loop resets it.
        m_nextSplit =
            m_nextFrame < count ? m_splitTimes[size_t(m_nextFrame)] : std::numeric_limits<float>::infinity();
        // The current index can lie beyond a list that has shrunk; the picture shown so far is
        // then kept.
        if (m_currentFrame >= 0 && m_currentFrame < count)
            m_shownFrame = frames.at(size_t(m_currentFrame))->getSpriteFrame();
    }
    // Shown again at every step, so that the animation wins over a frame set by hand meanwhile.
    if (m_shownFrame && !m_sprite->isFrameDisplayed(m_shownFrame)) m_sprite->setSpriteFrame(m_shownFrame);
}

// --- AnimationCache

AnimationCache* AnimationCache::getInstance() {
    if (!s_cache) s_cache = new AnimationCache();
    return s_cache;
}

void AnimationCache::destroyInstance() {
    // Deleting null does nothing, so this may come before the first use. The pointer must be
    // cleared, or getInstance would hand out the deleted object.
    delete s_cache;
    s_cache = nullptr;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) m_animations.insert(name, animation);
}

}  // namespace engine
