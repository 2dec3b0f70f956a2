"""Glyph pictures for the generated bitmap fonts and digit sheets: each character drawn by FreeType
(through ctypes, from the libfreetype the engine links) in DejaVu Sans Mono Bold of the
fonts-dejavu-core package, fitted into a box and centred in it, so text in these fonts reads."""

import ctypes
import ctypes.util

FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"


class _Bitmap(ctypes.Structure):
    _fields_ = [("rows", ctypes.c_uint), ("width", ctypes.c_uint), ("pitch", ctypes.c_int),
                ("buffer", ctypes.POINTER(ctypes.c_ubyte)), ("num_grays", ctypes.c_ushort),
                ("pixel_mode", ctypes.c_ubyte), ("palette_mode", ctypes.c_ubyte),
                ("palette", ctypes.c_void_p)]


class _Generic(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("finalizer", ctypes.c_void_p)]


class _Vector(ctypes.Structure):
    _fields_ = [("x", ctypes.c_long), ("y", ctypes.c_long)]


class _GlyphSlot(ctypes.Structure):
    _fields_ = [("library", ctypes.c_void_p), ("face", ctypes.c_void_p), ("next", ctypes.c_void_p),
                ("glyph_index", ctypes.c_uint), ("generic", _Generic),
                ("metrics", ctypes.c_long * 8), ("linearHoriAdvance", ctypes.c_long),
                ("linearVertAdvance", ctypes.c_long), ("advance", _Vector), ("format", ctypes.c_uint),
                ("bitmap", _Bitmap), ("bitmap_left", ctypes.c_int), ("bitmap_top", ctypes.c_int)]


class _Face(ctypes.Structure):
    _fields_ = [("num_faces", ctypes.c_long), ("face_index", ctypes.c_long),
                ("face_flags", ctypes.c_long), ("style_flags", ctypes.c_long),
                ("num_glyphs", ctypes.c_long), ("family_name", ctypes.c_char_p),
                ("style_name", ctypes.c_char_p), ("num_fixed_sizes", ctypes.c_int),
                ("available_sizes", ctypes.c_void_p), ("num_charmaps", ctypes.c_int),
                ("charmaps", ctypes.c_void_p), ("generic", _Generic), ("bbox", ctypes.c_long * 4),
                ("units_per_EM", ctypes.c_ushort), ("ascender", ctypes.c_short),
                ("descender", ctypes.c_short), ("height", ctypes.c_short),
                ("max_advance_width", ctypes.c_short), ("max_advance_height", ctypes.c_short),
                ("underline_position", ctypes.c_short), ("underline_thickness", ctypes.c_short),
                ("glyph", ctypes.POINTER(_GlyphSlot))]


_LOAD_RENDER = 4
_face_cache = {}


def _face(pixel_size):
    if pixel_size not in _face_cache:
        library = ctypes.CDLL(ctypes.util.find_library("freetype"))
        handle = ctypes.c_void_p()
        if library.FT_Init_FreeType(ctypes.byref(handle)):
            raise RuntimeError("FreeType does not start")
        face = ctypes.POINTER(_Face)()
        if library.FT_New_Face(handle, FONT_FILE.encode(), 0, ctypes.byref(face)):
            raise RuntimeError(f"cannot read {FONT_FILE} (apt-get install fonts-dejavu-core)")
        library.FT_Set_Pixel_Sizes(face, 0, pixel_size)
        _face_cache[pixel_size] = (library, face)
    return _face_cache[pixel_size]


def coverage(character, box):
    """The character's coverage (0..255) in a box of box[0] x box[1] pixels, rows from the top, as
    a dictionary from (x, y) to the coverage of the lit pixels."""
    box_w, box_h = box
    # The font's line (ascent plus descent, 1.164 em) fits the box's height and a character's
    # advance (0.602 em) its width.
    size = max(1, min(int(box_h / 1.164), int(box_w / 0.602)))
    library, face = _face(size)
    if library.FT_Load_Char(face, ord(character), _LOAD_RENDER):
        return {}
    slot = face.contents.glyph.contents
    bitmap = slot.bitmap
    ascent = face.contents.ascender * size / face.contents.units_per_EM
    line = (face.contents.ascender - face.contents.descender) * size / face.contents.units_per_EM
    left = (box_w - slot.advance.x / 64) / 2 + slot.bitmap_left
    top = (box_h - line) / 2 + ascent - slot.bitmap_top
    lit = {}
    for row in range(bitmap.rows):
        for column in range(bitmap.width):
            value = bitmap.buffer[row * bitmap.pitch + column]
            x, y = int(round(left)) + column, int(round(top)) + row
            if value and 0 <= x < box_w and 0 <= y < box_h:
                lit[(x, y)] = value
    return lit
