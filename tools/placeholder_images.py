#!/usr/bin/env python3
"""Writes the placeholder pictures of the start-up screens into Resources/.

Each picture is a real PNG of a deliberate size: a flat fill with a darker border, so that layout
code that divides by a picture's size always has a size, and a glance at a dump tells them apart.
Run from anywhere; the output is committed, so the build never runs this.
"""

import os
import struct
import zlib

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


def png(width, height, fill):
    border = tuple(max(0, c - 60) for c in fill[:3]) + (fill[3],)
    rows = []
    for y in range(height):
        row = bytearray([0])  # filter type: none
        for x in range(width):
            edge = x < 2 or y < 2 or x >= width - 2 or y >= height - 2
            row.extend(border if edge else fill)
        rows.append(bytes(row))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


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
