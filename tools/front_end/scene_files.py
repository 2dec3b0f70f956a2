"""The front end's scene files (JSON under their ".csb" names; format in
engine/scenefile/scene_file_loader.h): the daily, rate and out-of-lives dialogs and the 21 level-map
page nodes. Positions of a node's children are in the node's own content (origin bottom-left)."""

from json_text import dumps

from pictures import DIGIT_CELL, FONT, PAGE_ENDS, SIZES, section_of

SHADE = {"kind": "Layout", "name": "Panel_shade", "size": [640, 960], "backgroundColorType": "solid",
         "backgroundColor": [0, 0, 0], "backgroundOpacity": 150, "touchEnabled": True}


def _text(name, text, position, size=30, area=None, visible=True):
    node = {"kind": "Text", "name": name, "text": text, "font": FONT, "fontSize": size,
            "textColor": [255, 255, 255], "hAlign": "center", "vAlign": "center", "position": position}
    if area:
        node["areaSize"] = area
    if not visible:
        node["visible"] = False
    return node


def _button(name, image, position, visible=True):
    node = {"kind": "Button", "name": name, "normal": image, "position": position}
    if not visible:
        node["visible"] = False
    return node


def _board(image, position, children):
    return {"kind": "ImageView", "name": "img_board", "image": image, "position": position,
            "children": children}


def daily_dialog():
    w, h = SIZES["ui_facebook/daily_board.png"]
    # The shade is the "Panel_1" that closes the dialog: a tap anywhere, the board included, ends it.
    panel = dict(SHADE, name="Panel_1")
    board = _board("ui_facebook/daily_board.png", [320, 480], [
        _text("txt_title", "DAILY REWARD", [w // 2, h - 50], 36),
        {"kind": "Sprite", "name": "daily_light_1", "image": "ui_facebook/daily_light.png",
         "position": [w // 2, 320]},
        {"kind": "Sprite", "name": "spr_daily_content", "image": "ui_facebook/daily_1.png",
         "position": [w // 2, 320]},
        {"kind": "TextAtlas", "name": "fnt_tips", "text": "500", "charMap": "ui_facebook/daily_num.png",
         "itemSize": list(DIGIT_CELL), "startChar": "0",
         "position": [w // 2, 180]},
        _button("btn_1", "ui_facebook/btn_ok.png", [w // 2, 80]),
    ])
    return {"root": {"kind": "Layer", "name": "UIDailyDialogLayer", "children": [panel, board]}}


def rate_dialog():
    w, h = SIZES["ui_facebook/rate_board.png"]
    board = _board("ui_facebook/rate_board.png", [320, 430], [
        _text("txt_title", "RATE US", [w // 2, h - 50], 36),
        _text("txt_info", "ENJOYING THE GAME? GIVE US FIVE STARS!", [w // 2, h // 2 + 20], 26,
              area=[w - 60, 120]),
        _button("btn_0", "ui_facebook/btn_close.png", [w - 30, h - 30]),
        _button("btn_1", "ui_facebook/btn_rate.png", [w // 2 - 105, 70]),
        _button("btn_2", "ui_facebook/btn_later.png", [w // 2 + 105, 70]),
    ])
    return {"root": {"kind": "Layer", "name": "UIRateDialogLayer", "children": [SHADE, board]}}


def life_dialog():
    w, h = SIZES["ui_facebook/life_board.png"]
    board = _board("ui_facebook/life_board.png", [320, 480], [
        _text("txt_title", "OUT OF LIVES", [w // 2, h - 50], 36),
        _text("txt_tip", "NEXT LIFE IN", [w // 2, h - 120], 26, visible=False),
        _text("txt_2", "WATCH A VIDEO FOR ONE LIFE OR BUY TEN", [w // 2, 170], 22, area=[w - 60, 60],
              visible=False),
        {"kind": "Sprite", "name": "img_life", "image": "ui_facebook/ui_icon_life.png",
         "position": [w // 2 - 90, 270]},
        {"kind": "TextBMFont", "name": "countdown", "text": "00:00", "fnt": "res/font.fnt",
         "position": [w // 2 + 40, 270], "color": [255, 230, 120]},
        _button("btn_close", "ui_facebook/btn_close.png", [w - 30, h - 30]),
        _button("btn_1", "ui_facebook/btn_buy_lives.png", [w // 2, 80]),
        _button("btn_1_0", "ui_facebook/btn_video_life.png", [w // 2 - 115, 80]),
        _button("btn_1_1", "ui_facebook/btn_buy_lives.png", [w // 2 + 115, 80]),
        _button("btn_1_2", "ui_facebook/btn_ask_friends.png", [w // 2, 80]),
    ])
    return {"root": {"kind": "Layer", "name": "UIILifeValueTipDialogLayer", "children": [SHADE, board]}}


def _level_position(index):
    """Levels run along a serpentine of rows of four from the page's bottom upwards."""
    row, column = divmod(index, 4)
    if row % 2:
        column = 3 - column
    return [110 + 140 * column, 160 + 190 * row]


def level_node(page):
    """Page node p: a button "MyButton_n" for each level n of the page, most with a "MyLabel" number.
    The page's last level has no number: it carries the section's "_2" picture."""
    first, last = PAGE_ENDS[page - 1] + 1, PAGE_ENDS[page]
    buttons = []
    for index, level in enumerate(range(first, last + 1)):
        section = section_of(level)
        labelled = level != last
        image = f"LevelMap/xg_btn_{section}.png" if labelled else f"LevelMap/xg_btn_{section}_2.png"
        w, h = SIZES[image]
        button = {"kind": "Button", "name": f"MyButton_{level}", "normal": image, "pressed": image,
                  "disabled": image, "position": _level_position(index)}
        if labelled:
            button["children"] = [_text("MyLabel", str(level), [w // 2, h // 2 + 4], 36)]
        buttons.append(button)
    return {"root": {"kind": "Node", "name": f"levelNode{page}", "size": [640, 960], "children": buttons}}


def files():
    """(path under Resources/, text) of every scene file."""
    out = [
        ("ui_facebook/UIDailyDialogLayer.csb", daily_dialog()),
        ("ui_facebook/UIRateDialogLayer.csb", rate_dialog()),
        ("ui_facebook/UIILifeValueTipDialogLayer.csb", life_dialog()),
    ]
    out += [(f"LevelMap/levelNode{p}.csb", level_node(p)) for p in range(1, len(PAGE_ENDS))]
    return [(path, dumps(tree)) for path, tree in out]
