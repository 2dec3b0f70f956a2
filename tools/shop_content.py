#!/usr/bin/env python3
"""Writes the content of the in-game prop bar, the sea scenery and the purchase dialog into Resources/.

- Pictures: flat fills with a darker border (placeholder_images.py's look), sized as the code uses
  them: prop buttons 150 x 150 (shown at scale 0.4), the bag 140 x 140, waves 672 x 960 (the design
  screen plus the 15-point sway on each side), fish crossing the screen, the locked tips.
- "plist/velmarinto.fnt": a bitmap font of printable ASCII in equal cells of its page
  "plist/velmarinto.png" (advance 18, lines 32 high), so numbers and the dialog texts measure
  predictably.
- "plist/game_bg.plist" with "plist/game_bg.png": the sea frames "game_bg_%d_1.png" (64 x 960,
  stretched across the screen) and "game_bg_%d_2.png" (64 x 64 tiles) of seas 1 to 5.
- "ui_facebook/UIPurchaseLayer.csb": the purchase dialog; a full-screen panel keeps touches from the
  screen below while it is up.
- "shop1.csb": the coin shop: its board, the close button "shop_close" and the hidden slot template
  "model" whose children place the parts of every slot; the list of slots (480 x 535 from (65, 170))
  lies inside the board, so the clip window and the board agree at any UI scale. The slot pictures,
  the glyph sheet "ui_res/number.png" (the times sign at "/", then the digits, in 45 x 65 cells,
  dark on the light slots) and the warnings.
- The second coin-shop panel, the result row, the spotlight, the whales' bubbles and the
  purchase-status panel: their pictures under "Images/", and their frames in one sheet
  "plist/shop_panel.plist" with "plist/shop_panel.png" (the spotlight's hole "yuan.png" and the
  bubble are discs, so the clip's alpha threshold cuts them round). The loading sea's strip is 640
  wide, so its two strips scroll without a gap.
- "Animal/ani_wahle.ExportJson": the whale, with its swim (0), turn (1) and spout (2) movements.
- Sounds: one silent MPEG frame under each ".mp3" name and a short silent WAV (the audio engine only
  records what is played).
Run from anywhere; the output is committed, so the build never runs this.
"""

import json
import os
import struct
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
from placeholder_images import cell_font, glyph_sheet, png, png_of, write  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources")

PROP_COLOURS = {"elecCut": (240, 150, 40, 255), "bubbom": (235, 110, 170, 255), "time": (80, 160, 230, 255)}
GREY = (130, 130, 130, 255)
WAVE_COLOURS = [(40, 110, 170, 255), (50, 130, 160, 255), (30, 100, 120, 255), (90, 150, 200, 255),
                (70, 60, 90, 255)]

# (path under Resources/, width, height, fill RGBA)
PICTURES = (
    [(f"ui_res/{name}.png", 150, 150, fill) for name, fill in PROP_COLOURS.items()] +
    [(f"ui_res/{name}_2.png", 150, 150, GREY) for name in PROP_COLOURS] +
    [(f"ui_res/ts_shop_locked_{level}{mode}.png", 460, 120, (250, 230, 180, 255))
     for level in (15, 30, 45) for mode in ("", "_arcade")] +
    [
        ("ui_res/bag1.png", 140, 140, (150, 100, 60, 255)),     # the bag, folded
        ("ui_res/bag2.png", 140, 140, (180, 130, 80, 255)),     # the bag, open
        ("ui_res/bag3.png", 100, 100, (200, 170, 120, 255)),    # what rises out of the open bag
        ("ui_res/daojucd.png", 150, 150, (0, 0, 0, 140)),       # the cool-down ring over a button
        ("ui_res/tishi_bg.png", 520, 300, (40, 40, 60, 230)),   # under a locked tip
        ("LevelMap/NewFishes1.png", 180, 90, (20, 60, 90, 160)),
        ("LevelMap/NewFishes.png", 200, 100, (20, 60, 90, 160)),
        ("LevelMap/eyu.png", 240, 90, (30, 70, 40, 160)),
        ("LevelMap/tuying.png", 420, 260, (0, 0, 0, 110)),      # the large shadow above the field
        ("ui_facebook/purchase_board.png", 500, 360, (245, 235, 210, 255)),
        ("ui_facebook/purchase_btn_close.png", 180, 70, (90, 180, 90, 255)),
    ] +
    [
        ("ui_res/shop_bg.png", 540, 720, (245, 225, 180, 255)),
        ("ui_res/btn_shop_close.png", 64, 64, (220, 70, 70, 255)),
        ("ui_res/shop_sale_bg.png", 220, 260, (255, 245, 220, 255)),
        ("ui_res/shop_btn_bg.png", 160, 60, (110, 200, 90, 255)),
        ("ui_res/shop_btn_bg_2.png", 160, 60, GREY),
        ("ui_res/btn_sale_5.png", 160, 60, (250, 170, 40, 255)),
        ("ui_res/shop_btn_bg_2_ok.png", 160, 60, (150, 200, 150, 255)),
        ("ui_facebook/btn_tenlives.png", 160, 60, (230, 80, 80, 255)),
        ("ui_res/shop_btn_jinbi.png", 36, 36, GREY),
        ("ui_res/ts_shop_shangxian.png", 460, 120, (250, 230, 180, 255)),
        ("ui_res/ts_shop_nomoney.png", 460, 120, (250, 230, 180, 255)),
    ] +
    [(f"ui_res/shop_sale_{n}_ms.png", 190, 50, (120, 90, 60, 255)) for n in range(1, 6)] +
    [(f"ui_res/shop_sale_{n}.png", 120, 110, fill) for n, fill in
     enumerate(list(PROP_COLOURS.values()) + [(200, 200, 200, 255), (230, 80, 80, 255)], 1)] +
    [(f"ui_res/shop_sale_{n}_2.png", 120, 110, GREY) for n in range(1, 4)] +
    [(f"qiege/wave/bg_wave{t}_{v}.png", 672, 960, fill if v == 0 else fill[:3] + (120,))
     for t, fill in enumerate(WAVE_COLOURS) for v in (0, 1)]
)

# The pictures of the panels that no screen opens yet.
PANEL_PICTURES = (
    [
        ("Images/shangcheng_bg.png", 640, 960, (60, 120, 170, 255)),
        ("Images/shangcheng_buzhu.png", 460, 160, (250, 220, 170, 255)),
        ("Images/game_loading_bg_3.png", 640, 300, (30, 90, 150, 255)),
        ("Images/game_loading_bg_4.png", 640, 120, (60, 140, 200, 200)),
        ("Images/guider/wait.png", 200, 200, (230, 200, 120, 255)),
        ("Images/guider/cheer.png", 200, 200, (250, 210, 90, 255)),
        ("Images/guider/frame.png", 256, 220, (245, 235, 210, 255)),  # stretched to 512 wide
        ("Images/guider/buytip.png", 400, 80, (120, 90, 60, 255)),
        ("Images/guider/processing.png", 260, 60, (120, 90, 60, 255)),
        ("Images/guider/successful.png", 300, 60, (60, 150, 60, 255)),
        ("Images/guider/waitcircle.png", 60, 60, (90, 90, 200, 255)),
        ("Images/guider/choose.png", 300, 80, (200, 120, 60, 255)),
        ("Images/guider/Already.png", 300, 80, (150, 150, 150, 255)),
        ("Images/guider/buy.png", 240, 90, (110, 200, 90, 255)),
        ("Images/guider/restore.png", 240, 90, (90, 160, 220, 255)),
    ] +
    [(f"Images/Unlock_{level}.png", 460, 160, (250, 230, 180, 255)) for level in (22, 17, 10)]
)

# The frames of "plist/shop_panel.plist": (name, width, height, fill, round).
GOLD, GREEN, BLUE = (250, 200, 40, 255), (110, 200, 90, 255), (70, 140, 220, 255)
PANEL_FRAMES = (
    [("game_golden_1.png", 48, 48, GOLD, True),
     ("btn_home_1.png", 80, 80, (200, 90, 90, 255), False),
     ("btn_home_2.png", 80, 80, (170, 70, 70, 255), False)] +
    [(f"shangcheng_{prop}{look}.png", 400, 110, fill, False)
     for prop, colour in (("dianju", (240, 150, 40)), ("qiqiu", (235, 110, 170)), ("shalou", (80, 160, 230)))
     for look, fill in (("", colour + (255,)), ("1", tuple(c * 4 // 5 for c in colour) + (255,)),
                        ("3", GREY))] +
    [("shangcheng_shiping.png", 400, 100, (230, 80, 80, 255), False),
     ("shangcheng_shiping2.png", 400, 100, (190, 60, 60, 255), False),
     ("shangcheng_1000.png", 120, 60, GOLD, False),
     ("goumai.png", 160, 80, GREEN, False), ("goumai2.png", 160, 80, (90, 170, 70, 255), False),
     ("btn_level_1.png", 160, 80, BLUE, False), ("btn_level_2.png", 160, 80, (50, 110, 190, 255), False),
     ("btn_choose_1.png", 160, 80, (240, 170, 60, 255), False),
     ("btn_choose_2.png", 160, 80, (210, 140, 40, 255), False),
     ("yuan.png", 128, 128, (255, 255, 255, 255), True),
     ("shayubo.png", 64, 64, (200, 230, 255, 200), True)]
)
PANEL_SHEET_WIDTH = 512

WHALE = {"armatures": [{"boundingBox": [-120, -50, 240, 100], "bones": ["body", "tail"], "movements": [
    {"name": "swim", "frames": 24, "frameRate": 24, "loop": True},
    {"name": "turn", "frames": 24, "frameRate": 24, "loop": True},
    {"name": "spout", "frames": 42, "frameRate": 24, "loop": False},
]}]}

# The bitmap font.
FONT = "plist/velmarinto"
CELL_W, CELL_H, COLUMNS = 20, 32, 16
FIRST, LAST = 32, 126
GLYPH_W, GLYPH_H, X_OFFSET, Y_OFFSET = 16, 26, 1, 3
ADVANCE, SPACE_ADVANCE, LINE_HEIGHT, BASE = 18, 10, 32, 27

# The sea sheet: the five 64 x 960 strips side by side, then the five tiles along the top.
SEA_W, SEA_H, TILE = 640, 960, 64
SEA_COLOURS = [(30, 90, 150), (40, 110, 140), (30, 80, 110), (70, 130, 180), (60, 50, 80)]

SOUNDS = ["sound/menu_click.wav", "sound/menu_warning.mp3", "sound/item_jiguang.mp3", "sound/FRE.mp3",
          "sound/item_BOOM.mp3", "sound/game_timeover.mp3", "sound/store_cost.mp3"]


def sea_pixel(x, y):
    if x < 5 * TILE:
        return SEA_COLOURS[x // TILE] + (255,)
    if y < TILE:
        r, g, b = SEA_COLOURS[(x - 5 * TILE) // TILE]
        return (min(255, r + 40), min(255, g + 40), min(255, b + 40), 255)
    return (0, 0, 0, 0)


def sea_sheet():
    frames = {}
    for n in range(1, 6):
        frames[f"game_bg_{n}_1.png"] = {"rect": [(n - 1) * TILE, 0, TILE, SEA_H]}
        frames[f"game_bg_{n}_2.png"] = {"rect": [(5 + n - 1) * TILE, 0, TILE, TILE]}
    return (json.dumps({"texture": "game_bg.png", "frames": frames}, indent=2) + "\n").encode("ascii")


def purchase_scene():
    board_w = 500
    text = {"kind": "TextBMFont", "fnt": f"{FONT}.fnt"}
    data = {"root": {"kind": "Layer", "name": "UIPurchaseLayer", "children": [
        {"kind": "Layout", "name": "panel_block", "size": [640, 960], "touchEnabled": True,
         "backgroundColorType": "solid", "backgroundColor": [0, 0, 0], "backgroundOpacity": 150},
        {"kind": "ImageView", "name": "img_board", "image": "ui_facebook/purchase_board.png",
         "position": [320, 480], "children": [
             dict(text, name="fnt_lb_title", text="PURCHASE IS PROCESSING", position=[board_w / 2, 260]),
             dict(text, name="fnt_lb_tip", text="PLEASE WAIT...", position=[board_w / 2, 180]),
             {"kind": "Button", "name": "btn_1", "normal": "ui_facebook/purchase_btn_close.png",
              "position": [board_w / 2, 70]},
         ]},
    ]}}
    return (json.dumps(data, indent=2) + "\n").encode("ascii")


def shop_scene():
    def sprite(name, image, position):
        return {"kind": "Sprite", "name": name, "image": image, "position": position}
    # The template's children in a slot's own coordinates (the slot picture is 220 x 260).
    model = {"kind": "Node", "name": "model", "visible": False, "children": [
        sprite("icon", "ui_res/shop_sale_1.png", [110, 175]),
        sprite("desc", "ui_res/shop_sale_1_ms.png", [110, 95]),
        {"kind": "Node", "name": "button", "position": [110, 40]},
        {"kind": "Node", "name": "white", "position": [62, 40]},
        {"kind": "Node", "name": "gray", "position": [62, 40]},
        {"kind": "Node", "name": "price", "position": [122, 40]},
        # The times sign and the count above the icon, which is drawn over them, with room for two
        # digits.
        {"kind": "Node", "name": "shenghao", "position": [150, 246]},
        {"kind": "Node", "name": "contain", "position": [163, 246]},
    ]}
    data = {"root": {"kind": "Node", "name": "shop1", "size": [640, 960], "children": [
        sprite("shop_board", "ui_res/shop_bg.png", [305, 460]),
        {"kind": "Button", "name": "shop_close", "normal": "ui_res/btn_shop_close.png", "position": [545, 790]},
        model,
    ]}}
    return (json.dumps(data, indent=2) + "\n").encode("ascii")


def panel_sheet():
    """The sheet of PANEL_FRAMES packed in shelves, and its picture."""
    rects, x, y, shelf = {}, 0, 0, 0
    for name, width, height, _, _ in PANEL_FRAMES:
        if x + width > PANEL_SHEET_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        rects[name] = (x, y, width, height)
        x, shelf = x + width, max(shelf, height)
    sheet_height = y + shelf
    canvas = [[(0, 0, 0, 0)] * PANEL_SHEET_WIDTH for _ in range(sheet_height)]
    for name, width, height, fill, disc in PANEL_FRAMES:
        left, top = rects[name][:2]
        border = tuple(max(0, c - 60) for c in fill[:3]) + (fill[3],)
        for j in range(height):
            for i in range(width):
                if disc:
                    dx, dy = i + 0.5 - width / 2, j + 0.5 - height / 2
                    inside = dx * dx + dy * dy <= (width / 2) ** 2
                    canvas[top + j][left + i] = fill if inside else (0, 0, 0, 0)
                else:
                    edge = i < 2 or j < 2 or i >= width - 2 or j >= height - 2
                    canvas[top + j][left + i] = border if edge else fill
    frames = {name: {"rect": list(rect)} for name, rect in rects.items()}
    text = (json.dumps({"texture": "shop_panel.png", "frames": frames}, indent=2) + "\n").encode("ascii")
    return text, png_of(PANEL_SHEET_WIDTH, sheet_height, lambda i, j: canvas[j][i])


def silent_mp3():
    # One MPEG-1 Layer III frame (128 kbit/s, 44.1 kHz, joint stereo) of zeroed side information and
    # main data: a decoder plays it as 26 ms of silence.
    header = bytes([0xFF, 0xFB, 0x90, 0x44])
    return header + bytes(417 - len(header))


def silent_wav():
    rate, samples = 22050, 441  # 20 ms, 16-bit mono
    data = bytes(2 * samples)
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) +
            fmt + b"data" + struct.pack("<I", len(data)) + data)


def main():
    for path, width, height, fill in PICTURES:
        write(path, png(width, height, fill))
    font, page = cell_font("Velmarinto", 28, "velmarinto.png", (CELL_W, CELL_H), COLUMNS, (GLYPH_W, GLYPH_H),
                           (X_OFFSET, Y_OFFSET), ADVANCE, SPACE_ADVANCE, LINE_HEIGHT, BASE, FIRST, LAST)
    write(f"{FONT}.fnt", font)
    write(f"{FONT}.png", page)
    write("ui_res/shop_x.png", glyph_sheet("\u00d7", (24, 24), (110, 60, 20, 255)))
    write("ui_res/number.png", glyph_sheet("\u00d70123456789", (45, 65), (110, 60, 20, 255)))
    write("plist/game_bg.plist", sea_sheet())
    write("plist/game_bg.png", png_of(SEA_W, SEA_H, sea_pixel))
    write("ui_facebook/UIPurchaseLayer.csb", purchase_scene())
    write("shop1.csb", shop_scene())
    for path, width, height, fill in PANEL_PICTURES:
        write(path, png(width, height, fill))
    sheet, picture = panel_sheet()
    write("plist/shop_panel.plist", sheet)
    write("plist/shop_panel.png", picture)
    write("Animal/ani_wahle.ExportJson", (json.dumps(WHALE, indent=1) + "\n").encode("ascii"))
    for path in SOUNDS:
        write(path, silent_wav() if path.endswith(".wav") else silent_mp3())


if __name__ == "__main__":
    main()
