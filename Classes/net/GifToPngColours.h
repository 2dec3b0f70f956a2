#pragma once
// How the colours of one GIF image are written as PNG. A picture whose used colours are all grey
// becomes grey samples at the smallest bit depth that holds its levels exactly, unless a palette
// would be smaller still or its transparent colour's level is shared with another table entry;
// any other picture becomes a palette of the entries up to the highest used one. A transparent
// index that no pixel uses is dropped; in a palette the transparent entry is moved to index 0,
// so a single transparency entry covers it.

#include <array>
#include <vector>

#include "net/GifToPngData.h"

struct GifPngColours {
    // Grey samples (PNG colour type 0) rather than palette indices (type 3).
    bool grey = false;
    int bitDepth = 8;
    // The PNG sample of each GIF index.
    std::array<unsigned char, 256> samples{};
    // Palette images: the PNG palette, one entry per index up to the highest one used.
    std::vector<GifColour> palette;
    // Palette: index 0 is fully transparent. Grey: samples of `transparentGrey` are.
    bool hasTransparency = false;
    int transparentGrey = 0;
    // The background as a palette index or a grey sample; -1 for none.
    int background = -1;
    // Palette entries that no pixel uses.
    int unusedColours = 0;
};

// Whether `colour` has equal red, green and blue.
bool IsGrayRgb(const GifColour& colour);

// The PNG form of `image` of the stream with the logical screen `screen`.
GifPngColours ChoosePngColours(const GifImageRecord& image, const GifScreen& screen);
