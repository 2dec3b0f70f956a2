#pragma once
// RectPos: one 3D steel plate of a level, four corners in the order the level file lists them.
// Corners 1 and 2 lie on a steel segment of the plate outline; corners 0 and 3 are the far ends of
// the two sides.

#include "engine/base/geometry.h"

struct RectPos {
    engine::Vec2 m_vCorners[4];
};
