"""Sprite sheets (our JSON ".plist" format, engine/render/sprite_frame.h) that the front end loads:
the 24 built-in player heads and the game scene's sheet that the loading scene adds before a level.
"""

from json_text import dumps

from png_writer import grid

HEAD = 110
HEAD_COLUMNS, HEAD_ROWS = 6, 4


def _head_fill(i):
    return (60 + (i * 37) % 180, 80 + (i * 53) % 160, 100 + (i * 71) % 150, 255)


def _sheet(texture, frames):
    return dumps({"texture": texture, "frames": frames})


def heads():
    frames = {}
    for i in range(HEAD_COLUMNS * HEAD_ROWS):
        row, column = divmod(i, HEAD_COLUMNS)
        frames[f"sns_head{i + 1}.png"] = {"rect": [column * HEAD, row * HEAD, HEAD, HEAD]}
    return _sheet("snsHeads.png", frames)


def game_sheet():
    # Four quadrants of the 256 x 256 "plist/qie3d.png"; the game scene names its own frames here.
    frames = {f"qie3d_{i + 1}.png": {"rect": [(i % 2) * 128, (i // 2) * 128, 128, 128]} for i in range(4)}
    return _sheet("qie3d.png", frames)


def files():
    """(path under Resources/, bytes) of the sheets and the heads' picture."""
    return [
        ("res/snsHeads.plist", heads().encode()),
        ("res/snsHeads.png", grid(HEAD_COLUMNS, HEAD_ROWS, HEAD, HEAD, _head_fill)),
        ("plist/qie3d.plist", game_sheet().encode()),
    ]
