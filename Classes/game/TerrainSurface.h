#pragma once
// TerrainSurface: the strip of a wall or of a 3D steel face, drawn through the shaders
// "glsl/terrain_surface.vert" and "glsl/terrain_surface.frag".
//
// Promises: four points make a quad (the strip point 0, 3, 1, 2; the picture repeats every 128
// points in x and spans the quad once between its sides); any other number of points makes a band 16
// high centred on the polyline (the picture repeats every 512 points in x and spans the band once).
// create gives null, with a log line, when the surface cannot be made (no texture, no shaders).

#include <string>
#include <vector>

#include "game/TerrainSprite.h"

class TerrainSurface : public TerrainSprite {
  public:
    // A surface over `points` with the picture `textureFile` (through the texture cache), or null.
    static TerrainSurface* create(const std::vector<engine::Vec2>& points, const std::string& textureFile);
    static TerrainSurface* create(const std::vector<engine::Vec2>& points, engine::Texture2D* texture);

    bool initTriangles(const std::vector<engine::Vec2>& points) override;
    std::string getDescription() const override { return "TerrainSurface"; }
    // The largest y of the points, and never below 0.
    float getMaxPosY() const;

  protected:
    TerrainSurface() = default;
};
