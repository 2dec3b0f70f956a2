"""The content of the picture story and the main menu: the eight story panels, the sheet of the
story's skip button, the menu's two sprite sheets and its scene file "res/UIMainMenuLayer.csb" (JSON
under its ".csb" name; format in engine/scenefile/scene_file_loader.h).

The panels are sized for the story's layout on the 640 x 960 design area: a wide panel across the
top (1 and 5), two side by side under it (2 and 3, 6 and 7), and a wide one across the bottom (4
and 8)."""

from json_text import dumps

from png_writer import grid, placeholder

# (path under Resources/, width, height, fill RGBA) of the story panels.
PANELS = [
    (f"Images/guider/game_start_{n}.png", w, h, fill)
    for n, (w, h, fill) in enumerate([
        (600, 300, (250, 230, 180, 255)),
        (280, 260, (200, 230, 250, 255)),
        (280, 260, (210, 250, 200, 255)),
        (600, 300, (250, 200, 200, 255)),
        (600, 300, (240, 220, 250, 255)),
        (280, 260, (250, 250, 200, 255)),
        (280, 260, (200, 250, 240, 255)),
        (600, 300, (250, 210, 170, 255)),
    ], start=1)
]

SKIP = (140, 60)
PLAY = (240, 96)
CONNECT = (240, 90)
BOARD = (480, 400)


def _sheet(texture, names, cell):
    """A one-row sheet of equal cells, frame i of `names` in cell i."""
    w, h = cell
    return dumps({"texture": texture,
                  "frames": {name: {"rect": [i * w, 0, w, h]} for i, name in enumerate(names)}})


def _frame_button(name, frame, position):
    return {"kind": "Button", "name": name, "normal": frame, "resType": "frame", "position": position}


def main_menu():
    w, h = BOARD
    board = {"kind": "Layout", "name": "pnl_board", "size": [w, h], "anchor": [0.5, 0.5],
             "position": [320, 480], "backgroundColorType": "solid", "backgroundColor": [250, 220, 150],
             "children": [
                 _frame_button("btn_play", "btn_play_1.png", [w // 2, h - 120]),
                 _frame_button("btn_login", "btn_fb_connect_1.png", [w // 2, 110]),
             ]}
    background = {"kind": "Sprite", "name": "spr_bg", "image": "res/ui_mainbg.png", "position": [320, 480]}
    return {"root": {"kind": "Layer", "name": "UIMainMenuLayer", "children": [background, board]}}


def files():
    """(path under Resources/, bytes) of the story's and the menu's files."""
    out = [(path, placeholder(w, h, fill)) for path, w, h, fill in PANELS]
    out += [
        ("Images/guider/btn_skip.plist", _sheet("btn_skip.png", ["btn_skip_1.png", "btn_skip_2.png"], SKIP)),
        ("Images/guider/btn_skip.png",
         grid(2, 1, *SKIP, lambda i: (250, 170, 40, 255) if i == 0 else (220, 130, 20, 255))),
        ("res/Ui_gameover.plist", _sheet("Ui_gameover.png", ["btn_play_1.png"], PLAY)),
        ("res/Ui_gameover.png", grid(1, 1, *PLAY, lambda i: (110, 200, 90, 255))),
        ("res/ui_fb_connect.plist", _sheet("ui_fb_connect.png", ["btn_fb_connect_1.png"], CONNECT)),
        ("res/ui_fb_connect.png", grid(1, 1, *CONNECT, lambda i: (59, 89, 152, 255))),
        ("res/UIMainMenuLayer.csb", dumps(main_menu())),
    ]
    return [(path, data.encode() if isinstance(data, str) else data) for path, data in out]
