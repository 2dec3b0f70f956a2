/*
 * Replays a list of draw commands through OpenGL ES 2. draw prepares the target and walks the list
 * in order: clipping and scissor commands change two stacks, and the rest go to drawTriangles,
 * which gets its GL objects from linked and textureName. Those objects are made on first use,
 * stored by serial number and remade when the revision changes. clear and readPixels act on a
 * framebuffer directly. A GL context must be current for the calls that reach GL, including the
 * destructor.
 */
#include "engine/render/gl_device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/log.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_program_state.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// Not an owner: the constructor points it at the newest device, and a device's destructor clears
// it only if it still points to that device.
GLDevice* s_current = nullptr;

// The engine's declarations every program gets; the #line keeps the compiler's line numbers those
// of the program's own source. Uniforms seen by both stages carry one precision in both.
const char* const kVertexPrefix =
    "uniform highp mat4 u_PMatrix;\n"
    "uniform highp mat4 u_MVMatrix;\n"
    "uniform highp mat4 u_MVPMatrix;\n"
    "uniform mediump vec4 u_time;\n"
    "uniform mediump float u_alphaValue;\n"
    "uniform lowp sampler2D u_texture0;\n"
    "#line 1\n";
// GLSL ES gives fragment shaders no default float precision, so the first line is needed. The
// qualifiers match those of the vertex prefix because a uniform shared by both stages with
// different precisions fails to link.
const char* const kFragmentPrefix =
    "precision mediump float;\n"
    "uniform mediump vec4 u_time;\n"
    "uniform mediump float u_alphaValue;\n"
    "uniform lowp sampler2D u_texture0;\n"
    "#line 1\n";

// linked binds these before linking and drawTriangles relies on them, so one vertex setup fits the
// programs without looking up locations.
constexpr GLuint kPositionAttribute = 0, kColorAttribute = 1, kTexCoordAttribute = 2;

// Shader and program names need different GL queries, and the flag chooses between them.
std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating null, so 1 means an empty log.
    if (length <= 1) return "";
    std::string text(size_t(length), '\0');
    GLsizei written = 0;
    if (program)
        glGetProgramInfoLog(object, length, &written, text.data());
    else
        glGetShaderInfoLog(object, length, &written, text.data());
    // written excludes the terminator; the clamp keeps it in range before the cast to an unsigned
    // size.
    text.resize(size_t(std::clamp<GLsizei>(written, 0, length)));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) text.pop_back();
    return text;
}

// A compiled shader, or 0 with the compiler's message in `error`.
GLuint compile(GLenum stage, const char* prefix, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* parts[] = {prefix, source.c_str()};
    // With explicit lengths GL joins prefix and source itself, and no combined string has to be
    // built.
    const GLint lengths[] = {GLint(std::char_traits<char>::length(prefix)), GLint(source.size())};
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The log belongs to the shader, so it must be read before the shader is deleted.
    error = infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

GLenum factor(BlendFactor f) {
    switch (f) {
        case BlendFactor::ZERO:
            return GL_ZERO;
        case BlendFactor::ONE:
            return GL_ONE;
        case BlendFactor::SRC_COLOR:
            return GL_SRC_COLOR;
        case BlendFactor::ONE_MINUS_SRC_COLOR:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SRC_ALPHA:
            return GL_SRC_ALPHA;
        case BlendFactor::ONE_MINUS_SRC_ALPHA:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DST_ALPHA:
            return GL_DST_ALPHA;
        case BlendFactor::ONE_MINUS_DST_ALPHA:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DST_COLOR:
            return GL_DST_COLOR;
        case BlendFactor::ONE_MINUS_DST_COLOR:
            return GL_ONE_MINUS_DST_COLOR;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return GL_ONE;
}

bool powerOfTwo(int n) {
    // n & (n - 1) clears the lowest set bit: 64 & 63 is 0, but 96 & 95 is 64. Zero and negative
    // sizes are turned away first.
    return n > 0 && (n & (n - 1)) == 0;
}

GLint wrap(TextureWrap w, bool canRepeat) {
    // Core OpenGL ES 2 allows repeating only for power-of-two sizes; any other texture would count
    // as incomplete and sample as black.
    if (!canRepeat) return GL_CLAMP_TO_EDGE;
    switch (w) {
        case TextureWrap::REPEAT:
            return GL_REPEAT;
        case TextureWrap::MIRRORED_REPEAT:
            return GL_MIRRORED_REPEAT;
        case TextureWrap::CLAMP_TO_EDGE:
            break;
    }
    return GL_CLAMP_TO_EDGE;
}

// Neither choice uses mipmaps, which fits textureName uploading level 0 alone.
GLint filter(TextureFilter f) {
    return f == TextureFilter::NEAREST ? GL_NEAREST : GL_LINEAR;
}

// Column-major orthographic projection of the world rectangle (0, 0)-(w, h) onto clip space.
void orthographic(const Size& world, float out[16]) {
    std::fill(out, out + 16, 0.f);
    // For a world 800 wide the scale is 2 / 800, and with the -1 in out[12] x = 0 lands on -1 and
    // x = 800 on 1. A width that is not positive falls back to 1 instead of dividing by zero.
    out[0] = world.width > 0 ? 2 / world.width : 1;
    out[5] = world.height > 0 ? 2 / world.height : 1;
    out[10] = -1;
    out[12] = -1;
    out[13] = -1;
    out[15] = 1;
}

// Rectangles that do not meet give size 0, never a negative one: spans 0-10 and 20-30 yield x0 =
// 20, x1 = 10 and width 0.
Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.origin.x, b.origin.x), y0 = std::max(a.origin.y, b.origin.y);
    const float x1 = std::min(a.origin.x + a.size.width, b.origin.x + b.size.width);
    const float y1 = std::min(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

// Sent as u_MVMatrix, so a shader that multiplies by it leaves the vertices where they are; the
// projection alone then serves as u_MVPMatrix.
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace

// One linked GL program and its uniform locations. The object owns the GL name, so replacing or
// erasing an entry of m_programs deletes the program.
struct GLDevice::Program {
    GLuint name = 0;  // 0: compiling or linking failed
    unsigned revision = 0;
    std::map<std::string, GLint> uniforms;

    ~Program() {
        if (name) glDeleteProgram(name);
    }
    GLint uniform(const std::string& uniformName) {
        auto found = uniforms.find(uniformName);
        if (found != uniforms.end()) return found->second;
        // A missing uniform is stored as -1 and so is asked for only once. GL ignores a glUniform
        // call with location -1, which lets the built-in uniforms be set without a check.
        return uniforms[uniformName] = glGetUniformLocation(name, uniformName.c_str());
    }
};

// The clipping levels open in the draw: level i owns stencil bit i.
class GLDevice::Stencil {
  public:
    // One level per bit of an 8-bit stencil buffer.
    static constexpr int kLevels = 8;

    void reset() {
        m_levels.clear();
        glDisable(GL_STENCIL_TEST);
        // glClear obeys the stencil and colour masks, so both are opened again; otherwise the next
        // clear could leave bits or colours behind.
        glStencilMask(0xFF);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    // Starts drawing the stencil of a new level.
    void beginStencil(const GpuDraw& clip) {
        // Pushed even beyond the limit, so that each later end pops the level it belongs to.
        m_levels.push_back({clip.inverted, clip.alphaThreshold});
        if (!usable()) {
            // Logs on crossing the limit, not again for levels nested deeper still.
            if (m_levels.size() == kLevels + 1)
                log("GLDevice: clipping nested deeper than %d levels", kLevels);
            return;
        }
        // The third open level has bit 4, and outer is then 3, the bits of the two levels round
        // it.
        const GLuint bit = 1u << (m_levels.size() - 1);
        glEnable(GL_STENCIL_TEST);
        glStencilMask(bit);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);  // only this level's bit, through the mask
        // The stencil marks its bit where it draws inside every enclosing level's region.
        const GLuint outer = bit - 1;
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        // The test compares only the outer bits, while GL_REPLACE writes the reference through the
        // stencil mask and so touches only this level's bit. In a second level within a plain
        // first one, bit is 2, outer 1 and the reference 3: it draws where bit 0 is set and sets
        // bit 1.
        glStencilFunc(GL_EQUAL, GLint(enclosingRef() | bit), outer);
        // The stencil shape must mark bits without showing up in the picture.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    }
    // The stencil is drawn: the content shows inside (or outside) it.
    void beginContent() {
        if (m_levels.empty() || !usable()) return;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        applyTest();
    }
    void end() {
        if (m_levels.empty()) return;
        m_levels.pop_back();
        if (m_levels.empty()) {
            reset();
            return;
        }
        // Back in the enclosing level, its own test replaces that of the level just closed.
        if (usable()) applyTest();
    }
    // Whether the current draw writes the stencil, and with what alpha threshold.
    bool writing() const { return !m_levels.empty() && usable() && m_writing; }
    // Requires an open level; callers ask writing() first.
    float threshold() const { return m_levels.back().threshold; }
    void setWriting(bool writing) { m_writing = writing; }

  private:
    struct Level {
        bool inverted;
        float threshold;
    };
    // False while more levels are open than there are bits; stencil state is then left as it was.
    bool usable() const { return m_levels.size() <= kLevels; }
    // The stencil value inside every open level but the last.
    GLuint enclosingRef() const {
        GLuint ref = 0;
        for (size_t i = 0; i + 1 < m_levels.size(); ++i)
            if (!m_levels[i].inverted) ref |= 1u << i;
        return ref;
    }
    // Content passes where the bits of all open levels match. With levels plain, inverted, plain
    // the last bit is 4, the reference 1 + 4 = 5 and the mask 7.
    void applyTest() {
        const GLuint bit = 1u << (m_levels.size() - 1);
        const GLuint ref = enclosingRef() | (m_levels.back().inverted ? 0 : bit);
        // Content must not change the bits that it and later content are tested against.
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, GLint(ref), (bit << 1) - 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    std::vector<Level> m_levels;
    bool m_writing = false;
};

GLDevice::GLDevice() : m_stencil(new Stencil()) {
    if (s_current) log("GLDevice: a second device replaces the current one");
    s_current = this;
}

GLDevice::~GLDevice() {
    // Adopted names are deleted here as well, since adoptTexture hands them over to the device.
    for (auto& entry : m_textures)
        if (entry.second.name) glDeleteTextures(1, &entry.second.name);
    m_programs.clear();
    // An older device that dies after being replaced must not clear the pointer to its successor.
    if (s_current == this) s_current = nullptr;
}

GLDevice* GLDevice::current() {
    return s_current;
}

std::string GLDevice::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null on an error, and a std::string may not be built from null.
    return name ? name : "";
}

void GLDevice::clear(const RenderTarget& target, const Color4F& color) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // Has to come before glClear, which would otherwise skip whatever the masks still protect.
    m_stencil->reset();
    glClearColor(color.r, color.g, color.b, color.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GLDevice::draw(const std::vector<DrawCommand>& commands, const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewportX, target.viewportY, target.viewportWidth, target.viewportHeight);
    // The order of the commands alone decides what covers what. Culling is off because a mirrored
    // shape reverses its winding and would vanish.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    m_stencil->reset();
    m_scissors.clear();
    glDisable(GL_SCISSOR_TEST);
    float projection[16];
    orthographic(target.world, projection);
    GLProgramCache* cache = GLProgramCache::getInstance();
    // Looked up once per draw. A missing one is null, and the commands that need it are skipped at
    // the end of the loop.
    const GLProgram* textured = cache->getGLProgram(kShaderPositionTextureColor);
    const GLProgram* alphaTest = cache->getGLProgram(kShaderPositionTextureAlphaTest);
    const GLProgram* coloured = cache->getGLProgram(kShaderPositionColor);
    for (const DrawCommand& command : commands) {
        // A kind that matches none of these tests is drawn as plain triangles.
        if (command.kind == "ClippingNode.stencil") {
            m_stencil->beginStencil(*command.gpu);
            m_stencil->setWriting(true);
            continue;
        }
        if (command.kind == "ClippingNode.content") {
            m_stencil->setWriting(false);
            m_stencil->beginContent();
            continue;
        }
        if (command.kind == "ScissorOn" || command.kind == "ScissorOff") {
            if (command.kind == "ScissorOff") {
                // A ScissorOff without a matching ScissorOn is ignored.
                if (!m_scissors.empty()) m_scissors.pop_back();
            } else {
                Rect r = command.scissor;
                // Stored already cut to the enclosing rectangle, so checking against the top of
                // the stack covers the outer ones too.
                if (!m_scissors.empty()) r = intersection(r, m_scissors.back());
                m_scissors.push_back(r);
            }
            applyScissor(target);
            continue;
        }
        if (command.kind == "ClippingNode.end") {
            m_stencil->setWriting(false);
            m_stencil->end();
            continue;
        }
        // Commands that get this far must have gpu set. Empty ones leave before a program or
        // texture is made for them.
        if (command.gpu->triangles.empty()) continue;
        const auto* state = static_cast<const GLProgramState*>(command.gpu->programState.get());
        const GLProgram* program = state ? state->getGLProgram() : nullptr;
        if (!program) {
            // The command's own program takes precedence. Otherwise a textured draw into the
            // stencil uses the alpha test for a threshold such as 0.5, so transparent texels need
            // not mark it, while a threshold of 1 marks the whole shape.
            const bool alphaTested = m_stencil->writing() && m_stencil->threshold() < 1;
            program = !command.gpu->texture ? coloured : alphaTested ? alphaTest : textured;
        }
        if (program) drawTriangles(command, *program, projection);
    }
    m_stencil->reset();
    m_scissors.clear();
    // glClear is limited by the scissor test too, so it is left off for whatever follows.
    glDisable(GL_SCISSOR_TEST);
}

void GLDevice::applyScissor(const RenderTarget& target) {
    if (m_scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = m_scissors.back();
    // Pixels per world unit: a viewport 800 wide over a world of 400 gives 2, so x = 10 with width
    // 50 covers pixels 20 to 120.
    const float sx = float(target.viewportWidth) / target.world.width;
    const float sy = float(target.viewportHeight) / target.world.height;
    const int x0 = target.viewportX + int(std::lround(r.origin.x * sx));
    const int y0 = target.viewportY + int(std::lround(r.origin.y * sy));
    // Rounds the far edge, not the width, so neighbouring rectangles meet. At scale 1.5, x = 1
    // with width 1 has edges 2 and 3; a rounded width would be 2 and reach into the neighbour that
    // starts at 3.
    const int x1 = target.viewportX + int(std::lround((r.origin.x + r.size.width) * sx));
    const int y1 = target.viewportY + int(std::lround((r.origin.y + r.size.height) * sy));
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes with an error; a size of 0 hides everything.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void GLDevice::drawTriangles(const DrawCommand& command, const GLProgram& program,
                             const float projection[16]) {
    Program* linkedProgram = linked(program);
    // A program that did not compile or link drops the command, and the rest of the frame goes on.
    if (!linkedProgram) return;
    Program& compiled = *linkedProgram;
    GLuint texture = 0;
    if (command.gpu->texture) {
        texture = textureName(*static_cast<const Texture2D*>(command.gpu->texture.get()));
        if (!texture) return;
    }
    // glUniform calls write to the program in use, so this must precede them.
    glUseProgram(compiled.name);
    glUniformMatrix4fv(compiled.uniform("u_PMatrix"), 1, GL_FALSE, projection);
    glUniformMatrix4fv(compiled.uniform("u_MVMatrix"), 1, GL_FALSE, kIdentity);
    glUniformMatrix4fv(compiled.uniform("u_MVPMatrix"), 1, GL_FALSE, projection);
    glUniform1i(compiled.uniform("u_texture0"), 0);
    const float t = command.time;
    // The time at four speeds: t = 2 gives 0.2, 2, 4 and 8.
    glUniform4f(compiled.uniform("u_time"), t / 10, t, 2 * t, 4 * t);
    glUniform1f(compiled.uniform("u_alphaValue"), m_stencil->writing() ? m_stencil->threshold() : 0.f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (const auto* state = static_cast<const GLProgramState*>(command.gpu->programState.get())) {
        // Set after the built-in uniforms, so a value of the same name in the state overrides the
        // built-in one.
        for (const auto& [name, value] : state->getUniformValues()) {
            const GLint location = compiled.uniform(name);
            // The shader does not use this value, so no call is spent on it.
            if (location < 0) continue;
            switch (value.type) {
                case UniformValue::Type::FLOAT:
                    glUniform1f(location, value.floats[0]);
                    break;
                case UniformValue::Type::INT:
                    glUniform1i(location, value.integer);
                    break;
                case UniformValue::Type::VEC2:
                    glUniform2fv(location, 1, value.floats.data());
                    break;
                case UniformValue::Type::VEC3:
                    glUniform3fv(location, 1, value.floats.data());
                    break;
                case UniformValue::Type::VEC4:
                    glUniform4fv(location, 1, value.floats.data());
                    break;
                case UniformValue::Type::TEXTURE: {
                    // Unit 0 is the node's own texture; the state's texture units follow it.
                    const GLuint name = value.texture ? textureName(*value.texture) : 0;
                    glActiveTexture(GLenum(GL_TEXTURE1 + value.integer));
                    glBindTexture(GL_TEXTURE_2D, name);
                    glUniform1i(location, value.integer + 1);
                    glActiveTexture(GL_TEXTURE0);
                    break;
                }
            }
        }
    }
    const BlendFunc& blend = command.gpu->blend;
    glBlendFunc(factor(blend.src), factor(blend.dst));
    const std::vector<DrawVertex>& vertices = command.gpu->triangles;
    const auto* base = reinterpret_cast<const unsigned char*>(vertices.data());
    // With no buffer bound, the attribute pointers below are addresses in client memory. GL reads
    // them during glDrawArrays, so the vertex vector must stay unchanged until then.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kColorAttribute);
    glEnableVertexAttribArray(kTexCoordAttribute);
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          base + offsetof(DrawVertex, position));
    // GL_TRUE scales the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                          base + offsetof(DrawVertex, color));
    // Reads two floats starting at u, so the second coordinate must directly follow u in
    // DrawVertex.
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          base + offsetof(DrawVertex, u));
    // Drops a trailing part of a triangle: 8 vertices draw 6.
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size() / 3 * 3));
}

GLDevice::Program* GLDevice::linked(const GLProgram& program) {
    std::unique_ptr<Program>& entry = m_programs[program.getSerial()];
    // A failed build is remembered as name 0 with its revision, so it is not compiled and logged
    // again each frame; a new revision gets a new try.
    if (entry && entry->revision == program.getRevision()) return entry->name ? entry.get() : nullptr;
    // Destroys the previous Program, and with it the GL program of the old revision and its cached
    // locations.
    entry = std::make_unique<Program>();
    entry->revision = program.getRevision();
    std::string error;
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexPrefix, program.getVertexShaderSource(), error);
    const GLuint fragment =
        vertex ? compile(GL_FRAGMENT_SHADER, kFragmentPrefix, program.getFragmentShaderSource(), error) : 0;
    if (!vertex || !fragment) {
        log("GLProgram: shader '%s' does not compile: %s",
            (vertex ? program.getFragmentShaderFile() : program.getVertexShaderFile()).c_str(),
            error.c_str());
        if (vertex) glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint name = glCreateProgram();
    glAttachShader(name, vertex);
    glAttachShader(name, fragment);
    // Attribute bindings take effect only at link time, so they must precede glLinkProgram.
    glBindAttribLocation(name, kPositionAttribute, "a_position");
    glBindAttribLocation(name, kColorAttribute, "a_color");
    glBindAttribLocation(name, kTexCoordAttribute, "a_texCoord");
    // Applied after the standard names, so a program can move one of them by binding it again.
    for (const auto& [attribute, location] : program.getBoundAttributes())
        glBindAttribLocation(name, GLuint(location), attribute.c_str());
    glLinkProgram(name);
    // GL only marks an attached shader for deletion and frees it along with the program, so this
    // is right whether or not the link succeeded.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log("GLProgram: program does not link: %s", infoLog(name, true).c_str());
        glDeleteProgram(name);
        return nullptr;
    }
    // Set only once the link has succeeded; the early returns above leave 0, which means failure.
    entry->name = name;
    return entry.get();
}

unsigned GLDevice::textureName(const Texture2D& texture) {
    Texture& entry = m_textures[texture.getSerial()];
    // An adopted texture is returned as it is, whatever its pixels or revision say.
    if (entry.adopted || (entry.name && entry.revision == texture.getRevision())) return entry.name;
    const std::vector<uint8_t>& pixels = texture.getPixels();
    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    // Requires exactly four bytes a pixel, so 2 x 3 needs 24; otherwise glTexImage2D could read
    // past the end. The 0 tells the caller there is no texture.
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height) * 4) return 0;
    std::vector<uint8_t> premultipliedPixels(pixels.size());
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c)
            premultipliedPixels[i + c] = uint8_t((pixels[i + c] * alpha + 127) / 255);
        premultipliedPixels[i + 3] = uint8_t(alpha);
    }
    // A changed texture is uploaded into its existing name, so none is leaked.
    if (!entry.name) glGenTextures(1, &entry.name);
    entry.revision = texture.getRevision();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultipliedPixels.data());
    const TexParams& params = texture.getTexParameters();
    // Filters and wrapping are set along with an upload, not on each draw.
    const bool canRepeat = powerOfTwo(width) && powerOfTwo(height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter(params.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter(params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap(params.wrapS, canRepeat));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap(params.wrapT, canRepeat));
    return entry.name;
}

// The device takes over the name and will delete it in forgetTexture or its destructor, so the
// caller must not delete it.
void GLDevice::adoptTexture(const Texture2D& texture, unsigned name) {
    Texture& entry = m_textures[texture.getSerial()];
    // Frees the name held before, unless the same one is being adopted again.
    if (entry.name && entry.name != name) glDeleteTextures(1, &entry.name);
    entry = {name, texture.getRevision(), true};
}

void GLDevice::forgetTexture(uint64_t serial) {
    auto found = m_textures.find(serial);
    // A texture that was never drawn or adopted has no entry, and there is nothing to free.
    if (found == m_textures.end()) return;
    if (found->second.name) glDeleteTextures(1, &found->second.name);
    m_textures.erase(found);
}

void GLDevice::forgetProgram(uint64_t serial) {
    // Erasing the entry runs ~Program, which deletes the GL program; an unknown serial does
    // nothing.
    m_programs.erase(serial);
}

// Returns RGBA rows from the top down with colours no longer multiplied by alpha, or an empty
// vector for an empty area. The framebuffer stays bound afterwards.
std::vector<uint8_t> GLDevice::readPixels(unsigned framebuffer, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const size_t row = size_t(width) * 4;
    std::vector<uint8_t> bottomUp(row * size_t(height));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> pixels(bottomUp.size());
    // GL delivers the bottom row first: with height 3, output row 0 is copied from row 2.
    for (int r = 0; r < height; ++r)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(size_t(height - 1 - r) * row), row,
                    pixels.begin() + std::ptrdiff_t(size_t(r) * row));
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        // Dividing by full alpha would change nothing.
        if (alpha == 255) continue;
        for (size_t c = 0; c < 3; ++c)
            pixels[i + c] = alpha ? uint8_t(std::min(255u, (pixels[i + c] * 255 + alpha / 2) / alpha)) : 0;
    }
    return pixels;
}

}  // namespace engine
