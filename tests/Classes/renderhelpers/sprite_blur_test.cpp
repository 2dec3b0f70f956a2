/*
 * Builds sprites over small textures, turns them into blurred ones and checks what the result
 * holds: texture, frame, shader sources, uniforms, log lines and recorded draw commands, without
 * reading any pixels. SpriteBlur is tested as a node whose setters must reach both its public
 * fields and the uniforms of its program state. SpriteBlurer is a plain function that draws such a
 * node into a render texture and returns it. Both give null for input they cannot draw, and the
 * tests pin the message that goes with it. The log and the file search paths belong to the
 * harness, so the order of clearing, writing and calling matters in the failure test.
 */
#include "game/SpriteBlur.h"

#include <gtest/gtest.h>

#include "engine/input/event_dispatcher.h"
#include "engine/render/gl_program_state.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/SpriteBlurer.h"
#include "tests/Classes/renderhelpers/render_helpers_test.h"

namespace {

using engine::GLProgramState;
using engine::UniformValue;

class SpriteBlurTest : public renderhelpers_tests::RenderHelpersTest {
  protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the lines after the
    // call still run. The name is streamed into each check because every failure would otherwise
    // point at the same lines here.
    static void expectFloat(const GLProgramState* state, const char* name, float value) {
        const UniformValue* uniform = state->getUniformValue(name);
        ASSERT_NE(uniform, nullptr) << name;
        EXPECT_EQ(uniform->type, UniformValue::Type::FLOAT) << name;
        // A scalar uniform is read from the first slot of the floats array; a vec2 such as
        // resolution fills slots 0 and 1.
        EXPECT_FLOAT_EQ(uniform->floats[0], value) << name;
    }
};

TEST_F(SpriteBlurTest, DrawsTheSourceFrameThroughTheBlurShader) {
    // A 30 x 20 rectangle of a 64 x 32 texture: the shader samples the whole texture's pixels.
    engine::Sprite* source = spriteOf(64, 32, engine::Rect(8, 4, 30, 20));
    SpriteBlur* blur = SpriteBlur::create(source, 6, 4);
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->getTexture(), source->getTexture());
    EXPECT_EQ(blur->getTextureRect(), engine::Rect(8, 4, 30, 20));
    EXPECT_EQ(blur->getContentSize(), engine::Size(30, 20));
    EXPECT_FLOAT_EQ(blur->blurRadius, 6);
    EXPECT_FLOAT_EQ(blur->sampleNum, 4);

    const GLProgramState* state = blur->getGLProgramState();
    ASSERT_NE(state, nullptr);
    const engine::GLProgram* program = state->getGLProgram();
    EXPECT_EQ(program->getVertexShaderSource(), engine::kPositionTextureColorNoMVPVert);
    EXPECT_EQ(program->getFragmentShaderSource(),
              engine::FileUtils::getInstance()->getStringFromFile("glsl/blur.fsh"));
    EXPECT_EQ(program->getUniformType("resolution"), "vec2");
    EXPECT_EQ(program->getUniformType("blurRadius"), "float");
    EXPECT_EQ(program->getUniformType("sampleNum"), "float");

    // The resolution must be the 64 x 32 of the whole texture, not the 30 x 20 of the frame.
    // Texture coordinates span the whole texture, so one pixel step is 1/64 across and 1/32 down;
    // taking the frame size would give steps of 1/30 and 1/20.
    const UniformValue* resolution = state->getUniformValue("resolution");
    ASSERT_NE(resolution, nullptr);
    EXPECT_EQ(resolution->type, UniformValue::Type::VEC2);
    EXPECT_FLOAT_EQ(resolution->floats[0], 64);
    EXPECT_FLOAT_EQ(resolution->floats[1], 32);
    expectFloat(state, "blurRadius", 6);
    expectFloat(state, "sampleNum", 4);
    // This looks at everything logged since the start of the test, so it covers all the uniforms
    // set while the sprite was created.
    EXPECT_FALSE(harness().log().contains("has no uniform"));
}

TEST_F(SpriteBlurTest, SettersStoreAndPassTheValues) {
    SpriteBlur* blur = SpriteBlur::create(spriteOf(16, 16, engine::Rect(0, 0, 16, 16)), 2, 2);
    ASSERT_NE(blur, nullptr);
    blur->setBlurRadius(9.5f);
    blur->setBlurSampleNum(7);
    EXPECT_FLOAT_EQ(blur->blurRadius, 9.5f);
    EXPECT_FLOAT_EQ(blur->sampleNum, 7);
    expectFloat(blur->getGLProgramState(), "blurRadius", 9.5f);
    expectFloat(blur->getGLProgramState(), "sampleNum", 7);
}

// The radius is changed from 2 to 5 after creation while the sample count keeps its 3. A rebuild
// that went back to the arguments of create would give 2 and fail.
TEST_F(SpriteBlurTest, RecreatedRendererRebuildsTheProgramWithTheCurrentValues) {
    engine::Scene* scene = engine::Scene::create();
    harness().runScene(scene);
    SpriteBlur* blur = SpriteBlur::create(spriteOf(16, 8, engine::Rect(0, 0, 16, 8)), 2, 3);
    ASSERT_NE(blur, nullptr);
    scene->addChild(blur);
    blur->setBlurRadius(5);
    // The reference keeps the old state alive past the rebuild. Without it the new state could be
    // allocated at the same address, and the comparison of pointers below would mean nothing.
    engine::RefPtr<GLProgramState> before(blur->getGLProgramState());

    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        engine::kEventRendererRecreated);
    GLProgramState* after = blur->getGLProgramState();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before.get());
    EXPECT_NE(after->getGLProgram(), before->getGLProgram());
    expectFloat(after, "blurRadius", 5);
    expectFloat(after, "sampleNum", 3);
    EXPECT_FLOAT_EQ(after->getUniformValue("resolution")->floats[0], 16);

    // Once the sprite is gone its listener is too (a dangling one shows under the address sanitizer).
    scene->removeChild(blur);
    harness().frame();
    // No expectation follows this second event: the test passes by getting through the dispatch.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        engine::kEventRendererRecreated);
}

TEST_F(SpriteBlurTest, UnusableSourceOrShaderGivesNull) {
    EXPECT_EQ(SpriteBlur::create(nullptr, 2, 2), nullptr);
    EXPECT_TRUE(harness().log().contains("SpriteBlur: no source sprite"));
    EXPECT_EQ(SpriteBlur::create(engine::Sprite::create(), 2, 2), nullptr) << "a sprite without a texture";

    // Only the harness's own resources, which hold an empty shader.
    engine::FileUtils::getInstance()->setSearchPaths({harness().resources().path()});
    // The search paths were replaced just above, so the lookup of the shader finds this empty file
    // and not the real one.
    harness().resources().write("glsl/blur.fsh", "");
    // Clearing the log makes sure the message checked below comes from the next create and not
    // from the two failures above.
    harness().log().clear();
    EXPECT_EQ(SpriteBlur::create(spriteOf(4, 4, engine::Rect(0, 0, 4, 4)), 2, 2), nullptr);
    EXPECT_TRUE(harness().log().contains("SpriteBlur: cannot build the blur program from 'glsl/blur.fsh'"));
}

TEST_F(SpriteBlurTest, BlurerDrawsTheBlurredSpriteUpsideDownIntoATextureOfItsSize) {
    // The frame is 40 x 30 within a 64 x 32 texture, and the target must take the size of the
    // frame.
    engine::RenderTexture* target = SpriteBlurer(spriteOf(64, 32, engine::Rect(0, 0, 40, 30)), 4, 3);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 40);
    EXPECT_EQ(target->getTexture()->getPixelsHigh(), 30);
    EXPECT_EQ(target->getClearColor(), engine::Color4F(0, 0, 0, 0));
    EXPECT_FALSE(target->isRecording());

    const auto& commands = target->getRenderer().commands();
    ASSERT_EQ(commands.size(), 1u);
    const auto* blur = dynamic_cast<const SpriteBlur*>(commands[0].node);
    ASSERT_NE(blur, nullptr);
    EXPECT_FLOAT_EQ(blur->blurRadius, 4);
    EXPECT_FLOAT_EQ(blur->sampleNum, 3);
    // The sprite fills the target with its rows flipped: its bottom-left corner lands top-left.
    const engine::AffineTransform& toTarget = commands[0].transform;
    // The flip maps y to 30 - y and leaves x alone: (0, 0) goes to (0, 30) and (40, 30) goes to
    // (40, 0). Two opposite corners are enough to tell a flip from a rotation by half a turn,
    // which would also swap x.
    const engine::Vec2 bottomLeft = toTarget.apply(engine::Vec2(0, 0));
    const engine::Vec2 topRight = toTarget.apply(engine::Vec2(40, 30));
    EXPECT_NEAR(bottomLeft.x, 0, 1e-3);
    EXPECT_NEAR(bottomLeft.y, 30, 1e-3);
    EXPECT_NEAR(topRight.x, 40, 1e-3);
    EXPECT_NEAR(topRight.y, 0, 1e-3);
}

TEST_F(SpriteBlurTest, BlurerGivesNullForWhatItCannotDraw) {
    EXPECT_EQ(SpriteBlurer(nullptr, 4, 3), nullptr);
    // The texture itself is a valid 8 x 8 one; only the empty frame makes the size 0 x 0, which
    // the message reports with one decimal.
    EXPECT_EQ(SpriteBlurer(spriteOf(8, 8, engine::Rect(0, 0, 0, 0)), 4, 3), nullptr);
    EXPECT_TRUE(harness().log().contains("SpriteBlurer: no texture for a sprite of 0.0 x 0.0"));
}

}  // namespace
