#!/usr/bin/env python3
"""Writes the placeholder pictures of the game scene into Resources/.

The same flat pictures with a darker border as placeholder_images.py (whose PNG writer this uses),
sized as the game scene uses them: plate textures cover the 640 x 960 canvas, border strips are
128 wide (scaled along each edge) and 64 high (scaled by 0.1875 to a 12-point rim). Run from
anywhere; the output is committed, so the build never runs this.
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
from placeholder_images import png  # noqa: E402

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
        ("ui_facebook/ui_icon_life.png", 64, 56, (230, 60, 70, 255)),  # the life a replay costs
    ] +
    [(f"res/ani_life_{i}.png", 96, 96, (230, 60 + 40 * i, 70, 255)) for i in range(1, 4)]  # its burst
)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources")
    for path, width, height, fill in PICTURES:
        target = os.path.join(root, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as out:
            out.write(png(width, height, fill))
        print(f"{path}: {width} x {height}")


if __name__ == "__main__":
    main()
