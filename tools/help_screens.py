#!/usr/bin/env python3
"""Writes the content of the game scene's help into Resources/: the intro panels of new creatures
and free props, the first-level tutorial and the spotlight on steel.

    tools/help_screens.py            write the files
    tools/help_screens.py --check    regenerate in memory; fail if the files differ

- Panels (on the board "ui_res/tishi_bg.png" of the shop generator): the titles "ui_res/ts_animal_biaoti.png" (a new
  creature) and "ui_res/ts_item_biaoti.png" (a free prop), and a picture of each creature and prop
  they introduce ("ui_res/ts_animal_<name>.png", "ui_res/ts_item_<name>.png").
- Tutorial: the tips "Images/guider/tip1.png" to "tip3.png", the hand "cursor_1.png", the swipe
  line "line.png", the steel's shine "shine.png", and the sheet "Images/guider/guider.plist" (our
  JSON, engine/render/sprite_frame.h) whose frame "yuan.png" is the spotlight's circle: opaque
  inside, clear outside, so the stencil lets the dark layer through only around it.
Pictures are the flat placeholders of placeholder_images.py. Python 3, standard library only; every
run gives the same bytes. The output is committed, so the build never runs this.
"""

import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
from front_end.json_text import dumps  # noqa: E402
from placeholder_images import png, png_of, write_or_check  # noqa: E402

CREATURES = ["lingyang", "zuandi", "bianselong", "bianda", "chouyou", "huoche", "xingxing", "ciwei"]
PROPS = ["jiguang", "save", "time"]

# (path under Resources/, width, height, fill RGBA)
PICTURES = [
    ("ui_res/ts_animal_biaoti.png", 300, 70, (240, 150, 60, 255)),
    ("ui_res/ts_item_biaoti.png", 300, 70, (80, 160, 230, 255)),
    ("Images/guider/tip1.png", 420, 120, (255, 250, 220, 255)),  # "your progress shows here"
    ("Images/guider/tip2.png", 420, 120, (255, 250, 220, 255)),  # "swipe to cut"
    ("Images/guider/tip3.png", 420, 120, (255, 250, 220, 255)),  # "cut the plate down to the goal"
    ("Images/guider/cursor_1.png", 80, 100, (255, 255, 255, 255)),
    ("Images/guider/line.png", 360, 16, (255, 255, 255, 200)),
    ("Images/guider/shine.png", 520, 40, (255, 255, 200, 200)),
] + [(f"ui_res/ts_animal_{name}.png", 240, 240, (120 + 15 * i, 200 - 10 * i, 120, 255))
     for i, name in enumerate(CREATURES)] + [
    (f"ui_res/ts_item_{name}.png", 240, 240, (90, 140 + 30 * i, 220, 255)) for i, name in enumerate(PROPS)]

SPOT = 128  # the circle's picture


def circle():
    r = SPOT / 2

    def pixel(x, y):
        inside = (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= r * r
        return (255, 255, 255, 255) if inside else (0, 0, 0, 0)
    return png_of(SPOT, SPOT, pixel)


def content():
    files = [(path, png(w, h, fill)) for path, w, h, fill in PICTURES]
    files += [
        ("Images/guider/guider.png", circle()),
        ("Images/guider/guider.plist",
         dumps({"texture": "guider.png", "frames": {"yuan.png": {"rect": [0, 0, SPOT, SPOT]}}}).encode()),
    ]
    return files


if __name__ == "__main__":
    sys.exit(write_or_check(content(), __doc__.splitlines()[0]))
