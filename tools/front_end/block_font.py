"""A small TrueType font of block glyphs for printable ASCII: every character is a filled box
(a narrow one for punctuation), the space is empty and .notdef is a hollow box. It is a complete
font (the ten tables a TrueType renderer needs), so a device or a font tool can load it, and text
set in it shows where each character stands."""

import struct

UNITS_PER_EM = 1000
ASCENT, DESCENT = 800, 200
ADVANCE = 600
FIRST, LAST = 32, 126
PUNCTUATION = set(".,:;'`!|")


def _box(x0, y0, x1, y1):
    """One clockwise contour (TrueType outer contours run clockwise)."""
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


def _glyph(contours):
    if not contours:
        return b""
    points = [p for contour in contours for p in contour]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    data = struct.pack(">hhhhh", len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for contour in contours:
        end += len(contour)
        data += struct.pack(">H", end)
    data += struct.pack(">H", 0)  # no instructions
    data += bytes([0x01] * len(points))  # every point on the curve, coordinates as 16-bit deltas
    for axis in (0, 1):
        previous = 0
        for point in points:
            data += struct.pack(">h", point[axis] - previous)
            previous = point[axis]
    return data + b"\0" * (-len(data) % 4)


def _glyphs():
    """(outline contours, left side bearing) of .notdef, then of each character FIRST..LAST."""
    glyphs = [([_box(50, 0, 550, 700), list(reversed(_box(120, 70, 480, 630)))], 50)]
    for code in range(FIRST, LAST + 1):
        if code == 32:
            glyphs.append(([], 0))
        elif chr(code) in PUNCTUATION:
            glyphs.append(([_box(250, 0, 350, 700)], 250))
        else:
            glyphs.append(([_box(80, 0, 520, 700)], 80))
    return glyphs


def _checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def _name_table(family):
    names = {1: family, 2: "Regular", 3: family + " 1.0", 4: family, 5: "Version 1.0",
             6: family.replace(" ", "") + "-Regular"}
    records, strings = b"", b""
    for name_id, text in sorted(names.items()):
        encoded = text.encode("utf-16-be")
        records += struct.pack(">HHHHHH", 3, 1, 0x409, name_id, len(encoded), len(strings))
        strings += encoded
    return struct.pack(">HHH", 0, len(names), 6 + len(records)) + records + strings


def _cmap_table():
    segments = [(FIRST, LAST, (1 - FIRST) % 65536), (0xFFFF, 0xFFFF, 1)]
    seg_x2 = 2 * len(segments)
    sub = struct.pack(">HHHHHHH", 4, 16 + 8 * len(segments), 0, seg_x2, 4, 1, 0)
    sub += b"".join(struct.pack(">H", end) for _, end, _ in segments) + struct.pack(">H", 0)
    sub += b"".join(struct.pack(">H", start) for start, _, _ in segments)
    sub += b"".join(struct.pack(">H", delta) for _, _, delta in segments)
    sub += b"".join(struct.pack(">H", 0) for _ in segments)
    # Unicode BMP and Windows Unicode both point at the one subtable.
    return struct.pack(">HHHHIHHI", 0, 2, 0, 3, 20, 3, 1, 20) + sub


def build(family):
    glyphs = _glyphs()
    count = len(glyphs)
    glyf, loca = b"", []
    for contours, _ in glyphs:
        loca.append(len(glyf))
        glyf += _glyph(contours)
    loca.append(len(glyf))
    tables = {
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B,
                             UNITS_PER_EM, 0, 0, 50, 0, 550, 700, 0, 8, 2, 1, 0),
        b"hhea": struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, ASCENT, -DESCENT, 0, ADVANCE, 50, 50,
                             550, 1, 0, 0, 0, 0, 0, 0, 0, count),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, count, 8, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0,
                             0, 0),
        b"OS/2": struct.pack(">HhHHHhhhhhhhhhhh", 4, ADVANCE, 400, 5, 0, 650, 600, 0, 75, 650, 600, 0,
                             350, 50, 300, 0) +
        bytes(10) + struct.pack(">IIII", 1, 0, 0, 0) + b"NONE" +
        struct.pack(">HHHhhhHHIIhhHHH", 0x0040, FIRST, LAST, ASCENT, -DESCENT, 0, ASCENT, DESCENT,
                    1, 0, 500, 700, 0, 32, 1),
        b"hmtx": b"".join(struct.pack(">Hh", ADVANCE, lsb) for _, lsb in glyphs),
        b"cmap": _cmap_table(),
        b"loca": b"".join(struct.pack(">I", offset) for offset in loca),
        b"glyf": glyf,
        b"name": _name_table(family),
        b"post": struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 1, 0, 0, 0, 0),
    }
    tags = sorted(tables)
    power = 1
    while power * 2 <= len(tags):
        power *= 2
    header = struct.pack(">IHHHH", 0x00010000, len(tags), power * 16, power.bit_length() - 1,
                         len(tags) * 16 - power * 16)
    offset = len(header) + 16 * len(tags)
    directory, body = b"", b""
    for tag in tags:
        data = tables[tag]
        directory += struct.pack(">4sIII", tag, _checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    font = bytearray(header + directory + body)
    adjustment = (0xB1B0AFBA - _checksum(bytes(font))) & 0xFFFFFFFF
    head_at = offset + sum(len(tables[t]) + (-len(tables[t]) % 4) for t in tags[:tags.index(b"head")])
    font[head_at + 8:head_at + 12] = struct.pack(">I", adjustment)
    return bytes(font)
