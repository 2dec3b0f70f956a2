// Free helpers of the game scene's line geometry: the cross product, the ordering of crossings and
// the older segment tests.
#include "game/LineGeometry.h"

#include <cmath>

using engine::Vec2;

namespace {

// The sort key: the distance as the game measures it, in float.
float distanceFrom(const Vec2& point, const Vec2& ref) {
    const float dx = point.x - ref.x;
    const float dy = point.y - ref.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Cross product of p and q as seen from o, positive when q lies counter-clockwise of p: for o (0,
// 0), p (1, 0) and q (0, 1) it is 1. The subtraction is done in double to keep precision.
double mult(const Vec2& p, const Vec2& q, const Vec2& o) {
    return (double(p.x) - o.x) * (double(q.y) - o.y) - (double(q.x) - o.x) * (double(p.y) - o.y);
}

// Quicksort by rising distance from `ref`, with both bounds inclusive. Each tag moves along with
// its point, so the pairs stay matched.
void sort(Vec2* points, int* tags, const Vec2& ref, int lo, int hi) {
    if (lo >= hi) return;
    const Vec2 pivot = points[lo];
    const int pivotTag = tags[lo];
    const float key = distanceFrom(pivot, ref);
    int i = lo;
    int j = hi;
    while (i < j) {
        while (i < j && distanceFrom(points[j], ref) >= key) --j;
        // The pivot was saved, so its slot is free; each copy fills the free slot and frees the
        // one it came from, until i and j meet where the pivot belongs.
        points[i] = points[j];
        tags[i] = tags[j];
        while (i < j && distanceFrom(points[i], ref) <= key) ++i;
        points[j] = points[i];
        tags[j] = tags[i];
    }
    points[i] = pivot;
    tags[i] = pivotTag;
    sort(points, tags, ref, lo, i - 1);
    sort(points, tags, ref, i + 1, hi);
}

double determinant(double a, double b, double c, double d) {
    // Mind the argument order: a pairs with c and b with d, so (2, 3, 5, 7) gives 10 - 21 = -11.
    return a * c - b * d;
}

double Cross(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    return (double(b.x) - a.x) * (double(d.y) - c.y) - (double(b.y) - a.y) * (double(d.x) - c.x);
}

double Area(const Vec2& a, const Vec2& b, const Vec2& c) {
    // Twice the signed area: (0, 0), (4, 0), (0, 3) gives 12 for a triangle of 6.
    return Cross(a, b, a, c);
}

double fArea(const Vec2& a, const Vec2& b, const Vec2& c) {
    return std::fabs(Area(a, b, c));
}

Vec2 Inter(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    const double toD = fArea(a, b, d);
    // d on the line is the meeting point; the ratio below would divide by zero.
    if (toD == 0) return d;
    // The areas share the base ab, so k is the ratio of the distances of c and d from that line.
    // Being unsigned, it fits only when c and d lie on opposite sides. With a (0, 0), b (4, 0), c
    // (1, 1), d (1, -3), k is 4 / 12 and the result (1, 0).
    const double k = fArea(a, b, c) / toD;
    return Vec2(static_cast<float>((c.x + d.x * k) / (k + 1)), static_cast<float>((c.y + d.y * k) / (k + 1)));
}

double min(double a, double b) {
    return b > a ? a : b;
}

double max(double a, double b) {
    return a > b ? a : b;
}

double direction(const Vec2& a, const Vec2& b, const Vec2& c) {
    // The sign is opposite to that of Area for the same points; judge needs only equal or opposite
    // signs and zero.
    return (double(a.x) - c.x) * (double(a.y) - b.y) - (double(a.y) - c.y) * (double(a.x) - b.x);
}

bool onsegment(const Vec2& p, const Vec2& q, const Vec2& r) {
    // A bounding box test, which proves r is on the segment only once direction has returned 0.
    return r.x >= min(p.x, q.x) && r.x <= max(p.x, q.x) && r.y >= min(p.y, q.y) && r.y <= max(p.y, q.y);
}

bool judge(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4) {
    const double d1 = direction(p3, p4, p1);
    const double d2 = direction(p3, p4, p2);
    const double d3 = direction(p1, p2, p3);
    const double d4 = direction(p1, p2, p4);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // Touching ends and overlapping segments on one line count as meeting too.
    return (d1 == 0 && onsegment(p3, p4, p1)) || (d2 == 0 && onsegment(p3, p4, p2)) ||
           (d3 == 0 && onsegment(p1, p2, p3)) || (d4 == 0 && onsegment(p1, p2, p4));
}

float borderAngle(const Vec2& a, const Vec2& b) {
    if (a.x == b.x) return 90;
    return 360 - std::atan((b.y - a.y) / (b.x - a.x)) * 57.29578f;
}

float getAngle(float x1, float y1, float x2, float y2) {
    const double dx = double(x2) - x1;
    const double dy = double(y2) - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return 0;
    if (dy == 0 && dx < 0) return 180;
    // Rounding may put the cosine a hair beyond 1, where acos has no value.
    const double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, dx / length))) * 180 / M_PI;
    // acos covers only 0 to 180, so the sign of dy selects the lower half: (0, 0) to (0, -5) gives
    // -90.
    return static_cast<float>(dy < 0 ? -angle : angle);
}
