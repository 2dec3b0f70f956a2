#include "net/GifToPngColours.h"

#include <algorithm>

namespace {

int paletteDepth(int highest) {
    if (highest < 2) return 1;
    if (highest < 4) return 2;
    if (highest < 16) return 4;
    return 8;
}

// Reduces 8-bit grey levels to the smallest depth that holds every one of them exactly; the depth.
int reduceGreyLevels(std::array<unsigned char, 256>& levels) {
    // A level fits depth d when it is a multiple of the step between the levels of the next
    // depth up: 17 from 8 to 4 bits, 5 from 4 to 2, 3 from 2 to 1.
    static const struct {
        int mask;
        int step;
    } kSteps[3] = {{15, 17}, {3, 5}, {1, 3}};
    int depth = 8;
    for (const auto& step : kSteps) {
        const bool fits = std::all_of(levels.begin(), levels.end(), [&](unsigned char level) {
            return level == (level & step.mask) * step.step;
        });
        if (!fits) break;
        for (unsigned char& level : levels) level = static_cast<unsigned char>(level & step.mask);
        depth /= 2;
    }
    return depth;
}

}  // namespace

bool IsGrayRgb(const GifColour& colour) {
    return colour.red == colour.green && colour.green == colour.blue;
}

GifPngColours ChoosePngColours(const GifImageRecord& image, const GifScreen& screen) {
    GifPngColours out;
    int transparent = image.transparent;
    if (transparent < 0 || transparent > 255 || image.usage[transparent] == 0) transparent = -1;

    int highest = 0;
    bool grey = true;
    for (int i = 0; i < 256; ++i) {
        if (image.usage[i] == 0) continue;
        highest = i;
        if (!IsGrayRgb(image.table[i])) grey = false;
    }
    for (int i = 0; i <= highest; ++i) {
        if (image.usage[i] == 0) ++out.unusedColours;
    }
    if (grey && transparent >= 0) {
        // A grey transparency names a level: it must not also be the level of another entry.
        for (int i = 0; i < 256 && grey; ++i) {
            if (i != transparent && image.table[i].red == image.table[transparent].red) grey = false;
        }
    }

    const int backgroundIndex = screen.background > 0 ? screen.background : -1;
    if (grey) {
        std::array<unsigned char, 256> levels;
        for (int i = 0; i < 256; ++i) levels[i] = image.table[i].red;
        const int depth = reduceGreyLevels(levels);
        if (paletteDepth(highest) >= depth) {
            out.grey = true;
            out.bitDepth = depth;
            out.samples = levels;
            if (transparent >= 0) {
                out.hasTransparency = true;
                out.transparentGrey = levels[transparent];
            }
            if (backgroundIndex >= 0 && IsGrayRgb(screen.globalTable[backgroundIndex])) {
                const int top = (1 << depth) - 1;
                out.background = (screen.globalTable[backgroundIndex].red * top + 127) / 255;
            }
            return out;
        }
    }

    for (int i = 0; i < 256; ++i) out.samples[i] = static_cast<unsigned char>(i);
    if (backgroundIndex >= 0) {
        const auto found =
            std::find(image.table.begin(), image.table.end(), screen.globalTable[backgroundIndex]);
        if (found != image.table.end()) {
            out.background = int(found - image.table.begin());
            highest = std::max(highest, out.background);
        }
    }
    // The depth follows the palette's final length, so that a background entry past the used
    // ones still fits.
    out.bitDepth = paletteDepth(highest);
    out.palette.assign(image.table.begin(), image.table.begin() + highest + 1);
    if (transparent >= 0) {
        out.hasTransparency = true;
        std::swap(out.samples[0], out.samples[transparent]);
        std::swap(out.palette[0], out.palette[transparent]);
        if (out.background >= 0) out.background = out.samples[out.background];
    }
    return out;
}
