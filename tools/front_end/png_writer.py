"""PNG pictures of the front-end content: the flat placeholders of tools/placeholder_images.py and,
for sheets and character maps, grids of bordered cells drawn with its pixel-function writer."""

import os
import sys

sys.dont_write_bytecode = True  # no cache folders beside the committed tools
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from placeholder_images import png as placeholder  # noqa: E402,F401
from placeholder_images import png_of as png_from  # noqa: E402


def darker(fill, by=60):
    return tuple(max(0, c - by) for c in fill[:3]) + (fill[3],)


def grid(columns, rows, cell_w, cell_h, fill_of):
    """A sheet of columns x rows equal cells; cell i (row-major) is a bordered block of fill_of(i)."""

    def pixel(x, y):
        cx, cy = x % cell_w, y % cell_h
        fill = fill_of((y // cell_h) * columns + x // cell_w)
        edge = cx < 2 or cy < 2 or cx >= cell_w - 2 or cy >= cell_h - 2
        return darker(fill) if edge else fill

    return png_from(columns * cell_w, rows * cell_h, pixel)
