#!/usr/bin/env python3
"""Writes the content of a level's end into Resources/: the success panel "Succeed.csb", the arcade
result panel "ui_facebook/UIGameOverLayer.csb", their pictures and particles, the coin sparks, the
challenger head's cut armature, and the older level-clear ship with its signs.

Scene files are JSON under their ".csb" names (engine/scenefile/scene_file_loader.h), every node the
game looks up straight under the root, in design coordinates. Pictures are the flat placeholders of
placeholder_images.py. Run from anywhere; the output is committed.

    tools/result_panels.py            write the files
    tools/result_panels.py --check    regenerate in memory; fail if the files differ
"""

import json
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
from placeholder_images import png, write_or_check  # noqa: E402

# (path under Resources/, width, height, fill RGBA)
PICTURES = [
    ("ui_res/success_board.png", 560, 640, (70, 90, 130, 240)),
    ("ui_res/success_zhuangshi.png", 600, 120, (250, 210, 90, 255)),  # ribbon behind the board's top
    ("ui_res/over_jinbi.png", 56, 56, (255, 200, 40, 255)),           # the coin icon
    ("ui_res/over_jinbi1.png", 80, 80, (255, 250, 200, 255)),         # its blink
    ("ui_res/success_star.png", 96, 96, (255, 230, 60, 255)),
    ("ui_res/success_new.png", 120, 60, (230, 60, 60, 255)),          # the new-record badge
    ("ui_res/btn_next.png", 150, 90, (90, 200, 110, 255)),
    ("ui_res/btn_fb_share.png", 110, 90, (59, 89, 152, 255)),
    ("ui_res/btn_3000.png", 150, 80, (240, 120, 200, 255)),           # the video coin bonus
    ("ui_res/ui_lb_result.png", 360, 90, (200, 200, 220, 255)),       # an arcade run's title
    ("ui_res/ui_lb_congrats.png", 360, 90, (250, 200, 60, 255)),      # a cleared run's title
    ("ui_res/stareff.png", 45, 45, (255, 255, 220, 255)),             # a spark, drawn at 16
    ("ui_res/stareff1.png", 16, 16, (255, 255, 255, 255)),            # its streak
    ("ui_res/star_boom.png", 24, 24, (255, 240, 120, 255)),
    ("ui_res/new_smoke.png", 32, 32, (255, 255, 255, 200)),
    ("Images/game_ship.png", 320, 180, (150, 110, 80, 255)),          # the older level clear's ship
    ("Images/tg_spr.png", 4 * 160, 120, (230, 230, 230, 255)),        # its signs' sheet
]

W, H = 560, 640  # the board
X0, Y0 = 320 - W // 2, 480 - H // 2
DIGITS = {"charMap": "ui_res/revive_num.png", "itemSize": [30, 44], "startChar": "0"}


def at(x, y):
    return [X0 + x, Y0 + y]


def sprite(name, image, x, y, **extra):
    return dict({"kind": "Sprite", "name": name, "image": image, "position": at(x, y)}, **extra)


def node(name, x, y, **extra):
    return dict({"kind": "Node", "name": name, "position": at(x, y)}, **extra)


def number(name, x, y):
    return dict({"kind": "TextAtlas", "name": name, "text": "0", "position": at(x, y)}, **DIGITS)


def button(name, image, x, y):
    return {"kind": "Button", "name": name, "normal": image, "position": at(x, y)}


def panel(name, nodes):
    board = {"kind": "ImageView", "name": "board", "image": "ui_res/success_board.png", "position": [320, 480]}
    return {"root": {"kind": "Layer", "name": name, "children": [board] + nodes}}


def succeed():
    stars = [sprite(f"star_{k}", "ui_res/success_star.png", W // 2 + (k - 2) * 130, H - 150 + (20 if k == 2 else 0),
                    visible=False) for k in (1, 2, 3)]
    return panel("Succeed", [
        sprite("zhuangshi_2", "ui_res/success_zhuangshi.png", W // 2, H - 30),
        node("arma", W // 2, H - 20),
        node("ani1", 90, 120),
        node("ani2", W - 90, 120),
    ] + stars + [
        sprite("game_golden_1_10", "ui_res/over_jinbi.png", 170, 330),
        number("gold", 300, 330),
        number("score", 300, 400),
        number("best", 300, 260),
        sprite("new_1", "ui_res/success_new.png", W - 90, 400, visible=False),
        button("success_back", "ui_res/btn_back.png", W // 2 - 170, 80),
        button("success_next", "ui_res/btn_next.png", W // 2, 80),
        button("success_share", "ui_res/btn_share.png", W // 2 + 170, 80),
        button("success_share_0", "ui_res/btn_fb_share.png", W - 60, H - 60),
    ])


def game_over():
    return panel("UIGameOverLayer", [
        sprite("ui_lb_result", "ui_res/ui_lb_result.png", W // 2, H - 60),
        number("score", 300, 470),
        number("best", 300, 410),
        number("score_0", 300, 350),
        number("score_1", 300, 290),
        sprite("game_golden_1_10", "ui_res/over_jinbi.png", 170, 220),
        number("gold", 300, 220),
        sprite("new_1", "ui_res/success_new.png", W - 90, 470),
        button("success_back", "ui_res/btn_back.png", W // 2 - 170, 80),
        button("success_retry", "ui_res/btn_retry.png", W // 2, 80),
        button("success_share", "ui_res/btn_share.png", W // 2 + 170, 80),
        button("success_share_0", "ui_res/btn_fb_share.png", W - 60, H - 60),
    ])


def particles(max_particles, life, rate, duration, colour, size, texture):
    return {"maxParticles": max_particles, "duration": duration, "particleLifespan": life,
            "emissionRate": rate,
            "startColorRed": colour[0], "startColorGreen": colour[1], "startColorBlue": colour[2],
            "startColorAlpha": 1, "finishColorRed": colour[0], "finishColorGreen": colour[1],
            "finishColorBlue": colour[2], "finishColorAlpha": 0,
            "startParticleSize": size, "finishParticleSize": size / 2, "positionType": 1,
            "textureFileName": texture}


def armature(name, box, movements):
    return {"armatures": [{"name": name, "boundingBox": box, "bones": ["body"],
                           "movements": [{"name": m, "frames": f, "frameRate": 24, "loop": loop}
                                         for m, f, loop in movements]}]}


def signs_sheet():
    frames = {f"tg_spr_{sign}_{state}.png": {"rect": [i * 160, 0, 160, 120]}
              for i, (sign, state) in enumerate([(1, 1), (1, 2), (3, 1), (3, 2)])}
    return {"texture": "tg_spr.png", "frames": frames}


def text(tree):
    return (json.dumps(tree, indent=1) + "\n").encode("ascii")


def content():
    files = [(path, png(w, h, fill)) for path, w, h, fill in PICTURES]
    files += [
        ("Succeed.csb", text(succeed())),
        ("ui_facebook/UIGameOverLayer.csb", text(game_over())),
        ("ui_res/star_boom.plist", text(particles(20, 0.5, 80, 0.25, (1, 0.95, 0.5), 24, "star_boom.png"))),
        ("ui_res/new_smoke.plist", text(particles(30, 0.8, 60, 0.5, (1, 1, 1), 32, "new_smoke.png"))),
        # The head's cut: movement 0 plays once, as long as the frame's fade and a little more.
        ("Animal/ani_qietouxiang.ExportJson",
         text(armature("ani_qietouxiang", [-60, -60, 120, 120], [("cut", 12, False)]))),
        ("Animal/ani_game_dust.ExportJson",
         text(armature("ani_game_dust", [-80, -30, 160, 60], [("dust", 12, True)]))),
        ("Images/tg_spr.plist", text(signs_sheet())),
    ]
    return files


if __name__ == "__main__":
    sys.exit(write_or_check(content(), __doc__.splitlines()[0]))
