#pragma once
// Triangulate: ear clipping of a simple polygon (a contour of points in either winding) into
// triangles. Every triangle comes out counter-clockwise, three points after another in the result;
// an n-point contour gives n - 2 triangles. A contour that is not simple (or has no area) runs out of
// attempts and is refused, with the triangles found so far left in the result.

#include <vector>

// A 2D point of floats.
class Vector2d {
  public:
    Vector2d(float x, float y) : m_fX(x), m_fY(y) {}

    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }

  private:
    float m_fX;
    float m_fY;
};

using Vector2dVector = std::vector<Vector2d>;

class Triangulate {
  public:
    // Appends the triangles of `contour` to `result`; false for fewer than three points or a contour
    // that is not simple.
    static bool Process(const Vector2dVector& contour, Vector2dVector& result);
    // The signed area of the contour; positive when it runs counter-clockwise.
    static float Area(const Vector2dVector& contour);
    // Whether (px, py) lies inside or on the counter-clockwise triangle a, b, c.
    static bool InsideTriangle(float ax, float ay, float bx, float by, float cx, float cy, float px,
                               float py);
    // Whether the corner at positions u, v, w of the first n entries of `indices` is an ear: convex,
    // with no other of those points inside or on it.
    static bool Snip(const Vector2dVector& contour, int u, int v, int w, int n,
                     const std::vector<int>& indices);
};
