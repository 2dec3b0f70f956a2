/*
 * Provides float-based 2D value types that are copied freely and own nothing. Size and Vec2
 * combine into Rect, whose edges are computed from origin and size on demand, and AffineTransform
 * maps points directly and rectangles through their corners. Equality is exact throughout, so
 * computed points are better compared with fuzzyEquals. The named constants are only declared here
 * and need their definitions linked in.
 */
#pragma once
// Small value types of 2D geometry: points and vectors, sizes, rectangles and affine transforms.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, which is enough for comparing lengths as long as the other side is
    // squared too.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise of this vector, negative when clockwise and 0 when
    // parallel: (1, 0) cross (0, 1) is 1.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Unit vector of the same direction; the zero vector stays zero.
    Vec2 getNormalized() const {
        float l = length();
        // The test avoids dividing 0 by 0, which would yield NaN components.
        return l > 0 ? Vec2(x / l, y / l) : Vec2();
    }
    // Angle to the x axis in radians.
    float getAngle() const { return std::atan2(y, x); }
    // Rotated by `radians` counter-clockwise about `pivot`.
    Vec2 rotateByAngle(const Vec2& pivot, float radians) const {
        // Works on the offset from the pivot and adds the pivot back: (2, 1) about (1, 1) by a
        // quarter turn has offset (1, 0), turns it into (0, 1) and gives (1, 2), up to rounding.
        float c = std::cos(radians), s = std::sin(radians);
        Vec2 d = *this - pivot;
        return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    // t is not clamped: from (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 overshoots to (15,
    // 30).
    constexpr Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }
    // The tolerance applies to each axis separately and is inclusive, so points may lie further
    // apart than variance along a diagonal.
    bool fuzzyEquals(const Vec2& o, float variance) const {
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }

    // Vec2 is still incomplete here, so its own constants can only be declared inside the class.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};
inline constexpr Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}
using Point = Vec2;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }

    static const Size ZERO;
};

// The getters expect non-negative sizes. With a negative width getMaxX() falls below getMinX(),
// and containsPoint() rejects every point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    // Edges count as inside.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Overlap means no axis separates the two. The strict comparisons make touching edges
        // count: {0, 0, 10, 10} meets {10, 0, 5, 5}.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const;
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }

    static const Rect ZERO;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, so a default-constructed transform leaves points unchanged.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform after `parent`: first this, then parent.
    AffineTransform concat(const AffineTransform& p) const {
        // Order matters because this translation passes through the parent's matrix: moving by 10
        // and then scaling by 2 sends x = 3 to 26, while scaling first sends it to 16.
        return {a * p.a + b * p.c, a * p.b + b * p.d,          c * p.a + d * p.c,
                c * p.b + d * p.d, tx * p.a + ty * p.c + p.tx, tx * p.b + ty * p.d + p.ty};
    }
    // Returns the identity when the determinant is 0, so a collapsed transform cannot be told from
    // the identity by the result.
    AffineTransform invert() const;
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    static const AffineTransform IDENTITY;
};

}  // namespace engine
