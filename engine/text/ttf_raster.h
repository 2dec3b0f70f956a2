#pragma once
// TTF text drawn with FreeType: the glyphs of a label's laid-out letters rasterised into one picture
// of the label's content. Internal to engine/text.
//
// The layout keeps its fixed metric (so text measures the same everywhere); each glyph is drawn at
// the font size in pixels on its letter box's baseline, a quarter of the font size above the box's
// bottom, centred in the box and narrowed to the box's width when it is wider, and whatever falls
// outside the picture is cut off, so no pixel leaves the content. The
// font file is found through FileUtils; a font that is missing or unreadable, and every system font
// name, draws with DejaVu Sans from the font package (fonts-dejavu-core), logged once per name.
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/label.h"

namespace engine {
namespace ttf {

// A `width` x `height` RGBA picture (rows from the top, white, coverage as alpha) of `letters`
// drawn with `fontFile` at `fontSize` pixels; empty when no font at all can be read.
std::vector<uint8_t> rasterize(const std::string& fontFile, float fontSize,
                               const std::vector<LabelLetter>& letters, int width, int height);
// The halo of a picture made by rasterize, the same size: each pixel takes the strongest coverage
// within `radius` pixels of it, at full strength (`soft` false: an outline) or fading to nothing at
// the radius's end (`soft` true: a glow).
std::vector<uint8_t> spread(const std::vector<uint8_t>& rgba, int width, int height, int radius, bool soft);

}  // namespace ttf
}  // namespace engine
