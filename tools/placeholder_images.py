#!/usr/bin/env python3
"""Writes the placeholder pictures of the start-up screens into Resources/, and holds what the
other content generators share: the PNG writer, the flat placeholder look, bitmap fonts and
character maps drawn with real glyphs, and the writing of a file under Resources/.

Each picture is a real PNG of a deliberate size: a flat fill with a darker border, so that layout
code that divides by a picture's size always has a size, and a glance at a dump tells them apart.
Run from anywhere; the output is committed, so the build never runs this.
"""

import argparse
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # no cache folder beside the committed tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glyphs  # noqa: E402

# (path under Resources/, width, height, fill RGBA)
PICTURES = [
    ("Images/zuvo.png", 400, 200, (250, 250, 250, 255)),          # the maker's logo of the launch scene
    ("res/banner_ad.png", 640, 100, (40, 40, 40, 200)),           # the banner placeholder
    ("ui_facebook/ui_fb_head_max.png", 120, 120, (59, 89, 152, 255)),  # a player without a picture
    ("ui_facebook/ui_head_refresh.png", 48, 48, (255, 255, 255, 255)),  # the turning refresh icon
]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_of(width, height, pixel):
    """An 8-bit RGBA PNG whose pixel (x, y), counted from the top left, is pixel(x, y)."""
    rows = []
    for y in range(height):
        row = bytearray([0])  # filter type: none
        for x in range(width):
            row.extend(pixel(x, y))
        rows.append(bytes(row))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def png(width, height, fill):
    """The placeholder look: a flat fill with a darker border two pixels wide."""
    border = tuple(max(0, c - 60) for c in fill[:3]) + (fill[3],)

    def pixel(x, y):
        edge = x < 2 or y < 2 or x >= width - 2 or y >= height - 2
        return border if edge else fill
    return png_of(width, height, pixel)


def cell_font(face, size, page_file, cell, columns, glyph, offset, advance, space_advance, line_height,
              base, first=32, last=126):
    """A bitmap font of the characters first..last, each drawn in white (glyphs.py) inside its glyph
    box of its equal cell of the page, so text measures predictably and reads. Returns the ".fnt"
    text (bytes) and the page PNG."""
    cell_w, cell_h = cell
    glyph_w, glyph_h = glyph
    page_w, page_h = cell_w * columns, cell_h * ((last - first) // columns + 1)

    def cell_of(code):
        index = code - first
        return (index % columns) * cell_w, (index // columns) * cell_h

    drawn = {code: glyphs.coverage(chr(code), glyph) for code in range(first, last + 1) if code != 32}

    def pixel(x, y):
        code = first + (y // cell_h) * columns + x // cell_w
        lit = drawn.get(code, {}).get((x % cell_w, y % cell_h), 0)
        return (255, 255, 255, lit)

    lines = [
        f'info face="{face}" size={size} bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 '
        'aa=1 padding=0,0,0,0 spacing=1,1',
        f"common lineHeight={line_height} base={base} scaleW={page_w} scaleH={page_h} pages=1 packed=0",
        f'page id=0 file="{page_file}"',
        f"chars count={last - first + 1}",
    ]
    for code in range(first, last + 1):
        x, y = cell_of(code)
        if code == 32:
            lines.append(f"char id=32 x={x} y={y} width=0 height=0 xoffset=0 yoffset=0 "
                         f"xadvance={space_advance} page=0 chnl=15")
        else:
            lines.append(f"char id={code} x={x} y={y} width={glyph_w} height={glyph_h} "
                         f"xoffset={offset[0]} yoffset={offset[1]} xadvance={advance} page=0 chnl=15")
    return ("\n".join(lines) + "\n").encode("ascii"), png_of(page_w, page_h, pixel)


def glyph_sheet(characters, cell, fill):
    """A character map: the characters in a row of equal cells of cell[0] x cell[1], each drawn
    (glyphs.py) in the colour `fill` with a darker rim, on a transparent ground."""
    cell_w, cell_h = cell
    rim = tuple(max(0, c - 90) for c in fill[:3])
    drawn = [glyphs.coverage(c, cell) for c in characters]

    def pixel(x, y):
        lit = drawn[x // cell_w].get((x % cell_w, y), 0)
        if not lit:
            return (0, 0, 0, 0)
        # The rim darkens, so light digits read on light boards too.
        return (fill[:3] if lit > 160 else rim) + (fill[3] * lit // 255,)
    return png_of(cell_w * len(characters), cell_h, pixel)


RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources")


def write(path, data, root=RESOURCES):
    """Writes data to root/path, making its folders, and names it on standard output."""
    target = os.path.join(root, path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as out:
        out.write(data)
    print(path)


def write_or_check(files, description):
    """The main of a generator of (path, bytes) files under Resources/: writes them, or with --check
    only compares them with the committed ones. Returns the exit status."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--check", action="store_true", help="compare with the files instead of writing")
    args = parser.parse_args()
    different = []
    for path, data in files:
        if not args.check:
            write(path, data)
            continue
        try:
            with open(os.path.join(RESOURCES, path), "rb") as existing:
                same = existing.read() == data
        except OSError:
            same = False
        if not same:
            different.append(path)
    if different:
        print("differ from the generator:\n  " + "\n  ".join(different))
        return 1
    return 0


def main():
    for path, width, height, fill in PICTURES:
        write(path, png(width, height, fill))


if __name__ == "__main__":
    main()
