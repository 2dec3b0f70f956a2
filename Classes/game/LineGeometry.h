#pragma once
// Free helpers of the game scene's line geometry (the members are on HelloWorld).
//
// Promises:
// - mult is the cross product that the segment test of HelloWorld::intersect3 is built on.
// - sort orders a segment's crossings (at most a handful) by distance from a point, in place and
//   without allocation, moving their tags along.
// - getAngle never gives NaN: a zero-length vector has the angle 0.
// - The rest are older forms of the same tests, kept for callers that still want them; none of them
//   divides by zero.
// All are computed in double unless said otherwise; none keeps state.

#include "engine/base/geometry.h"

// Cross product of p - o and q - o.
double mult(const engine::Vec2& p, const engine::Vec2& q, const engine::Vec2& o);

// Orders points[lo..hi] (inclusive) by their distance from ref, nearest first, moving tags[lo..hi]
// along; nothing when lo >= hi. Equal distances end in no defined order.
void sort(engine::Vec2* points, int* tags, const engine::Vec2& ref, int lo, int hi);

// a * c - b * d.
double determinant(double a, double b, double c, double d);
// Cross product of b - a and d - c.
double Cross(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c, const engine::Vec2& d);
// Twice the signed area of the triangle a, b, c, and its magnitude.
double Area(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c);
double fArea(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c);
// Where the segment c-d meets the line a-b (d itself when d lies on the line).
engine::Vec2 Inter(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                   const engine::Vec2& d);
// The smaller and the larger of two values.
double min(double a, double b);
double max(double a, double b);
// Cross product of a - c and a - b.
double direction(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c);
// r lies in the closed bounding box of p-q.
bool onsegment(const engine::Vec2& p, const engine::Vec2& q, const engine::Vec2& r);
// The segments p1-p2 and p3-p4 meet (touching counts).
bool judge(const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& p3, const engine::Vec2& p4);

// The rotation of a border sprite along the edge a-b, from the edge's slope (so a and b may be
// swapped): 360 - atan(dy / dx) in degrees, and 90 for a vertical edge.
float borderAngle(const engine::Vec2& a, const engine::Vec2& b);
// The direction of the vector from (x1, y1) to (x2, y2) in degrees, -180 to 180 (180 straight
// left); 0 for a vector of length 0.
float getAngle(float x1, float y1, float x2, float y2);
