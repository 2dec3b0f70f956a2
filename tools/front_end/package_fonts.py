"""The TrueType fonts the game names, copied from Debian's fonts-dejavu-core (scripts/setup installs
it) under the names the game asks for, with the package's licence beside them: DejaVu Sans Bold as
the HUD font "font.TTF", DejaVu Sans as the tips font "res/tips.ttf". The files are copied unchanged,
as the Bitstream Vera licence asks of fonts that keep their names."""

FOLDER = "/usr/share/fonts/truetype/dejavu/"
LICENCE = "/usr/share/doc/fonts-dejavu-core/copyright"
FONTS = [("font.TTF", "DejaVuSans-Bold.ttf"), ("res/tips.ttf", "DejaVuSans.ttf")]
LICENCE_FILE = "fonts-LICENSE.txt"


def files():
    """(path under Resources/, bytes) of the fonts and their licence."""
    out = []
    for name, face in FONTS:
        with open(FOLDER + face, "rb") as font:
            out.append((name, font.read()))
    with open(LICENCE, "rb") as licence:
        out.append((LICENCE_FILE, licence.read()))
    return out
