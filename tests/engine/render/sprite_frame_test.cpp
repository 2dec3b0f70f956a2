/*
 * Loads sheets into the SpriteFrameCache and checks which frames can be found, how they leave the
 * cache and what bad input does. A sheet describes its frames in JSON and refers to one picture,
 * which is loaded into the texture cache on the way. The cache also remembers which sheets are
 * loaded: adding a loaded one changes nothing, and removing frames clears that mark so that it can
 * be added again. The base fixture destroys the caches around each test, so no frame carries over.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_test.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;

class SpriteFrameCacheTest : public render_tests::RenderTest {
  protected:
    // Asks for the instance at each call: the fixture destroys it between tests, so a pointer kept
    // longer would dangle.
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
};

// What one frame should report. The rect is the area in the sheet, while originalSize is the size
// before trimming, as a sprite shows it.
struct FrameCase {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size originalSize;
};

TEST_F(SpriteFrameCacheTest, FramesOfASheetAreFoundByName) {
    frames()->addSpriteFramesWithFile("sheet.plist");
    ASSERT_TRUE(frames()->isSpriteFramesWithFileLoaded("sheet.plist"));
    // The star was trimmed from 24 x 28 to 20 x 24, and its offset tells how far the remaining
    // part lies from the centre. The arrow is stored turned, so its rect is 12 x 30 while its
    // original size is 30 x 12.
    const FrameCase cases[] = {
        {"coin.png", Rect(0, 0, 32, 32), false, Vec2(0, 0), Size(32, 32)},
        {"star.png", Rect(32, 0, 20, 24), false, Vec2(1, -2), Size(24, 28)},
        {"arrow.png", Rect(52, 0, 12, 30), true, Vec2(0, 0), Size(30, 12)},
    };
    // Adding the sheet has loaded its picture under this key. The pointer comparison below shows
    // that the frames share that one texture.
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->getTextureForKey("sheet.png");
    ASSERT_NE(sheet, nullptr);
    for (const auto& c : cases) {
        SpriteFrame* frame = frames()->getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->getRect(), c.rect) << c.name;
        EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
        EXPECT_EQ(frame->getOffset(), c.offset) << c.name;
        EXPECT_EQ(frame->getOriginalSize(), c.originalSize) << c.name;
        EXPECT_EQ(frame->getTexture(), sheet) << c.name;
    }
    EXPECT_EQ(frames()->getSpriteFrameCount(), 3u);
}

TEST_F(SpriteFrameCacheTest, UnknownFrameGivesNullAndALogLine) {
    frames()->addSpriteFramesWithFile("sheet.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("nothing.png"), nullptr);
    EXPECT_TRUE(harness().log().contains("nothing.png"));
}

TEST_F(SpriteFrameCacheTest, AddingASheetTwiceKeepsTheFramesItGave) {
    frames()->addSpriteFramesWithFile("sheet.plist");
    SpriteFrame* coin = frames()->getSpriteFrameByName("coin.png");
    frames()->addSpriteFramesWithFile("sheet.plist");
    // The same pointer, not merely an equal frame: the second call must not rebuild frames that
    // sprites may already hold.
    EXPECT_EQ(frames()->getSpriteFrameByName("coin.png"), coin);
    EXPECT_EQ(frames()->getSpriteFrameCount(), 3u);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetsFramesLetsItBeAddedAgain) {
    frames()->addSpriteFramesWithFile("sheet.plist");
    // Added by hand and so not part of the sheet; it must survive the removal that follows.
    frames()->addSpriteFrame(SpriteFrame::create("box_40x30.png", Rect(0, 0, 4, 4)), "other.png");
    frames()->removeSpriteFramesFromFile("sheet.plist");
    // The mark has to go with the frames. If it stayed, the second add would be taken for a repeat
    // and coin.png would not return.
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("sheet.plist"));
    EXPECT_EQ(frames()->findSpriteFrame("coin.png"), nullptr);
    EXPECT_NE(frames()->findSpriteFrame("other.png"), nullptr);
    frames()->addSpriteFramesWithFile("sheet.plist");
    EXPECT_NE(frames()->findSpriteFrame("coin.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemoveUnusedKeepsFramesASpriteShows) {
    frames()->addSpriteFramesWithFile("sheet.plist");
    // The RefPtr keeps the sprite alive, and with it the reference to star.png that makes the
    // frame count as used. The other two frames are held by the cache alone, so they go.
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::createWithSpriteFrameName("star.png"));
    frames()->removeUnusedSpriteFrames();
    EXPECT_NE(frames()->findSpriteFrame("star.png"), nullptr);
    EXPECT_EQ(frames()->findSpriteFrame("coin.png"), nullptr);
    EXPECT_EQ(frames()->findSpriteFrame("arrow.png"), nullptr);
    // Losing part of its frames is enough for the sheet to count as not loaded.
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("sheet.plist"));
    frames()->addSpriteFramesWithFile("sheet.plist");  // brings the dropped frames back
    EXPECT_NE(frames()->findSpriteFrame("coin.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BrokenSheetsAddNothing) {
    const auto& resources = harness().resources();
    // Sheets are read as JSON whatever their extension says, so XML is rejected.
    resources.write("not_json.plist", "<plist>old format</plist>");
    resources.write("no_frames.plist", R"({"texture": "sheet.png"})");
    resources.write("no_picture.plist",
                    R"({"texture": "absent.png", "frames": {"a.png": {"rect": [0, 0, 1, 1]}}})");
    resources.write("bad_rect.plist", R"({"texture": "sheet.png", "frames": {"a.png": {"rect": [0, 0]}}})");
    // missing.plist is not written above, so it covers a sheet that cannot be read.
    for (const char* sheet : {"not_json.plist", "no_frames.plist", "no_picture.plist", "missing.plist"}) {
        frames()->addSpriteFramesWithFile(sheet);
        EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded(sheet)) << sheet;
        EXPECT_TRUE(harness().log().contains(sheet)) << sheet;
    }
    // Kept out of the loop because the fault lies in one frame: its rect has two numbers instead
    // of four, and the log names that frame.
    frames()->addSpriteFramesWithFile("bad_rect.plist");
    EXPECT_TRUE(harness().log().contains("'a.png'"));
    // Covers the whole test: none of the five sheets added a frame.
    EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, PictureDefaultsToTheSheetsNameAndMayBeGivenByHand) {
    harness().resources().write("pack/icons.plist", R"({"frames": {"dot.png": {"rect": [1, 2, 3, 4]}}})");
    // With no texture entry the picture's name comes from the sheet's: pack/icons.plist leads to
    // pack/icons.png.
    frames()->addSpriteFramesWithFile("pack/icons.plist");
    EXPECT_EQ(frames()->getSpriteFrameCount(), 0u) << "pack/icons.png does not exist";
    EXPECT_TRUE(harness().log().contains("pack/icons.png"));

    // The failed attempt has not marked the sheet as loaded, so the same file can be tried again,
    // now with an explicit picture.
    frames()->addSpriteFramesWithFile("pack/icons.plist", "box_40x30.png");
    SpriteFrame* dot = frames()->getSpriteFrameByName("dot.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->getTexture()->getContentSize(), Size(40, 30));
    // The four numbers are x, y, width and height, in that order.
    EXPECT_EQ(dot->getRect(), Rect(1, 2, 3, 4));
}

TEST_F(SpriteFrameCacheTest, FrameOfAMissingPictureIsNull) {
    // Without a texture there is nothing to cut a frame from, so both ways of creating one give
    // null.
    EXPECT_EQ(SpriteFrame::create("missing.png", Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 1, 1)), nullptr);
}

}  // namespace
