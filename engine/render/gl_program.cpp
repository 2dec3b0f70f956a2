/*
 * Holds shader sources and works out from their text, without any GL call, which attributes and
 * uniforms a program has, with their types and locations. The create functions pass through the
 * init functions to link(), which scans the sources and fills the tables that the getters read.
 * The device is told by serial when a program goes, so that it can drop its compiled counterpart.
 * The cache keeps programs under string keys and fills itself with the default ones on
 * construction.
 */
#include "engine/render/gl_program.h"

#include <atomic>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/gl_device.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {

GLProgramCache* s_cache = nullptr;
// Serials are not reused, unlike addresses, so a new program can't be mistaken for a deleted one
// in the device's map. Counting starts at 1, so 0 is not handed out.
std::atomic<uint64_t> s_nextSerial{1};

struct BuiltIn {
    const char* name;
    const char* type;
};
// The order of both tables is significant: link() numbers entries by position, giving a_position
// 0, a_color 1 and a_texCoord 2, and u_PMatrix 0 up to u_alphaValue 5. Inserting or moving an
// entry shifts the locations.
const BuiltIn kEngineAttributes[] = {{"a_position", "vec4"}, {"a_color", "vec4"}, {"a_texCoord", "vec2"}};
const BuiltIn kEngineUniforms[] = {{"u_PMatrix", "mat4"},   {"u_MVMatrix", "mat4"},
                                   {"u_MVPMatrix", "mat4"}, {"u_texture0", "sampler2D"},
                                   {"u_time", "vec4"},      {"u_alphaValue", "float"}};

bool isWordChar(char c) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes in a source.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool isSpaceChar(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
size_t wordEnd(const std::string& text, size_t at) {
    while (at < text.size() && isWordChar(text[at])) ++at;
    return at;
}
size_t spaceEnd(const std::string& text, size_t at) {
    while (at < text.size() && isSpaceChar(text[at])) ++at;
    return at;
}

// "<type> <name>" at `at`; `end` is where the name ends.
std::optional<std::pair<std::string, std::string>> typeAndName(const std::string& text, size_t at,
                                                               size_t& end) {
    const size_t typeEnd = wordEnd(text, at);
    const size_t nameStart = spaceEnd(text, typeEnd);
    const size_t nameEnd = wordEnd(text, nameStart);
    // Rejects a missing type, a missing gap and a missing name: "vec4;" has no gap and "vec4 ;"
    // has no name. `end` is written only on success, so callers must not use it after a null
    // result.
    if (typeEnd == at || nameStart == typeEnd || nameEnd == nameStart) return std::nullopt;
    end = nameEnd;
    return std::make_pair(text.substr(at, typeEnd - at), text.substr(nameStart, nameEnd - nameStart));
}

// The declaration "<qualifier> [precision] <type> <name>" that starts at `at`, if one does; `end` is
// where it ends. A precision word is the type when no type and name follow it.
std::optional<std::pair<std::string, std::string>> declarationAt(const std::string& source, size_t at,
                                                                 const std::string& qualifier, size_t& end) {
    // The qualifier must start a word, so "my_uniform" does not match at its "uniform". The test
    // for at > 0 keeps the look-back inside the string.
    if ((at > 0 && isWordChar(source[at - 1])) || source.compare(at, qualifier.size(), qualifier) != 0)
        return std::nullopt;
    const size_t typeStart = spaceEnd(source, at + qualifier.size());
    // At least one space must follow the qualifier, which rules out longer words such as
    // "uniforms".
    if (typeStart == at + qualifier.size()) return std::nullopt;
    const size_t wordStop = wordEnd(source, typeStart);
    const std::string word = source.substr(typeStart, wordStop - typeStart);
    const size_t afterWord = spaceEnd(source, wordStop);
    // In "uniform lowp vec4 u_tint;" the word is "lowp", so parsing resumes at "vec4" and yields
    // vec4 and u_tint. In "uniform lowp x;" nothing follows x, the inner attempt fails, and the
    // line below returns lowp as the type and x as the name.
    if ((word == "lowp" || word == "mediump" || word == "highp") && afterWord > wordStop)
        if (auto declared = typeAndName(source, afterWord, end)) return declared;
    return typeAndName(source, typeStart, end);
}

// The declarations of `qualifier` in order of appearance, words being runs of letters, digits and
// underscores.
std::vector<std::pair<std::string, std::string>> declarations(const std::string& source,
                                                              const std::string& qualifier) {
    std::vector<std::pair<std::string, std::string>> found;
    for (size_t at = 0, end = 0; at < source.size();) {
        if (auto declared = declarationAt(source, at, qualifier, end)) {
            found.push_back(std::move(*declared));
            // Resuming after the name skips text already consumed; `end` lies beyond `at` because
            // a match includes the qualifier, so the loop advances.
            at = end;
        } else {
            ++at;
        }
    }
    return found;
}

}  // namespace

namespace {
// Autoreleases a program whose init succeeded; deletes it otherwise.
GLProgram* keepIf(GLProgram* program, bool initialised) {
    // The program has not been handed to anyone yet, so a plain delete is enough on failure;
    // callers of the create functions just see null.
    if (!initialised) {
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}
}  // namespace

GLProgram::GLProgram() : m_serial(s_nextSerial++) {}

GLProgram::~GLProgram() {
    // With no current device there is no compiled program to drop, so a program may outlive the
    // device.
    if (GLDevice* device = GLDevice::current()) device->forgetProgram(m_serial);
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    auto* program = new GLProgram();
    return keepIf(program, program->initWithFilenames(vertexFile, fragmentFile));
}

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource,
                                           const std::string& fragmentSource) {
    auto* program = new GLProgram();
    return keepIf(program, program->initWithByteArrays(vertexSource, fragmentSource));
}

bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    m_vertexFile = vertexFile;
    m_fragmentFile = fragmentFile;
    const std::string vertex = files->getStringFromFile(vertexFile);
    const std::string fragment = files->getStringFromFile(fragmentFile);
    if (vertex.empty() || fragment.empty()) {
        // When both files fail, only the vertex shader is named.
        log("GLProgram: shader '%s' missing or empty", (vertex.empty() ? vertexFile : fragmentFile).c_str());
        return false;
    }
    return initWithByteArrays(vertex, fragment);
}

bool GLProgram::initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
    m_vertexSource = vertexSource;
    m_fragmentSource = fragmentSource;
    if (!link()) {
        log("GLProgram: cannot link a program with an empty shader");
        return false;
    }
    return true;
}

void GLProgram::bindAttribLocation(const std::string& name, int index) {
    // The binding is only recorded; the location changes at the next link() and the binding is
    // applied again at every link after that.
    m_boundAttributes[name] = index;
}

bool GLProgram::link() {
    // State is reset before the sources are checked, so a failed link leaves empty tables and an
    // unlinked program. The revision rises on failure too, marking anything built from the earlier
    // state as outdated.
    m_linked = false;
    ++m_revision;
    m_attributes.clear();
    m_uniforms.clear();
    if (m_vertexSource.empty() || m_fragmentSource.empty()) return false;
    int next = 0;
    // Engine attributes take 0 to 2 whether or not the source declares them. With "attribute vec3
    // a_position; attribute vec2 a_offset;", a_position stays at 0 but becomes vec3, and a_offset
    // gets 3.
    for (const auto& builtIn : kEngineAttributes) m_attributes[builtIn.name] = {builtIn.type, next++};
    // A source's own declaration gives the type; the engine's names keep their locations.
    for (const auto& declared : declarations(m_vertexSource, "attribute")) {
        auto found = m_attributes.find(declared.second);
        if (found == m_attributes.end())
            m_attributes[declared.second] = {declared.first, next++};
        else
            found->second.type = declared.first;
    }
    // Explicit bindings come last so that they override the automatic numbers, the engine's
    // included. Names that are not in the table are ignored.
    for (const auto& bound : m_boundAttributes) {
        auto found = m_attributes.find(bound.first);
        if (found != m_attributes.end()) found->second.location = bound.second;
    }
    // Uniforms are numbered separately from attributes, so a program's own ones start at 6, after
    // the six engine entries.
    next = 0;
    for (const auto& builtIn : kEngineUniforms) m_uniforms[builtIn.name] = {builtIn.type, next++};
    // Both stages share one uniform table. A "uniform float u_fade" in both sources gets 6 from
    // the vertex shader; the fragment shader then finds it and only rewrites its type.
    for (const std::string* source : {&m_vertexSource, &m_fragmentSource}) {
        for (const auto& declared : declarations(*source, "uniform")) {
            auto found = m_uniforms.find(declared.second);
            if (found == m_uniforms.end())
                m_uniforms[declared.second] = {declared.first, next++};
            else
                found->second.type = declared.first;
        }
    }
    m_linked = true;
    return true;
}

int GLProgram::getAttribLocation(const std::string& name) const {
    auto found = m_attributes.find(name);
    // Unknown names give -1, the same answer GL gives, while the type getters return an empty
    // string.
    return found == m_attributes.end() ? -1 : found->second.location;
}

int GLProgram::getUniformLocation(const std::string& name) const {
    auto found = m_uniforms.find(name);
    return found == m_uniforms.end() ? -1 : found->second.location;
}

std::string GLProgram::getAttribType(const std::string& name) const {
    auto found = m_attributes.find(name);
    return found == m_attributes.end() ? "" : found->second.type;
}

std::string GLProgram::getUniformType(const std::string& name) const {
    auto found = m_uniforms.find(name);
    return found == m_uniforms.end() ? "" : found->second.type;
}

std::vector<std::string> GLProgram::getAttributeNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_attributes) names.push_back(entry.first);
    return names;
}

std::vector<std::string> GLProgram::getUniformNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_uniforms) names.push_back(entry.first);
    return names;
}

// --- cache

GLProgramCache* GLProgramCache::getInstance() {
    if (!s_cache) s_cache = new GLProgramCache();
    return s_cache;
}

void GLProgramCache::destroyInstance() {
    // Clearing the pointer lets a later getInstance() build a fresh cache with the default
    // programs again.
    delete s_cache;
    s_cache = nullptr;
}

GLProgramCache::GLProgramCache() {
    // s_cache is still null while this runs, so nothing called from here may use getInstance(),
    // which would construct another cache and recurse.
    reloadDefaultGLPrograms();
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    // Null is skipped, so the result of a failed create call can be passed straight in.
    if (program) m_programs.insert(key, program);
}

void GLProgramCache::reloadDefaultGLPrograms() {
    const struct {
        const char* key;
        const char* vertex;
        const char* fragment;
    } defaults[] = {
        {kShaderPositionTextureColor, kPositionTextureColorVert, kPositionTextureColorFrag},
        {kShaderPositionTextureColorNoMVP, kPositionTextureColorNoMVPVert, kPositionTextureColorFrag},
        {kShaderPositionTextureAlphaTest, kPositionTextureColorVert, kPositionTextureAlphaTestFrag},
        {kShaderPositionColor, kPositionColorVert, kPositionColorFrag},
        {kShaderPositionColorLengthTexture, kPositionColorVert, kPositionColorFrag},
    };
    // Each entry gets its own program object with its own serial, even where two keys use the same
    // pair of sources.
    for (const auto& entry : defaults)
        addGLProgram(GLProgram::createWithByteArrays(entry.vertex, entry.fragment), entry.key);
}

}  // namespace engine
