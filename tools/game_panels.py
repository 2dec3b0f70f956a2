#!/usr/bin/env python3
"""Writes the game scene's popups and their pictures into Resources/: the revive popup "Lose_1.csb",
the final failure popup "Lose_2.csb", level 1's hint pictures and the older revive panel's pictures.

Scene files are JSON under their ".csb" names (format in engine/scenefile/scene_file_loader.h); a
node's children are placed in the node's own content (origin bottom-left). Pictures are the flat
placeholders of placeholder_images.py. Run from anywhere; the output is committed.

    tools/game_panels.py            write the files
    tools/game_panels.py --check    regenerate in memory; fail if the files differ
"""

import json
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
from placeholder_images import glyph_sheet, png, write_or_check  # noqa: E402

# (path under Resources/, width, height, fill RGBA)
PICTURES = [
    ("ui_res/lose_board.png", 520, 560, (60, 70, 90, 240)),        # the failure popups' board
    ("ui_res/lose_tryagain.png", 360, 90, (240, 200, 80, 255)),    # "try again?" title
    ("ui_res/lose_failed.png", 360, 90, (220, 80, 70, 255)),       # "failed" title
    ("ui_res/btn_revive.png", 220, 90, (90, 200, 110, 255)),       # revive for a video
    ("ui_res/btn_back.png", 110, 90, (200, 90, 90, 255)),
    ("ui_res/btn_retry.png", 110, 90, (230, 160, 60, 255)),
    ("ui_res/btn_share.png", 110, 90, (70, 130, 200, 255)),
    ("Images/guider/tip4.png", 420, 120, (255, 250, 220, 255)),    # level 1: "don't cut the animals"
    ("Images/guider/chacha.png", 80, 80, (230, 40, 40, 255)),      # level 1: the cross on the stroke
    ("Images/game_revive_animals.png", 360, 220, (250, 220, 150, 255)),
    ("Images/game_revive_dhk.png", 460, 160, (250, 250, 250, 255)),
]

W, H = 520, 560  # the board


def _button(name, image, position):
    return {"kind": "Button", "name": name, "normal": image, "position": position}


def _popup(name, title_name, title_image, buttons, extra):
    """The board behind, and every node the game looks up straight under the root (a button's
    parent is the popup itself), in design coordinates."""
    x0, y0 = 320 - W // 2, 480 - H // 2

    def placed(node):
        x, y = node["position"]
        return dict(node, position=[x0 + x, y0 + y])
    board = {"kind": "ImageView", "name": "board", "image": "ui_res/lose_board.png", "position": [320, 480]}
    nodes = [
        {"kind": "Sprite", "name": title_name, "image": title_image, "position": [W // 2, H - 60]},
        {"kind": "Node", "name": "arma", "position": [W // 2, H - 220]},
    ] + extra + buttons
    return {"root": {"kind": "Layer", "name": name, "children": [board] + [placed(n) for n in nodes]}}


def lose_1():
    return _popup("Lose1", "tryagain_2", "ui_res/lose_tryagain.png", [
        _button("lose1_revive", "ui_res/btn_revive.png", [W // 2, 200]),
        _button("vive", "ui_res/btn_share.png", [W - 70, H - 60]),
        _button("lose1_back", "ui_res/btn_back.png", [W // 2 - 120, 80]),
        _button("lose1_retry", "ui_res/btn_retry.png", [W // 2 + 120, 80]),
    ], [{"kind": "TextAtlas", "name": "countdown", "text": "5", "charMap": "ui_res/revive_num.png",
         "itemSize": [30, 44], "startChar": "0", "position": [W // 2, 290]}])


def lose_2():
    return _popup("Lose2", "failed_2", "ui_res/lose_failed.png", [
        _button("lose2_back", "ui_res/btn_back.png", [W // 2 - 150, 80]),
        _button("lose2_retry", "ui_res/btn_retry.png", [W // 2, 80]),
        _button("lose2_share", "ui_res/btn_share.png", [W // 2 + 150, 80]),
    ], [])


def text(tree):
    return (json.dumps(tree, indent=1) + "\n").encode("ascii")


def content():
    files = [(path, png(w, h, fill)) for path, w, h, fill in PICTURES]
    # The revive countdown's digits 0-9.
    files.append(("ui_res/revive_num.png", glyph_sheet("0123456789", (30, 44), (255, 255, 255, 255))))
    files += [("Lose_1.csb", text(lose_1())), ("Lose_2.csb", text(lose_2()))]
    return files


if __name__ == "__main__":
    sys.exit(write_or_check(content(), __doc__.splitlines()[0]))
