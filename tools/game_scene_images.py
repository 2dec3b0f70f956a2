#!/usr/bin/env python3
"""Writes the placeholder pictures of the game scene, the strips of its walls, 3D steel and water,
and the spark a blade makes on steel, into Resources/.

The same flat pictures with a darker border as placeholder_images.py (whose PNG writer this uses),
sized as the game scene uses them: plate textures cover the 640 x 960 canvas, border strips are
128 wide (scaled along each edge) and 64 high (scaled by 0.1875 to a 12-point rim). Run from
anywhere; the output is committed, so the build never runs this.
"""

import json
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
from placeholder_images import glyph_sheet, png, png_of, write  # noqa: E402

# Plate colour of each theme: grassland, desert, jungle, ice world, volcano.
THEMES = [(150, 170, 180, 255), (200, 180, 130, 255), (120, 150, 120, 255), (190, 215, 235, 255),
          (150, 110, 100, 255)]

# (path under Resources/, width, height, fill RGBA)
PICTURES = (
    [(f"levels/map_texture{t}.png", 640, 960, fill) for t, fill in enumerate(THEMES)] +
    [(f"qiege/profile_border{t}_{v}.png", 128, 64, (90, 90, 90, 255)) for t in range(5) for v in range(2)] +
    [(f"qiege/steel_border{t}_0.png", 128, 64, (60, 70, 80, 255)) for t in range(5)] +
    [
        ("qiege/blade.png", 32, 32, (255, 255, 255, 255)),            # the finger's trail
        ("qiege/spark.png", 16, 16, (255, 230, 150, 255)),            # one particle of the spark
        ("ui_facebook/ui_icon_life.png", 64, 56, (230, 60, 70, 255)),  # the life a replay costs
    ] +
    [(f"res/ani_life_{i}.png", 96, 96, (230, 60 + 40 * i, 70, 255)) for i in range(1, 4)] +  # its burst
    [
        ("ui_res/probg.png", 120, 120, (40, 60, 70, 255)),     # the progress ring's back
        ("ui_res/pro.png", 96, 96, (139, 236, 231, 255)),      # the ring itself
        ("ui_res/proget.png", 120, 40, (255, 255, 200, 255)),  # its flash after a cut
        ("ui_res/prodot.png", 16, 16, (255, 255, 255, 255)),   # the dot running round it
        ("ui_res/coin.png", 32, 32, (250, 200, 40, 255)),      # a coin of the shatter
        ("ui_res/btn_zant.png", 80, 80, (70, 130, 200, 255)),  # pause
        # The menu's buttons are drawn larger than pause and scaled down to its size.
        ("ui_res/btn_music_on.png", 100, 100, (70, 200, 130, 255)),
        ("ui_res/btn_music_off.png", 100, 100, (120, 120, 120, 255)),
        ("ui_res/btn_zt_retry.png", 100, 100, (230, 160, 60, 255)),
        ("ui_res/btn_home.png", 100, 100, (200, 90, 90, 255)),
        ("ui_res/btn_home_1.png", 100, 100, (200, 90, 160, 255)),
        ("ui_res/timewarn.png", 64, 32, (230, 40, 40, 160)),   # an edge strip of the last ten seconds
        ("res/taptoplay.png", 300, 60, (255, 255, 255, 220)),  # the pause overlay's prompt
    ] +
    # Fragments of a cut, three looks per theme.
    [(f"ui_res/cube{t}_{v}.png", 24, 24, tuple(max(0, c - 25 * v) for c in fill[:3]) + (255,))
     for t, fill in enumerate(THEMES) for v in range(3)] +
    # The flash along a cut, frames 2 to 9 of fire and of water.
    [(f"qiege/{kind}_{i}.png", 64, 64, colour) for kind, colour in
     (("fire", (250, 140, 40, 200)), ("water", (80, 160, 250, 200))) for i in range(2, 10)] +
    [
        ("ui_res/feidie.png", 120, 160, (200, 255, 200, 140)),     # the UFO's beam
        ("Animal/qiqiu.png", 200, 300, (230, 80, 90, 255)),        # the older balloon
        ("ui_res/laser.png", 16, 64, (255, 80, 80, 220)),          # the saw's beam, stretched to the head
        ("ui_res/laser_source.png", 48, 48, (120, 120, 140, 255)),  # where the beam comes from
    ] +
    # The blade flashing over a cut, and the laser's head.
    [(f"ui_res/o_blade{i}.png", 12, 128, (255, 255, 255, 120 + 25 * i)) for i in range(1, 6)] +
    [(f"ui_res/laser{i}.png", 32, 32, (255, 60 + 60 * i, 60, 255)) for i in range(1, 4)]
)

# The score badge's digit sheets: 11 cells of 45 x 65, the times sign at '/', then '0' to '9'.
BADGE_DIGITS = ((2, (250, 220, 60, 255)), (3, (250, 120, 40, 255)), (4, (60, 40, 20, 255)))

# Strips that repeat along the walls and the 3D steel (power-of-two sizes, so they can wrap): the
# wall under every edge, the steel face and the steel wall, by theme.
STRIPES = (
    [(f"qiege/profile_texture{t}_0.png", 512, 32, tuple(max(0, c - 50) for c in fill[:3]) + (255,))
     for t, fill in enumerate(THEMES)] +
    [(f"Images/steel{t}_1.png", 128, 128, (150, 160, 170, 255)) for t in range(5)] +
    [(f"Images/steel{t}_2.png", 512, 32, (90, 100, 110, 255)) for t in range(5)]
)

# The water along the outline: 11 frames per theme whose crest moves along the strip.
WAVE_FRAMES = 11
WAVE_SIZE = (200, 40)


def striped(width, height, fill):
    """Vertical bands every 32 pixels, darker every other one, so a wrap shows."""
    def pixel(x, y):
        shade = 0 if (x // 32) % 2 == 0 else 25
        return bytes([max(0, fill[0] - shade), max(0, fill[1] - shade), max(0, fill[2] - shade), fill[3]])
    return png_of(width, height, pixel)


def wave(theme, frame):
    width, height = WAVE_SIZE
    crest = (frame - 1) * width // WAVE_FRAMES
    base = THEMES[theme]

    def pixel(x, y):
        near = abs(x - crest) < 20 and y < height // 2
        return bytes([min(255, base[0] // 2 + (80 if near else 0)), min(255, base[1] // 2 + 60),
                      min(255, 160 + (60 if near else 0)), 170])
    return png_of(width, height, pixel)


# The spark where a stroke meets steel: a short burst of yellow particles flying out in every
# direction and falling as they fade to orange.
SPARK = {
    "maxParticles": 24, "duration": 0.2, "particleLifespan": 0.4,
    "startColorRed": 1, "startColorGreen": 0.95, "startColorBlue": 0.6, "startColorAlpha": 1,
    "finishColorRed": 1, "finishColorGreen": 0.5, "finishColorBlue": 0.1, "finishColorAlpha": 0,
    "startParticleSize": 12, "finishParticleSize": 2, "positionType": 1,
    "angle": 90, "angleVariance": 180, "speed": 160, "speedVariance": 60, "gravityy": -400,
    "particleLifespanVariance": 0.1,
    "textureFileName": "qiege/spark.png",
}


def main():
    for path, width, height, fill in PICTURES:
        write(path, png(width, height, fill))
    for path, width, height, fill in STRIPES:
        write(path, striped(width, height, fill))
    for n, fill in BADGE_DIGITS:
        write(f"ui_res/num{n}.png", glyph_sheet("\u00d70123456789", (45, 65), fill))
    for theme in range(len(THEMES)):
        for frame in range(1, WAVE_FRAMES + 1):
            write(f"qiege/wave/wave{theme}_{frame}.png", wave(theme, frame))
    write("plist/huohua.plist", (json.dumps(SPARK, indent=2) + "\n").encode("ascii"))


if __name__ == "__main__":
    main()
