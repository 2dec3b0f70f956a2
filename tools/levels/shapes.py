"""Plate outlines for the level generator, counter-clockwise (y up), integer points on the 640 x 960
canvas. Each maker takes a random source, the plate's centre and its width and height; the
generator checks every result and asks again when one does not pass.
"""

import math


def _rounded(points):
    return [(int(round(x)), int(round(y))) for x, y in points]


def _place(unit, cx, cy, w, h, angle=0.0):
    """Scales a unit outline (coordinates in -0.5..0.5) to w x h, turns it, moves it to the centre."""
    c, s = math.cos(angle), math.sin(angle)
    out = []
    for x, y in unit:
        x, y = x * w, y * h
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return _rounded(out)


def rectangle(rng, cx, cy, w, h):
    return _place([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)], cx, cy, w, h, rng.uniform(-0.12, 0.12))


def octagon(rng, cx, cy, w, h):
    c = rng.uniform(0.15, 0.3)
    unit = [(-0.5 + c, -0.5), (0.5 - c, -0.5), (0.5, -0.5 + c), (0.5, 0.5 - c),
            (0.5 - c, 0.5), (-0.5 + c, 0.5), (-0.5, 0.5 - c), (-0.5, -0.5 + c)]
    return _place(unit, cx, cy, w, h)


def hexagon(rng, cx, cy, w, h):
    c = rng.uniform(0.2, 0.3)
    if rng.random() < 0.5:
        unit = [(-0.5 + c, -0.5), (0.5 - c, -0.5), (0.5, 0.0), (0.5 - c, 0.5), (-0.5 + c, 0.5), (-0.5, 0.0)]
    else:
        unit = [(0.0, -0.5), (0.5, -0.5 + c), (0.5, 0.5 - c), (0.0, 0.5), (-0.5, 0.5 - c), (-0.5, -0.5 + c)]
    return _place(unit, cx, cy, w, h)


def trapezoid(rng, cx, cy, w, h):
    top = rng.uniform(0.55, 0.8) / 2
    if rng.random() < 0.5:
        unit = [(-0.5, -0.5), (0.5, -0.5), (top, 0.5), (-top, 0.5)]
    else:
        unit = [(-top, -0.5), (top, -0.5), (0.5, 0.5), (-0.5, 0.5)]
    return _place(unit, cx, cy, w, h)


def pentagon(rng, cx, cy, w, h):
    roof = rng.uniform(0.15, 0.3)
    unit = [(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5 - roof), (0.0, 0.5), (-0.5, 0.5 - roof)]
    if rng.random() < 0.5:
        unit = [(x, -y) for x, y in reversed(unit)]
    return _place(unit, cx, cy, w, h)


def triangle(rng, cx, cy, w, h):
    apex = rng.uniform(-0.2, 0.2)
    unit = [(-0.5, -0.42), (0.5, -0.42), (apex, 0.58)]
    if rng.random() < 0.5:
        unit = [(x, -y) for x, y in reversed(unit)]
    return _place(unit, cx, cy, w * 1.15, h)


def blob(rng, cx, cy, w, h):
    """A convex outline of 6 to 8 corners on a jittered ellipse."""
    count = rng.randint(6, 8)
    start = rng.uniform(0, 2 * math.pi)
    angles = sorted((start + (i + rng.uniform(-0.25, 0.25)) * 2 * math.pi / count) % (2 * math.pi)
                    for i in range(count))
    unit = [(0.5 * math.cos(a), 0.5 * math.sin(a)) for a in angles]
    return _place(unit, cx, cy, w, h)


def l_shape(rng, cx, cy, w, h):
    a, b = rng.uniform(0.4, 0.55), rng.uniform(0.4, 0.55)
    unit = [(-0.5, -0.5), (0.5, -0.5), (0.5, -0.5 + b), (-0.5 + a, -0.5 + b), (-0.5 + a, 0.5), (-0.5, 0.5)]
    return _place(_mirror(rng, unit), cx, cy, w, h)


def u_shape(rng, cx, cy, w, h):
    gap, depth = rng.uniform(0.22, 0.34) / 2, rng.uniform(0.3, 0.45)
    unit = [(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (gap, 0.5), (gap, 0.5 - depth), (-gap, 0.5 - depth),
            (-gap, 0.5), (-0.5, 0.5)]
    return _place(_flip(rng, unit), cx, cy, w, h)


def t_shape(rng, cx, cy, w, h):
    stem, bar = rng.uniform(0.42, 0.55) / 2, rng.uniform(0.35, 0.45)
    unit = [(-stem, -0.5), (stem, -0.5), (stem, 0.5 - bar), (0.5, 0.5 - bar), (0.5, 0.5), (-0.5, 0.5),
            (-0.5, 0.5 - bar), (-stem, 0.5 - bar)]
    return _place(_flip(rng, unit), cx, cy, w, h)


def cross(rng, cx, cy, w, h):
    a, b = rng.uniform(0.45, 0.55) / 2, rng.uniform(0.42, 0.52) / 2
    unit = [(-a, -0.5), (a, -0.5), (a, -b), (0.5, -b), (0.5, b), (a, b), (a, 0.5), (-a, 0.5),
            (-a, b), (-0.5, b), (-0.5, -b), (-a, -b)]
    return _place(unit, cx, cy, w, h)


def h_shape(rng, cx, cy, w, h):
    post, bar = rng.uniform(0.3, 0.36), rng.uniform(0.36, 0.46) / 2
    unit = [(-0.5, -0.5), (-0.5 + post, -0.5), (-0.5 + post, -bar), (0.5 - post, -bar), (0.5 - post, -0.5),
            (0.5, -0.5), (0.5, 0.5), (0.5 - post, 0.5), (0.5 - post, bar), (-0.5 + post, bar),
            (-0.5 + post, 0.5), (-0.5, 0.5)]
    if rng.random() < 0.5:
        unit = [(y, x) for x, y in reversed(unit)]
    return _place(unit, cx, cy, w, h)


def notched(rng, cx, cy, w, h):
    """A rectangle with a V notch in one side."""
    half, depth = rng.uniform(0.12, 0.2), rng.uniform(0.22, 0.32)
    at = rng.uniform(-0.12, 0.12)
    unit = [(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (at + half, 0.5), (at, 0.5 - depth), (at - half, 0.5),
            (-0.5, 0.5)]
    return _place(_flip(rng, unit), cx, cy, w, h)


def stairs(rng, cx, cy, w, h):
    step = rng.uniform(0.3, 0.36)
    unit = [(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5 - 2 * step), (0.5 - step, 0.5 - 2 * step),
            (0.5 - step, 0.5 - step), (0.5 - 2 * step, 0.5 - step), (0.5 - 2 * step, 0.5), (-0.5, 0.5)]
    return _place(_mirror(rng, unit), cx, cy, w, h)


def star(rng, cx, cy, w, h):
    tips = rng.choice([5, 6])
    inner = rng.uniform(0.62, 0.72)
    start = math.pi / 2
    unit = []
    for i in range(2 * tips):
        r = 0.5 if i % 2 == 0 else 0.5 * inner
        a = start + i * math.pi / tips
        unit.append((r * math.cos(a), r * math.sin(a)))
    return _place(unit, cx, cy, w, h)


def comb(rng, cx, cy, w, h):
    """An E: a back with three teeth."""
    back, tooth = rng.uniform(0.34, 0.42), rng.uniform(0.2, 0.24)
    gap = (1.0 - 3 * tooth) / 2
    unit = [(-0.5, -0.5), (0.5, -0.5), (0.5, -0.5 + tooth), (-0.5 + back, -0.5 + tooth),
            (-0.5 + back, -0.5 + tooth + gap), (0.5, -0.5 + tooth + gap), (0.5, 0.5 - tooth - gap),
            (-0.5 + back, 0.5 - tooth - gap), (-0.5 + back, 0.5 - tooth), (0.5, 0.5 - tooth), (0.5, 0.5),
            (-0.5, 0.5)]
    return _place(_mirror(rng, unit), cx, cy, w, h)


def _mirror(rng, unit):
    """Mirrored left-right half of the time, keeping the counter-clockwise order."""
    if rng.random() < 0.5:
        return [(-x, y) for x, y in reversed(unit)]
    return unit


def _flip(rng, unit):
    """Upside down half of the time, keeping the counter-clockwise order."""
    if rng.random() < 0.5:
        return [(x, -y) for x, y in reversed(unit)]
    return unit


CONVEX = [rectangle, octagon, hexagon, trapezoid, pentagon, blob, triangle]
CONCAVE_EARLY = [l_shape, u_shape, notched]
CONCAVE_MIDDLE = CONCAVE_EARLY + [t_shape, cross, star]
CONCAVE_LATE = CONCAVE_MIDDLE + [h_shape, stairs, comb]
WIDE_CORNERED = [octagon, hexagon, blob, u_shape, t_shape]
