#!/usr/bin/env python3
"""Writes the content of the front-end screens into Resources/: the pictures (pictures.py), the
dialog and level-page scene files (scene_files.py), the account screens' scene files and pictures
(account_scenes.py), the invitation screen's (invite_scene.py), the story's and the main menu's
content (story_menu.py), the armature files (armatures.py), the sprite sheets (sheets.py), the
TrueType fonts with their licence (package_fonts.py), the level map's own content (level_map.py)
and the sounds that no other generator writes: every music track and the effects of the screens,
the level and its end (one silent MPEG frame under each ".mp3" name, a short silent WAV under each
".wav" name).

    tools/front_end/make_content.py            write the files
    tools/front_end/make_content.py --check    regenerate in memory; fail if the files differ

Python 3, standard library only (and FreeType for the digits, glyphs.py); every run gives the same bytes. The output is committed, so the
build never runs this.
"""

import sys

sys.dont_write_bytecode = True  # no cache folders beside the committed tools
import account_scenes  # noqa: E402
import armatures  # noqa: E402
import invite_scene  # noqa: E402
import level_map  # noqa: E402
import package_fonts  # noqa: E402
import scene_files  # noqa: E402
import sheets  # noqa: E402
import story_menu  # noqa: E402
from pictures import DIGIT_CELL, FLAT  # noqa: E402
from png_writer import placeholder  # noqa: E402
from placeholder_images import glyph_sheet, write_or_check  # noqa: E402
from shop_content import silent_mp3, silent_wav  # noqa: E402

# Under "sound/": the music, then the effects. The shop's and the creatures' own sounds come from
# their generators.
SOUNDS = [
    "hardlevel.mp3", "zhujiemian.mp3", "aracde.mp3", "grassland.mp3", "desert.mp3", "jungle.mp3",
    "iceworld.mp3", "volcano.mp3", "win.mp3", "lose.mp3", "game_PointUp.mp3",
    "game_reward.mp3", "game_rank.mp3", "touxiang.mp3", "game_silie.mp3", "menu_start.mp3",
    "menu_moving.mp3", "store_cost.mp3", "fail.mp3", "fail_down.mp3", "success.mp3", "complate.mp3",
    "succeed_number.mp3", "succeed_star2.mp3", "succeed_new_record.mp3", "game_score.mp3",
    "game_warning.mp3", "game_cut.mp3", "game_stone.mp3", "game_gangban1.mp3", "game_gangban2.mp3",
    "game_gangban3.mp3", "game_suilie1.mp3", "game_suilie2.mp3", "game_suilie3.mp3", "game_crystal.mp3",
    "game_crystal2.mp3", "game_anideath.mp3", "game_dead.wav", "item_saw.mp3", "item_ufo.mp3",
    "scene_stone.mp3", "scene_shanguang.mp3", "scene_get.wav", "scene1_jingyu.mp3", "scene1_yezi1.mp3",
    "scene1_yezi2.mp3", "scene1_treedown.mp3", "scene1_stone2.mp3", "scene2_chibang.mp3",
    "scene2_chibang2.mp3", "scene2_xianrenzhang.mp3", "scene3_dianshayu.mp3", "scene3_ice.mp3",
    "scene3_icebroken.mp3", "scene3_shayuchuxian.mp3", "scene3_songshu.mp3", "scene4_fire.mp3",
    "scene4_kuangshi.mp3", "scene4_maopao.mp3", "scene4_bone.mp3", "scene4_suilie.mp3",
    "scene5_tengman.mp3", "scene5_yachi.mp3", "scene5_ani.wav", "scene5_disappear.mp3", "scene5_plant.mp3",
]


def content():
    """(path under Resources/, bytes) of every file, in a fixed order."""
    out = [(path, placeholder(w, h, fill)) for path, w, h, fill in FLAT]
    out.append(("ui_facebook/daily_num.png", glyph_sheet("0123456789", DIGIT_CELL, (255, 180, 40, 255))))
    out += [(path, text.encode()) for path, text in scene_files.files()]
    out += [(path, placeholder(w, h, fill)) for path, w, h, fill in account_scenes.FLAT]
    out += [(path, text.encode()) for path, text in account_scenes.files()]
    out += story_menu.files()
    out += [(path, text.encode()) for path, text in armatures.files()]
    out += sheets.files()
    out += package_fonts.files()
    out += level_map.files(placeholder)
    out += invite_scene.files(placeholder)
    out += [(f"sound/{name}", silent_wav() if name.endswith(".wav") else silent_mp3()) for name in SOUNDS]
    return out


def main():
    return write_or_check(content(), __doc__.splitlines()[0])


if __name__ == "__main__":
    sys.exit(main())
