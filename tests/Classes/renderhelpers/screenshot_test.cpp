/*
 * Checks that a screenshot draws the running scene into a texture the size of the window and, on
 * request, saves it as a numbered PNG. The call-back receives the texture and the saved path, or
 * an empty path when nothing is saved. File numbers carry on from one call to the next, so the
 * order of the saving calls decides the names expected.
 */
#include "game/ScreenShot.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "tests/Classes/renderhelpers/render_helpers_test.h"

namespace {

class ScreenShotTest : public renderhelpers_tests::RenderHelpersTest {
  protected:
    // A running scene with one sprite in it.
    engine::Sprite* runSceneWithSprite() {
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* sprite = spriteOf(8, 8, engine::Rect(0, 0, 8, 8));
        sprite->setPosition(100, 200);
        scene->addChild(sprite);
        harness().runScene(scene);
        return sprite;
    }

    // Names are sorted because readdir gives them in no set order. Those starting with a dot are
    // left out, which drops "." and ".." but would also hide a dot-named temporary file.
    std::vector<std::string> writableFiles() const {
        std::vector<std::string> names;
        DIR* dir = opendir(m_writable.c_str());
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(dir);
        std::sort(names.begin(), names.end());
        return names;
    }

    void SetUp() override {
        // The base set-up creates the harness that the next line reads, so it has to come first.
        RenderHelpersTest::SetUp();
        m_writable = harness().writable().path();
    }

    // File names are appended to this path directly, so it must end with a slash.
    std::string m_writable;
};

TEST_F(ScreenShotTest, DrawsTheRunningSceneIntoATextureOfTheWindow) {
    engine::Sprite* sprite = runSceneWithSprite();
    engine::RenderTexture* given = nullptr;
    std::string givenPath = "unset";
    engine::RenderTexture* shot =
        ScreenShot(false, [&](engine::RenderTexture* texture, const std::string& path) {
            given = texture;
            givenPath = path;
        });
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(given, shot) << "without saving the call-back runs at once";
    EXPECT_EQ(givenPath, "");
    EXPECT_EQ(shot->getTexture()->getPixelsWide(), 640);
    EXPECT_EQ(shot->getTexture()->getPixelsHigh(), 960);
    EXPECT_EQ(shot->getClearColor(), engine::Color4F(0, 0, 0, 0));
    const auto& commands = shot->getRenderer().commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].node, sprite);
    // The middle of the 8 x 8 sprite, (4, 4), must land on its position (100, 200). The sprite is
    // thus anchored at its centre and covers 96..104 by 196..204.
    EXPECT_EQ(commands[0].transform.apply(engine::Vec2(4, 4)), engine::Vec2(100, 200));
    EXPECT_TRUE(writableFiles().empty());

    EXPECT_NE(ScreenShot(false, nullptr), nullptr) << "no call-back is needed";
}

// The only test that saves: the numbering runs for the life of the process.
TEST_F(ScreenShotTest, SavedShotsAreNumberedFromOneAndWrittenWhole) {
    runSceneWithSprite();
    std::vector<std::string> saved;
    const auto record = [&](engine::RenderTexture*, const std::string& path) { saved.push_back(path); };

    // The paths are compared with no frame run in between, so each save must be finished when its
    // call returns.
    ScreenShot(true, record);
    ScreenShot(true, record);
    ASSERT_EQ(saved, (std::vector<std::string>{m_writable + "ScreenShot_0001.png",
                                               m_writable + "ScreenShot_0002.png"}));
    // Written through a temporary file: nothing else is left in the folder.
    EXPECT_EQ(writableFiles(), (std::vector<std::string>{"ScreenShot_0001.png", "ScreenShot_0002.png"}));
    engine::Image image;
    // The pixel checks below need a decoded image, hence an assertion that ends the test.
    ASSERT_TRUE(image.initWithImageFile(saved[1]));
    EXPECT_EQ(image.getFileType(), engine::Image::Format::PNG);
    EXPECT_EQ(image.getWidth(), 640);
    EXPECT_EQ(image.getHeight(), 960);
    // The middle of the 640 x 960 picture lies well away from the sprite, so it shows the clear
    // colour alone.
    EXPECT_EQ(image.getPixel(320, 480), 0x00000000u) << "cleared to transparent black";

    // A folder in the way of the third file: that save fails, logs, and its number is used up.
    ASSERT_EQ(mkdir((m_writable + "ScreenShot_0003.png").c_str(), 0700), 0);
    ScreenShot(true, record);
    EXPECT_EQ(saved.size(), 2u) << "no call-back for a failed save";
    EXPECT_TRUE(harness().log().contains("cannot save"));
    ScreenShot(true, record);
    // Three call-backs for four saves: from here the index in the list and the file number differ
    // by two.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2], m_writable + "ScreenShot_0004.png");
}

TEST_F(ScreenShotTest, WithoutASceneTheShotIsClear) {
    // No scene has been run, yet the result is a real texture with no draw commands, not null.
    engine::RenderTexture* shot = ScreenShot(false, nullptr);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->getRenderer().commands().empty());
}

TEST_F(ScreenShotTest, WithoutAWindowThereIsNoShot) {
    // Taking the window away is the case that returns null, and the call-back stays silent too, so
    // a caller has to test the result.
    engine::Director::getInstance()->setOpenGLView(nullptr);
    bool called = false;
    EXPECT_EQ(ScreenShot(false, [&](engine::RenderTexture*, const std::string&) { called = true; }), nullptr);
    EXPECT_FALSE(called);
    EXPECT_TRUE(harness().log().contains("ScreenShot: no window"));
}

}  // namespace
