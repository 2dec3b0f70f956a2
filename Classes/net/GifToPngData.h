#pragma once
// What the GIF converter keeps of a GIF stream: the logical screen and, in file order, every part
// it carries over into PNG: images (one index byte per pixel), graphic-control data, comments and
// application extensions. Plain values owned by a GifFile; nothing here checks anything.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// One colour table entry.
struct GifColour {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    bool operator==(const GifColour& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

// A colour table is always held at its largest size; entries past the file's table are black.
using GifColourTable = std::array<GifColour, 256>;

// The logical screen of the stream.
struct GifScreen {
    unsigned width = 0;
    unsigned height = 0;
    // The file's global table, or the default table when the file has none.
    GifColourTable globalTable{};
    bool hasGlobalTable = false;
    // Entries of the global table (2 to 256), also used by images without a local table.
    int tableSize = 2;
    int colourResolution = 0;
    // The background entry of the global table; -1 without a global table.
    int background = -1;
    unsigned char aspect = 0;
};

// One image's description; its pixels are in its element's data.
struct GifImageRecord {
    GifColourTable table{};
    // How many pixels use each index.
    std::array<uint32_t, 256> usage{};
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // -1 for none.
    int transparent = -1;
    // Rows are stored as they arrive: for an interlaced image, in the interlaced order.
    bool interlaced = false;
};

// The kinds of element, by their GIF labels.
enum GifElementType : unsigned char {
    kGifImage = ',',
    kGifGraphicControl = 0xf9,
    kGifComment = 0xfe,
    kGifApplication = 0xff,
};

struct GifElement {
    unsigned char type = kGifImage;
    // Image: width x height index bytes. Graphic control: the extension's bytes (at least 4).
    // Comment: its text, already in ISO 8859-1 with plain line feeds. Application: every byte of its
    // sub-blocks as they are.
    std::vector<unsigned char> data;
    // Images only.
    std::unique_ptr<GifImageRecord> image;
};

struct GifFile {
    GifScreen screen;
    std::vector<GifElement> elements;
    // Images read completely.
    int imageCount = 0;
};
