/*
 * Checks shader programs, the per-user state that holds their uniform and attribute values, the
 * cache of named programs, and nodes that draw with them. A GLProgram is built from source text,
 * whose declarations supply its attribute and uniform names and types. A GLProgramState wraps a
 * program, accepts values only for names the program declares, and is applied when its node draws.
 * Cases that need a real program share the strip shader pair.
 */
#include "engine/render/gl_program.h"

#include <gtest/gtest.h>

#include "engine/render/custom_command.h"
#include "engine/render/gl_program_state.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/render_test.h"

namespace {

using engine::GLProgram;
using engine::GLProgramCache;
using engine::GLProgramState;
using engine::UniformValue;
using engine::Vec2;

class GLProgramTest : public render_tests::RenderTest {
  protected:
    // Builds a new program on each call, so a test that rebinds locations does not disturb
    // another.
    GLProgram* strip() { return GLProgram::createWithFilenames("glsl/strip.vert", "glsl/strip.frag"); }
};

TEST_F(GLProgramTest, ProgramFromTwoFilesKeepsTheirTextAndDeclarations) {
    GLProgram* program = strip();
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->isLinked());
    EXPECT_NE(program->getVertexShaderSource().find("a_texCoord"), std::string::npos);
    EXPECT_NE(program->getFragmentShaderSource().find("u_terrain"), std::string::npos);
    EXPECT_EQ(program->getVertexShaderFile(), "glsl/strip.vert");
    EXPECT_EQ(program->getAttribLocation("a_position"), 0);
    EXPECT_EQ(program->getAttribLocation("a_texCoord"), 2);
    EXPECT_EQ(program->getAttribType("a_position"), "vec2");
    EXPECT_EQ(program->getUniformType("u_texSize"), "vec2");
    EXPECT_EQ(program->getUniformType("u_terrain"), "sampler2D");
    // Uniform locations are only required to be valid, not to have a given number; -1 stands for a
    // name the program does not have.
    EXPECT_GE(program->getUniformLocation("u_fade"), 0);
    EXPECT_GE(program->getUniformLocation("u_MVPMatrix"), 0) << "the engine's uniforms are in every program";
    EXPECT_EQ(program->getUniformLocation("u_nothing"), -1);
    EXPECT_EQ(program->getAttribLocation("a_nothing"), -1);
}

// Declarations are read word by word: a precision word before the type, any run of spaces, tabs
// and line breaks between words, and nothing that merely contains a qualifier.
TEST_F(GLProgramTest, DeclarationsAreReadWithTheirPrecisionsSpacingAndWordBounds) {
    // The source mixes line breaks, tabs and declarations that follow a semicolon directly. The
    // names after words such as myuniform or x_uniform must stay unknown, which catches a reader
    // that searches for the bare qualifier as a substring.
    const char* vertex =
        "attribute highp vec3 a_normal;\n"
        "attribute\tmediump\n  vec2 a_extra; attribute vec4 a_plain;\n"
        "uniform lowp float u_low; uniform mat3 u_mat;uniform\tsampler2D u_tex;\n"
        "uniform highp;\n"         // a precision and no name: not a declaration
        "uniform lowp u_shade;\n"  // a precision word and a name: the word is the type
        "myuniform vec4 u_not; uniforms vec4 u_none; x_uniform vec2 u_nor;\n"
        "void main() { gl_Position = a_position; }\n";
    GLProgram* program = GLProgram::createWithByteArrays(vertex, "void main() {}");
    ASSERT_NE(program, nullptr);
    const struct {
        const char* name;
        const char* type;
    } attributes[] = {{"a_normal", "vec3"}, {"a_extra", "vec2"}, {"a_plain", "vec4"}, {"a_position", "vec4"}};
    // a_position is not declared in the source above, yet it has a type: the engine supplies it,
    // as it does u_MVPMatrix below.
    for (const auto& a : attributes) EXPECT_EQ(program->getAttribType(a.name), a.type) << a.name;
    const struct {
        const char* name;
        const char* type;
    } uniforms[] = {{"u_low", "float"}, {"u_mat", "mat3"}, {"u_tex", "sampler2D"}, {"u_shade", "lowp"},
                    {"u_not", ""},      {"u_none", ""},    {"u_nor", ""},          {"u_MVPMatrix", "mat4"}};
    // An empty type is the answer for a name that was not read as a uniform.
    for (const auto& u : uniforms) EXPECT_EQ(program->getUniformType(u.name), u.type) << u.name;
}

TEST_F(GLProgramTest, LinkFailsWhenAShaderIsMissingOrEmpty) {
    // An existing but empty file is a different case from an absent one, and both must give a null
    // program.
    harness().resources().write("glsl/empty.frag", "");
    EXPECT_EQ(GLProgram::createWithFilenames("glsl/strip.vert", "glsl/absent.frag"), nullptr);
    EXPECT_TRUE(harness().log().contains("glsl/absent.frag"));
    EXPECT_EQ(GLProgram::createWithFilenames("glsl/strip.vert", "glsl/empty.frag"), nullptr);
    EXPECT_EQ(GLProgram::createWithByteArrays("", engine::kPositionTextureColorFrag), nullptr);
    // A bare main is enough to link, so the failures above come from the missing or empty text.
    EXPECT_NE(GLProgram::createWithByteArrays(engine::kPositionTextureColorNoMVPVert, "void main() {}"),
              nullptr);
}

TEST_F(GLProgramTest, BoundAttributeLocationsTakeEffectAtLink) {
    GLProgram* program = strip();
    program->bindAttribLocation("a_texCoord", 7);
    // Binding alone changes nothing: the program was linked on creation and keeps location 2 until
    // it is linked again.
    EXPECT_EQ(program->getAttribLocation("a_texCoord"), 2);
    program->link();
    EXPECT_EQ(program->getAttribLocation("a_texCoord"), 7);
}

TEST_F(GLProgramTest, StateUniformsReadBackWithTheirTypes) {
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(strip());
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("box_40x30.png");
    state->setUniformTexture("u_terrain", texture);
    state->setUniformVec2("u_texSize", Vec2(40, 30));
    state->setUniformFloat("u_fade", 0.5f);
    state->setUniformTexture("u_texture0", texture);

    const UniformValue* terrain = state->getUniformValue("u_terrain");
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->type, UniformValue::Type::TEXTURE);
    EXPECT_EQ(terrain->texture.get(), texture);
    // For a texture the integer field holds its texture unit. Units are given out in the order the
    // uniforms are set: u_terrain gets 0 and u_texture0 gets 1, even though both use the same
    // texture.
    EXPECT_EQ(terrain->integer, 0);
    EXPECT_EQ(state->getUniformValue("u_texture0")->integer, 1) << "each texture uniform has its own unit";
    const UniformValue* size = state->getUniformValue("u_texSize");
    EXPECT_EQ(size->type, UniformValue::Type::VEC2);
    EXPECT_EQ(size->floats[0], 40);
    EXPECT_EQ(size->floats[1], 30);
    EXPECT_EQ(state->getUniformValue("u_fade")->floats[0], 0.5f);

    state->setUniformFloat("u_nothing", 1);
    // A value for an undeclared name is dropped with a log line and not stored.
    EXPECT_EQ(state->getUniformValue("u_nothing"), nullptr);
    EXPECT_TRUE(harness().log().contains("u_nothing"));

    // Despite the method's name, asking again for the same program gives a new state, so values
    // set for one user do not leak into another's.
    EXPECT_NE(GLProgramState::getOrCreateWithGLProgram(state->getGLProgram()), state)
        << "states are not shared";
}

TEST_F(GLProgramTest, VertexAttributeLayoutsAreRecorded) {
    GLProgramState* state = GLProgramState::create(strip());
    // Four corners of x and y. Two 4-byte floats per corner make the stride of 8 passed below.
    const float vertices[] = {0, -8, 0, 8, 100, -8, 100, 8};
    state->setVertexAttribPointer("a_position", 2, engine::VertexAttribType::FLOAT, false, 8, vertices);
    const auto* binding = state->getVertexAttribBinding("a_position");
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->size, 2);
    EXPECT_EQ(binding->stride, 8);
    // The binding keeps the caller's address and not a copy, so the array has to stay alive for as
    // long as the binding is used.
    EXPECT_EQ(binding->pointer, vertices);
    // As with uniforms, a name the program lacks leaves no binding behind.
    state->setVertexAttribPointer("a_bogus", 2, engine::VertexAttribType::FLOAT, false, 8, vertices);
    EXPECT_EQ(state->getVertexAttribBinding("a_bogus"), nullptr);
}

TEST_F(GLProgramTest, CacheHoldsBuiltInsAndAddedPrograms) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    GLProgram* builtIn = cache->getGLProgram(engine::kShaderPositionTextureColorNoMVP);
    ASSERT_NE(builtIn, nullptr);
    EXPECT_TRUE(builtIn->isLinked());
    GLProgram* program = strip();
    cache->addGLProgram(program, "strip");
    // Running a frame empties the autorelease pool, so the program found afterwards is alive
    // because the cache holds it.
    harness().frame();
    EXPECT_EQ(cache->getGLProgram("strip"), program);
    EXPECT_EQ(cache->getGLProgram("absent"), nullptr);
    EXPECT_NE(GLProgramState::getOrCreateWithGLProgramName("strip"), nullptr);
    // An unknown name yields a null state, not one without a program.
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("absent"), nullptr);
}

// A node drawing a triangle strip with its own command: the command is recorded where the node draws
// and its function runs there, applying the node's program state.
TEST_F(GLProgramTest, CustomNodeDrawsThroughItsCommand) {
    engine::Scene* scene = runScene();
    // The command lives outside the draw function because the renderer runs its function after the
    // node's draw call has submitted it. It must therefore outlast the frame.
    engine::CustomCommand command;
    int ran = 0;
    command.func = [&] { ++ran; };
    engine::CustomNode* node = engine::CustomNode::create();
    node->setGLProgram(strip());
    // Each draw sets the command up with the current order and transform, applies the program
    // state, then submits. Initialising comes first, so what is submitted carries this frame's
    // values. The last argument, 4, is the vertex count that the recorded command reports.
    node->setDrawFunction([&](engine::Renderer& renderer, const engine::AffineTransform& transform) {
        command.init(node->getGlobalZOrder(), transform);
        node->getGLProgramState()->apply(transform);
        command.submit(renderer, node, 4);
    });
    node->setPosition(10, 20);
    scene->addChild(engine::Sprite::create("box_40x30.png"), 0);
    scene->addChild(node, 1);
    harness().frame();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(lastFrameKinds(), (std::vector<std::string>{"Sprite", "Custom"}));
    EXPECT_EQ(lastFrame()[1].vertices, 4u);
    EXPECT_EQ(node->getGLProgramState()->getApplyCount(), 1u);
    // The state keeps the transform it was applied with; mapping the origin through it gives the
    // node's position, so the node's own transform reached the shader state.
    EXPECT_EQ(node->getGLProgramState()->getLastTransform().apply(Vec2()), Vec2(10, 20));
    EXPECT_EQ(command.getSubmitCount(), 1u);
}

TEST_F(GLProgramTest, SpriteCarriesAProgramState) {
    engine::Scene* scene = runScene();
    engine::Sprite* sprite = engine::Sprite::create("box_40x30.png");
    // A sprite has no program of its own until one is set.
    EXPECT_EQ(sprite->getGLProgram(), nullptr);
    GLProgram* blur = GLProgram::createWithByteArrays(engine::kPositionTextureColorNoMVPVert,
                                                      "uniform vec2 resolution; uniform float blurRadius;\n"
                                                      "void main() {}");
    sprite->setGLProgram(blur);
    // The state comes into being with the program set on the line above, so uniforms can only be
    // given after that.
    sprite->getGLProgramState()->setUniformFloat("blurRadius", 3);
    scene->addChild(sprite);
    harness().frame();
    EXPECT_EQ(sprite->getGLProgram(), blur);
    // The sprite applies its state by itself when drawn, once for the single frame, with no draw
    // function needed.
    EXPECT_EQ(sprite->getGLProgramState()->getApplyCount(), 1u);
    EXPECT_EQ(sprite->getGLProgramState()->getUniformValue("blurRadius")->floats[0], 3);
}

}  // namespace
