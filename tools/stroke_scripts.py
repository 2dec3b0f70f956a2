#!/usr/bin/env python3
"""Writes the scripted strokes that play shipped levels in the desktop host, into Resources/strokes/.

Each level's file is a touch script of the host (`game --touches FILE`): one touch a line, "TIME
PHASE X Y", in seconds from the host's start and design coordinates. A stroke is a straight drag
from outside the plate across it and out again, in moves of at most 10 units, swiftly (a stroke takes about two frames).
The level scene runs from about 4.6 s after the start (launch logo, loading, title, loading, fade).
"level_N.txt" plays level N (1 to 5) from 5.5 s on and wins it with the host's seed 1
(`--seed 1`), level 1 with a tap on each spotlight of its tutorial, which refuses strokes while it
shows, and its first cut along the tutorial's guide; "level_2_fail.txt" strokes through level 2's
creatures as soon as its scene runs, while they still stand near their start points. "main_road.txt"
walks the game's main road from the launch: the title's play button, level 1 on the map, "go" on its
prepare panel, level 1 won by the strokes of "level_1" once its scene takes touches, and the success
panel's way back to the map. Run from anywhere; the output is committed.

    tools/stroke_scripts.py            write the files
    tools/stroke_scripts.py --check    regenerate in memory; fail if the files differ
"""

import math
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
from placeholder_images import write_or_check  # noqa: E402

BETWEEN_STROKES = 1.5  # leaves the 0.8 s settle of a cut behind before the next one
AFTER_TAP = 0.5  # a tap (a stroke of no length) has no settle to wait for
STEP = 10
MOVE_SECONDS = 1 / 2400

# Per script: the time of its first stroke and its strokes, each from a point outside the plate to
# another, or a tap (the same point twice).
TAP = ((320, 100), (320, 100))
SCRIPTS = {
    "level_1": (5.5, [TAP, ((0, 500), (640, 500)), TAP, ((320, 960), (320, 0)), ((200, 960), (200, 0)),
                      ((440, 960), (440, 0))]),
    "level_2_fail": (4.7, [((0, 545), (640, 545))]),
    # Levels 2 to 5 won with the host's seed 1 (`--seed 1`), found by trying lines across the plate.
    "level_2": (5.5, [((440, 960), (440, 0)), ((0, 380), (640, 380)), ((0, 460), (640, 460)),
                      ((0, 540), (640, 540))]),
    "level_3": (5.5, [((0, 740), (640, 740))]),
    "level_4": (5.5, [((0, 540), (640, 540)), ((0, 620), (640, 620))]),
    "level_5": (5.5, [((160, 960), (160, 0)), ((0, 300), (640, 300)), ((0, 380), (640, 380)),
                      ((0, 660), (640, 660)), ((0, 460), (640, 460))]),
}


# The main road: taps before the level, when level 1's first stroke comes (its scene takes touches
# from 12.12 s, 0.93 s before, as "level_1" strokes 0.93 s after the scene of --level 1 does), and
# the tap on the success panel's back button.
MAIN_ROAD_TAPS = [(5.0, (190, 130)), (7.0, (110, 260)), (8.0, (320, 400))]
MAIN_ROAD_FIRST_STROKE = 13.05
MAIN_ROAD_BACK = (21.0, (150, 390))
TAP_SECONDS = 0.1


def tap(time, point):
    x, y = point
    return [f"{time:.4f} began {x} {y}", f"{time + TAP_SECONDS:.4f} ended {x} {y}"]


def drags(first, strokes):
    lines = []
    time = first
    for (x0, y0), (x1, y1) in strokes:
        moves = max(1, math.ceil(math.hypot(x1 - x0, y1 - y0) / STEP))
        lines.append(f"{time:.4f} began {x0} {y0}")
        for m in range(1, moves + 1):
            x = x0 + (x1 - x0) * m / moves
            y = y0 + (y1 - y0) * m / moves
            lines.append(f"{time + m * MOVE_SECONDS:.4f} moved {x:.1f} {y:.1f}")
        lines.append(f"{time + (moves + 1) * MOVE_SECONDS:.4f} ended {x1} {y1}")
        time += AFTER_TAP if (x0, y0) == (x1, y1) else BETWEEN_STROKES
    return lines


def text(lines):
    return ("\n".join(lines) + "\n").encode("ascii")


def script(first, strokes):
    head = "# Strokes across the plate, played by the desktop host (made by tools/stroke_scripts.py)."
    return text([head] + drags(first, strokes))


def main_road():
    lines = ["# Title, map, level 1 won, back to the map; played by the desktop host (made by tools/stroke_scripts.py)."]
    for time, point in MAIN_ROAD_TAPS:
        lines += tap(time, point)
    lines += drags(MAIN_ROAD_FIRST_STROKE, SCRIPTS["level_1"][1])
    lines += tap(*MAIN_ROAD_BACK)
    return text(lines)


def files():
    scripts = [(f"strokes/{name}.txt", script(first, strokes)) for name, (first, strokes) in sorted(SCRIPTS.items())]
    return scripts + [("strokes/main_road.txt", main_road())]


if __name__ == "__main__":
    sys.exit(write_or_check(files(), "Writes the scripted strokes of shipped levels."))
