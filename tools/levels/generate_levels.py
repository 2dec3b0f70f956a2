#!/usr/bin/env python3
"""Generates the level content of the game into Resources/levels/ (python3, standard library only).

    tools/levels/generate_levels.py            write the files
    tools/levels/generate_levels.py --check    regenerate in memory; fail if the files differ

The output is the same on every run (fixed seeds). Every level is checked before anything is
written: simple clockwise outline inside the canvas that the game's convex split accepts, in
pieces of at most 8 corners; steel segments lying on outline edges in the outline's direction; 3D
steel plates inside the plate; creature start points inside the plate, away from its edges and
from the steel plates, also when the screen's fit scale pulls them towards the centre;
decorations off the plate. See README.md beside this file for the formats.
"""

import argparse
import json
import math
import os
import random
import sys

import geometry as geo
import shapes

LEVELS = 250
SEED = 20150630
CANVAS = (640, 960)
CENTRE = (320, 480)
# Where a plate may lie: clear of the progress ring at the top and the countdown at the bottom.
PLATE_BOX = (40, 150, 600, 810)
# The banner lifts the plate by 20; kind-11 creatures start at the screen centre regardless.
BANNER_LIFT = 20
# Fit scales (visible fraction of the design area) that start points must survive.
FIT_SCALES = (1.0, 0.9, 0.8)
EDGE_MARGIN = 55       # start point to plate edge, at full scale
SCALED_MARGIN = 32     # start point to plate edge, at the smallest fit scale
POINT_SPACING = 70     # between start points
STEEL_MIN_LENGTH = 100
MAX_PIECE_CORNERS = 8

# The species table. Columns: 0 id, 1 armature number, 2 name (not read by the game), 3 hit
# radius, 4 hit radius in the special form, 5 and 6 hit radius of a train's second and third car,
# 7 speed, 8 special speed, 9 seconds in the normal form "a_b", 10 seconds in the special form
# "a_b", 11 may turn special, 12 may turn back, 13 kind, 14 scale x 10. Row n is species n.
SPECIES_HEADER = ["id", "armature", "name", "radius", "specialRadius", "car2Radius", "car3Radius", "speed",
                  "specialSpeed", "normalTime", "specialTime", "turns", "turnsBack", "kind", "scale10"]
SPECIES = [
    [1, 1, "sheep", 30, 0, 0, 0, 90, 0, "0", "0", 0, 0, 1, 10],
    [2, 2, "rabbit", 26, 0, 0, 0, 130, 0, "0", "0", 0, 0, 1, 9],
    [3, 3, "antelope", 30, 0, 0, 0, 100, 230, "4_7", "2_3", 1, 1, 2, 10],
    [4, 4, "chameleon", 30, 0, 0, 0, 90, 60, "5_8", "3_5", 1, 1, 3, 10],
    [5, 5, "mole", 28, 12, 0, 0, 80, 140, "4_6", "3_4", 1, 1, 9, 10],
    [6, 6, "puffer", 28, 56, 0, 0, 90, 50, "6_9", "3_5", 1, 1, 3, 10],
    [7, 7, "skunk", 30, 0, 0, 0, 100, 0, "6_9", "0", 1, 0, 4, 10],
    [8, 8, "train", 32, 0, 26, 20, 110, 0, "0", "0", 0, 0, 6, 8],
    [9, 9, "splitter", 34, 0, 0, 0, 80, 0, "6_10", "0", 0, 0, 5, 10],
    [10, 10, "hedgehog", 32, 0, 0, 0, 70, 0, "0", "0", 0, 0, 8, 10],
    [11, 11, "stone", 36, 0, 0, 0, 0, 0, "0", "0", 0, 0, 10, 10],
    [12, 12, "unused", 0, 0, 0, 0, 0, 0, "0", "0", 0, 0, 0, 10],
    [13, 13, "chick", 22, 0, 0, 0, 140, 0, "0", "0", 0, 0, 1, 7],
    [14, 14, "bee", 24, 0, 0, 0, 120, 0, "0", "0", 0, 0, 11, 8],
    [15, 15, "boulder", 48, 0, 0, 0, 0, 0, "0", "0", 0, 0, 10, 13],
    [16, 16, "chicken", 28, 0, 0, 0, 60, 170, "8_14", "0", 1, 0, 7, 9],
    [17, 17, "bear", 40, 0, 0, 0, 60, 0, "0", "0", 0, 0, 1, 12],
]
SPECIES_COUNT = len(SPECIES)
KIND = {row[0]: row[13] for row in SPECIES}
STONE_KIND, TRAIN_KIND, CENTRE_KIND = 10, 6, 11

# First level of each species; the levels with a creature panel bring the species it shows.
INTRO = {1: 1, 2: 8, 11: 12, 16: 20, 14: 25, 3: 31, 5: 46, 4: 61, 15: 70, 6: 76, 7: 91, 8: 106, 9: 121,
         10: 136, 17: 150, 13: 165}
# Most creatures of one species in one level.
CAP = {1: 4, 2: 4, 3: 3, 4: 3, 5: 3, 6: 3, 7: 2, 8: 1, 9: 2, 10: 2, 11: 3, 13: 4, 14: 3, 15: 2, 16: 2, 17: 2}

# Decoration ids of each theme ("mapresource_<theme>_<id>"); 2 in theme 4 is the volcano.
DECORATIONS = {0: [0, 1, 3, 4, 5, 6, 7], 1: [0, 1, 2, 3, 4, 5], 2: [0, 1, 2, 3, 4, 5, 6, 7, 8],
               3: [0, 2, 3, 4, 5, 6, 7, 8, 9], 4: [0, 1, 2, 3, 4, 5]}
# Last level of each page of the level map; page p shows theme (p - 1) mod 5.
PAGE_ENDS = [10, 19, 32, 46, 57, 69, 82, 96, 106, 116, 129, 140, 153, 164, 177, 189, 200, 210, 222, 238, 250]

LEVEL_HEADER = ["level", "jsonId", "col2", "theme", "goal", "timeLimit", "startIds", "skipIds", "star1",
                "star2", "star3", "newAniDelay", "newAniInterval"] + [
                    "ani%d" % k for k in range(1, SPECIES_COUNT + 1)]
LEVEL_NOTES = ["row label", "shape file number", "fire flash when 3", "theme 0-4",
               "percent of the plate that may remain", "seconds or 0", "start point indexes or 0",
               "stone point indexes or 0", "score for 1 star", "score for 2 stars", "score for 3 stars",
               "seconds before extra creatures or 0", "seconds between extra creatures"] + [
                   SPECIES[k - 1][2] for k in range(1, SPECIES_COUNT + 1)]

ARCADE_CHAPTERS = [(1, 3, 1, 20), (2, 3, 21, 50), (3, 4, 51, 90), (4, 4, 91, 130), (5, 5, 131, 170),
                   (6, 5, 171, 210), (7, 6, 211, 250)]


class Rejected(Exception):
    """This draw does not make a good level; draw again."""


def theme_of(level):
    page = next(i for i, end in enumerate(PAGE_ENDS) if level <= end)
    return page % 5


def difficulty(level):
    return (level - 1) / (LEVELS - 1)


# Outline.

def pick_outline(level, rng, attempt, three_d):
    if attempt > 60:
        maker = shapes.octagon if three_d else shapes.rectangle
    elif three_d:
        # 3D steel stands on edges whose corners open wider than a right angle.
        maker = rng.choice(shapes.WIDE_CORNERED)
    else:
        concave_share = 0.0 if level < 11 else 0.3 if level < 41 else 0.5 if level < 121 else 0.6
        family = shapes.CONVEX
        if rng.random() < concave_share:
            family = (shapes.CONCAVE_EARLY if level < 41 else shapes.CONCAVE_MIDDLE if level < 121
                      else shapes.CONCAVE_LATE)
        maker = rng.choice(family)
    d = difficulty(level)
    w = rng.uniform(470, 540) - 50 * d
    h = rng.uniform(520, 600) - 50 * d
    cx = 320 + rng.randint(-12, 12)
    cy = 480 + rng.randint(-12, 12)
    return maker.__name__, maker(rng, cx, cy, w, h)


def check_outline(ccw):
    x0, y0, x1, y1 = PLATE_BOX
    if any(not (x0 <= x <= x1 and y0 <= y <= y1) for x, y in ccw):
        raise Rejected("outside the plate box")
    if not geo.is_simple(ccw) or geo.signed_area(ccw) <= 0:
        raise Rejected("not simple")
    if geo.separator_validate(ccw) != 0:
        raise Rejected("the split refuses it")
    pieces = geo.split_convex(ccw)
    if any(len(p) > MAX_PIECE_CORNERS or not geo.is_convex(p) for p in pieces):
        raise Rejected("a piece too big")
    if abs(sum(geo.area(p) for p in pieces) - geo.area(ccw)) > 1.0:
        raise Rejected("the pieces do not cover the plate")
    if min(geo.distance(a, b) for a, b in geo.edges(ccw)) < 40:
        raise Rejected("an edge too short")
    return pieces


# Steel.

def inward_normal(a, b):
    """Unit normal of edge a-b pointing into a counter-clockwise plate (to its left)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    return (-dy / length, dx / length)


def steel_count(level, rng):
    if level < 4:
        return 0
    share = 0.6 + 0.25 * difficulty(level)
    if rng.random() > share:
        return 0
    most = 1 if level < 41 else 2 if level < 121 else 3
    return rng.randint(1, most)


def fin_for(cw, i, depth):
    """The 3D steel plate on clockwise edge i: corners a + n*depth, a, b, b + n*depth."""
    a, b = cw[i], cw[(i + 1) % len(cw)]
    # The clockwise edge a-b is edge b-a of the counter-clockwise plate.
    nx, ny = inward_normal(b, a)
    c0 = (int(round(a[0] + nx * depth)), int(round(a[1] + ny * depth)))
    c3 = (int(round(b[0] + nx * depth)), int(round(b[1] + ny * depth)))
    return [c0, a, b, c3]


def fin_fits(cw, i, fin):
    ccw = cw[::-1]
    c0, _, _, c3 = fin
    if not (geo.inside_by(c0, ccw, 25) and geo.inside_by(c3, ccw, 25)):
        return False
    n = len(cw)
    for j, (p, q) in enumerate(geo.edges(cw)):
        if j in ((i - 1) % n, i, (i + 1) % n):
            continue
        for s, t in ((fin[0], fin[1]), (fin[2], fin[3]), (fin[3], fin[0])):
            if geo.segments_touch(s, t, p, q):
                return False
    return True


def wants_3d(level, rng):
    return level >= 20 and rng.random() < 0.25 + 0.2 * difficulty(level)


def pick_steel(level, rng, cw, three_d):
    """Steel edges (clockwise edge indexes) and, on 3D levels, one 3D plate on each of them."""
    count = max(1, steel_count(level, rng)) if three_d else steel_count(level, rng)
    if count == 0:
        return [], []
    n = len(cw)
    depth = rng.randint(50, 70)
    candidates = [i for i in range(n) if geo.distance(cw[i], cw[(i + 1) % n]) >= STEEL_MIN_LENGTH]
    if three_d:
        candidates = [i for i in candidates if fin_fits(cw, i, fin_for(cw, i, depth))]
    rng.shuffle(candidates)
    chosen = []
    for i in candidates:
        # Neighbouring steel edges would wall off a corner completely.
        if all(abs(i - j) % n not in (1, n - 1) for j in chosen):
            chosen.append(i)
        if len(chosen) == count:
            break
    chosen.sort()
    if three_d and not chosen:
        raise Rejected("no edge takes a 3D plate")
    return chosen, [fin_for(cw, i, depth) for i in chosen] if three_d else []


# Creatures.

def pick_creatures(level, rng):
    """Creature count of every species (index k - 1 for species k)."""
    counts = [0] * SPECIES_COUNT
    if level == 1:
        counts[0] = 1
        return counts
    available = [k for k, first in INTRO.items() if first <= level]
    featured = [k for k in available if INTRO[k] <= level < INTRO[k] + 10 and k != 1]
    kinds_wanted = 1 if level < 8 else 2 if level < 31 else 3 if level < 100 else 4 if level < 180 else 5
    chosen = featured[-1:]
    others = [k for k in available if k not in chosen]
    rng.shuffle(others)
    while len(chosen) < min(kinds_wanted, len(available)):
        chosen.append(others.pop())
    for k in chosen:
        grown = (level - INTRO[k]) // 45
        counts[k - 1] = min(CAP[k], 1 + grown + rng.randint(0, 1))
    budget = 2 + level // 30
    while moving_count(counts) > budget:
        k = max((k for k in range(1, SPECIES_COUNT + 1) if counts[k - 1] > 0 and KIND[k] != STONE_KIND),
                key=lambda k: (counts[k - 1], k))
        if counts[k - 1] == 1 and sum(1 for c in counts if c) == 1:
            break
        counts[k - 1] -= 1
    return counts


def moving_count(counts):
    return sum(c for k, c in enumerate(counts, 1) if KIND[k] != STONE_KIND)


def points_needed(counts):
    """Start points that the level build takes: one per creature built, two more per train."""
    moving = sum(c * (3 if KIND[k] == TRAIN_KIND else 1) for k, c in enumerate(counts, 1)
                 if KIND[k] != STONE_KIND)
    stones = sum(c for k, c in enumerate(counts, 1) if KIND[k] == STONE_KIND)
    return moving, stones


def scaled(p, scale):
    return (CENTRE[0] + (p[0] - CENTRE[0]) * scale, CENTRE[1] + (p[1] - CENTRE[1]) * scale)


def good_start(p, ccw, fins):
    if not geo.inside_by(p, ccw, EDGE_MARGIN):
        return False
    if not all(geo.inside_by(scaled(p, s), ccw, SCALED_MARGIN) for s in FIT_SCALES):
        return False
    for fin in fins:
        quad = fin if geo.signed_area(fin) > 0 else fin[::-1]
        if geo.inside(p, quad) or geo.edge_distance(p, quad) < 45:
            return False
    return True


def sample_points(rng, ccw, fins, count, taken):
    xs = [x for x, _ in ccw]
    ys = [y for _, y in ccw]
    points = []
    for _ in range(4000):
        if len(points) == count:
            return points
        p = (rng.randint(min(xs), max(xs)), rng.randint(min(ys), max(ys)))
        if good_start(p, ccw, fins) and all(geo.distance(p, q) >= POINT_SPACING for q in taken + points):
            points.append(p)
    raise Rejected("no room for the start points")


def centre_is_clear(ccw, fins):
    """Kind-11 creatures start at the screen centre: it must be well inside the plate."""
    for s in FIT_SCALES:
        p = (CENTRE[0], CENTRE[1] - BANNER_LIFT / s)
        if not good_start(p, ccw, fins) or not geo.inside_by(CENTRE, ccw, EDGE_MARGIN):
            return False
    return True


# Decorations.

def pick_decorations(rng, theme, ccw):
    ids = list(DECORATIONS[theme])
    count = rng.randint(2, 5)
    spots = []
    for _ in range(3000):
        if len(spots) == count:
            break
        p = (rng.randint(45, 595), rng.randint(60, 900))
        top_hud = abs(p[0] - 320) < 150 and p[1] > 820
        bottom_hud = abs(p[0] - 320) < 100 and p[1] < 130
        if top_hud or bottom_hud or geo.inside(p, ccw) or geo.edge_distance(p, ccw) < 50:
            continue
        if all(geo.distance(p, q) >= 110 for q in spots):
            spots.append(p)
    chosen = []
    for _ in spots:
        d = rng.choice(ids)
        if theme == 4 and d == 2:
            ids.remove(2)  # one volcano is enough
        chosen.append(d)
    return chosen, spots


# Numbers of the level row.

def goal_of(level, rng):
    if level == 1:
        return 45
    return max(15, min(42, int(round(40 - 20 * difficulty(level) ** 0.8 + rng.randint(-3, 3)))))


def time_limit_of(level):
    if level in INTRO.values() or level < 12:
        return 0
    if level % 6 == 0 or (level >= 150 and level % 6 == 3):
        return max(60, 90 - 6 * (level // 50))
    return 0


def respawn_of(level, rng):
    if level < 40 or rng.random() > 0.3 + 0.4 * difficulty(level):
        return 0, 0
    return max(12, 40 - level // 10), max(10, 30 - level // 12)


def stars_of(goal, moving, timed):
    """A win scores at least 100 per percent cut (cuts up to 10 %); bigger cuts score up to three
    times that. One star for any win, two for cuts of about 15-20 %, three for a good player's mix
    of large cuts; somewhat less with many creatures or a clock."""
    cut = 100 - goal
    crowd = moving - 1
    two = max(1.25, 1.45 - 0.02 * crowd)
    three = max(1.65, 2.0 - 0.04 * crowd - (0.1 if timed else 0.0))
    round50 = lambda v: int(v // 50 * 50)
    return round50(cut * 90), round50(cut * 100 * two), min(30000, round50(cut * 100 * three))


def index_list(indexes):
    return "_".join(str(i) for i in indexes) if indexes else "0"


# A level.

def level_one():
    """The tutorial level: a wide plate, one creature above the guide's horizontal stroke at y 480."""
    ccw = [(110, 230), (530, 230), (530, 730), (110, 730)]
    return {"shape": "rectangle", "ccw": ccw, "steel": [], "fins": [], "counts": pick_creatures(1, None),
            "starts": [(320, 630), (250, 650)], "stone_starts": []}


def draw_level(level, rng, attempt):
    if level == 1:
        return level_one()
    three_d = wants_3d(level, rng)
    name, ccw = pick_outline(level, rng, attempt, three_d)
    check_outline(ccw)
    cw = ccw[::-1]
    steel, fins = pick_steel(level, rng, cw, three_d)
    counts = pick_creatures(level, rng)
    if any(counts[k - 1] for k in range(1, SPECIES_COUNT + 1) if KIND[k] == CENTRE_KIND):
        if not centre_is_clear(ccw, fins):
            raise Rejected("the centre is off the plate")
    moving, stones = points_needed(counts)
    starts = sample_points(rng, ccw, fins, moving + 2, [])
    stone_starts = sample_points(rng, ccw, fins, stones, starts)
    return {"shape": name, "ccw": ccw, "steel": steel, "fins": fins, "counts": counts, "starts": starts,
            "stone_starts": stone_starts}


def build_level(level):
    rng = random.Random(SEED * 1000 + level)
    for attempt in range(100):
        try:
            drawn = draw_level(level, rng, attempt)
            break
        except Rejected:
            continue
    else:
        raise SystemExit("level %d: no draw passed" % level)
    theme = theme_of(level)
    cw = drawn["ccw"][::-1]
    sprite_ids, sprites = pick_decorations(rng, theme, drawn["ccw"]) if level > 1 else ([0, 1], [(70, 120), (570, 850)])
    zuobiao = drawn["starts"] + drawn["stone_starts"]
    stone_indexes = list(range(len(drawn["starts"]), len(zuobiao)))
    goal = goal_of(level, rng)
    limit = time_limit_of(level)
    delay, interval = respawn_of(level, rng)
    star1, star2, star3 = stars_of(goal, moving_count(drawn["counts"]), limit > 0)
    n = len(cw)
    shape = {
        "drewPointCenter": list(CANVAS),
        "draw": [list(p) for p in cw],
        "gangban": [list(p) for i in drawn["steel"] for p in (cw[i], cw[(i + 1) % n])],
        "zuobiao": [list(p) for p in zuobiao],
        "spriteIDs": sprite_ids,
        "sprites": [list(p) for p in sprites],
        "gangban3d": [list(p) for fin in drawn["fins"] for p in fin],
    }
    row = [level, level, 3 if theme == 4 else 1, theme, goal, limit, "0", index_list(stone_indexes), star1,
           star2, star3, delay, interval] + drawn["counts"]
    return shape, row


# Checks of what is written, independent of how it was drawn.

def check_level(level, shape, row):
    def fail(why):
        raise SystemExit("level %d: %s" % (level, why))

    cw = [tuple(p) for p in shape["draw"]]
    ccw = cw[::-1]
    if len(cw) < 3:
        fail("fewer than 3 points")
    if any(not (0 < x < CANVAS[0] and 0 < y < CANVAS[1]) for x, y in cw):
        fail("a point outside the canvas")
    if not geo.is_simple(ccw):
        fail("the outline is not a simple polygon")
    if geo.signed_area(cw) >= 0:
        fail("the outline is not clockwise")
    if geo.separator_validate(ccw) != 0:
        fail("the game's convex split refuses the outline")
    pieces = geo.split_convex(ccw)
    if any(len(p) > MAX_PIECE_CORNERS or not geo.is_convex(p) for p in pieces):
        fail("a convex piece with more than %d corners" % MAX_PIECE_CORNERS)
    steel = [tuple(p) for p in shape["gangban"]]
    if len(steel) % 2:
        fail("an odd number of steel points")
    for s, e in zip(steel[::2], steel[1::2]):
        # The game's steel test: S, a, b, E on one line in this order, within 2 in all.
        if not any(abs(geo.distance(s, e) - (geo.distance(s, a) + geo.distance(a, b) + geo.distance(b, e))) < 2.0
                   for a, b in geo.edges(cw)):
            fail("a steel segment on no outline edge")
    fins = [tuple(p) for p in shape["gangban3d"]]
    if fins and len(fins) != 2 * len(steel):
        fail("3D steel plates do not match the steel segments one to one")
    for k in range(len(fins) // 4):
        c0, c1, c2, c3 = fins[4 * k:4 * k + 4]
        if (c1, c2) != (steel[2 * k], steel[2 * k + 1]):
            fail("3D steel plate %d is not on steel segment %d" % (k, k))
        if not (geo.inside(c0, ccw) and geo.inside(c3, ccw)):
            fail("3D steel plate %d leaves the plate" % k)
    quads = [fins[i:i + 4] for i in range(0, len(fins), 4)]
    starts = [tuple(p) for p in shape["zuobiao"]]
    for p in starts:
        if not geo.inside_by(p, ccw, EDGE_MARGIN - 15):
            fail("start point %s is not well inside the plate" % (p,))
        if not all(geo.inside(scaled(p, s), ccw) for s in FIT_SCALES):
            fail("start point %s leaves the plate at a smaller fit scale" % (p,))
        for quad in quads:
            if geo.inside(p, quad if geo.signed_area(quad) > 0 else quad[::-1]):
                fail("start point %s lies on a 3D steel plate" % (p,))
    counts = row[13:]
    moving, stones = points_needed(counts)
    skip = [] if row[7] == "0" else [int(i) for i in row[7].split("_")]
    if len(skip) != stones or any(not 0 <= i < len(starts) for i in skip):
        fail("stone start points do not match the stones")
    if len(starts) - len(skip) < moving:
        fail("fewer start points than creatures")
    if any(counts[k - 1] for k in range(1, SPECIES_COUNT + 1) if KIND[k] == CENTRE_KIND):
        if not geo.inside_by(CENTRE, ccw, EDGE_MARGIN):
            fail("kind-11 creatures would start off the plate")
    if counts[11]:
        fail("species 12 is never built")
    if len(shape["spriteIDs"]) != len(shape["sprites"]):
        fail("decoration ids and positions differ in number")
    for p in shape["sprites"]:
        if geo.inside(tuple(p), ccw) or not (0 < p[0] < CANVAS[0] and 0 < p[1] < CANVAS[1]):
            fail("a decoration on the plate or off the canvas")
    star1, star2, star3 = row[8:11]
    if not 0 < star1 < star2 < star3 <= 30000:
        fail("star scores out of order")
    if level == 1 and any(abs(p[1] - 480) < 100 for p in starts):
        fail("the tutorial creature sits on the guide's stroke")


# Files.

def csv_text(rows):
    return "".join(",".join(str(v) for v in row) + "\n" for row in rows)


def json_text(shape):
    keys = ["drewPointCenter", "draw", "gangban", "zuobiao", "spriteIDs", "sprites", "gangban3d"]
    return "{\n" + ",\n".join('  "%s": %s' % (k, json.dumps(shape[k], separators=(",", ":"))) for k in keys) + "\n}\n"


def build_all():
    files = {}
    rows = [LEVEL_HEADER, LEVEL_NOTES]
    for level in range(1, LEVELS + 1):
        shape, row = build_level(level)
        check_level(level, shape, row)
        files["Level_%d.json" % level] = json_text(shape)
        rows.append(row)
    for row in rows:
        if len(row) != 13 + SPECIES_COUNT or any("," in str(v) or '"' in str(v) for v in row):
            raise SystemExit("a level table row with the wrong fields")
    for chapter, count, first, last in ARCADE_CHAPTERS:
        if not 0 < count <= last - first + 1 or not 1 <= first <= last <= LEVELS:
            raise SystemExit("arcade chapter %d asks for more levels than it holds" % chapter)
    files["Ani_Num.csv"] = csv_text(rows)
    files["animal_parameter.csv"] = csv_text([SPECIES_HEADER] + SPECIES)
    files["endless_mod.csv"] = csv_text([["chapter", "count", "first", "last"]] + [list(c) for c in ARCADE_CHAPTERS])
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the files instead of writing")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                      "Resources", "levels"))
    args = parser.parse_args()
    files = build_all()
    out = os.path.normpath(args.out)
    if args.check:
        stale = [name for name, text in sorted(files.items())
                 if not os.path.exists(os.path.join(out, name))
                 or open(os.path.join(out, name), encoding="utf-8").read() != text]
        if stale:
            print("out of date: %s" % ", ".join(stale[:10]), file=sys.stderr)
            return 1
        print("%d files up to date in %s" % (len(files), out))
        return 0
    os.makedirs(out, exist_ok=True)
    for name, text in sorted(files.items()):
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print("wrote %d files to %s" % (len(files), out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
