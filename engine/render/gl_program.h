#pragma once
// Shader programs. What is read here comes from the source text; the GL backend compiles and links
// the sources for real when something first draws with the program (GLSL ES 1.00, the engine's
// declarations prepended): a shader that does not compile or link is logged once with the
// compiler's message, and whatever draws with it draws nothing.
//
// Promises:
// - A program keeps the source text of its two shaders. Linking succeeds when both are non-empty; a
//   program made from files needs both files to exist (found through FileUtils) and hold text, else
//   create gives null and a log line.
// - Attributes and uniforms are the ones the sources declare ("attribute <type> <name>" and
//   "uniform [precision] <type> <name>"), plus the engine's own, which every program has (the engine
//   prepends them to the sources it would compile): the attributes a_position, a_color, a_texCoord
//   (locations 0, 1, 2) and the uniforms u_PMatrix, u_MVMatrix, u_MVPMatrix, u_texture0, u_time and
//   u_alphaValue. Locations follow declaration order; bindAttribLocation overrides one before linking.
//   u_time is (t / 10, t, 2t, 4t), t the seconds of game time when the draw was recorded.
// - GLProgramCache (one per process; destroyInstance for tests) holds programs by key and starts with
//   the engine's built-in programs under the kShader* keys.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/map.h"
#include "engine/base/ref.h"

namespace engine {

// Keys of the built-in programs in GLProgramCache.
extern const char* const kShaderPositionTextureColor;
extern const char* const kShaderPositionTextureColorNoMVP;
extern const char* const kShaderPositionTextureAlphaTest;
extern const char* const kShaderPositionColor;
extern const char* const kShaderPositionColorLengthTexture;

// Source text of the built-in shaders, for programs that pair one with a shader of their own.
extern const char* const kPositionTextureColorVert;
extern const char* const kPositionTextureColorNoMVPVert;
extern const char* const kPositionTextureColorFrag;
extern const char* const kPositionTextureAlphaTestFrag;
extern const char* const kPositionColorVert;
extern const char* const kPositionColorFrag;

// The custom event sent when the drawing context was recreated and programs must be rebuilt.
extern const char* const kEventRendererRecreated;

class GLProgram : public Ref {
  public:
    GLProgram();
    ~GLProgram() override;

    // A linked program from two shader files; null with a log line when a file is missing or empty.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    // A linked program from two sources; null with a log line when one is empty.
    static GLProgram* createWithByteArrays(const std::string& vertexSource,
                                           const std::string& fragmentSource);

    // The steps behind the create functions.
    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    bool initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    // Gives `name` the location `index` (takes effect at the next link).
    void bindAttribLocation(const std::string& name, int index);
    // Collects attributes and uniforms; false when a source is empty.
    bool link();
    bool isLinked() const { return m_linked; }
    // Marks the program current; counted for tests.
    void use() { ++m_useCount; }
    unsigned getUseCount() const { return m_useCount; }
    // A number no other program of the process has, and how many times it was linked.
    uint64_t getSerial() const { return m_serial; }
    unsigned getRevision() const { return m_revision; }
    // The attribute locations bound by hand before linking.
    const std::map<std::string, int>& getBoundAttributes() const { return m_boundAttributes; }

    const std::string& getVertexShaderSource() const { return m_vertexSource; }
    const std::string& getFragmentShaderSource() const { return m_fragmentSource; }
    // The files the sources came from (empty for byte arrays).
    const std::string& getVertexShaderFile() const { return m_vertexFile; }
    const std::string& getFragmentShaderFile() const { return m_fragmentFile; }

    // The location of an attribute or uniform, or -1 when the program has none of that name.
    int getAttribLocation(const std::string& name) const;
    int getUniformLocation(const std::string& name) const;
    // The GLSL type an attribute or uniform was declared with ("vec2", "sampler2D", ...), or "".
    std::string getAttribType(const std::string& name) const;
    std::string getUniformType(const std::string& name) const;
    // Every attribute and uniform name, sorted.
    std::vector<std::string> getAttributeNames() const;
    std::vector<std::string> getUniformNames() const;

  private:
    struct Variable {
        std::string type;
        int location;
    };

    std::string m_vertexFile, m_fragmentFile;
    std::string m_vertexSource, m_fragmentSource;
    std::map<std::string, int> m_boundAttributes;
    std::map<std::string, Variable> m_attributes;
    std::map<std::string, Variable> m_uniforms;
    bool m_linked = false;
    unsigned m_useCount = 0;
    uint64_t m_serial;
    unsigned m_revision = 0;
};

class GLProgramCache {
  public:
    // The one instance, created at first use.
    static GLProgramCache* getInstance();
    // Drops the instance and what it holds; the next getInstance starts empty (tests).
    static void destroyInstance();

    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

    // Stores `program` under `key`, replacing what was there.
    void addGLProgram(GLProgram* program, const std::string& key);
    // The program under `key`, or null.
    GLProgram* getGLProgram(const std::string& key) const { return m_programs.at(key); }
    void removeGLProgram(const std::string& key) { m_programs.erase(key); }
    // Puts the built-in programs back under their keys.
    void reloadDefaultGLPrograms();

  private:
    GLProgramCache();
    ~GLProgramCache() = default;

    Map<std::string, GLProgram*> m_programs;
};

}  // namespace engine
