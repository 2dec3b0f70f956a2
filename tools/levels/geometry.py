"""Plane geometry for the level generator: distances, inside tests, simplicity, and the game's own
convex split, replayed here so that every shipped outline is known to split into physics pieces.

Polygons are lists of (x, y) tuples with y up. The game stores outlines clockwise and splits the
reversed (counter-clockwise) list; `split_convex` and `separator_validate` take that
counter-clockwise list and follow the game's rules (tolerance 0.1, cut from each reflex vertex
along its incoming edge to the nearest edge).
"""

import math

TOLERANCE = 0.1


def signed_area(poly):
    """Twice the signed area: positive for counter-clockwise."""
    total = 0.0
    for i, a in enumerate(poly):
        b = poly[(i + 1) % len(poly)]
        total += a[0] * b[1] - b[0] * a[1]
    return total


def area(poly):
    return abs(signed_area(poly)) / 2.0


def det(a, b, c):
    """Twice the signed area of the triangle a, b, c (positive: counter-clockwise)."""
    return a[0] * b[1] + b[0] * c[1] + c[0] * a[1] - a[1] * b[0] - b[1] * c[0] - c[1] * a[0]


def distance(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def point_segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length2 = dx * dx + dy * dy
    if length2 == 0:
        return distance(p, a)
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2))
    return distance(p, (a[0] + t * dx, a[1] + t * dy))


def edges(poly):
    return [(poly[i], poly[(i + 1) % len(poly)]) for i in range(len(poly))]


def edge_distance(p, poly):
    """Distance from p to the nearest edge of the polygon."""
    return min(point_segment_distance(p, a, b) for a, b in edges(poly))


def inside(p, poly):
    """Even-odd test, as the game's inside test."""
    x, y = p
    result = False
    j = len(poly) - 1
    for i, a in enumerate(poly):
        b = poly[j]
        if (a[1] > y) != (b[1] > y) and x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]:
            result = not result
        j = i
    return result


def inside_by(p, poly, margin):
    """p lies inside the polygon, at least `margin` from every edge."""
    return inside(p, poly) and edge_distance(p, poly) >= margin


def _orientation(a, b, c):
    value = det(a, b, c)
    return 0 if abs(value) < 1e-9 else (1 if value > 0 else -1)


def _on_segment(p, a, b):
    return min(a[0], b[0]) <= p[0] <= max(a[0], b[0]) and min(a[1], b[1]) <= p[1] <= max(a[1], b[1])


def segments_touch(a, b, c, d):
    """The closed segments a-b and c-d share at least one point."""
    o1, o2, o3, o4 = _orientation(a, b, c), _orientation(a, b, d), _orientation(c, d, a), _orientation(c, d, b)
    if o1 != o2 and o3 != o4:
        return True
    return ((o1 == 0 and _on_segment(c, a, b)) or (o2 == 0 and _on_segment(d, a, b))
            or (o3 == 0 and _on_segment(a, c, d)) or (o4 == 0 and _on_segment(b, c, d)))


def is_simple(poly):
    """No repeated point, no straight angle, and no two edges meeting except neighbours at their
    shared corner."""
    n = len(poly)
    if n < 3 or len(set(poly)) != n:
        return False
    for i in range(n):
        if abs(det(poly[i - 1], poly[i], poly[(i + 1) % n])) < 1.0:
            return False
    sides = edges(poly)
    for i in range(n):
        for j in range(i + 1, n):
            if j == i + 1 or (i == 0 and j == n - 1):
                continue
            if segments_touch(sides[i][0], sides[i][1], sides[j][0], sides[j][1]):
                return False
    return True


def is_convex(poly):
    n = len(poly)
    return all(det(poly[i - 1], poly[i], poly[(i + 1) % n]) >= -1e-6 for i in range(n))


# The game's convex split, replayed.

def _points_match(a, b):
    return abs(b[0] - a[0]) < TOLERANCE and abs(b[1] - a[1]) < TOLERANCE


def _is_on_line(p, a, b):
    if abs(b[0] - a[0]) > TOLERANCE:
        y = (p[0] - a[0]) * ((b[1] - a[1]) / (b[0] - a[0])) + a[1]
        return abs(y - p[1]) < TOLERANCE
    return abs(p[0] - a[0]) < TOLERANCE


def _is_on_segment(p, a, b):
    in_x = (a[0] + TOLERANCE >= p[0] >= b[0] - TOLERANCE) or (a[0] - TOLERANCE <= p[0] <= b[0] + TOLERANCE)
    in_y = (a[1] + TOLERANCE >= p[1] >= b[1] - TOLERANCE) or (a[1] - TOLERANCE <= p[1] <= b[1] + TOLERANCE)
    return in_x and in_y and _is_on_line(p, a, b)


def _candidate(p1, p2, p3, p4):
    t3, t4 = p2[0] - p1[0], p2[1] - p1[1]
    t5, t6 = p4[0] - p3[0], p4[1] - p3[1]
    t7 = t4 * t5 - t3 * t6
    if t7 == 0:
        return None
    a = (t5 * (p3[1] - p1[1]) - t6 * (p3[0] - p1[0])) / t7
    return (p1[0] + a * t3, p1[1] + a * t4)


def _hit_ray(p1, p2, p3, p4):
    c = _candidate(p1, p2, p3, p4)
    if c is not None and _is_on_segment(p2, p1, c) and _is_on_segment(c, p3, p4):
        return c
    return None


def _hit_segment(p1, p2, p3, p4):
    c = _candidate(p1, p2, p3, p4)
    if c is not None and _is_on_segment(c, p1, p2) and _is_on_segment(c, p3, p4):
        return c
    return None


def separator_validate(ccw):
    """0 when the game will split the polygon; 1 overlapping edges, 2 wrong order, 3 both."""
    n = len(ccw)
    overlap = orientation = False
    for i in range(n):
        i2, i3 = (i + 1) % n, (i - 1) % n
        left = False
        for j in range(n):
            if j in (i, i2):
                continue
            if not left and det(ccw[i], ccw[i2], ccw[j]) > 0:
                left = True
            if j != i3 and _hit_segment(ccw[i], ccw[i2], ccw[j], ccw[(j + 1) % n]):
                overlap = True
        if not left:
            orientation = True
    return (1 if overlap else 0) + (2 if orientation else 0)


def split_convex(ccw):
    """The convex pieces the game makes of a validated counter-clockwise polygon."""
    queue = [list(ccw)]
    result = []
    for _ in range(1000):
        if not queue:
            return result
        vec = queue[0]
        n = len(vec)
        reflex = False
        for i in range(n):
            i1, i2, i3 = i, (i + 1) % n, (i + 2) % n
            p1, p2, p3 = vec[i1], vec[i2], vec[i3]
            if det(p1, p2, p3) >= 0:
                continue
            reflex = True
            min_len = 2 ** 31 - 1
            h = k = None
            hit = None
            for j in range(n):
                if j in (i1, i2):
                    continue
                j2 = (j + 1) % n
                v = _hit_ray(p1, p2, vec[j], vec[j2])
                if v is not None:
                    t = (p2[0] - v[0]) ** 2 + (p2[1] - v[1]) ** 2
                    if float(min_len) > t:
                        h, k, hit, min_len = j, j2, v, int(t)
            if h is None:
                raise ValueError("a reflex vertex sees no edge")
            e1, e2 = vec[h], vec[k]
            first = [] if _points_match(hit, e2) else [hit]
            second = [] if _points_match(hit, e1) else [hit]
            previous, m = None, i1
            while m != k:
                first.append(vec[m])
                previous, m = m, (m - 1) % n
            if previous is None or not _is_on_segment(e2, vec[previous], p1):
                first.append(vec[k])
            first.reverse()
            previous, m = None, i2
            while m != h:
                second.append(vec[m])
                previous, m = m, (m + 1) % n
            if previous is None or not _is_on_segment(e1, vec[previous], p2):
                second.append(vec[h])
            queue.pop(0)
            queue += [first, second]
            break
        if not reflex:
            result.append(queue.pop(0))
    raise ValueError("the split does not end")
