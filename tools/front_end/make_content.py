#!/usr/bin/env python3
"""Writes the content of the front-end screens into Resources/: the pictures (pictures.py), the
dialog and level-page scene files (scene_files.py), the armature files (armatures.py), the sprite
sheets (sheets.py) and the TrueType font "res/tips.ttf" (block_font.py).

    tools/front_end/make_content.py            write the files
    tools/front_end/make_content.py --check    regenerate in memory; fail if the files differ

Python 3, standard library only; every run gives the same bytes. The output is committed, so the
build never runs this.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # no cache folders beside the committed tools
import armatures  # noqa: E402
import block_font  # noqa: E402
import scene_files  # noqa: E402
import sheets  # noqa: E402
from pictures import DIGIT_CELL, FLAT, FONT  # noqa: E402
from png_writer import grid, placeholder  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources")


def content():
    """(path under Resources/, bytes) of every file, in a fixed order."""
    out = [(path, placeholder(w, h, fill)) for path, w, h, fill in FLAT]
    out.append(("ui_facebook/daily_num.png",
                grid(10, 1, DIGIT_CELL[0], DIGIT_CELL[1], lambda i: (255, 200 - 10 * i, 40, 255))))
    out += [(path, text.encode()) for path, text in scene_files.files()]
    out += [(path, text.encode()) for path, text in armatures.files()]
    out += sheets.files()
    out.append((FONT, block_font.build("Plate Tips")))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the files instead of writing")
    args = parser.parse_args()
    different = []
    for path, data in content():
        target = os.path.join(ROOT, path)
        if args.check:
            try:
                with open(target, "rb") as existing:
                    same = existing.read() == data
            except OSError:
                same = False
            if not same:
                different.append(path)
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as out:
            out.write(data)
        print(path)
    if different:
        print("differ from the generator:\n  " + "\n  ".join(different))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
