/*
 * Draws sprites with tiny known textures and compares screen pixels with colours worked out
 * beforehand, for transforms, opacity, render textures and custom shaders. The tests build a
 * scene, set up a sprite, draw a frame and then read pixels; a change to the sprite is looked for
 * only after another drawFrame. Screen rows count from the bottom and image rows from the top, so
 * comparisons between the two turn y round.
 */
#include <gtest/gtest.h>

#include "engine/base/ref_ptr.h"
#include "engine/render/gl_program.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "tests/engine/gl/gl_test.h"

namespace {

using namespace gl_tests;
using testing_support::hex;
using testing_support::near;

class SpritePixelTest : public GLTest {
  protected:
    // A 2 x 2 texture: red, green on the top row; blue, white below.
    engine::Sprite* quadrantSprite() {
        return engine::Sprite::createWithTexture(textureOf({kRed, kGreen, kBlue, kWhite}, 2, 2));
    }
};

struct Placement {
    const char* name;
    float rotation;
    bool flipX;
    // The colours seen at the top-left, top-right, bottom-left and bottom-right of the drawn square.
    Pixel topLeft, topRight, bottomLeft, bottomRight;
};

TEST_F(SpritePixelTest, ASpriteShowsItsTextureWhereItsTransformPutsIt) {
    const Placement placements[] = {
        {"upright", 0, false, kRed, kGreen, kBlue, kWhite},
        {"turned a quarter clockwise", 90, false, kBlue, kRed, kWhite, kGreen},
        {"mirrored", 0, true, kGreen, kRed, kWhite, kBlue},
    };
    engine::Scene* scene = runScene();
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        // The cases share one scene, so the previous sprite has to go or it would still be drawn.
        scene->removeAllChildren();
        engine::Sprite* sprite = quadrantSprite();
        sprite->setScale(50);  // 100 x 100 points around its position
        sprite->setPosition(200, 300);
        sprite->setRotation(p.rotation);
        sprite->setFlippedX(p.flipX);
        scene->addChild(sprite);
        drawFrame();
        // The square spans 150..250 by 250..350 and each probe is the middle of one quarter. The
        // probes for black further down lie about 2 points outside its edges.
        EXPECT_EQ(hex(at(175, 325)), hex(p.topLeft));
        EXPECT_EQ(hex(at(225, 325)), hex(p.topRight));
        EXPECT_EQ(hex(at(175, 275)), hex(p.bottomLeft));
        EXPECT_EQ(hex(at(225, 275)), hex(p.bottomRight));
        // Nothing beyond its square.
        for (auto [x, y] : {std::pair{148, 300}, {252, 300}, {200, 248}, {200, 352}})
            EXPECT_EQ(hex(at(x, y)), hex(kBlack)) << x << "," << y;
    }
}

TEST_F(SpritePixelTest, OpacityBlendsOverWhatIsBelow) {
    engine::Scene* scene = runScene();
    engine::Sprite* below = engine::Sprite::createWithTexture(textureOf({kWhite}, 1, 1));
    below->setScale(100);
    below->setPosition(320, 480);
    scene->addChild(below);
    engine::Sprite* above = engine::Sprite::createWithTexture(textureOf({kRed}, 1, 1));
    above->setScale(20);
    above->setPosition(320, 480);
    above->setOpacity(128);
    scene->addChild(above);
    drawFrame();
    // Opacity 128 over white: red stays 255, while green and blue become 255 x (1 - 128 / 255) =
    // 127, or 0x7F.
    EXPECT_TRUE(near(at(320, 480), 0xFF7F7FFF)) << hex(at(320, 480));
    EXPECT_EQ(hex(at(360, 480)), hex(kWhite));
}

TEST_F(SpritePixelTest, ARenderTextureOfASpriteHoldsTheScreensPixels) {
    engine::Scene* scene = runScene();
    engine::Sprite* sprite = quadrantSprite();
    sprite->setScale(40);
    sprite->setPosition(100, 120);
    sprite->setRotation(30);
    scene->addChild(sprite);
    drawFrame();

    engine::RenderTexture* target = engine::RenderTexture::create(640, 960);
    ASSERT_NE(target, nullptr);
    // Opaque black matches the screen's background, so pixels the sprite does not touch compare
    // equal too.
    target->beginWithClear(0, 0, 0, 1);
    // The same scene is visited with the target's own renderer, between beginWithClear and end;
    // the identity transform keeps points at their screen coordinates.
    scene->visit(target->getRenderer(), engine::AffineTransform::IDENTITY);
    target->end();
    engine::RefPtr<engine::Image> image(target->newImage());
    image->release();
    ASSERT_TRUE(image->hasPixels());
    // Counting first gives one failure with a total instead of up to 614,400 separate messages.
    int differing = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 640; ++x)
            if (!near(image->getPixel(x, 959 - y), at(x, y), 1)) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(hex(image->getPixel(100, 959 - 120)), hex(at(100, 120)));
    // Two empty pictures would also agree, so the sprite's middle must not be black.
    EXPECT_NE(hex(at(100, 120)), hex(kBlack));

    // Shown on the screen, the target's sprite shows what was drawn into it the right way up.
    scene->removeAllChildren();
    // The target is as large as the screen, so centring it puts its pixels back on their own
    // coordinates.
    target->setPosition(320, 480);
    scene->addChild(target);
    // The first three points lie on the sprite; (60, 60) is 72 points from its middle, past the 57
    // of its corners, and checks the background.
    const engine::Vec2 probes[] = {{100, 120}, {80, 150}, {120, 90}, {60, 60}};
    std::vector<Pixel> before;
    for (const engine::Vec2& p : probes) before.push_back(image->getPixel(int(p.x), 959 - int(p.y)));
    drawFrame();
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(near(at(int(probes[i].x), int(probes[i].y)), before[i], 1))
            << probes[i].x << "," << probes[i].y << ": " << hex(at(int(probes[i].x), int(probes[i].y)));
}

TEST_F(SpritePixelTest, AShaderThatDoesNotCompileIsReportedAndDrawsNothing) {
    engine::Scene* scene = runScene();
    engine::GLProgram* broken = engine::GLProgram::createWithByteArrays(
        engine::kPositionTextureColorVert, "void main() { gl_FragColor = vec4(undeclared, 1.0); }");
    // A program object comes back even for source that cannot compile; the error is looked for in
    // the log after a frame is drawn.
    ASSERT_NE(broken, nullptr);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(textureOf({kWhite}, 1, 1));
    sprite->setScale(100);
    sprite->setPosition(320, 480);
    sprite->setGLProgram(broken);
    scene->addChild(sprite);
    drawFrame();
    EXPECT_TRUE(harness().log().contains("does not compile"))
        << testing::PrintToString(harness().log().lines());
    EXPECT_TRUE(harness().log().contains("undeclared")) << testing::PrintToString(harness().log().lines());
    EXPECT_EQ(hex(at(320, 480)), hex(kBlack));

    // Reported once, not every frame; a working program in its place draws.
    const size_t lines = harness().log().lines().size();
    drawFrame();
    EXPECT_EQ(harness().log().lines().size(), lines);
    sprite->setGLProgram(engine::GLProgram::createWithByteArrays(engine::kPositionTextureColorVert,
                                                                 engine::kPositionTextureColorFrag));
    drawFrame();
    EXPECT_EQ(hex(at(320, 480)), hex(kWhite));
}

TEST_F(SpritePixelTest, AnAnimatedShaderReadsTheGameTimeFromUTime) {
    engine::Scene* scene = runScene();
    // Every component scaled to a fifth of the time in seconds: (t/10, t, 2t, 4t) all read the same.
    engine::GLProgram* clock = engine::GLProgram::createWithByteArrays(
        engine::kPositionTextureColorVert,
        "void main() { gl_FragColor = vec4(u_time.x * 2.0, u_time.y / 5.0, u_time.w / 20.0, 1.0); }");
    engine::Sprite* sprite = engine::Sprite::createWithTexture(textureOf({kWhite}, 1, 1));
    sprite->setScale(100);
    sprite->setPosition(320, 480);
    sprite->setGLProgram(clock);
    scene->addChild(sprite);
    drawFrame();
    const Pixel before = at(320, 480);
    // A fifth of the time reaches full brightness at 5 s and would clamp there, so the step is
    // short enough to show the whole rise.
    harness().advance(3);
    drawFrame();
    const Pixel after = at(320, 480);
    for (int shift : {24, 16, 8}) {
        const int rise = int((after >> shift) & 0xFF) - int((before >> shift) & 0xFF);
        // 3.017 s / 5 x 255 is about 154; the margin of 2 allows for rounding in both readings.
        EXPECT_NEAR(rise, (3 + 1.0 / 60) / 5 * 255, 2)
            << hex(before) << " " << hex(after);  // 3 s and a frame
    }
    EXPECT_GT((before >> 24) & 0xFF, 0u);  // the time runs from the first frame
}

}  // namespace
