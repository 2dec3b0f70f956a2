#pragma once
// The triangles of DrawNode's primitives, in the node's coordinates. Internal to engine/render.
//
// Filled polygons are triangulated by ear clipping, so concave outlines (the pieces of a cut plate)
// fill exactly; a self-crossing outline that has no ear left is finished as a fan. Lines, outlines
// and borders become quads of their width; segments and dots get round ends of 16 sides.

#include <vector>

#include "engine/render/draw_node.h"
#include "engine/scene/renderer.h"

namespace engine {
namespace mesh {

// Appends the triangles of `primitive` (lines `lineWidth` wide) to `out`.
void append(const DrawPrimitive& primitive, float lineWidth, std::vector<DrawVertex>& out);

// Indices of the triangles filling the simple polygon `points` (either winding), three a triangle.
std::vector<size_t> triangulate(const std::vector<Vec2>& points);

}  // namespace mesh
}  // namespace engine
