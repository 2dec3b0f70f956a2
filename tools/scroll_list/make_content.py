#!/usr/bin/env python3
"""Writes the scroll list's content into Resources/: the bitmap font "res/font.fnt" with its page
"res/font.png", and the refresh button "ui_res/btn_refresh.png".

The font covers printable ASCII (32..126) in equal cells of a 256 x 144 page, 16 cells a row; each
glyph is drawn in DejaVu Sans Mono Bold inside its cell, so text reads and measures predictably (14
units a character, 8 for a space, lines 24 high). Run from anywhere; the
output is committed, so the build never runs this.
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from placeholder_images import cell_font, png_of, write  # noqa: E402

CELL_W, CELL_H = 16, 24
COLUMNS = 16
FIRST, LAST = 32, 126
GLYPH_W, GLYPH_H = 12, 18
X_OFFSET, Y_OFFSET = 1, 3
ADVANCE, SPACE_ADVANCE = 14, 8
LINE_HEIGHT, BASE = 24, 20

BUTTON_W, BUTTON_H = 200, 64
BUTTON_FILL = (230, 180, 90, 255)


def button_pixel(x, y):
    edge = x < 3 or y < 3 or x >= BUTTON_W - 3 or y >= BUTTON_H - 3
    return tuple(max(0, c - 70) for c in BUTTON_FILL[:3]) + (255,) if edge else BUTTON_FILL


def main():
    font, page = cell_font("Scroll List", 20, "font.png", (CELL_W, CELL_H), COLUMNS, (GLYPH_W, GLYPH_H),
                           (X_OFFSET, Y_OFFSET), ADVANCE, SPACE_ADVANCE, LINE_HEIGHT, BASE, FIRST, LAST)
    write("res/font.fnt", font)
    write("res/font.png", page)
    write("ui_res/btn_refresh.png", png_of(BUTTON_W, BUTTON_H, button_pixel))


if __name__ == "__main__":
    main()
