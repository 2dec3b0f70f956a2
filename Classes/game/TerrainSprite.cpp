/*
 * Prepares a textured triangle strip once and submits it at each draw. init sets up the texture
 * and program first, then lets the subclass fill the vertex arrays, and last points the program
 * state's attributes at them. draw submits the one stored command; when submit hands back a
 * GpuDraw, the strip is also expanded into separate world-space triangles for it. The command's
 * callback leads to onDraw, which applies the program state.
 */
#include "game/TerrainSprite.h"

#include "engine/base/log.h"
#include "engine/render/gl_program.h"

using namespace engine;

namespace {

// Appends the strip's vertices as triangles in world points, for the GPU.
void appendTriangles(std::vector<DrawVertex>& out, const std::vector<Vec2>& strip,
                     const std::vector<Vec2>& texCoords, const AffineTransform& toWorld,
                     const Color4B& color) {
    // The sizes are unsigned, so size() - 2 below would wrap round for an empty strip. Four
    // vertices give two triangles, (0, 1, 2) and (1, 2, 3), and so six entries.
    if (strip.size() < 3) return;
    out.reserve(out.size() + (strip.size() - 2) * 3);
    for (size_t i = 0; i + 2 < strip.size(); ++i) {
        for (size_t k = i; k < i + 3; ++k) {
            // A vertex without a texture coordinate gets (0, 0), so a strip that has none can
            // still be expanded.
            const Vec2 uv = k < texCoords.size() ? texCoords[k] : Vec2::ZERO;
            out.push_back({toWorld.apply(strip[k]), color, uv.x, uv.y});
        }
    }
}

}  // namespace

TerrainSprite::~TerrainSprite() = default;

bool TerrainSprite::init(const std::vector<Vec2>& points, Texture2D* texture, const std::string& vertexShader,
                         const std::string& fragmentShader) {
    m_vPoints = points;
    if (!Node::init() || !initShader(texture, vertexShader, fragmentShader)) return false;
    if (!initTriangles(points)) return false;
    GLProgramState* state = m_pProgramState.get();
    constexpr int kStride = sizeof(float) * 2;
    // The pointer leads straight into the vector's buffer, so it is taken only after initTriangles
    // has filled it. Code that later makes the vector reallocate has to set the pointer again.
    state->setVertexAttribPointer("a_position", 2, VertexAttribType::FLOAT, false, kStride,
                                  m_vVertices.data());
    if (m_bHasTexCoords)
        state->setVertexAttribPointer("a_texCoord", 2, VertexAttribType::FLOAT, false, kStride,
                                      m_vTexCoords.data());
    m_command.func = [this] { onDraw(m_command.getTransform()); };
    return true;
}

bool TerrainSprite::initShader(Texture2D* texture, const std::string& vertexShader,
                               const std::string& fragmentShader) {
    if (!texture) {
        log("TerrainSprite: no texture");
        return false;
    }
    texture->setTexParameters(
        {TextureFilter::LINEAR, TextureFilter::LINEAR, TextureWrap::REPEAT, TextureWrap::REPEAT});
    GLProgramCache* cache = GLProgramCache::getInstance();
    // The separator keeps different pairs apart: "a" with "bc" and "ab" with "c" would otherwise
    // share a key.
    const std::string key = vertexShader + "|" + fragmentShader;
    GLProgram* program = cache->getGLProgram(key);
    if (!program) {
        program = GLProgram::createWithFilenames(vertexShader, fragmentShader);
        if (!program) return false;
        cache->addGLProgram(program, key);
    }
    m_pTexture = texture;
    m_pProgramState = GLProgramState::create(program);
    m_pProgramState->setUniformTexture("u_terrain", texture);
    const Size size = texture->getContentSize();
    m_pProgramState->setUniformVec2("u_texSize", Vec2(size.width, size.height));
    return true;
}

void TerrainSprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // onDraw dereferences the state unchecked, so nothing is submitted before initShader has made
    // one.
    if (!m_pProgramState) return;
    m_command.init(getGlobalZOrder(), nodeToWorld);
    if (GpuDraw* gpu = m_command.submit(renderer, this, m_vVertices.size())) {
        appendTriangles(gpu->triangles, m_vVertices, m_vTexCoords, nodeToWorld,
                        premultiplied(getDisplayedColor(), getDisplayedOpacity()));
        gpu->texture = m_pTexture.get();
        gpu->programState = m_pProgramState.get();
    }
}

void TerrainSprite::onDraw(const AffineTransform& transform) {
    m_pProgramState->apply(transform);
}

bool TerrainSprite::equal(const std::vector<Vec2>& points) const {
    if (points.size() != m_vPoints.size() || points.size() < 2) return false;
    // Points other than 0 and s are not compared: {A, B, C, D} equals {D, X, Y, A}. The size check
    // above keeps index 1 valid.
    const size_t s = points.size() == 4 ? 3 : 1;
    return (points[0] == m_vPoints[0] && points[s] == m_vPoints[s]) ||
           (points[0] == m_vPoints[s] && points[s] == m_vPoints[0]);
}
