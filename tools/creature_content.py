#!/usr/bin/env python3
"""Writes the content of the game scene's creatures into Resources/.

    tools/creature_content.py            write the files
    tools/creature_content.py --check    regenerate in memory; fail if the files differ

- Armatures (our JSON ".ExportJson", engine/anim/armature_data.h): "Animal/ani_animal_<n>.ExportJson"
  for every armature number of "levels/animal_parameter.csv" (1 to 17), each with the movements the
  game plays by name: walk0/walk1 and swalk0/swalk1 (looped walks, down/up), turn and sturn (into the
  special form and back, once), dead0/dead1 (once), cheer0 (looped) and revive (once); movement 0 is
  walk0, which screens play by index. Their lengths carry the game's timing: a turn lasts 1 s, the
  mole's 1.25 s (its dig sound comes at 0.9 s) and its way back 1.5 s (sound at 1.2 s), the puffer's
  1.25 s (sound at 1 s), the splitter's 2 s (it sparkles 2 s after standing still); dying takes 2 s
  (the shadow goes at 0.8 s, the creature freezes at 2 s) and reviving 1 s. Bounding boxes are sized
  from each species' hit radius, around the creature's position.
- "Animal/ani_flash1.ExportJson": the respawn flash, movements by index: 0 appear (1 s, once), 1 glow
  (looped), 2 burst (once), 3 vanish (1 s, once).
- Pictures: the shadow "Images/ani_shadow.png" (an ellipse, 90 x 34, drawn 50 below a creature), the
  afterimages "LevelMap/canying1.png" / "canying2.png" (moving down / up, 110 x 100), the fence
  marker frame "num_money_jia.png" (a ring of 12 posts, 208 x 208 for the fence's radius of 100) in
  the sheet "plist/animal_marks.plist" with its page, and the particle pictures.
- Particles (engine/anim/particle_system.h): the mole's dust "Animal/dishu.plist" (short-lived) and
  the skunk's cloud "Animal/pi.plist" (particles live 6 s, so a cloud that stops puffing at 2.5 s is
  empty just before its removal at 8.6 s).
- Sounds: one silent MPEG frame under each creature sound's name.
Python 3, standard library only; every run gives the same bytes. The output is committed, so the
build never runs this.
"""

import csv
import json
import math
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
from placeholder_images import RESOURCES, chunk, write_or_check  # noqa: E402
from shop_content import silent_mp3  # noqa: E402

FPS = 24

# Frames of each movement, and the species whose movements run longer.
WALKS = ["walk0", "walk1", "swalk0", "swalk1"]
DEFAULT_FRAMES = {"turn": 24, "sturn": 24, "dead0": 48, "dead1": 48, "cheer0": 24, "revive": 24}
SPECIES_FRAMES = {
    5: {"turn": 30, "sturn": 36},  # mole
    6: {"turn": 30},               # puffer
    9: {"turn": 48},               # splitter
}
LOOPED = set(WALKS) | {"cheer0"}
MOVEMENTS = WALKS + ["turn", "sturn", "dead0", "dead1", "cheer0", "revive"]
RADIUS_FOR_NONE = 30  # the box of a species without a radius

FLASH = [("appear", 24, False), ("glow", 12, True), ("burst", 24, False), ("vanish", 24, False)]

SOUNDS = ["ani_baozi", "ani_bianse", "ani_dishu1", "ani_bianda", "ani_xingxing", "ani_dishu", "ani_fangpi",
          "ani_shengcheng1", "ani_shengcheng2"]


def dumps(tree):
    return json.dumps(tree, indent=1) + "\n"


def species_rows():
    """(armature number, hit radius) of every species row."""
    with open(os.path.join(RESOURCES, "levels", "animal_parameter.csv"), newline="") as table:
        rows = list(csv.reader(table))[1:]
    return [(int(row[1]), int(row[3])) for row in rows]


def movement(name, frames, loop):
    return {"name": name, "frames": frames, "frameRate": FPS, "loop": loop}


def creature_armature(number, radius):
    r = radius or RADIUS_FOR_NONE
    frames = dict(DEFAULT_FRAMES, **SPECIES_FRAMES.get(number, {}))
    return {"armatures": [{
        "name": f"ani_animal_{number}",
        "boundingBox": [-2 * r, -2 * r, 4 * r, 4 * r],
        "bones": ["body", "head"],
        "movements": [movement(m, frames.get(m, 24), m in LOOPED) for m in MOVEMENTS],
    }]}


def flash_armature():
    return {"armatures": [{
        "name": "ani_flash1",
        "boundingBox": [-60, -60, 120, 120],
        "bones": ["light"],
        "movements": [movement(name, frames, loop) for name, frames, loop in FLASH],
    }]}


def png_of(width, height, pixel):
    rows = []
    for y in range(height):
        row = bytearray([0])  # filter type: none
        for x in range(width):
            row.extend(pixel(x, y))
        rows.append(bytes(row))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


CLEAR = (0, 0, 0, 0)


def ellipse(width, height, colour):
    def pixel(x, y):
        dx = (x + 0.5 - width / 2) / (width / 2)
        dy = (y + 0.5 - height / 2) / (height / 2)
        return colour if dx * dx + dy * dy <= 1 else CLEAR
    return png_of(width, height, pixel)


def afterimage(up):
    # A pale silhouette: a body ellipse with the head on the side it runs to.
    width, height = 110, 100
    head_y = 28 if up else 72

    def pixel(x, y):
        body = ((x - 55) / 45) ** 2 + ((y - 55) / 32) ** 2 <= 1
        head = (x - 55) ** 2 + (y - head_y) ** 2 <= 18 ** 2
        return (230, 240, 255, 200) if body or head else CLEAR
    return png_of(width, height, pixel)


FENCE_SIZE = 208


def fence_pixel(x, y):
    # Posts at the 12 ring points (radius 100 around the centre) joined by a thin rail.
    cx = cy = FENCE_SIZE / 2
    px, py = x + 0.5 - cx, cy - (y + 0.5)
    for i in range(12):
        a = i * math.pi / 6
        if (px - 100 * math.sin(a)) ** 2 + (py - 100 * math.cos(a)) ** 2 <= 16:
            return (120, 80, 40, 255)
    if abs(math.hypot(px, py) - 100) <= 1.2:
        return (170, 120, 60, 255)
    return CLEAR


def marks_sheet():
    return dumps({"texture": "animal_marks.png",
                  "frames": {"num_money_jia.png": {"rect": [0, 0, FENCE_SIZE, FENCE_SIZE]}}})


# Dust kicked up behind a digging creature: a low puff rising and spreading a little.
DUST_MOTION = {"angle": 90, "angleVariance": 50, "speed": 30, "speedVariance": 12,
               "sourcePositionVariancex": 10, "sourcePositionVariancey": 3, "gravityy": -20}
# A skunk's cloud: slow drift in every direction from a wide source, each puff turning.
CLOUD_MOTION = {"angle": 90, "angleVariance": 180, "speed": 8, "speedVariance": 4,
                "sourcePositionVariancex": 20, "sourcePositionVariancey": 20,
                "rotationEnd": 90, "rotationEndVariance": 90}


def particles(max_particles, life, rate, start, finish, size, texture, motion):
    return dumps({"maxParticles": max_particles, "duration": -1, "particleLifespan": life,
                  "emissionRate": rate,
                  "startColorRed": start[0], "startColorGreen": start[1], "startColorBlue": start[2],
                  "startColorAlpha": start[3],
                  "finishColorRed": finish[0], "finishColorGreen": finish[1], "finishColorBlue": finish[2],
                  "finishColorAlpha": finish[3],
                  "startParticleSize": size, "finishParticleSize": size / 2, "positionType": 1,
                  "textureFileName": texture, **motion})


def content():
    """(path under Resources/, bytes) of every file, in a fixed order."""
    out = []
    for number, radius in species_rows():
        out.append((f"Animal/ani_animal_{number}.ExportJson", dumps(creature_armature(number, radius)).encode()))
    out.append(("Animal/ani_flash1.ExportJson", dumps(flash_armature()).encode()))
    out.append(("Images/ani_shadow.png", ellipse(90, 34, (0, 0, 0, 90))))
    out.append(("LevelMap/canying1.png", afterimage(False)))
    out.append(("LevelMap/canying2.png", afterimage(True)))
    out.append(("plist/animal_marks.plist", marks_sheet().encode()))
    out.append(("plist/animal_marks.png", png_of(FENCE_SIZE, FENCE_SIZE, fence_pixel)))
    out.append(("Animal/dishu.png", ellipse(16, 16, (255, 255, 255, 200))))
    out.append(("Animal/dishu.plist",
                particles(30, 0.6, 40, (0.55, 0.4, 0.25, 1), (0.55, 0.4, 0.25, 0), 14, "dishu.png", DUST_MOTION).encode()))
    out.append(("Animal/pi.png", ellipse(32, 32, (255, 255, 255, 160))))
    out.append(("Animal/pi.plist",
                particles(60, 6.0, 20, (0.6, 0.8, 0.3, 0.8), (0.5, 0.7, 0.3, 0), 40, "pi.png", CLOUD_MOTION).encode()))
    out += [(f"sound/{name}.mp3", silent_mp3()) for name in SOUNDS]
    return out


def main():
    return write_or_check(content(), __doc__.splitlines()[0])


if __name__ == "__main__":
    sys.exit(main())
