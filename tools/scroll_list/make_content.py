#!/usr/bin/env python3
"""Writes the scroll list's content into Resources/: the bitmap font "res/font.fnt" with its page
"res/font.png", and the refresh button "ui_res/btn_refresh.png".

The font covers printable ASCII (32..126) in equal cells of a 256 x 144 page, 16 cells a row; each
glyph is a flat block inside its cell, so text measures predictably (14 units a character, 8 for a
space, lines 24 high) and a glance at a dump shows where the letters sit. Run from anywhere; the
output is committed, so the build never runs this.
"""

import os
import struct
import zlib

CELL_W, CELL_H = 16, 24
COLUMNS = 16
FIRST, LAST = 32, 126
GLYPH_W, GLYPH_H = 12, 18
X_OFFSET, Y_OFFSET = 1, 3
ADVANCE, SPACE_ADVANCE = 14, 8
LINE_HEIGHT, BASE = 24, 20
PAGE_W = CELL_W * COLUMNS
PAGE_H = CELL_H * ((LAST - FIRST) // COLUMNS + 1)

BUTTON_W, BUTTON_H = 200, 64
BUTTON_FILL = (230, 180, 90, 255)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, pixel):
    rows = []
    for y in range(height):
        row = bytearray([0])  # filter type: none
        for x in range(width):
            row.extend(pixel(x, y))
        rows.append(bytes(row))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def cell_of(code):
    index = code - FIRST
    return (index % COLUMNS) * CELL_W, (index // COLUMNS) * CELL_H


def font_pixel(x, y):
    code = FIRST + (y // CELL_H) * COLUMNS + x // CELL_W
    inside = (0 <= x % CELL_W < GLYPH_W and 0 <= y % CELL_H < GLYPH_H)
    if code == 32 or code > LAST or not inside:
        return (0, 0, 0, 0)
    return (255, 255, 255, 255)


def button_pixel(x, y):
    edge = x < 3 or y < 3 or x >= BUTTON_W - 3 or y >= BUTTON_H - 3
    return tuple(max(0, c - 70) for c in BUTTON_FILL[:3]) + (255,) if edge else BUTTON_FILL


def font_text():
    lines = [
        'info face="Scroll List" size=20 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 '
        'aa=1 padding=0,0,0,0 spacing=1,1',
        f"common lineHeight={LINE_HEIGHT} base={BASE} scaleW={PAGE_W} scaleH={PAGE_H} pages=1 packed=0",
        'page id=0 file="font.png"',
        f"chars count={LAST - FIRST + 1}",
    ]
    for code in range(FIRST, LAST + 1):
        x, y = cell_of(code)
        if code == 32:
            lines.append(f"char id=32 x={x} y={y} width=0 height=0 xoffset=0 yoffset=0 "
                         f"xadvance={SPACE_ADVANCE} page=0 chnl=15")
        else:
            lines.append(f"char id={code} x={x} y={y} width={GLYPH_W} height={GLYPH_H} "
                         f"xoffset={X_OFFSET} yoffset={Y_OFFSET} xadvance={ADVANCE} page=0 chnl=15")
    return "\n".join(lines) + "\n"


def write(root, path, data):
    target = os.path.join(root, path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as out:
        out.write(data)
    print(path)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources")
    write(root, "res/font.fnt", font_text().encode("ascii"))
    write(root, "res/font.png", png(PAGE_W, PAGE_H, font_pixel))
    write(root, "ui_res/btn_refresh.png", png(BUTTON_W, BUTTON_H, button_pixel))


if __name__ == "__main__":
    main()
