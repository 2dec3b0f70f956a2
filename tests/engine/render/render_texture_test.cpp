/*
 * Draws into a RenderTexture and checks the commands it records, the pixels it holds and the PNG
 * it saves. Drawing is bracketed by begin or beginWithClear and end, and goes to the target's own
 * renderer, apart from the one that produces the screen frame. Pixels are checked through an
 * Image, either taken from the target or read back from a saved file.
 */
#include "engine/render/render_texture.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/render_test.h"

namespace {

using engine::RenderTexture;

class RenderTextureTest : public render_tests::RenderTest {};

TEST_F(RenderTextureTest, RecordsANestedDrawBetweenBeginAndEnd) {
    engine::Scene* scene = runScene();
    RenderTexture* target = RenderTexture::create(512, 512);
    ASSERT_NE(target, nullptr);
    target->setPosition(256, 256);
    scene->addChild(target);
    // Neither sprite is added to the scene, so they can reach the target's commands but not the
    // screen.
    engine::Sprite* sprite = engine::Sprite::create("box_40x30.png");
    engine::Sprite* other = engine::Sprite::create("sheet.png");
    sprite->addChild(other);

    target->beginWithClear(0, 0, 0, 0);
    EXPECT_TRUE(target->isRecording());
    // Visited by hand, since no scene does it; the identity stands in for a parent's transform.
    // The child is visited along with its parent, which gives two draw calls, parent first.
    sprite->visit(target->getRenderer(), engine::AffineTransform::IDENTITY);
    target->end();
    EXPECT_FALSE(target->isRecording());
    ASSERT_EQ(target->getRenderer().drawCalls(), 2u);
    EXPECT_EQ(target->getRenderer().commands()[0].node, sprite);
    EXPECT_EQ(target->getRenderer().commands()[1].node, other);

    harness().frame();
    // On screen only the target's own sprite shows.
    ASSERT_EQ(lastFrame().size(), 1u);
    // The nested commands must not leak into the screen frame: the target contributes one command,
    // from the sprite that shows its texture.
    EXPECT_EQ(lastFrame()[0].node, target->getSprite());
    EXPECT_EQ(target->getSprite()->getContentSize(), engine::Size(512, 512));
    EXPECT_TRUE(target->getSprite()->isFlippedY());
}

TEST_F(RenderTextureTest, ClearFillsThePixels) {
    RenderTexture* target = RenderTexture::create(4, 3);
    // A new target is transparent black: 4 x 3 pixels of 4 bytes are 48 zeros.
    EXPECT_EQ(target->getTexture()->getPixels(), std::vector<uint8_t>(4 * 3 * 4, 0));
    target->clear(1, 0, 0.5f, 1);
    engine::RefPtr<engine::Image> image(target->newImage());
    // The RefPtr has taken a reference of its own, so giving up the caller's leaves it the sole
    // owner.
    image->release();  // newImage gives a reference to the caller
    // Blue 0.5 is stored as 0x80, as 127.5 rounds up to 128. The last pixel is read to show that
    // the fill covers the whole area.
    EXPECT_EQ(image->getPixel(3, 2), 0xFF0080FFu);
    target->begin();
    target->end();
    engine::RefPtr<engine::Image> kept(target->newImage());
    kept->release();
    EXPECT_EQ(kept->getPixel(0, 0), 0xFF0080FFu) << "begin without clear keeps the pixels";
}

TEST_F(RenderTextureTest, SavesAPngInTheWritablePath) {
    RenderTexture* target = RenderTexture::create(8, 6);
    target->beginWithClear(0, 1, 0, 1);
    target->end();
    std::string saved;
    ASSERT_TRUE(
        target->saveToFile("ScreenShot_0001.png", true, [&](RenderTexture* t, const std::string& path) {
            EXPECT_EQ(t, target);
            saved = path;
        }));
    EXPECT_EQ(saved, harness().writable().path() + "ScreenShot_0001.png");
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(saved));
    EXPECT_EQ(image.getFileType(), engine::Image::Format::PNG);
    EXPECT_EQ(image.getWidth(), 8);
    EXPECT_EQ(image.getHeight(), 6);
    // Opaque green in the last pixel, matching the clear colour given to beginWithClear.
    EXPECT_EQ(image.getPixel(7, 5), 0x00FF00FFu);

    std::vector<std::string> names;
    DIR* dir = opendir(harness().writable().path().c_str());
    while (dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.') names.push_back(entry->d_name);
    closedir(dir);
    // One name in the whole directory means that saving left no temporary file beside the picture.
    EXPECT_EQ(names, std::vector<std::string>{"ScreenShot_0001.png"});
}

TEST_F(RenderTextureTest, FailedSaveReportsFalseAndSkipsTheCallback) {
    RenderTexture* target = RenderTexture::create(2, 2);
    bool called = false;
    // The folder does not exist, so the write fails. The callback signals success alone; failure
    // is told by the return value.
    EXPECT_FALSE(target->saveToFile("no_such_folder/shot.png", true,
                                    [&](RenderTexture*, const std::string&) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(RenderTextureTest, UnusableSizesGiveNull) {
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
    // At four bytes a pixel this would take 40 billion bytes, more than a 32-bit size can count.
    // Zero and negative sides are refused in the same way, with null.
    EXPECT_EQ(RenderTexture::create(100000, 100000), nullptr);
}

TEST_F(RenderTextureTest, EndWithoutBeginLogs) {
    RenderTexture* target = RenderTexture::create(2, 2);
    // An unmatched end is reported in the log and the test carries on.
    target->end();
    EXPECT_TRUE(harness().log().contains("end without begin"));
}

}  // namespace
