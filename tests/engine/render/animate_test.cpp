/*
 * Plays frame animations on a sprite and checks which picture is showing after a counted number of
 * 1/60 s frames. An Animation holds frames, a delay per unit and a loop count; an Animate action
 * turns it into timed changes of the sprite's frame, and AnimationCache keeps animations by name.
 * Checkpoints mostly sit between frame changes, so rounding of the summed time steps does not
 * decide the result.
 */
#include "engine/render/animate.h"

#include <gtest/gtest.h>

#include "engine/actions/interval_actions.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "tests/engine/render/render_test.h"

namespace {

using engine::Animate;
using engine::Animation;
using engine::AnimationCache;
using engine::Sprite;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

class AnimateTest : public render_tests::RenderTest {
  protected:
    // The base set-up runs first, then the sheet is loaded, because frame() looks names up in the
    // cache that the sheet fills. The sprite starts with a picture of its own that is not among
    // the sheet's three frames, so shown() gives "" until an animation acts.
    void SetUp() override {
        RenderTest::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
        for (const char* name : {"coin.png", "star.png", "arrow.png"}) m_frames.pushBack(frame(name));
        m_scene = runScene();
        m_sprite = Sprite::create("box_40x30.png");
        m_scene->addChild(m_sprite);
    }
    SpriteFrame* frame(const char* name) { return SpriteFrameCache::getInstance()->findSpriteFrame(name); }
    // Which of the sheet's frames the sprite shows ("" for none of them).
    std::string shown() const {
        for (const char* name : {"coin.png", "star.png", "arrow.png"})
            if (m_sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->findSpriteFrame(name)))
                return name;
        return "";
    }
    // Runs frames of 1/60 s until `seconds` have passed since the last call.
    void runFor(int frames) {
        for (int i = 0; i < frames; ++i) harness().frame();
    }

    engine::Vector<SpriteFrame*> m_frames;
    engine::Scene* m_scene = nullptr;
    Sprite* m_sprite = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndKeepsTheLast) {
    Animation* animation = Animation::createWithSpriteFrames(m_frames, 0.1f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    m_sprite->runAction(animate);
    EXPECT_EQ(shown(), "") << "an action first advances in the next frame";
    runFor(3);  // 0.05 s
    EXPECT_EQ(shown(), "coin.png");
    runFor(6);  // 0.15 s
    EXPECT_EQ(shown(), "star.png");
    runFor(6);  // 0.25 s
    EXPECT_EQ(shown(), "arrow.png");
    // Now 24 frames have run, 0.4 s against a duration of 0.3 s. The action has removed itself and
    // the last picture stays, since restoring is off by default.
    runFor(9);  // 0.4 s: done
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shown(), "arrow.png");
}

TEST_F(AnimateTest, DelayUnitsStretchFramesAndLoopsRepeatThem) {
    engine::Vector<engine::AnimationFrame*> frames;
    frames.pushBack(engine::AnimationFrame::create(frame("coin.png"), 1));
    frames.pushBack(engine::AnimationFrame::create(frame("star.png"), 3));
    // One loop is 1 + 3 = 4 units of 0.05 s, or 0.2 s, and two loops make 0.4 s. Coin fills the
    // first 0.05 s of a loop and star the remaining 0.15 s.
    Animation* animation = Animation::create(frames, 0.05f, 2);  // 0.2 s per loop
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    m_sprite->runAction(animate);
    runFor(2);  // 0.033: coin until 0.05
    EXPECT_EQ(shown(), "coin.png");
    runFor(4);  // 0.1
    EXPECT_EQ(shown(), "star.png");
    runFor(8);  // 0.233: second loop, coin again
    EXPECT_EQ(shown(), "coin.png");
    // 20 frames in all: 0.333 s is 0.133 s into the second loop, past the coin's 0.05 s.
    runFor(6);  // 0.333
    EXPECT_EQ(shown(), "star.png");
}

TEST_F(AnimateTest, PutsItsFrameBackOverOneSetByHandAndPlaysOnlyTheFramesItWasMadeWith) {
    Animation* animation = Animation::createWithSpriteFrames(m_frames, 0.1f);
    m_sprite->runAction(Animate::create(animation));
    // Frames added after the action was made do not lengthen it, and are never shown.
    animation->addSpriteFrame(frame("coin.png"));
    // With these two counted, the action would last 0.5 s and still be running at the final check.
    animation->addSpriteFrame(frame("star.png"));
    runFor(2);  // 0.033 s
    EXPECT_EQ(shown(), "coin.png");
    // The action sets its picture again on its next step even though its frame index has not
    // changed, so a picture set by hand lasts only until then.
    m_sprite->setSpriteFrame(frame("arrow.png"));
    runFor(1);  // still within the first frame's time
    EXPECT_EQ(shown(), "coin.png");
    runFor(21);  // past the end
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shown(), "arrow.png");
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    SpriteFrame* original = m_sprite->getSpriteFrame();
    // The reference keeps the animation alive for the second action below; frames run in between,
    // and they empty the autorelease pool.
    engine::RefPtr<Animation> animation(Animation::createWithSpriteFrames(m_frames, 0.1f));
    animation->setRestoreOriginalFrame(true);
    m_sprite->runAction(Animate::create(animation));
    runFor(11);  // 0.183 s: the second frame (the third starts at 0.2 s)
    EXPECT_EQ(shown(), "star.png");
    runFor(13);
    EXPECT_TRUE(m_sprite->isFrameDisplayed(original));
    // The size returns with the frame, as the sprite takes its content size from the frame it
    // shows.
    EXPECT_EQ(m_sprite->getContentSize(), engine::Size(40, 30));

    // Stopped early, too.
    m_sprite->runAction(Animate::create(animation));
    // 9 frames are 0.15 s, the middle of the second picture, so the stop falls well before the
    // end.
    runFor(9);
    EXPECT_EQ(shown(), "star.png");
    m_sprite->stopAllActions();
    EXPECT_TRUE(m_sprite->isFrameDisplayed(original));
}

TEST_F(AnimateTest, ReverseRunsTheFramesBackwards) {
    // The order becomes arrow, star, coin with the same delays: 0.05 s falls in arrow and 0.25 s
    // in coin.
    Animate* backwards = Animate::create(Animation::createWithSpriteFrames(m_frames, 0.1f))->reverse();
    m_sprite->runAction(backwards);
    runFor(3);
    EXPECT_EQ(shown(), "arrow.png");
    runFor(12);
    EXPECT_EQ(shown(), "coin.png");
}

TEST_F(AnimateTest, FramesFromFilesAndANonSpriteTarget) {
    Animation* animation = Animation::create();
    animation->addSpriteFrameWithFile("sheet.png");
    animation->addSpriteFrameWithFile("absent.png");
    animation->addSpriteFrameWithFile("box_40x30.png");
    // The file that cannot be loaded is logged and adds no frame, leaving two of three.
    EXPECT_EQ(animation->getFrames().size(), 2u);
    EXPECT_TRUE(harness().log().contains("absent.png"));
    animation->setDelayPerUnit(0.1f);

    engine::Node* plain = engine::Node::create();
    m_scene->addChild(plain);
    // Running the action on a plain node is tolerated: it logs a message and has no picture to
    // change.
    plain->runAction(Animate::create(animation));
    runFor(2);
    EXPECT_TRUE(harness().log().contains("not a sprite"));
}

TEST_F(AnimateTest, CacheKeepsAnimationsByNameAndReplacesThem) {
    AnimationCache* cache = AnimationCache::getInstance();
    Animation* first = Animation::createWithSpriteFrames(m_frames, 0.1f);
    Animation* second = Animation::createWithSpriteFrames(m_frames, 0.2f);
    cache->addAnimation(first, "wave0");
    EXPECT_EQ(cache->getAnimation("wave0"), first);
    cache->addAnimation(second, "wave0");
    EXPECT_EQ(cache->getAnimation("wave0"), second);
    // Adding under a name already in use replaces the entry, so the count stays at one.
    EXPECT_EQ(cache->getAnimationCount(), 1u);
    EXPECT_EQ(cache->getAnimation("other"), nullptr);
    harness().frame();  // the autorelease pool empties: the cache keeps what it holds
    // The 0.2 s delay tells the second animation from the first.
    EXPECT_FLOAT_EQ(cache->getAnimation("wave0")->getDelayPerUnit(), 0.2f);
    cache->removeAnimation("wave0");
    EXPECT_EQ(cache->getAnimation("wave0"), nullptr);
}

TEST_F(AnimateTest, RepeatForeverKeepsCycling) {
    m_sprite->runAction(
        engine::RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(m_frames, 0.1f))));
    // One round lasts 0.3 s, so 0.35 s is 0.05 s into the next. Six more frames bring it to 0.15
    // s, inside star.
    runFor(21);  // 0.35 s: the second round's first frame
    EXPECT_EQ(shown(), "coin.png");
    runFor(6);
    EXPECT_EQ(shown(), "star.png");
}

}  // namespace
