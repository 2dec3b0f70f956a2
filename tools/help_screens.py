#!/usr/bin/env python3
"""Writes the content of the game scene's help into Resources/: the intro panels of new creatures
and free props, the first-level tutorial and the spotlight on steel, and the content of the older
screens nothing opens (the paged help, the full-screen failure and result layers).

    tools/help_screens.py            write the files
    tools/help_screens.py --check    regenerate in memory; fail if the files differ

- Panels (on the board "ui_res/tishi_bg.png" of the shop generator): the titles "ui_res/ts_animal_biaoti.png" (a new
  creature) and "ui_res/ts_item_biaoti.png" (a free prop), and a picture of each creature and prop
  they introduce ("ui_res/ts_animal_<name>.png", "ui_res/ts_item_<name>.png").
- Tutorial: the tips "Images/guider/tip1.png" to "tip3.png", the hand "cursor_1.png", the swipe
  line "line.png", the steel's shine "shine.png", and the sheet "Images/guider/guider.plist" (our
  JSON, engine/render/sprite_frame.h) whose frame "yuan.png" is the spotlight's circle: opaque
  inside, clear outside, so the stencil lets the dark layer through only around it.
- Older screens: the help pages "Images/guider/game_help_1.png" to "_4.png" with their "next" and
  "start" buttons; the failure layer's "Images/game_loading_bg_1.png" and island
  "Images/over_failed_xdao.png"; the result layer's "Images/gameover_bg.png", boat
  "gameover_chuan.png" and wave "gameover_bolang.png"; the sheet "plist/game_over.plist" of their
  frames ("failed_spr_bg.png", the creature pictures "failed_spr_<n>.png" for n 1 to 5 and 7,
  "game_shuiwen.png", "game_new.png"); and the cheering creatures "Animal/ani_jump1", "3" and "5"
  (armatures whose movement 3 loops). The help's "home" button is the shop sheet's.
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
    (f"ui_res/ts_item_{name}.png", 240, 240, (90, 140 + 30 * i, 220, 255)) for i, name in enumerate(PROPS)] + [
    (f"Images/guider/game_help_{n}.png", 560, 800, (200, 220 - 20 * n, 240, 255)) for n in range(1, 5)] + [
    ("Images/guider/btn_next_1.png", 120, 70, (90, 200, 110, 255)),
    ("Images/guider/btn_next_2.png", 120, 70, (60, 160, 80, 255)),
    ("Images/guider/btn_start_1.png", 120, 70, (240, 180, 60, 255)),
    ("Images/guider/btn_start_2.png", 120, 70, (200, 140, 40, 255)),
    ("Images/game_loading_bg_1.png", 640, 960, (80, 150, 200, 255)),
    ("Images/over_failed_xdao.png", 400, 260, (200, 180, 120, 255)),
    ("Images/gameover_bg.png", 640, 960, (120, 190, 230, 255)),
    ("Images/gameover_chuan.png", 520, 420, (170, 110, 60, 255)),
    ("Images/gameover_bolang.png", 720, 120, (60, 120, 200, 230)),
]

# The older screens' sheet: (frame, width, height, fill), laid out in one row.
OLDER_FRAMES = [("failed_spr_bg.png", 200, 200, (250, 250, 250, 200)),
                ("game_shuiwen.png", 120, 120, (255, 255, 255, 160)), ("game_new.png", 60, 30, (240, 60, 60, 255))] + [
    (f"failed_spr_{n}.png", 160, 160, (100 + 20 * n, 160, 120, 255)) for n in (1, 2, 3, 4, 5, 7)]

SPOT = 128  # the circle's picture


def circle():
    r = SPOT / 2

    def pixel(x, y):
        inside = (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= r * r
        return (255, 255, 255, 255) if inside else (0, 0, 0, 0)
    return png_of(SPOT, SPOT, pixel)


def older_sheet():
    """The sheet's picture (the frames side by side, top-aligned) and its frame table."""
    width, height = sum(w for _, w, _, _ in OLDER_FRAMES), max(h for _, _, h, _ in OLDER_FRAMES)
    spans, frames, x = [], {}, 0
    for name, w, h, fill in OLDER_FRAMES:
        spans.append((x, w, h, fill))
        frames[name] = {"rect": [x, 0, w, h]}
        x += w

    def pixel(px, py):
        for x0, w, h, fill in spans:
            if x0 <= px < x0 + w:
                if py >= h:
                    return (0, 0, 0, 0)
                edge = px < x0 + 2 or py < 2 or px >= x0 + w - 2 or py >= h - 2
                return tuple(max(0, c - 60) for c in fill[:3]) + (fill[3],) if edge else fill
        return (0, 0, 0, 0)
    return png_of(width, height, pixel), dumps({"texture": "game_over.png", "frames": frames}).encode()


def cheering(n):
    movements = [{"name": name, "frames": 24, "frameRate": 24, "loop": name != "land"}
                 for name in ("idle", "jump", "land", "cheer")]
    return dumps({"armatures": [{"boundingBox": [-40, -40, 80, 80], "bones": ["body"],
                                 "movements": movements}]}).encode()


def content():
    files = [(path, png(w, h, fill)) for path, w, h, fill in PICTURES]
    sheet, table = older_sheet()
    files += [("plist/game_over.png", sheet), ("plist/game_over.plist", table)]
    files += [(f"Animal/ani_jump{n}.ExportJson", cheering(n)) for n in (1, 3, 5)]
    files += [
        ("Images/guider/guider.png", circle()),
        ("Images/guider/guider.plist",
         dumps({"texture": "guider.png", "frames": {"yuan.png": {"rect": [0, 0, SPOT, SPOT]}}}).encode()),
    ]
    return files


if __name__ == "__main__":
    sys.exit(write_or_check(content(), __doc__.splitlines()[0]))
