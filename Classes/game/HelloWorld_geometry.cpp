// The game layer's line and polygon geometry: distances from a point to a segment, the even-odd
// inside test against the plate, the segment test, the chord that leaves the plate, the two halves of
// the plate split by a chord, the outline rebuilt from the kept half, and the steel-nail test.
// Plate polygons are in plate coordinates; points, crossings and strokes in world coordinates.
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "game/HelloWorld.h"
#include "game/LineGeometry.h"

using namespace engine;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Within this distance of an end a point touches the segment (the creature and stone tests).
constexpr float kEndSnap = 20;
// A segment this short counts as a point.
constexpr float kShortSegment = 0.1f;
// An edge this close to an end of a chord is where the chord begins or ends.
constexpr double kChordEndReach = 4;
// A stroke this close to a steel point hits a nail.
constexpr float kNailReach = 4;

// Heron's height of the triangle with sides u, v and w over w; never the root of a negative that
// rounding makes of a flat triangle.
float heronHeight(float u, float v, float w) {
    const float s = (u + v + w) / 2;
    const float product = (s - u) * s * (s - v) * (s - w);
    return product > 0 ? 2 * std::sqrt(product) / w : 0;
}

// Direction of the vector from u to v of length `length`, in [0, 2 pi).
double directionAngle(double ux, double uy, double vx, double vy, double length) {
    if (uy == vy) return vx > ux ? 0 : kPi;
    // Rounding may carry the cosine just past +-1, where acos has no value.
    const double cosine = std::max(-1.0, std::min(1.0, (vx - ux) / length));
    const double angle = std::acos(cosine);
    return uy > vy ? 2 * kPi - angle : angle;
}

}  // namespace

double HelloWorld::GetPointDistance(Vec2 a, Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float HelloWorld::GetPointToLineDistTwo(Vec2 a, Vec2 b, Vec2 p) {
    const float u = static_cast<float>(GetPointDistance(b, p));
    const float v = static_cast<float>(GetPointDistance(a, p));
    const float w = static_cast<float>(GetPointDistance(a, b));
    if (u * u >= v * v + w * w) return v;  // the angle at a is right or obtuse: a is nearest
    if (v * v >= u * u + w * w) return u;
    return heronHeight(u, v, w);
}

float HelloWorld::GetPointToLineDist(Vec2 a, Vec2 b, Vec2 p) {
    const float u = static_cast<float>(GetPointDistance(b, p));
    if (u <= kEndSnap) return 0;
    const float v = static_cast<float>(GetPointDistance(a, p));
    if (v <= kEndSnap) return 0;
    const float w = static_cast<float>(GetPointDistance(a, b));
    if (w <= kShortSegment) return u;
    if (u * u >= v * v + w * w) return v;
    if (v * v >= u * u + w * w) return u;
    return heronHeight(u, v, w);
}

double HelloWorld::PointLineDisp(double px, double py, double x1, double y1, double x2, double y2) {
    const double d1 = std::hypot(px - x1, py - y1);
    const double d2 = std::hypot(px - x2, py - y2);
    const double d3 = std::hypot(x1 - x2, y1 - y2);
    if (d1 == 0 || d2 == 0) return -1;
    if (d3 == 0) return d1;
    // From the nearer end E towards the other end F and towards the point.
    const bool fromB = d1 >= d2;
    const double ex = fromB ? x2 : x1, ey = fromB ? y2 : y1;
    const double fx = fromB ? x1 : x2, fy = fromB ? y1 : y2;
    const double dE = fromB ? d2 : d1;
    const double toF = directionAngle(ex, ey, fx, fy, d3);
    const double toP = directionAngle(ex, ey, px, py, dE);
    double delta = std::fabs(toP - toF);
    if (delta > kPi) delta = 2 * kPi - delta;
    return delta > kPi / 2 ? dE : dE * std::sin(delta);
}

bool HelloWorld::IsPointInsideShape(Vec2 p, const std::vector<Vec2>& polygon) const {
    const size_t n = polygon.size();
    bool inside = false;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i] + m_ptPlateOrigin;
        const Vec2 b = polygon[(i + 1) % n] + m_ptPlateOrigin;
        if (a.y == b.y) continue;
        // Half-open in y: an edge owns its lower end, so a vertex between two edges counts once.
        if (p.y < std::min(a.y, b.y) || p.y >= std::max(a.y, b.y)) continue;
        const double x = (double(p.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y) + a.x;
        if (x > p.x) inside = !inside;
    }
    return inside;
}

bool HelloWorld::intersect3(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (std::max(double(a.x), double(b.x)) < std::min(double(c.x), double(d.x)) ||
        std::max(double(a.y), double(b.y)) < std::min(double(c.y), double(d.y)) ||
        std::max(double(c.x), double(d.x)) < std::min(double(a.x), double(b.x)) ||
        std::max(double(c.y), double(d.y)) < std::min(double(a.y), double(b.y)))
        return false;
    if (mult(c, b, a) * mult(b, d, a) < 0) return false;
    if (mult(a, d, c) * mult(d, b, c) < 0) return false;
    return true;
}

bool HelloWorld::IsXiaongjiaoForAllLine(Vec2 p1, Vec2 p2, const std::vector<Vec2>& polygon) const {
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i] + m_ptPlateOrigin;
        const Vec2 b = polygon[(i + 1) % n] + m_ptPlateOrigin;
        // The chord begins or ends on this edge (a crossed edge, or one through a crossed vertex).
        if (PointLineDisp(p1.x, p1.y, a.x, a.y, b.x, b.y) < kChordEndReach ||
            PointLineDisp(p2.x, p2.y, a.x, a.y, b.x, b.y) < kChordEndReach)
            continue;
        if (intersect3(p1, p2, a, b)) {
            log("--------=+++++++相交啦");
            return true;
        }
    }
    return false;
}

void HelloWorld::GetTwoShapePoints() {
    if (!cutHasTwoCrossings()) return;
    buildKeptHalf(0, 1);
}

void HelloWorld::GetTwoShapePointsOther() {
    if (!cutHasTwoCrossings()) return;
    buildKeptHalf(1, 0);
}

bool HelloWorld::cutHasTwoCrossings() {
    m_vKeptHalf.clear();
    m_vKeptHalfIds.clear();
    m_iNextEdgeId = m_iEdgeIdMark;
    // A half needs both crossings and an outline whose ids match its points.
    return m_vCutPoints.size() >= 2 && m_vCutEdgeIds.size() >= 4 && !m_vShapePoints.empty() &&
           m_vShapeEdgeIds.size() >= m_vShapePoints.size();
}

void HelloWorld::buildKeptHalf(size_t first, size_t second) {
    const int n = static_cast<int>(m_vShapePoints.size());
    // Crossing k lies on the outline edge m_vCutEdgeIds[2k]; the half runs from the first crossing
    // along the outline to the second.
    const int from = m_vCutEdgeIds[2 * first];
    const int to = m_vCutEdgeIds[2 * second];
    m_vKeptHalf.push_back(m_vCutPoints[first] - m_ptPlateOrigin);
    m_vKeptHalfIds.push_back(++m_iNextEdgeId);
    const int last = to < from + 1 ? to + n : to;
    for (int i = from + 1; i <= last; ++i) {
        m_vKeptHalf.push_back(m_vShapePoints[static_cast<size_t>(i % n)]);
        m_vKeptHalfIds.push_back(m_vShapeEdgeIds[static_cast<size_t>(i % n)]);
    }
    m_vKeptHalf.push_back(m_vCutPoints[second] - m_ptPlateOrigin);
    m_vKeptHalfIds.push_back(++m_iNextEdgeId);
}

void HelloWorld::IsClearAndDraw(int cutState) {
    if (cutState == 2) return;
    // A half that could not be built would leave no plate; the outline stays as it is.
    if (m_vKeptHalf.size() < 3) {
        log("HelloWorld::IsClearAndDraw: a kept half of %zu points is no plate", m_vKeptHalf.size());
        return;
    }
    m_vShapePoints = m_vKeptHalf;
    m_vShapeEdgeIds = m_vKeptHalfIds;
    InitDrawPoints(m_vShapePoints, m_vShapeEdgeIds);
}

bool HelloWorld::IsTwoLineIntersection(Vec2 a, Vec2 b) {
    Vec2 previous = Vec2::ZERO;
    for (const Vec2& steel : m_vSteelPoints) {
        // The shared end of two joined steel segments is one nail.
        if (steel == previous) continue;
        const Vec2 nail = steel + m_ptPlateOrigin;
        if (GetPointToLineDistTwo(a, b, nail) < kNailReach) {
            SliceSteelParticleSystemQuad(nail);
            RemoveLine();
            m_bStrokeCrossed = false;
            m_vCutEdgeIds.clear();
            m_vCutPoints.clear();
            m_vCutEdgeTags.clear();
            m_bOutsideShape = false;
            return true;
        }
        previous = steel;
    }
    return false;
}
