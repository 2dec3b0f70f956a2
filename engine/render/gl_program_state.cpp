/*
 * Keeps the values one GL program draws with, checking each name against the program before
 * storing it. Every uniform setter builds a typed value and ends in the same map, where a later
 * value replaces the earlier one whole, type included. Nothing here calls GL: the maps are only a
 * record, and apply notes that a draw used it.
 */
#include "engine/render/gl_program_state.h"

#include "engine/base/log.h"

namespace engine {

// The new state is autoreleased, so a caller that wants to keep it must retain it.
GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    auto* state = new GLProgramState(program);
    state->autorelease();
    return state;
}

// An unknown key is logged here and then passes through create as null, which returns null.
GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& key) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(key);
    if (!program) log("GLProgramState: no program '%s'", key.c_str());
    return create(program);
}

// Needs a non-null program, which create checks first. The retain keeps the program alive even if
// the cache drops its key.
GLProgramState::GLProgramState(GLProgram* program) : m_program(program) {
    m_program->retain();
}

GLProgramState::~GLProgramState() {
    m_program->release();
}

bool GLProgramState::hasUniform(const std::string& name) const {
    if (m_program->getUniformLocation(name) >= 0) return true;
    log("GLProgramState: the program has no uniform '%s'", name.c_str());
    return false;
}

// An unknown name leaves the map as it was.
void GLProgramState::setUniform(const std::string& name, UniformValue value) {
    if (hasUniform(name)) m_uniforms[name] = std::move(value);
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    UniformValue v;
    v.type = UniformValue::Type::FLOAT;
    v.floats[0] = value;
    setUniform(name, std::move(v));
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    UniformValue v;
    v.type = UniformValue::Type::INT;
    v.integer = value;
    setUniform(name, std::move(v));
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    UniformValue v;
    v.type = UniformValue::Type::VEC2;
    v.floats = {value.x, value.y, 0, 0};
    setUniform(name, std::move(v));
}

void GLProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
    UniformValue v;
    v.type = UniformValue::Type::VEC3;
    v.floats = {x, y, z, 0};
    setUniform(name, std::move(v));
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    UniformValue v;
    v.type = UniformValue::Type::VEC4;
    v.floats = {x, y, z, w};
    setUniform(name, std::move(v));
}

// A texture uniform keeps its unit when its texture changes. The first one set gets unit 0, the
// second unit 1, and setting the first again reuses 0. The name is checked first so that an
// unknown one uses up no unit.
void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    if (!hasUniform(name)) return;
    UniformValue v;
    v.type = UniformValue::Type::TEXTURE;
    auto existing = m_uniforms.find(name);
    const bool hadUnit = existing != m_uniforms.end() && existing->second.type == UniformValue::Type::TEXTURE;
    v.integer = hadUnit ? existing->second.integer : m_nextTextureUnit++;
    v.texture = texture;
    m_uniforms[name] = std::move(v);
}

// The pointer leads into the map, so a later set of the same name changes what it shows.
const UniformValue* GLProgramState::getUniformValue(const std::string& name) const {
    auto found = m_uniforms.find(name);
    return found == m_uniforms.end() ? nullptr : &found->second;
}

void GLProgramState::setVertexAttribPointer(const std::string& name, int size, VertexAttribType type,
                                            bool normalized, int stride, const void* pointer) {
    if (m_program->getAttribLocation(name) < 0) {
        log("GLProgramState: the program has no attribute '%s'", name.c_str());
        return;
    }
    m_attributes[name] = {size, type, normalized, stride, pointer};
}

const VertexAttribBinding* GLProgramState::getVertexAttribBinding(const std::string& name) const {
    auto found = m_attributes.find(name);
    return found == m_attributes.end() ? nullptr : &found->second;
}

// Overwrites the previous transform; only the last one is kept.
void GLProgramState::apply(const AffineTransform& modelView) {
    m_program->use();
    m_lastTransform = modelView;
    ++m_applyCount;
}

}  // namespace engine
