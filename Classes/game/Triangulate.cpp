/*
 * Cuts a polygon into triangles by clipping one ear after another. Process builds a list of
 * indices that runs counter-clockwise and moves a window of three neighbouring positions round it.
 * When Snip accepts the corner, its points are emitted and the middle index is erased, until two
 * are left. The contour itself stays unchanged; u, v and w are positions in the index list, not in
 * the contour.
 */
#include "game/Triangulate.h"

namespace {

// Below this, three corner points count as collinear or turning clockwise.
constexpr float kEpsilon = 1e-10f;

}  // namespace

float Triangulate::Area(const Vector2dVector& contour) {
    const int n = int(contour.size());
    float area = 0;
    // q trails p by one and starts at the last point, which brings in the closing edge. The square
    // (0,0), (1,0), (1,1), (0,1) sums to 2 and so has the area 1.
    for (int p = 0, q = n - 1; p < n; q = p++)
        area += contour[q].GetX() * contour[p].GetY() - contour[p].GetX() * contour[q].GetY();
    return area * 0.5f;
}

bool Triangulate::InsideTriangle(float ax, float ay, float bx, float by, float cx, float cy, float px,
                                 float py) {
    const float bcCrossBp = (cx - bx) * (py - by) - (cy - by) * (px - bx);
    const float caCrossCp = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
    const float abCrossAp = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    return bcCrossBp >= 0 && caCrossCp >= 0 && abCrossAp >= 0;
}

bool Triangulate::Snip(const Vector2dVector& contour, int u, int v, int w, int n,
                       const std::vector<int>& indices) {
    const Vector2d& a = contour[indices[u]];
    const Vector2d& b = contour[indices[v]];
    const Vector2d& c = contour[indices[w]];
    if ((b.GetX() - a.GetX()) * (c.GetY() - a.GetY()) - (b.GetY() - a.GetY()) * (c.GetX() - a.GetX()) <
        kEpsilon)
        return false;
    for (int p = 0; p < n; ++p) {
        // Corners are skipped by position, not by value, so a repeat of a corner point elsewhere
        // in the list blocks the ear.
        if (p == u || p == v || p == w) continue;
        const Vector2d& q = contour[indices[p]];
        if (InsideTriangle(a.GetX(), a.GetY(), b.GetX(), b.GetY(), c.GetX(), c.GetY(), q.GetX(), q.GetY()))
            return false;
    }
    return true;
}

bool Triangulate::Process(const Vector2dVector& contour, Vector2dVector& result) {
    const int n = int(contour.size());
    if (n < 3) return false;
    // Walk the contour counter-clockwise whatever its winding.
    std::vector<int> indices(n);
    const bool counterClockwise = Area(contour) > 0;
    for (int i = 0; i < n; ++i) indices[i] = counterClockwise ? i : n - 1 - i;

    int nv = n;
    // Each full turn round the remaining points without an ear uses up the budget: not simple.
    int attempts = 2 * nv;
    // Starting at the last position makes the first corner tried n - 1, 0, 1.
    for (int v = nv - 1; nv > 2;) {
        if (attempts <= 0) return false;
        int u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int w = v + 1;
        if (w >= nv) w = 0;
        if (Snip(contour, u, v, w, nv, indices)) {
            result.push_back(contour[indices[u]]);
            result.push_back(contour[indices[v]]);
            result.push_back(contour[indices[w]]);
            // After this v names the entry behind the clipped one, which becomes the next u. If
            // the last entry was clipped, v equals the new nv and the wrap check at the top of the
            // loop brings u back to 0.
            indices.erase(indices.begin() + v);
            --nv;
            attempts = 2 * nv;
        } else {
            --attempts;
        }
    }
    return true;
}
