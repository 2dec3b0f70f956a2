/*
 * Follows a Sprite from its picture or frame, through the size and texture rect this gives it, to
 * the command it records and the touches it receives. Size tests work on a sprite alone; drawing
 * and touch tests add sprites to a running scene and run a frame before looking at the result.
 * Frames come from the shared sheet fixture, which a test has to add to the frame cache before
 * asking for one by name. Sizes follow from the fixtures: the box is 40 x 30 and the sheet 64 x
 * 32.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_test.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrameCache;
using engine::Vec2;

class SpriteTest : public render_tests::RenderTest {};

TEST_F(SpriteTest, FromAFileTakesThePicturesSize) {
    Sprite* sprite = Sprite::create("box_40x30.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 40, 30));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getDescription(), "Sprite");
    // Given a rect, the sprite takes the size of that part and not of the 40 x 30 picture.
    EXPECT_EQ(Sprite::create("box_40x30.png", Rect(2, 3, 10, 5))->getContentSize(), Size(10, 5));
}

TEST_F(SpriteTest, MissingFileOrFrameGivesNullAndALogLine) {
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_TRUE(harness().log().contains("absent.png"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("absent_frame.png"), nullptr);
    EXPECT_TRUE(harness().log().contains("absent_frame.png"));
    // A null texture or frame gives null, the same result as a name that cannot be found.
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, EmptySpriteHasNoTextureAndDrawsNothing) {
    engine::Scene* scene = runScene();
    // Unlike a create with a missing file, this gives a usable sprite; it has no size and records
    // no command.
    Sprite* empty = Sprite::create();
    scene->addChild(empty);
    harness().frame();
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_EQ(empty->getSpriteFrame(), nullptr);
    EXPECT_TRUE(lastFrame().empty());
}

TEST_F(SpriteTest, FramesGiveTextureRectAndUntrimmedSize) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName("star.png");
    ASSERT_NE(sprite, nullptr);
    // The content size is the untrimmed 24 x 28, so layout does not depend on how the sheet was
    // packed; the texture rect holds the trimmed 20 x 24.
    EXPECT_EQ(sprite->getContentSize(), Size(24, 28));
    EXPECT_EQ(sprite->getTextureRect(), Rect(32, 0, 20, 24));
    // Centring 20 x 24 in 24 x 28 leaves a margin of 2 on both axes. The frame's offset (1, -2) is
    // added to it, giving (3, 0).
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(2 + 1, 2 - 2));
    sprite->setFlippedX(true);
    // Flipping mirrors the horizontal offset, so x becomes 2 - 1 = 1, while y stays 0.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(2 - 1, 0));

    engine::SpriteFrame* coin = SpriteFrameCache::getInstance()->getSpriteFrameByName("coin.png");
    sprite->setSpriteFrame(coin);
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
    EXPECT_TRUE(sprite->isFrameDisplayed(coin));
    EXPECT_EQ(sprite->getSpriteFrame(), coin);
    sprite->setDisplayFrameWithName("arrow.png");
    EXPECT_TRUE(sprite->isTextureRectRotated());
    // The frame lies turned in the sheet, but the sprite takes its upright size, 30 x 12.
    EXPECT_EQ(sprite->getContentSize(), Size(30, 12));
    EXPECT_FALSE(sprite->isFrameDisplayed(coin));
}

TEST_F(SpriteTest, UnknownFrameNameKeepsTheCurrentFrame) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName("coin.png");
    sprite->setSpriteFrame("absent.png");
    // The failed lookup must leave the sprite as it was, still showing coin.png, and put the
    // unknown name in the log.
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->findSpriteFrame("coin.png")));
    EXPECT_TRUE(harness().log().contains("absent.png"));
}

TEST_F(SpriteTest, ChangingTextureShowsTheWholeNewPicture) {
    Sprite* sprite = Sprite::create("box_40x30.png", Rect(0, 0, 8, 8));
    // The sprite started with an 8 x 8 part. A new texture discards that rect and shows the whole
    // picture, whether given by name or, as below, by pointer.
    sprite->setTexture("sheet.png");
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 64, 32));
    sprite->setTexture(engine::TextureCache::getInstance()->addImage("photo_17x9.jpg"));
    EXPECT_EQ(sprite->getContentSize(), Size(17, 9));
    sprite->setTexture("absent.png");
    EXPECT_EQ(sprite->getContentSize(), Size(17, 9)) << "a missing picture keeps the old one";
}

TEST_F(SpriteTest, TextureRectSetsTheContentSizeAndAFrameReadsItBack) {
    Sprite* sprite = Sprite::create("sheet.png");
    const Rect full = sprite->getTextureRect();
    // A quarter of the sheet's width is 64 * 0.25 = 16, and the content size follows the rect.
    sprite->setTextureRect(Rect(full.origin, Size(full.size.width * 0.25f, full.size.height)));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 32));
    // No frame was given to this sprite, so the one returned describes its current texture and
    // rect. It also has to count as the frame on display.
    engine::SpriteFrame* frame = sprite->getSpriteFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), Rect(0, 0, 16, 32));
    EXPECT_EQ(frame->getTexture(), sprite->getTexture());
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
}

TEST_F(SpriteTest, DrawRecordsOneCommandOfFourVertices) {
    engine::Scene* scene = runScene();
    Sprite* sprite = Sprite::create("box_40x30.png");
    sprite->setPosition(100, 200);
    sprite->setBlendFunc(engine::BlendFunc::ADDITIVE);
    scene->addChild(sprite);
    harness().frame();
    ASSERT_EQ(lastFrame().size(), 1u);
    EXPECT_EQ(lastFrame()[0].kind, "Sprite");
    EXPECT_EQ(lastFrame()[0].vertices, 4u);
    EXPECT_EQ(lastFrame()[0].node, sprite);
    // (20, 15) is the centre of the 40 x 30 box, where the default anchor lies, so the recorded
    // transform must carry it to the sprite's position.
    EXPECT_EQ(lastFrame()[0].transform.apply(Vec2(20, 15)),
              Vec2(100, 200));  // the anchor sits at the position
    EXPECT_EQ(sprite->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    // A hidden sprite records no command at all, so the frame is empty.
    sprite->setVisible(false);
    harness().frame();
    EXPECT_TRUE(lastFrame().empty());
}

// Overlapping sprites draw by local z among siblings (ties by arrival), a node's negative-z children
// before it; a global z above the others draws last whatever the tree says.
TEST_F(SpriteTest, DrawOrderFollowsLocalThenGlobalZ) {
    engine::Scene* scene = runScene();
    Sprite* parent = Sprite::create("sheet.png");
    Sprite* front = Sprite::create("box_40x30.png");
    Sprite* behind = Sprite::create("box_40x30.png");
    Sprite* later = Sprite::create("box_40x30.png");
    Sprite* first = Sprite::create("box_40x30.png");
    scene->addChild(parent);
    // Added out of order on purpose: front arrives before first but has the higher z. front and
    // later tie at 2, so arrival decides between them.
    parent->addChild(front, 2);
    parent->addChild(behind, -1);
    parent->addChild(later, 2);
    parent->addChild(first, 1);
    harness().frame();
    std::vector<const engine::Node*> order;
    for (const auto& command : lastFrame()) order.push_back(command.node);
    EXPECT_EQ(order, (std::vector<const engine::Node*>{behind, parent, first, front, later}));

    // Its local z is still -1, which would put it first; the global z of 1 outweighs that and
    // moves it to the end.
    behind->setGlobalZOrder(1);
    harness().frame();
    // The loop below appends, so the first frame's nodes have to go.
    order.clear();
    for (const auto& command : lastFrame()) order.push_back(command.node);
    EXPECT_EQ(order, (std::vector<const engine::Node*>{parent, first, front, later, behind}));
}

// The sprite drawn last is on top, so its listener sees the touch first and, swallowing, keeps it.
TEST_F(SpriteTest, TheSpriteDrawnOnTopGetsTheTouch) {
    engine::Scene* scene = runScene();
    Sprite* low = Sprite::create("box_40x30.png");
    Sprite* high = Sprite::create("box_40x30.png");
    // The boxes are 40 wide, so low covers x from 300 to 340 and high from 310 to 350. The taps at
    // 325 fall inside both, which leaves the order to decide.
    low->setPosition(320, 480);
    high->setPosition(330, 480);
    // high is added first, so arrival order would put it below; its win in the first tap comes
    // from z 5 against 1.
    scene->addChild(high, 5);
    scene->addChild(low, 1);
    std::vector<std::string> touched;
    auto listen = [&](Sprite* sprite, const std::string& name) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // touched is captured by reference to collect names across taps. sprite and name are
        // copied, because the listener outlives this call and name refers to a temporary.
        listener->onTouchBegan = [&touched, sprite, name](engine::Touch* touch, engine::Event*) {
            // Returning false declines the touch and passes it on to the next listener; true
            // claims it, and swallowing then keeps it from those below.
            if (!sprite->getBoundingBox().containsPoint(touch->getLocation())) return false;
            touched.push_back(name);
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, sprite);
    };
    listen(low, "low");
    listen(high, "high");
    // A frame runs before the tap, so the order the touch follows is that of a scene already
    // drawn.
    harness().frame();
    harness().tap(Vec2(325, 480));
    EXPECT_EQ(touched, std::vector<std::string>{"high"});

    // 9 is above high's 5, so low is now on top.
    low->setLocalZOrder(9);
    harness().frame();
    harness().tap(Vec2(325, 480));
    // The list keeps the first tap's entry. The second adds just "low", so high did not see that
    // touch.
    EXPECT_EQ(touched, (std::vector<std::string>{"high", "low"}));
}

}  // namespace
