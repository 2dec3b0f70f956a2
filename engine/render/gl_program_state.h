#pragma once
// The values a program draws with: uniforms by name, vertex attribute layouts and the texture units.
// Recorded for reading back, and set on the program by the GL backend at each draw; apply() counts
// the draws that used it.
//
// Promises: setting a uniform or attribute the program does not have logs and changes nothing;
// a uniform reads back with the type and values it was last set to; a texture uniform retains its
// texture. A state is never shared between nodes (getOrCreateWithGLProgram makes a fresh one).

#include <array>
#include <map>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/gl_program.h"
#include "engine/render/texture.h"

namespace engine {

struct UniformValue {
    enum class Type { FLOAT, INT, VEC2, VEC3, VEC4, TEXTURE };
    Type type = Type::FLOAT;
    std::array<float, 4> floats{};  // FLOAT uses [0]; VECn use [0..n)
    int integer = 0;                // INT, and the texture unit of TEXTURE
    RefPtr<Texture2D> texture;      // TEXTURE only
};

enum class VertexAttribType { FLOAT, UNSIGNED_BYTE };

// Where an attribute's values come from: `size` components of `type`, `stride` bytes apart.
struct VertexAttribBinding {
    int size = 0;
    VertexAttribType type = VertexAttribType::FLOAT;
    bool normalized = false;
    int stride = 0;
    const void* pointer = nullptr;  // not owned; the caller keeps the data alive while it draws
};

class GLProgramState : public Ref {
  public:
    // A new state of `program`; null for a null program.
    static GLProgramState* create(GLProgram* program);
    // The same as create (states are not shared).
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program) { return create(program); }
    // A new state of the cached program `key`; null when there is none.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& key);
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return m_program; }

    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    // Binds `texture` to the uniform; each texture uniform gets its own unit, in order of first use.
    void setUniformTexture(const std::string& name, Texture2D* texture);
    // The value last set, or null.
    const UniformValue* getUniformValue(const std::string& name) const;
    // Every uniform set, by name.
    const std::map<std::string, UniformValue>& getUniformValues() const { return m_uniforms; }

    void setVertexAttribPointer(const std::string& name, int size, VertexAttribType type, bool normalized,
                                int stride, const void* pointer);
    // The layout last set, or null.
    const VertexAttribBinding* getVertexAttribBinding(const std::string& name) const;

    // Uses the program with these values for a draw with `modelView` as the engine's transform.
    void apply(const AffineTransform& modelView);
    unsigned getApplyCount() const { return m_applyCount; }
    const AffineTransform& getLastTransform() const { return m_lastTransform; }

  private:
    explicit GLProgramState(GLProgram* program);
    bool hasUniform(const std::string& name) const;
    void setUniform(const std::string& name, UniformValue value);

    // What apply touches at every draw first, side by side.
    GLProgram* m_program;
    unsigned m_applyCount = 0;
    AffineTransform m_lastTransform;
    std::map<std::string, UniformValue> m_uniforms;
    std::map<std::string, VertexAttribBinding> m_attributes;
    int m_nextTextureUnit = 0;
};

}  // namespace engine
