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

// Where the line through (x1, y1) and (x2, y2) meets the line through (x3, y3) and (x4, y4); nothing for
// parallel lines. Worked in double so that parallel edges of float polygons come out exactly parallel.
std::optional<Vec2> lineCrossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                 double y4) {
    const double t3 = x2 - x1, t4 = y2 - y1, t5 = x4 - x3, t6 = y4 - y3;
    const double t7 = t4 * t5 - t3 * t6;
    if (t7 == 0) return std::nullopt;
    const double a = (t5 * (y3 - y1) - t6 * (x3 - x1)) / t7;
    return Vec2(float(x1 + a * t3), float(y1 + a * t4));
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

bool onSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    return b2Separator::isOnSegment(p.x, p.y, a.x, a.y, b.x, b.y);
}

// The half of `p` on p[i1]'s side of the cut from p[i2], counter-clockwise.
Polygon firstHalf(const Polygon& p, int i1, const Cut& cut) {
    const int n = int(p.size());
    const Vec2& e2 = p[cut.k];
    Polygon half;
    if (!b2Separator::pointsMatch(cut.at.x, cut.at.y, e2.x, e2.y)) half.push_back(cut.at);
    Vec2 previous = p[i1];
    for (int i = i1; i != cut.k; i = (i + n - 1) % n) {
        half.push_back(p[i]);
        previous = p[i];
    }
    if (!onSegment(e2, previous, p[i1])) half.push_back(e2);
    std::reverse(half.begin(), half.end());
    return half;
}

// The half of `p` on p[i2]'s side of the cut from p[i2], counter-clockwise.
Polygon secondHalf(const Polygon& p, int i2, const Cut& cut) {
    const int n = int(p.size());
    const Vec2& e1 = p[cut.h];
    Polygon half;
    if (!b2Separator::pointsMatch(cut.at.x, cut.at.y, e1.x, e1.y)) half.push_back(cut.at);
    Vec2 previous = p[i2];
    for (int i = i2; i != cut.h; i = (i + 1) % n) {
        half.push_back(p[i]);
        previous = p[i];
    }
    if (!onSegment(e1, previous, p[i2])) half.push_back(e1);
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
// than three points has no area and is dropped. Empty when there is no cut, or when a piece would be
// no smaller than `p` (the split would never end).
std::vector<Polygon> splitAt(const Polygon& p, int i1) {
    const int i2 = (i1 + 1) % int(p.size());
    const std::optional<Cut> cut = nearestCut(p, i1, i2);
    if (!cut) return {};
    Polygon halves[] = {firstHalf(p, i1, *cut), secondHalf(p, i2, *cut)};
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
    const std::optional<Vec2> c = lineCrossing(x1, y1, x2, y2, x3, y3, x4, y4);
    if (c && isOnSegment(x2, y2, x1, y1, c->x, c->y) && isOnSegment(c->x, c->y, x3, y3, x4, y4)) return c;
    return std::nullopt;
}

std::optional<Vec2> b2Separator::hitSegment(float x1, float y1, float x2, float y2, float x3, float y3,
                                            float x4, float y4) {
    const std::optional<Vec2> c = lineCrossing(x1, y1, x2, y2, x3, y3, x4, y4);
    if (c && isOnSegment(c->x, c->y, x1, y1, x2, y2) && isOnSegment(c->x, c->y, x3, y3, x4, y4)) return c;
    return std::nullopt;
}

bool b2Separator::isOnSegment(float px, float py, float x1, float y1, float x2, float y2) {
    const auto within = [](double v, double a, double b) {
        return (a + kTolerance >= v && v >= b - kTolerance) || (v >= a - kTolerance && v <= b + kTolerance);
    };
    return within(px, x1, x2) && within(py, y1, y2) && isOnLine(px, py, x1, y1, x2, y2);
}

bool b2Separator::isOnLine(float px, float py, float x1, float y1, float x2, float y2) {
    if (std::fabs(double(x2) - x1) > kTolerance) {
        const double y = (double(px) - x1) * ((double(y2) - y1) / (double(x2) - x1)) + y1;
        return std::fabs(y - py) < kTolerance;
    }
    return std::fabs(double(px) - x1) < kTolerance;
}

bool b2Separator::pointsMatch(float x1, float y1, float x2, float y2) {
    return std::fabs(double(x2) - x1) < kTolerance && std::fabs(double(y2) - y1) < kTolerance;
}
