#pragma once
// b2Separator: checks a simple polygon and splits it into convex polygons whose union is the input,
// for physics bodies that take convex point lists only. Plain 2D points, no state, nothing of the
// scene; an instance may be made for one use, every operation is static.
//
// Promises:
// - Polygons are point lists in order, closed implicitly, counter-clockwise (y up).
// - Every point, line and segment test allows 0.1 in each coordinate.
// - calcShapes splits only what Validate accepts: other input leaves the result empty.
// - Each cut runs from a reflex vertex, along its incoming edge, to the nearest edge beyond it; every
//   piece returned is counter-clockwise, and the pieces tile the input.

#include <optional>
#include <vector>

#include "engine/base/geometry.h"

class b2Separator {
  public:
    // Validate's findings, added together.
    static constexpr int kValid = 0;
    static constexpr int kEdgesCross = 1;
    static constexpr int kNotCounterClockwise = 2;

    b2Separator() = default;

    // 0 for a simple counter-clockwise polygon; +1 when two non-adjacent edges meet or cross; +2 when
    // some edge has no other vertex strictly to its left (wrong winding, collinear points, fewer than
    // three points).
    static int Validate(const std::vector<engine::Vec2>& points);
    // Replaces `result` with convex pieces whose union is `points`. False when nothing was split
    // (input that fails Validate: `result` stays empty), or when a piece could not be split further
    // and went into `result` whole (there may then be a concave piece).
    static bool calcShapes(const std::vector<engine::Vec2>& points,
                           std::vector<std::vector<engine::Vec2>>& result);

    // Twice the signed area of the triangle (x1, y1), (x2, y2), (x3, y3); positive counter-clockwise.
    static float det(float x1, float y1, float x2, float y2, float x3, float y3);
    // Where the ray from (x1, y1) through (x2, y2), at or beyond (x2, y2), meets the segment
    // (x3, y3)-(x4, y4).
    static std::optional<engine::Vec2> hitRay(float x1, float y1, float x2, float y2, float x3, float y3,
                                              float x4, float y4);
    // Where the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) meet; parallel segments never do.
    static std::optional<engine::Vec2> hitSegment(float x1, float y1, float x2, float y2, float x3, float y3,
                                                  float x4, float y4);
    // Whether (px, py) lies on the segment (x1, y1)-(x2, y2).
    static bool isOnSegment(float px, float py, float x1, float y1, float x2, float y2);
    // Whether (px, py) lies on the line through (x1, y1) and (x2, y2).
    static bool isOnLine(float px, float py, float x1, float y1, float x2, float y2);
    // Whether the two points are the same.
    static bool pointsMatch(float x1, float y1, float x2, float y2);
};
