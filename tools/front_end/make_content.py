#!/usr/bin/env python3
"""Writes the content of the front-end screens into Resources/: the pictures (pictures.py), the
dialog and level-page scene files (scene_files.py), the armature files (armatures.py), the sprite
sheets (sheets.py), the TrueType font "res/tips.ttf" (block_font.py), the level map's own content
(level_map.py) and the screens' sounds (one silent MPEG frame each: the title, map, arcade and
timed-level music, the daily reward, the map marker's flight and the start of a level).

    tools/front_end/make_content.py            write the files
    tools/front_end/make_content.py --check    regenerate in memory; fail if the files differ

Python 3, standard library only; every run gives the same bytes. The output is committed, so the
build never runs this.
"""

import sys

sys.dont_write_bytecode = True  # no cache folders beside the committed tools
import armatures  # noqa: E402
import block_font  # noqa: E402
import level_map  # noqa: E402
import scene_files  # noqa: E402
import sheets  # noqa: E402
from pictures import DIGIT_CELL, FLAT, FONT  # noqa: E402
from png_writer import grid, placeholder  # noqa: E402
from placeholder_images import write_or_check  # noqa: E402
from shop_content import silent_mp3  # noqa: E402

SOUNDS = ["sound/hardlevel.mp3", "sound/game_reward.mp3", "sound/zhujiemian.mp3", "sound/aracde.mp3",
          "sound/menu_moving.mp3", "sound/menu_start.mp3"]


def content():
    """(path under Resources/, bytes) of every file, in a fixed order."""
    out = [(path, placeholder(w, h, fill)) for path, w, h, fill in FLAT]
    out.append(("ui_facebook/daily_num.png",
                grid(10, 1, DIGIT_CELL[0], DIGIT_CELL[1], lambda i: (255, 200 - 10 * i, 40, 255))))
    out += [(path, text.encode()) for path, text in scene_files.files()]
    out += [(path, text.encode()) for path, text in armatures.files()]
    out += sheets.files()
    out.append((FONT, block_font.build("Plate Tips")))
    out += level_map.files(placeholder)
    out += [(path, silent_mp3()) for path in SOUNDS]
    return out


def main():
    return write_or_check(content(), __doc__.splitlines()[0])


if __name__ == "__main__":
    sys.exit(main())
