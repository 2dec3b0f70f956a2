"""The scene files and pictures of the account screens: the tip, login-tip, connecting and player
card dialogs, the rank board and the arcade-mode screen (JSON under their ".csb" names; format in
engine/scenefile/scene_file_loader.h). Every dialog stands on a full-screen panel that takes the
taps around its board; the rank board has none, so the panel it lies under keeps its own taps."""

from json_text import dumps

from pictures import DIGIT_CELL
from scene_files import SHADE, _button
from scene_files import _text as scene_text

BMFONT = "res/font.fnt"

# (path under Resources/, width, height, fill RGBA) of the flat pictures.
FLAT = [
    ("ui_facebook/tip_board.png", 460, 320, (250, 220, 150, 255)),
    ("ui_facebook/login_board.png", 480, 400, (250, 220, 150, 255)),
    ("ui_facebook/connect_board.png", 460, 320, (250, 220, 150, 255)),
    ("ui_facebook/user_board.png", 500, 460, (250, 220, 150, 255)),
    ("ui_facebook/btn_dialog_ok.png", 190, 80, (110, 200, 90, 255)),
    ("ui_facebook/btn_retry.png", 190, 80, (250, 170, 40, 255)),
    ("ui_facebook/btn_fb_login.png", 220, 84, (59, 89, 152, 255)),
    ("ui_facebook/btn_fb_logout.png", 220, 84, (120, 120, 140, 255)),
    ("ui_facebook/ui_head_bg.png", 126, 126, (230, 230, 235, 255)),
    ("ui_facebook/ui_head_small.png", 70, 70, (230, 230, 235, 255)),
    ("ui_facebook/ui_head_border.png", 70, 70, (200, 160, 90, 255)),
    ("ui_facebook/rank_board.png", 600, 250, (250, 235, 200, 255)),
    ("ui_facebook/ui_lb_fb_connecting.png", 300, 60, (90, 160, 230, 255)),
    ("ui_facebook/ui_lb_fb_failed.png", 300, 60, (220, 70, 70, 255)),
    ("ui_facebook/ui_lb_rank_great.png", 200, 60, (255, 215, 0, 255)),
    ("ui_facebook/ui_lb_rank_good.png", 200, 60, (250, 170, 40, 255)),
    ("ui_facebook/ui_lb_login_hint.png", 300, 60, (59, 89, 152, 255)),
    ("ui_facebook/ui_rank_paim_up.png", 48, 40, (110, 200, 90, 255)),
    ("ui_facebook/btn_invite.png", 120, 60, (59, 89, 152, 255)),
    ("ui_facebook/btn_rank_me.png", 100, 50, (234, 37, 97, 255)),
    ("ui_facebook/btn_rank_no1.png", 100, 50, (255, 215, 0, 255)),
    ("ui_facebook/mode_board.png", 620, 900, (250, 235, 200, 255)),
    ("ui_facebook/mode_list_bg.png", 540, 460, (240, 220, 180, 255)),
    ("ui_facebook/mode_row.png", 520, 80, (250, 245, 230, 255)),
    ("ui_facebook/btn_play.png", 240, 96, (110, 200, 90, 255)),
    ("ui_facebook/btn_user.png", 100, 100, (59, 89, 152, 255)),
]

SIZES = {path: (w, h) for path, w, h, _ in FLAT}

def _text(name, text, position, size=28, area=None, visible=True, color=(255, 255, 255)):
    node = scene_text(name, text, position, size, area, visible)
    node["textColor"] = list(color)
    return node


def _bmfont(name, text, position, visible=True, anchor=None):
    node = {"kind": "TextBMFont", "name": name, "text": text, "fnt": BMFONT, "position": position}
    if anchor:
        node["anchor"] = anchor
    if not visible:
        node["visible"] = False
    return node


def _sprite(name, image, position, children=None, visible=True):
    node = {"kind": "Sprite", "name": name, "image": image, "position": position}
    if children:
        node["children"] = children
    if not visible:
        node["visible"] = False
    return node


def _dialog(name, board_image, children, shade=True):
    board = {"kind": "ImageView", "name": "img_board", "image": board_image, "position": [320, 480],
             "children": children}
    return {"root": {"kind": "Layer", "name": name, "children": ([SHADE] if shade else []) + [board]}}


def tip_dialog():
    w, h = SIZES["ui_facebook/tip_board.png"]
    return _dialog("UITipDialogLayer", "ui_facebook/tip_board.png", [
        _bmfont("fnt_lb_title", "TIP", [w // 2, h - 50]),
        _text("txt_content", "", [w // 2, h // 2 + 10], 28, area=[w - 60, 120]),
        _text("txt_tip", "", [w // 2, 120], 22),
        _button("btn_1", "ui_facebook/btn_dialog_ok.png", [w // 2, 60]),
    ])


def login_tip_dialog():
    w, h = SIZES["ui_facebook/login_board.png"]
    return _dialog("UILoginTipLayer", "ui_facebook/login_board.png", [
        _text("txt_title", "YOU ARE IN THE TOP THREE!", [w // 2, h - 60], 30, area=[w - 60, 60]),
        _text("txt_info", "LOG IN WITH FACEBOOK TO KEEP YOUR PLACE ON THE BOARD", [w // 2, h // 2 + 10], 24,
              area=[w - 60, 120]),
        _button("btn_close", "ui_facebook/btn_close.png", [w - 30, h - 30]),
        _button("btn_1", "ui_facebook/btn_fb_login.png", [w // 2, 70]),
    ])


def connecting_dialog():
    w, h = SIZES["ui_facebook/connect_board.png"]
    return _dialog("UIConnectingLayer", "ui_facebook/connect_board.png", [
        _bmfont("fnt_lb_title", "CONNECTING...", [w // 2, h - 60]),
        _bmfont("fnt_lb_tip", "PLEASE WAIT", [w // 2, h // 2 + 10]),
        _text("txt_tip", "", [w // 2, h // 2 - 40], 22),
        _button("btn_1", "ui_facebook/btn_retry.png", [w // 2 - 105, 60], visible=False),
        _button("btn_2", "ui_facebook/btn_close.png", [w // 2 + 105, 60], visible=False),
    ])


def user_info_dialog():
    w, h = SIZES["ui_facebook/user_board.png"]
    return _dialog("UIUserInfoLayer", "ui_facebook/user_board.png", [
        _sprite("spr_head", "ui_facebook/ui_head_bg.png", [110, h - 120],
                [{"kind": "Node", "name": "node_photo", "position": [0, 0]}]),
        _text("txt_name", "GUEST", [330, h - 90], 30),
        _text("txt_level", "LEVEL:--", [330, h - 150], 26, color=(250, 230, 120)),
        _button("btn_close", "ui_facebook/btn_close.png", [w - 30, h - 30]),
        _button("btn_login", "ui_facebook/btn_fb_login.png", [w // 2, 80]),
        _button("btn_logout", "ui_facebook/btn_fb_logout.png", [w // 2, 80], visible=False),
    ])


def _climb_mark(name, position):
    return _sprite(name, "ui_facebook/ui_rank_paim_up.png", position,
                   [_text("txt_num", "0", [24, 20], 22)], visible=False)


def _rank_row(index):
    """A row of the rank board: rank, name, score, picture, climb mark."""
    return {"kind": "Node", "name": f"node_rank{index}", "position": [60 + 190 * (index - 1), 40],
            "size": [180, 170], "children": [
                _text("txt_rank", "1.", [20, 140], 24, color=(202, 113, 24)),
                _text("txt_rank_up", "", [20, 115], 18),
                _sprite("spr_head", "ui_facebook/ui_head_small.png", [90, 125]),
                _sprite("spr_head_border", "ui_facebook/ui_head_border.png", [90, 125]),
                _text("txt_name", "-----", [90, 65], 22, color=(139, 87, 83)),
                {"kind": "TextAtlas", "name": "txt_score1", "text": "0", "charMap": "ui_facebook/daily_num.png",
                 "itemSize": list(DIGIT_CELL), "startChar": "0", "position": [90, 25], "scale": 0.6},
                _climb_mark("ui_rank_paim_up", [150, 150]),
            ]}


def rank_board():
    w, h = SIZES["ui_facebook/rank_board.png"]
    board = {"kind": "ImageView", "name": "img_board", "image": "ui_facebook/rank_board.png",
             "position": [320, 500], "children": [
                 _sprite("spr_tips", "ui_facebook/ui_lb_fb_connecting.png", [w // 2, h // 2 + 20]),
                 _sprite("spr_tips_0", "ui_facebook/ui_lb_login_hint.png", [w // 2 - 110, 30], visible=False),
                 _text("fnt_tips_0", "NO RANK YET", [w // 2, 30], 24, visible=False),
                 _button("btn_login", "ui_facebook/btn_fb_login.png", [w - 120, 30]),
                 _button("btn_refresh", "ui_res/btn_refresh.png", [w // 2, h // 2 - 40], visible=False),
                 _button("btn_invite", "ui_facebook/btn_invite.png", [70, h - 30], visible=False),
                 _button("btn_me", "ui_facebook/btn_rank_me.png", [w - 60, h - 30], visible=False),
                 _button("btn_no1", "ui_facebook/btn_rank_no1.png", [w - 170, h - 30], visible=False),
                 _rank_row(1), _rank_row(2), _rank_row(3),
                 {"kind": "Node", "name": "node_myrank", "position": [w // 2, 30], "visible": False, "children": [
                     _bmfont("fnt_myrank", "----", [0, 0]),
                     _climb_mark("ui_rank_paim_up_my", [90, 0]),
                 ]},
                 _sprite("ui_lb_rank_tip", "ui_facebook/ui_lb_rank_good.png", [w // 2, h - 10], visible=False),
             ]}
    return {"root": {"kind": "Layer", "name": "UIRankLayer", "children": [board]}}


def _mode_row():
    w, h = SIZES["ui_facebook/mode_row.png"]
    return {"kind": "ImageView", "name": "item_rank", "image": "ui_facebook/mode_row.png",
            "ignoreAnchor": False, "children": [
                _bmfont("fnt_rank", "1.", [45, h // 2]),
                {"kind": "ImageView", "name": "img_head", "image": "ui_facebook/ui_head_small.png",
                 "position": [120, h // 2], "scale": 0.9, "children": [
                     {"kind": "ImageView", "name": "img_head_border", "image": "ui_facebook/ui_head_border.png",
                      "position": [35, 35]},
                 ]},
                _text("txt_name", "----------", [250, h // 2], 24, color=(202, 113, 24)),
                _bmfont("fnt_level", "0", [370, h // 2]),
                _bmfont("fnt_score", "0", [460, h // 2]),
            ]}


def game_mode_screen():
    w, h = SIZES["ui_facebook/mode_board.png"]
    lw, lh = SIZES["ui_facebook/mode_list_bg.png"]
    board = {"kind": "ImageView", "name": "img_board", "image": "ui_facebook/mode_board.png",
             "position": [320, 480], "children": [
                 _sprite("spr_head", "ui_facebook/ui_head_bg.png", [100, h - 130],
                         [{"kind": "Node", "name": "node_photo", "position": [0, 0]}]),
                 _text("txt_name", "", [300, h - 100], 30),
                 _bmfont("fnt_logininfo", "LOG IN TO JOIN THE WORLD RANKS", [330, h - 100]),
                 _bmfont("fnt_best", "BEST:0", [300, h - 150], anchor=[0, 0.5]),
                 _bmfont("fnt_score", "SCORE:0", [300, h - 190], anchor=[0, 0.5]),
                 _bmfont("fnt_myrank", "No.----", [w - 90, h - 100], visible=False),
                 _button("btn_user", "ui_facebook/btn_user.png", [w - 70, h - 170]),
                 _button("btn_login", "ui_facebook/btn_fb_login.png", [w // 2, 120], visible=False),
                 _button("btn_me", "ui_facebook/btn_rank_me.png", [w - 80, 190], visible=False),
                 _button("btn_no1", "ui_facebook/btn_rank_no1.png", [80, 190], visible=False),
                 {"kind": "ImageView", "name": "img_bg9", "image": "ui_facebook/mode_list_bg.png",
                  "position": [w // 2, h // 2 + 10], "children": [
                      {"kind": "ListView", "name": "lv_rank", "size": [lw - 20, lh - 20], "position": [10, 10],
                       "direction": "vertical", "gravity": "center", "children": [_mode_row()]},
                  ]},
                 _button("btn_ok", "ui_facebook/btn_play.png", [w // 2, 80]),
             ]}
    return {"root": {"kind": "Layer", "name": "UIGameModeLayer", "children": [board]}}


def files():
    """(path under Resources/, text) of every scene file of the account screens."""
    out = [
        ("ui_facebook/UITipDialogLayer.csb", tip_dialog()),
        ("ui_facebook/UILoginTipLayer.csb", login_tip_dialog()),
        ("ui_facebook/UIConnectingLayer.csb", connecting_dialog()),
        ("ui_facebook/UIUserInfoLayer.csb", user_info_dialog()),
        ("ui_facebook/UIRankLayer.csb", rank_board()),
        ("ui_facebook/UIGameModeLayer.csb", game_mode_screen()),
    ]
    return [(path, dumps(tree)) for path, tree in out]
