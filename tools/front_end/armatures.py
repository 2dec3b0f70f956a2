"""The armature files (our JSON ".ExportJson", engine/anim/armature_data.h) that the loading scene
preloads, but for the creatures and the respawn flash, which tools/creature_content.py writes, and
the decorations, which tools/decorations.py writes. Each
file holds one armature named after the file; its first movement is the one a screen plays by
index 0."""

from json_text import dumps

# Movements that play once (the rest loop).
ONCE = {"unlock", "hit", "burst", "down", "break", "tap", "end", "land"}


def _movement(name, frames=24, rate=24):
    return {"name": name, "frames": frames, "frameRate": rate, "loop": name not in ONCE}


def _armature(box, movements, bones=("body",)):
    return {"armatures": [{"boundingBox": list(box), "bones": list(bones),
                           "movements": [_movement(m) for m in movements]}]}


# (path under Resources/, bounding box x, y, w, h, movement names)
ARMATURES = (
    [
        ("Animal/ani_frist.ExportJson", (0, 0, 640, 960), ["show"]),  # the title picture's animation
        ("Animal/xg_btn_weijiesuo.ExportJson", (-48, -48, 96, 96), ["unlock"]),
        ("Animal/ani_ufo2.ExportJson", (-80, -40, 160, 100), ["fly", "land"]),
        ("Animal/ani_wujin.ExportJson", (0, 0, 640, 200), ["show"]),
        ("Animal/duang1.ExportJson", (-60, -60, 120, 120), ["hit"]),
        ("Animal/ani_bag.ExportJson", (-70, -50, 140, 100), ["open", "close"]),
        ("Animal/ani_snow.ExportJson", (-320, -480, 640, 960), ["fall", "snow", "end"]),
        ("Animal/ani_ufo1.ExportJson", (-90, -50, 180, 120), ["fly", "intro", "down"]),
        ("Animal/ani_shuijing.ExportJson", (-40, -40, 80, 80), ["idle", "fly", "burst"]),
        # preloaded only by the preloading scene that leads to the title
        ("Animal/ani_open.ExportJson", (-160, -120, 320, 240), ["open"]),
        ("Animal/ani_proptime.ExportJson", (-60, -60, 120, 120), ["tick"]),
        ("Animal/ani_boat1.ExportJson", (-120, -60, 240, 140), ["sail"]),
        ("Animal/ani_coco.ExportJson", (-60, -90, 120, 180), ["sway"]),
        ("Animal/ani_Pelecanus.ExportJson", (-70, -50, 140, 110), ["fly"]),
        ("Animal/ani_coin.ExportJson", (-30, -30, 60, 60), ["spin"]),
        ("Animal/yanwu.ExportJson", (-80, -60, 160, 120), ["puff"]),
        ("Animal/yanwu1.ExportJson", (-80, -60, 160, 120), ["puff"]),
    ]
)


def files():
    return [(path, dumps(_armature(box, movements)))
            for path, box, movements in ARMATURES]
