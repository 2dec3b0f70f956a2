"""The pictures of the front-end screens: names, deliberate sizes and fill colours. Full-screen
pictures cover the 640 x 960 design area; buttons and boards are sized for their layouts in
scene_files.py."""

# The level map's page division: page p (1..21) holds the levels after PAGE_ENDS[p-1] up to PAGE_ENDS[p].
PAGE_ENDS = [0, 10, 19, 32, 46, 57, 69, 82, 96, 106, 116, 129, 140, 153, 164, 177, 189, 200, 210, 222,
             238, 250]

# The world's sections of 50 levels, by their picture names, with their colours.
SECTIONS = [("caodi", (110, 180, 90, 255)), ("shadi", (220, 190, 120, 255)),
            ("bingchuan", (170, 210, 240, 255)), ("huoshan", (190, 90, 70, 255)),
            ("conglin", (60, 130, 80, 255))]

# The TrueType font of the loading texts and level numbers.
FONT = "res/tips.ttf"

# One cell of the daily dialog's digit map "ui_facebook/daily_num.png" (digits 0..9 in a row).
DIGIT_CELL = (30, 44)


def section_of(level):
    return SECTIONS[min((level - 1) // 50, len(SECTIONS) - 1)][0]


def _section_fill(level):
    return SECTIONS[min((level - 1) // 50, len(SECTIONS) - 1)][1]


# (path under Resources/, width, height, fill RGBA) of the flat pictures.
FLAT = (
    [
        # title screen
        ("res/ui_mainbg.png", 640, 960, (40, 120, 190, 255)),
        ("res/zjm_wifi_1.png", 48, 40, (90, 200, 90, 255)),
        ("res/zjm_wifi_2.png", 48, 40, (150, 150, 150, 255)),
        ("res/btn_classic.png", 220, 96, (250, 170, 40, 255)),
        ("res/btn_arcade.png", 220, 96, (230, 80, 80, 255)),
        ("res/btn_facebook.png", 220, 96, (59, 89, 152, 255)),
        ("res/btn_logout.png", 220, 96, (120, 120, 140, 255)),
        # level map pictures preloaded by the loading scene
        ("LevelMap/ui_map_0.png", 640, 960, (30, 90, 150, 255)),
        ("LevelMap/lastPic.png", 640, 480, (200, 230, 250, 255)),
        ("LevelMap/xg_comsoon.png", 320, 120, (250, 250, 250, 255)),
        ("LevelMap/xg_btn_weijiesuo.png", 96, 96, (110, 110, 120, 255)),
        ("LevelMap/xg_wind_1.png", 320, 160, (240, 245, 250, 230)),
        ("LevelMap/xg_wind_2.png", 280, 140, (235, 240, 250, 230)),
        ("LevelMap/xg_wind_3.png", 240, 120, (230, 235, 250, 230)),
        # game-scene pictures preloaded by the loading scene
        ("plist/qie3d.png", 256, 256, (120, 130, 140, 255)),
        # dialogs
        ("ui_facebook/daily_board.png", 480, 560, (250, 220, 150, 255)),
        ("ui_facebook/daily_light.png", 360, 360, (255, 250, 200, 160)),
        ("ui_facebook/btn_ok.png", 220, 84, (110, 200, 90, 255)),
        ("ui_facebook/rate_board.png", 440, 380, (250, 220, 150, 255)),
        ("ui_facebook/btn_close.png", 64, 64, (220, 70, 70, 255)),
        ("ui_facebook/btn_rate.png", 190, 80, (110, 200, 90, 255)),
        ("ui_facebook/btn_later.png", 190, 80, (160, 160, 170, 255)),
        ("ui_facebook/life_board.png", 500, 460, (250, 220, 150, 255)),
        ("ui_facebook/btn_buy_lives.png", 210, 84, (250, 170, 40, 255)),
        ("ui_facebook/btn_video_life.png", 210, 84, (90, 160, 230, 255)),
        ("ui_facebook/btn_ask_friends.png", 210, 84, (59, 89, 152, 255)),
    ] +
    [(f"LevelMap/ui_map_{p}.png", 640, 960, _section_fill(PAGE_ENDS[p - 1] + 1)) for p in range(1, 22)] +
    [(f"LevelMap/xg_btn_{name}.png", 96, 96, fill) for name, fill in SECTIONS] +
    [(f"LevelMap/xg_btn_{name}_2.png", 110, 110, fill) for name, fill in SECTIONS] +
    [(f"ui_res/blade{i}.png", 32, 32, (255, 255 - 30 * i, 200, 255)) for i in range(1, 6)] +
    [(f"ui_facebook/daily_{n}.png", 220, 160, (250, 200 - 30 * n, 60, 255)) for n in range(1, 6)]
)

SIZES = {path: (w, h) for path, w, h, _ in FLAT}
