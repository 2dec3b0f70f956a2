"""The level map's own content besides the pages (pictures.py, scene_files.py): the head-up display
and top-bar pictures, the loading banner, stars and picture frames, the prepare panel "prepare.csb"
with its pictures, the cloud scene file "LevelMap/levelClode1.csb" with its two drifting children,
and the unlock particles "LevelMap/unlock.plist"."""

from json_text import dumps
from pictures import DIGIT_CELL, FONT

# The top bar's pictures but for the music switch's, which the game scene's pause menu shares and
# tools/game_scene_images.py writes.
TOP_BAR = [("mainmenu", (200, 120, 60, 255)), ("shop", (250, 190, 40, 255)), ("rate", (240, 120, 160, 255)),
           ("fbshare", (59, 89, 152, 255)), ("shezhi", (120, 160, 200, 255))]

# (path under Resources/, width, height, fill RGBA)
PICTURES = (
    [(f"ui_res/btn_{name}.png", 80, 80, fill) for name, fill in TOP_BAR] +
    [
        ("LevelMap/sele_loading.png", 640, 100, (30, 30, 50, 220)),   # the loading banner
        ("LevelMap/loading.png", 48, 48, (255, 255, 255, 255)),       # its spinner
        ("LevelMap/xg_star_bg.png", 76, 34, (60, 50, 40, 200)),       # the star row under a button
        ("LevelMap/xg_star.png", 20, 20, (255, 220, 40, 255)),
        ("LevelMap/xg_tx_1.png", 56, 56, (250, 250, 250, 255)),       # a picture frame's back
        ("LevelMap/xg_tx_2.png", 60, 60, (200, 160, 90, 180)),        # its front
        ("LevelMap/xg_tx_3.png", 64, 64, (250, 200, 40, 180)),        # the front on special levels
        ("LevelMap/unlock_spark.png", 16, 16, (255, 240, 160, 255)),
        ("ui_facebook/ui_fb_head_max_border.png", 130, 130, (250, 230, 170, 120)),
        ("ui_facebook/ui_icon_gold.png", 60, 60, (250, 200, 40, 255)),
        ("res/pixel_life.png", 12, 12, (255, 90, 90, 255)),
        ("res/pixel_life1.png", 8, 8, (255, 180, 180, 200)),
        ("ui_res/prepare_board.png", 500, 520, (250, 220, 150, 255)),
        ("ui_res/prepare_star.png", 70, 70, (255, 220, 40, 255)),
        ("ui_res/btn_go.png", 200, 90, (110, 200, 90, 255)),
        ("ui_res/btn_next_border.png", 216, 106, (255, 255, 255, 160)),
        ("ui_res/btn_prepare_close.png", 64, 64, (220, 70, 70, 255)),
    ]
)

UNLOCK_SPARKS = {
    "maxParticles": 40, "duration": 0.5, "particleLifespan": 0.8, "emissionRate": 80,
    "startColorRed": 1, "startColorGreen": 0.95, "startColorBlue": 0.6, "startColorAlpha": 1,
    "finishColorRed": 1, "finishColorGreen": 0.7, "finishColorBlue": 0.2, "finishColorAlpha": 0,
    "startParticleSize": 24, "finishParticleSize": 4, "positionType": 1,
    "angle": 90, "angleVariance": 180, "speed": 120, "speedVariance": 40, "gravityy": -150,
    "textureFileName": "LevelMap/unlock_spark.png",
}


def _text(name, text, position, size=40):
    return {"kind": "Text", "name": name, "text": text, "font": FONT, "fontSize": size,
            "textColor": [255, 255, 255], "hAlign": "center", "vAlign": "center", "position": position}


def prepare_panel():
    """The prepare panel: every node sits directly under the root, in design coordinates of the
    panel (the map raises the whole panel by 80), so "go"'s position is where the life pixels fly."""
    children = [
        {"kind": "Sprite", "name": "img_board", "image": "ui_res/prepare_board.png", "position": [320, 480]},
        _text("level_2", "LEVEL", [290, 650]),
        _text("level", "1", [390, 650]),
        {"kind": "TextAtlas", "name": "best", "text": "0", "charMap": "ui_facebook/daily_num.png",
         "itemSize": list(DIGIT_CELL), "startChar": "0", "position": [320, 450]},
    ]
    children += [{"kind": "Sprite", "name": f"star_{k + 1}", "image": "ui_res/prepare_star.png",
                  "position": [220 + 100 * k, 550 if k == 1 else 535]} for k in range(3)]
    children += [
        {"kind": "Button", "name": "go", "normal": "ui_res/btn_go.png", "position": [320, 320]},
        {"kind": "Button", "name": "close", "normal": "ui_res/btn_prepare_close.png", "position": [540, 705]},
    ]
    return {"root": {"kind": "Node", "name": "prepare", "size": [640, 960], "children": children}}


def cloud():
    """One band of clouds, 1150 high; the two "xg_wind_dong" children drift to and fro."""
    return {"root": {"kind": "Node", "name": "levelClode1", "size": [640, 1150], "children": [
        {"kind": "Sprite", "name": "xg_wind_dong_1", "image": "LevelMap/xg_wind_1.png", "position": [170, 300]},
        {"kind": "Sprite", "name": "xg_wind_3", "image": "LevelMap/xg_wind_3.png", "position": [330, 600]},
        {"kind": "Sprite", "name": "xg_wind_dong_2", "image": "LevelMap/xg_wind_2.png", "position": [470, 900]},
    ]}}


def files(placeholder):
    """(path under Resources/, bytes) of the level map's files; `placeholder` draws a flat picture."""
    out = [(path, placeholder(w, h, fill)) for path, w, h, fill in PICTURES]
    out.append(("prepare.csb", dumps(prepare_panel()).encode()))
    out.append(("LevelMap/levelClode1.csb", dumps(cloud()).encode()))
    out.append(("LevelMap/unlock.plist", dumps(UNLOCK_SPARKS).encode()))
    return out
