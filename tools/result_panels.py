#!/usr/bin/env python3
"""Writes the content of a level's end into Resources/: the success panel "Succeed.csb", the arcade
result panel "ui_facebook/UIGameOverLayer.csb", their pictures and particles, the coin sparks, the
challenger head's cut armature, and the older level-clear ship with its signs.

Scene files are JSON under their ".csb" names (engine/scenefile/scene_file_loader.h), every node the
game looks up straight under the root, in design coordinates; figures and captions are text in the
shipped font. Pictures are the flat placeholders of placeholder_images.py, but for the stars and the
coin, drawn in their shapes. Run from anywhere; the output is committed.

    tools/result_panels.py            write the files
    tools/result_panels.py --check    regenerate in memory; fail if the files differ
"""

import json
import math
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
from placeholder_images import png, png_of, write_or_check  # noqa: E402

# (path under Resources/, width, height, fill RGBA)
PICTURES = [
    ("ui_res/success_board.png", 560, 640, (70, 90, 130, 240)),
    ("ui_res/success_zhuangshi.png", 600, 120, (250, 210, 90, 255)),  # ribbon behind the board's top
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



def inside(polygon, x, y):
    """Even-odd test of (x, y) against a polygon of (x, y) points."""
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def star_png(size, fill, rim):
    """A five-pointed star filling the square, its rim darker, transparent around it."""
    def points(scale):
        c, outer = size / 2, size * 0.48 * scale
        return [(c + r * math.sin(i * math.pi / 5), c - r * math.cos(i * math.pi / 5) + size * 0.03)
                for i, r in ((i, outer if i % 2 == 0 else outer * 0.45) for i in range(10))]
    body, core = points(1.0), points(0.8)

    def pixel(x, y):
        if inside(core, x + 0.5, y + 0.5):
            return fill
        return rim if inside(body, x + 0.5, y + 0.5) else (0, 0, 0, 0)
    return png_of(size, size, pixel)


def coin_png(size, fill, rim):
    """A round coin with a darker rim and an inner ring."""
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
        if d > 1:
            return (0, 0, 0, 0)
        return rim if d > 0.82 or 0.55 < d < 0.63 else fill
    return png_of(size, size, pixel)


def glow_png(size, colour):
    """A round glow, opaque at its centre and fading out to its edge."""
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
        return colour + (int(255 * max(0.0, 1 - d) ** 1.5),)
    return png_of(size, size, pixel)


# (path under Resources/, picture): the pictures whose shape tells what they are.
SHAPES = [
    ("ui_res/over_jinbi1.png", lambda: glow_png(80, (255, 250, 200))),  # the coin's blink
    ("ui_res/success_star.png", lambda: star_png(96, (255, 220, 40, 255), (200, 120, 20, 255))),
    ("ui_res/over_jinbi.png", lambda: coin_png(56, (255, 200, 40, 255), (190, 120, 20, 255))),
]

W, H = 560, 640  # the board
X0, Y0 = 320 - W // 2, 480 - H // 2
FONT = "font.TTF"  # the shipped DejaVu Sans Bold
CAPTION = (200, 215, 240)
GOLD = (255, 215, 60)


def at(x, y):
    return [X0 + x, Y0 + y]


def sprite(name, image, x, y, **extra):
    return dict({"kind": "Sprite", "name": name, "image": image, "position": at(x, y)}, **extra)


def node(name, x, y, **extra):
    return dict({"kind": "Node", "name": name, "position": at(x, y)}, **extra)


def text_node(name, words, x, y, size, colour=(255, 255, 255), **extra):
    return dict({"kind": "Text", "name": name, "text": words, "font": FONT, "fontSize": size,
                 "textColor": list(colour), "position": at(x, y)}, **extra)


def number(name, x, y, size=40, colour=(255, 255, 255), **extra):
    return text_node(name, "0", x, y, size, colour, **extra)


def caption(name, words, x, y, size=22):
    return text_node(name, words, x, y, size, CAPTION)


def badge(x, y):
    """The new-record badge, hidden at first, with its word on it (at the picture's centre)."""
    word = {"kind": "Text", "name": "lb_new", "text": "NEW!", "font": FONT, "fontSize": 28,
            "textColor": [255, 255, 255], "position": [60, 30]}
    return sprite("new_1", "ui_res/success_new.png", x, y, visible=False, children=[word])


def button(name, image, x, y, title=""):
    made = {"kind": "Button", "name": name, "normal": image, "position": at(x, y)}
    if title:
        made.update({"title": title, "titleFont": FONT, "titleFontSize": 22, "titleColor": [255, 255, 255]})
    return made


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
        caption("lb_score", "SCORE", W // 2, 430),
        number("score", W // 2, 385, size=52),
        caption("lb_best", "BEST", W // 2, 325),
        number("best", W // 2, 295, size=30),
        sprite("game_golden_1_10", "ui_res/over_jinbi.png", W // 2 - 70, 215),
        number("gold", W // 2 - 30, 215, colour=GOLD, anchor=[0, 0.5]),
        badge(W - 90, 400),
        button("success_back", "ui_res/btn_back.png", W // 2 - 170, 80, "Map"),
        button("success_next", "ui_res/btn_next.png", W // 2, 80, "Next"),
        button("success_share", "ui_res/btn_share.png", W // 2 + 170, 80, "Share"),
        button("success_share_0", "ui_res/btn_fb_share.png", W - 60, H - 60, "f"),
    ])


def game_over():
    return panel("UIGameOverLayer", [
        sprite("ui_lb_result", "ui_res/ui_lb_result.png", W // 2, H - 60),
        caption("lb_stage", "STAGES", 150, 500),
        number("score", 150, 460, size=44),
        caption("lb_best", "BEST", W - 150, 500),
        number("best", W - 150, 460, size=44),
        caption("lb_total", "TOTAL", 150, 390),
        number("score_0", 150, 350),
        caption("lb_best_total", "BEST TOTAL", W - 150, 390),
        number("score_1", W - 150, 350),
        sprite("game_golden_1_10", "ui_res/over_jinbi.png", W // 2 - 70, 240),
        number("gold", W // 2 - 30, 240, colour=GOLD, anchor=[0, 0.5]),
        badge(W - 90, 560),
        button("success_back", "ui_res/btn_back.png", W // 2 - 170, 80, "Back"),
        button("success_retry", "ui_res/btn_retry.png", W // 2, 80, "Again"),
        button("success_share", "ui_res/btn_share.png", W // 2 + 170, 80, "Share"),
        button("success_share_0", "ui_res/btn_fb_share.png", W - 60, H - 60, "f"),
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
    files += [(path, picture()) for path, picture in SHAPES]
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
