#!/usr/bin/env python3
"""Writes the content of the game scene's decorations into Resources/.

    tools/decorations.py            write the files
    tools/decorations.py --check    regenerate in memory; fail if the files differ

- The backdrop of each theme: "res/scene_sprite_<theme>_0.png" (the top strip) and "_1.png" (the
  bottom strip), as wide as the design area.
- Every decoration a level places (the ids of tools/levels' DECORATIONS), named "mapresource_<theme>_
  <id>" under "SceneObjects/<name>/": the animated ones as armatures "<name>.ExportJson" (our JSON,
  engine/anim/armature_data.h) with the movements the game plays by index: 0 idle (looped), 1 tap
  and 2 break (once each); the volcano (4, 2) has 0 idle and 1 erupt. The still ones as pictures
  "<name>.png" with three fragment looks "<name>_0.png" to "_2.png". Armatures are also written for
  the other ids 0 to 2 of every theme, which the loading scene preloads.
- The spark of a cut "SceneObjects/ani_cut.ExportJson" (movement 0, once), the volcano's lava
  "Animal/ani_yanjiang.ExportJson" (movement 0, one jump, once) and the invisible button image
  "Images/btn_home_1.png" that carries a decoration's tap counter.
Python 3, standard library only; every run gives the same bytes. The output is committed, so the
build never runs this.
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels"))
from generate_levels import DECORATIONS  # noqa: E402
from game_scene_images import THEMES  # noqa: E402
from placeholder_images import png, write_or_check  # noqa: E402
from front_end.json_text import dumps  # noqa: E402

FPS = 24


def skipped(theme, d):
    return (theme == 3 and d == 1) or (theme == 0 and d in (2, 8))


def animated(theme, d):
    if theme == 4 and d == 1:
        return False
    return d < 3 or (theme, d) == (2, 8) or (theme == 4 and d in (4, 5))


def name_of(theme, d):
    return f"mapresource_{theme}_{d}"


def movement(name, frames, loop):
    return {"name": name, "frames": frames, "frameRate": FPS, "loop": loop}


def armature(box, movements):
    return dumps({"armatures": [{"boundingBox": list(box), "bones": ["body"], "movements": movements}]}).encode()


def decoration_armature(theme, d):
    if (theme, d) == (4, 2):  # the volcano
        return armature((-80, -60, 160, 120), [movement("idle", 24, True), movement("erupt", 36, False)])
    return armature((-50, -50, 100, 100), [movement("idle", 24, True), movement("tap", 12, False),
                                           movement("break", 24, False)])


def shade(fill, by):
    return tuple(max(0, min(255, c + by)) for c in fill[:3]) + (255,)


def content():
    files = []
    for theme, fill in enumerate(THEMES):
        files.append((f"res/scene_sprite_{theme}_0.png", png(640, 100, shade(fill, -40))))
        files.append((f"res/scene_sprite_{theme}_1.png", png(640, 80, shade(fill, -60))))
        ids = sorted(set(DECORATIONS[theme]) | {0, 1, 2})
        for d in ids:
            if skipped(theme, d) and d > 2:
                continue
            folder = f"SceneObjects/{name_of(theme, d)}/{name_of(theme, d)}"
            if animated(theme, d) or d <= 2:  # the loading scene preloads ids 0 to 2 as armatures
                files.append((folder + ".ExportJson", decoration_armature(theme, d)))
            if animated(theme, d):
                continue
            files.append((folder + ".png", png(90, 90, shade(fill, 30 - 10 * d))))
            files += [(f"{folder}_{look}.png", png(28, 28, shade(fill, -20 * look))) for look in range(3)]
    files += [
        ("SceneObjects/ani_cut.ExportJson", armature((-40, -40, 80, 80), [movement("spark", 12, False)])),
        ("Animal/ani_yanjiang.ExportJson", armature((-30, -40, 60, 80), [movement("jump", 36, False)])),
        ("Images/btn_home_1.png", png(64, 64, (200, 90, 160, 255))),
    ]
    return files


if __name__ == "__main__":
    sys.exit(write_or_check(content(), __doc__.splitlines()[0]))
