/*
 * Draws laid-out letters into an RGBA picture with FreeType, and grows such a picture into an
 * outline or a glow. rasterize takes a face from the process-wide Fonts cache, sets its pixel
 * size, then squeezes, renders and blits one letter at a time. Faces are shared between calls, so
 * the size is set anew on each call and the transform is undone after each glyph. spread uses no
 * font: it reads only the alpha of a finished picture, so it has to come after rasterize.
 */
#include "engine/text/ttf_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"

namespace engine {
namespace ttf {

namespace {

const char* const kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// FreeType and the faces opened, for the life of the process.
struct Fonts {
    FT_Library library = nullptr;
    std::map<std::string, FT_Face> faces;  // by the name asked for; null: not readable

    Fonts() {
        if (FT_Init_FreeType(&library) != 0) {
            log("Label: FreeType cannot start");
            // With a null library, open refuses every path, the fallback included, and rasterize
            // then returns an empty picture.
            library = nullptr;
        }
    }
    ~Fonts() {
        // A fallback face stands under several names; each face is closed once.
        std::set<FT_Face> open;
        for (auto& entry : faces)
            if (entry.second) open.insert(entry.second);
        // Faces go before the library: FT_Done_FreeType also frees the faces still open in it, so
        // closing one afterwards would touch freed memory.
        for (FT_Face face : open) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face open(const std::string& path) {
        FT_Face face = nullptr;
        if (!library || path.empty() || FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
        return face;
    }
    // Resolves a name once. The outcome is kept under the name asked for, even when it is the
    // fallback or null, so later calls neither read the disk nor log again; a file that appears
    // later under that name is not noticed.
    FT_Face face(const std::string& name) {
        auto found = faces.find(name);
        if (found != faces.end()) return found->second;
        FileUtils* files = FileUtils::getInstance();
        const std::string path = name.empty() ? "" : files->fullPathForFilename(name);
        FT_Face face = path.empty() || !files->isFileExist(path) ? nullptr : open(path);
        if (!face) {
            log("Label: font '%s' is not a readable TrueType file; drawing with %s", name.c_str(),
                kFallbackFont);
            face = fallback();
        }
        return faces[name] = face;
    }
    FT_Face fallback() {
        // Cached under its own path, so several unreadable names share one face instead of opening
        // the file again.
        auto found = faces.find(kFallbackFont);
        if (found != faces.end()) return found->second;
        FT_Face face = open(kFallbackFont);
        if (!face) log("Label: no fallback font at %s", kFallbackFont);
        return faces[kFallbackFont] = face;
    }
};

Fonts& fonts() {
    static Fonts instance;
    return instance;
}

// Copies the rendered glyph's coverage into the picture with its top-left pixel at (left, row).
void blit(const FT_Bitmap& bitmap, int left, int row, int width, int height, std::vector<uint8_t>& rgba) {
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !bitmap.buffer) return;
    for (unsigned gy = 0; gy < bitmap.rows; ++gy) {
        const int y = row + int(gy);
        if (y < 0 || y >= height) continue;
        // Rows lie pitch bytes apart, which can be more than the bitmap's width.
        const unsigned char* source = bitmap.buffer + std::ptrdiff_t(gy) * bitmap.pitch;
        for (unsigned gx = 0; gx < bitmap.width; ++gx) {
            const int x = left + int(gx);
            if (x < 0 || x >= width) continue;
            uint8_t& alpha = rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3];
            // Where two glyph bitmaps overlap the stronger coverage stays, so the empty margin of
            // a later glyph cannot erase an earlier one.
            alpha = std::max(alpha, source[gx]);
        }
    }
}

}  // namespace

std::vector<uint8_t> rasterize(const std::string& fontFile, float fontSize,
                               const std::vector<LabelLetter>& letters, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    FT_Face face = fonts().face(fontFile);
    if (!face) return {};
    // Whole pixels, at least 1: a size of 12.6 is set as 13, and 0.3 as 1.
    const FT_UInt pixels = FT_UInt(std::max(1L, std::lround(fontSize)));
    if (FT_Set_Pixel_Sizes(face, 0, pixels) != 0) return {};
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    for (const LabelLetter& letter : letters) {
        // A glyph wider than its letter's box is narrowed to fit it, and every glyph is centred in
        // its box, so the letters of the fixed metric never run into each other.
        const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(letter.character));
        FT_Fixed advance = 0;
        if (FT_Get_Advance(face, index, FT_LOAD_DEFAULT, &advance) != 0) continue;
        // The advance is 16.16 fixed point, so 65536 is one pixel.
        const float glyphWidth = float(advance) / 65536.f;
        const float squeeze =
            glyphWidth > letter.box.size.width && glyphWidth > 0 ? letter.box.size.width / glyphWidth : 1.f;
        // Only x is scaled. An advance of 16 in a box 10 wide gives a squeeze of 0.625, stored as
        // 40960.
        FT_Matrix matrix = {FT_Fixed(std::lround(squeeze * 65536.f)), 0, 0, 0x10000};
        FT_Set_Transform(face, &matrix, nullptr);
        const FT_Error failed = FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
        // Undone before the error check, so a failed glyph does not leave its squeeze on the
        // shared face.
        FT_Set_Transform(face, nullptr, nullptr);
        if (failed != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        // For size 20, a picture 25 high and a box at y 0, the baseline is 5 up, which is row 20
        // from the top; a glyph with bitmap_top 14 starts at row 6.
        const float baseline = letter.box.origin.y + fontSize / 4;  // up from the content's bottom
        // Picture rows run down from the content's top.
        const int row = int(std::lround(float(height) - baseline)) - glyph->bitmap_top;
        const float centring = (letter.box.size.width - glyphWidth * squeeze) / 2;
        const int left = int(std::lround(letter.box.origin.x + centring)) + glyph->bitmap_left;
        blit(glyph->bitmap, left, row, width, height, rgba);
    }
    return rgba;
}

std::vector<uint8_t> spread(const std::vector<uint8_t>& rgba, int width, int height, int radius, bool soft) {
    std::vector<uint8_t> out(rgba.size(), 0);
    for (size_t i = 0; i < out.size(); i += 4) out[i] = out[i + 1] = out[i + 2] = 255;
    // A picture that does not match the given size, or a negative radius, yields a fully
    // transparent result.
    if (rgba.size() != size_t(width) * size_t(height) * 4 || radius < 0) return out;
    auto alphaAt = [&](int x, int y) { return rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3]; };
    const float reach = float(radius) + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                const int sy = y + dy;
                if (sy < 0 || sy >= height) continue;
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx;
                    if (sx < 0 || sx >= width) continue;
                    const float distance = std::sqrt(float(dx * dx + dy * dy));
                    // The half pixel rounds the disc: radius 2 accepts distances up to 2.5, so
                    // offset (1, 2) at 2.24 counts and (2, 2) at 2.83 does not.
                    if (distance > reach - 0.5f) continue;
                    // Soft, radius 2: full coverage 255 seen from 2 pixels away weighs 1 - 2/3 and
                    // gives 85.
                    const float weight = soft ? 1 - distance / reach : 1;
                    best = std::max(best, float(alphaAt(sx, sy)) * weight);
                }
            }
            out[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] = uint8_t(std::lround(best));
        }
    return out;
}

}  // namespace ttf
}  // namespace engine
