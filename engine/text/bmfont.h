#pragma once
// Bitmap fonts read from AngelCode ".fnt" text files: "info", "common", "page", "char" and "kerning"
// lines of key=value pairs (values may be quoted). Lines of other kinds are ignored.
//
// Promises: a file is parsed once and shared (the cache lives until purgeCache; labels keep what they
// use alive); a missing file, or one without a "common" line of positive lineHeight, gives null and a
// log line; malformed numbers read as 0. The page pictures are loaded into the texture cache when
// present (a missing page logs; metrics do not need it).

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class Texture2D;

struct BMFontGlyph {
    Rect rect;  // in the page picture, from its top left
    float xOffset = 0;
    float yOffset = 0;  // from the line's top down to the glyph's top
    float xAdvance = 0;
    int page = 0;
};

struct BMFontConfiguration {
    std::string face;
    float size = 0;
    float lineHeight = 0;
    float base = 0;
    std::vector<std::string> pages;  // resource names of the page pictures, by page id
    std::map<char32_t, BMFontGlyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;

    // The glyph of `character`, or null.
    const BMFontGlyph* glyph(char32_t character) const;
    // The kerning between two characters (0 when none).
    float kerning(char32_t first, char32_t second) const;

    // Parses `text` (the contents of a file called `name`, for page paths and logs); null when invalid.
    static std::shared_ptr<const BMFontConfiguration> parse(const std::string& text, const std::string& name);
    // The shared configuration of the resource `fntFile`, or null.
    static std::shared_ptr<const BMFontConfiguration> load(const std::string& fntFile);
    // Forgets every parsed file.
    static void purgeCache();
};

}  // namespace engine
