"""The invitation screen's scene file "res/UIInviteLayer.csb" (JSON; format in
engine/scenefile/scene_file_loader.h), its pictures and the sheet of its page dots. The list
template "sv_friends" holds four rows of two friends: items of 230 x 100 at x 122 and 364, rows
110 apart, so that a page of eight fills it."""

from json_text import dumps

from pictures import FONT
from png_writer import grid
from scene_files import SHADE, _button
from scene_files import _text as scene_text
from sheets import _sheet

# (path under Resources/, width, height, fill RGBA) of the flat pictures.
FLAT = [
    ("res/invite_board.png", 520, 760, (250, 220, 150, 255)),
    ("res/invite_field.png", 460, 64, (255, 255, 255, 255)),
    ("res/invite_item.png", 230, 100, (250, 245, 230, 255)),
    ("res/invite_check.png", 44, 44, (230, 230, 235, 255)),
    ("res/invite_tick.png", 44, 44, (110, 200, 90, 255)),
    ("res/btn_invite_query.png", 60, 56, (90, 160, 230, 255)),
    ("res/btn_invite_send.png", 200, 76, (59, 89, 152, 255)),
    ("res/ui_loading.png", 64, 64, (255, 255, 255, 255)),
]

SIZES = {path: (w, h) for path, w, h, _ in FLAT}

DOT = 16
DOTS = ["ui_heidian.png", "ui_baidian.png"]  # a page, the page shown
DOT_FILLS = [(60, 60, 60, 255), (255, 255, 255, 255)]


def _check_box(name, position):
    return {"kind": "CheckBox", "name": name, "background": "res/invite_check.png",
            "cross": "res/invite_tick.png", "position": position}


def _item():
    w, h = SIZES["res/invite_item.png"]
    return {"kind": "ImageView", "name": "img_item", "image": "res/invite_item.png", "position": [122, 385],
            "children": [
                dict(scene_text("txt_name", "", [135, h // 2], 22, area=[110, 60]), textColor=[139, 87, 83]),
                _check_box("cbo_add", [w - 30, h // 2]),
            ]}


def invite_screen():
    w, h = SIZES["res/invite_board.png"]
    fw, fh = SIZES["res/invite_field.png"]
    field = {"kind": "ImageView", "name": "img_field", "image": "res/invite_field.png", "position": [w // 2, h - 70],
             "children": [
                 {"kind": "TextField", "name": "txtf_qurey", "text": "", "font": FONT, "fontSize": 28,
                  "textColor": [60, 60, 60], "hAlign": "left", "vAlign": "center", "areaSize": [360, 50],
                  "position": [fw // 2 - 40, fh // 2], "placeholder": "", "maxLength": 30},
                 _button("btn_query", "res/btn_invite_query.png", [fw - 40, fh // 2]),
             ]}
    friends = {"kind": "ScrollView", "name": "sv_friends", "size": [486, 440], "innerSize": [486, 440],
               "position": [17, 130], "direction": "vertical", "children": [_item()]}
    board = {"kind": "ImageView", "name": "img_board", "image": "res/invite_board.png", "position": [320, 480],
             "children": [
                 _button("btn_close", "ui_facebook/btn_close.png", [w - 30, h - 30]),
                 field,
                 scene_text("txt_allnum", "ALL:0", [90, h - 140], 24),
                 scene_text("txt_selectednum", "SELECT:0", [260, h - 140], 24),
                 _check_box("cbo_all", [w - 60, h - 140]),
                 friends,
                 _button("btn_send", "res/btn_invite_send.png", [w // 2, 55]),
             ]}
    return {"root": {"kind": "Layer", "name": "UIInviteLayer", "children": [SHADE, board]}}


def dots_sheet():
    frames = {name: {"rect": [i * DOT, 0, DOT, DOT]} for i, name in enumerate(DOTS)}
    return _sheet("invite_dots.png", frames)


def files(placeholder):
    """(path under Resources/, bytes) of the screen's files."""
    out = [(path, placeholder(w, h, fill)) for path, w, h, fill in FLAT]
    out.append(("res/invite_dots.png", grid(len(DOTS), 1, DOT, DOT, lambda i: DOT_FILLS[i])))
    out.append(("res/invite_dots.plist", dots_sheet().encode()))
    out.append(("res/UIInviteLayer.csb", dumps(invite_screen()).encode()))
    return out
