#include "game/b2Separator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>

#include "engine/base/log.h"

using engine::Vec2;

namespace {

using Polygon = std::vector<Vec2>;

constexpr double kTolerance = 0.1;

// A point worked in double: crossings are tested before they are rounded to float, since on a steep
// edge a rounding of the x coordinate moves the line's height at that x by the slope times as much.
struct Point {
    double x;
    double y;
};

bool onLine(const Point& p, const Point& a, const Point& b) {
    if (std::fabs(b.x - a.x) > kTolerance) {
        const double y = (p.x - a.x) * ((b.y - a.y) / (b.x - a.x)) + a.y;
        return std::fabs(y - p.y) < kTolerance;
    }
    return std::fabs(p.x - a.x) < kTolerance;
}

bool onSegment(const Point& p, const Point& a, const Point& b) {
    const auto within = [](double v, double from, double to) {
        return (from + kTolerance >= v && v >= to - kTolerance) ||
               (v >= from - kTolerance && v <= to + kTolerance);
    };
    return within(p.x, a.x, b.x) && within(p.y, a.y, b.y) && onLine(p, a, b);
}

bool onSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    return onSegment(Point{p.x, p.y}, Point{a.x, a.y}, Point{b.x, b.y});
}

// Where the line through a and b meets the line through c and d; nothing for parallel lines (in
// double, parallel edges of float polygons come out exactly parallel).
std::optional<Point> lineCrossing(const Point& a, const Point& b, const Point& c, const Point& d) {
    const double t3 = b.x - a.x, t4 = b.y - a.y, t5 = d.x - c.x, t6 = d.y - c.y;
    const double t7 = t4 * t5 - t3 * t6;
    if (t7 == 0) return std::nullopt;
    const double s = (t5 * (c.y - a.y) - t6 * (c.x - a.x)) / t7;
    return Point{a.x + s * t3, a.y + s * t4};
}

Vec2 toVec2(const Point& p) {
    return Vec2(float(p.x), float(p.y));
}

// The edge (h, k = h + 1) that the cut from a reflex vertex ends on, and where.
struct Cut {
    int h;
    int k;
    Vec2 at;
};

// The nearest edge that the ray from p[i1] through p[i2] meets at or beyond p[i2].
std::optional<Cut> nearestCut(const Polygon& p, int i1, int i2) {
    const int n = int(p.size());
    std::optional<Cut> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int j = 0; j < n; ++j) {
        if (j == i1 || j == i2) continue;
        const int j2 = (j + 1) % n;
        const std::optional<Vec2> hit =
            b2Separator::hitRay(p[i1].x, p[i1].y, p[i2].x, p[i2].y, p[j].x, p[j].y, p[j2].x, p[j2].y);
        if (!hit) continue;
        const float distance = p[i2].distanceSquared(*hit);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = Cut{j, j2, *hit};
        }
    }
    return best;
}

// One half of `p` cut at `cutAt`: the cut point, then the points from p[from] walking by `step` (+1 or
// -1) up to p[end], the end of the hit edge on that side. The cut point is left out where it is that
// end point, and the end point where it lies on the segment between its neighbours in the half (the
// last point walked and the half's first point), where it would be a straight vertex.
Polygon halfOf(const Polygon& p, int from, int step, int end, const Vec2& cutAt) {
    const int n = int(p.size());
    const Vec2& e = p[end];
    Polygon half;
    if (!b2Separator::pointsMatch(cutAt.x, cutAt.y, e.x, e.y)) half.push_back(cutAt);
    for (int i = from; i != end; i = (i + step + n) % n) half.push_back(p[i]);
    if (half.empty() || !onSegment(e, half.back(), half.front())) half.push_back(e);
    return half;
}

// The index i such that p[i + 1] is the first reflex vertex, or -1 for a convex polygon.
int firstReflexVertex(const Polygon& p) {
    const int n = int(p.size());
    for (int i = 0; i < n; ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % n];
        const Vec2& c = p[(i + 2) % n];
        if (b2Separator::det(a.x, a.y, b.x, b.y, c.x, c.y) < 0) return i;
    }
    return -1;
}

// The pieces `p` splits into at its reflex vertex p[i1 + 1]. A piece the tolerance pinches to fewer
// than three points has no area and is dropped. Empty when there is no cut, when no piece is left, or
// when a piece would be no smaller than `p` (the split would never end).
std::vector<Polygon> splitAt(const Polygon& p, int i1) {
    const int i2 = (i1 + 1) % int(p.size());
    const std::optional<Cut> cut = nearestCut(p, i1, i2);
    if (!cut) return {};
    // The half on p[i1]'s side is walked backwards, so it is turned round to run counter-clockwise.
    Polygon first = halfOf(p, i1, -1, cut->k, cut->at);
    std::reverse(first.begin(), first.end());
    Polygon halves[] = {std::move(first), halfOf(p, i2, +1, cut->h, cut->at)};
    std::vector<Polygon> pieces;
    for (Polygon& half : halves) {
        if (half.size() >= p.size()) return {};
        if (half.size() >= 3) pieces.push_back(std::move(half));
    }
    return pieces;
}

}  // namespace

int b2Separator::Validate(const std::vector<Vec2>& p) {
    const int n = int(p.size());
    if (n < 3) return kNotCounterClockwise;
    bool crossing = false;
    bool wrongWinding = false;
    for (int i = 0; i < n; ++i) {
        const int i2 = (i + 1) % n;
        const int i3 = (i + n - 1) % n;
        bool left = false;
        for (int j = 0; j < n; ++j) {
            if (j == i || j == i2) continue;
            if (!left && det(p[i].x, p[i].y, p[i2].x, p[i2].y, p[j].x, p[j].y) > 0) left = true;
            if (j == i3) continue;
            const int j2 = (j + 1) % n;
            if (hitSegment(p[i].x, p[i].y, p[i2].x, p[i2].y, p[j].x, p[j].y, p[j2].x, p[j2].y))
                crossing = true;
        }
        if (!left) wrongWinding = true;
    }
    return (crossing ? kEdgesCross : 0) + (wrongWinding ? kNotCounterClockwise : 0);
}

bool b2Separator::calcShapes(const std::vector<Vec2>& points, std::vector<std::vector<Vec2>>& result) {
    result.clear();
    const int verdict = Validate(points);
    if (verdict != kValid) {
        engine::log("b2Separator: polygon of %d points not split (validation %d)", int(points.size()),
                    verdict);
        return false;
    }
    bool split = true;
    std::deque<Polygon> queue{points};
    while (!queue.empty()) {
        Polygon polygon = std::move(queue.front());
        queue.pop_front();
        const int reflex = firstReflexVertex(polygon);
        if (reflex < 0) {
            result.push_back(std::move(polygon));
            continue;
        }
        std::vector<Polygon> pieces = splitAt(polygon, reflex);
        if (pieces.empty()) {
            const Vec2& vertex = polygon[(reflex + 1) % polygon.size()];
            engine::log("b2Separator: no usable cut from the reflex vertex (%f, %f); %d points kept whole",
                        vertex.x, vertex.y, int(polygon.size()));
            result.push_back(std::move(polygon));
            split = false;
            continue;
        }
        for (Polygon& piece : pieces) queue.push_back(std::move(piece));
    }
    return split;
}

float b2Separator::det(float x1, float y1, float x2, float y2, float x3, float y3) {
    return x1 * y2 + x2 * y3 + x3 * y1 - y1 * x2 - y2 * x3 - y3 * x1;
}

std::optional<Vec2> b2Separator::hitRay(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                        float y4) {
    const Point a{x1, y1}, b{x2, y2}, c{x3, y3}, d{x4, y4};
    const std::optional<Point> hit = lineCrossing(a, b, c, d);
    if (hit && onSegment(b, a, *hit) && onSegment(*hit, c, d)) return toVec2(*hit);
    return std::nullopt;
}

std::optional<Vec2> b2Separator::hitSegment(float x1, float y1, float x2, float y2, float x3, float y3,
                                            float x4, float y4) {
    const Point a{x1, y1}, b{x2, y2}, c{x3, y3}, d{x4, y4};
    const std::optional<Point> hit = lineCrossing(a, b, c, d);
    if (hit && onSegment(*hit, a, b) && onSegment(*hit, c, d)) return toVec2(*hit);
    return std::nullopt;
}

bool b2Separator::isOnSegment(float px, float py, float x1, float y1, float x2, float y2) {
    return onSegment(Point{px, py}, Point{x1, y1}, Point{x2, y2});
}

bool b2Separator::isOnLine(float px, float py, float x1, float y1, float x2, float y2) {
    return onLine(Point{px, py}, Point{x1, y1}, Point{x2, y2});
}

bool b2Separator::pointsMatch(float x1, float y1, float x2, float y2) {
    return std::fabs(double(x2) - x1) < kTolerance && std::fabs(double(y2) - y1) < kTolerance;
}
