#pragma once
// TerrainSprite: a node that draws one textured triangle strip with a shader program of its own,
// through one custom command at its global z. The strip and its texture coordinates come from the
// subclass (initTriangles); the texture repeats in both directions with linear filtering.
//
// Promises:
// - Programs are shared: every sprite made from the same two shader files draws with the one
//   program the program cache holds for them; each sprite has its own program state, which holds
//   the texture as "u_terrain" and its size in points as "u_texSize".
// - A draw records one command of as many vertices as the strip has (kind "Custom") and applies the
//   program state once with the node's transform.
// - equal tells whether a list of points has the same ends as the sprite's own, in either order.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/custom_command.h"
#include "engine/render/gl_program_state.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

class TerrainSprite : public engine::Node {
  public:
    ~TerrainSprite() override;
    using engine::Node::init;

    // Keeps `points`, sets the texture and the program up and builds the strip; false when the
    // texture is missing, a shader file cannot be read or the strip cannot be built.
    bool init(const std::vector<engine::Vec2>& points, engine::Texture2D* texture,
              const std::string& vertexShader, const std::string& fragmentShader);
    // The texture's sampling, the shared program of the two files and this sprite's state of it.
    bool initShader(engine::Texture2D* texture, const std::string& vertexShader,
                    const std::string& fragmentShader);
    // Builds the strip (vertices, and texture coordinates when it has them) from the points.
    virtual bool initTriangles(const std::vector<engine::Vec2>& points) = 0;

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;
    std::string getDescription() const override { return "TerrainSprite"; }

    // With s = 3 for four points and 1 otherwise: true when `points` has as many points as the
    // sprite's own and its points 0 and s are the sprite's points 0 and s, in either order (exact).
    bool equal(const std::vector<engine::Vec2>& points) const;

    const std::vector<engine::Vec2>& getPoints() const { return m_vPoints; }
    // The strip in node coordinates, and one texture coordinate per vertex (empty without).
    const std::vector<engine::Vec2>& getVertices() const { return m_vVertices; }
    const std::vector<engine::Vec2>& getTexCoords() const { return m_vTexCoords; }
    engine::GLProgramState* getGLProgramState() const { return m_pProgramState.get(); }
    engine::Texture2D* getTexture() const { return m_pTexture.get(); }

  protected:
    TerrainSprite() = default;

    // What every draw reads, with pixels drawn or not, comes first, side by side.
    engine::CustomCommand m_command;
    std::vector<engine::Vec2> m_vVertices;
    engine::RefPtr<engine::GLProgramState> m_pProgramState;
    std::vector<engine::Vec2> m_vTexCoords;
    bool m_bHasTexCoords = false;
    std::vector<engine::Vec2> m_vPoints;

  private:
    // Runs as the command draws: the state is applied with the node's transform.
    void onDraw(const engine::AffineTransform& transform);

    engine::RefPtr<engine::Texture2D> m_pTexture;
};
