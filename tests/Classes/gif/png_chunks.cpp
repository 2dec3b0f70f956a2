/*
 * Takes PNG data apart without a PNG library, so tests can check chunk order, header fields and
 * text as they were written. parse() has to succeed first; it fills the chunk list that the other
 * methods read. Pixels go a separate way: pngPixels hands the whole data to the engine's image
 * loader and uses none of the parsed chunks.
 */
#include "tests/Classes/gif/png_chunks.h"

#include <zlib.h>

#include <cstring>

#include "engine/render/image.h"

namespace gif_testing {

namespace {

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Holds up to 1 MiB of text. Longer or damaged data gives the marker string, which then shows up
// in the failing comparison.
std::string inflate(const std::vector<unsigned char>& compressed) {
    std::vector<unsigned char> out(1 << 20);
    uLongf size = uLongf(out.size());
    if (uncompress(out.data(), &size, compressed.data(), uLong(compressed.size())) != Z_OK)
        return "<bad zTXt>";
    return std::string(out.begin(), out.begin() + long(size));
}

}  // namespace

bool PngChunks::parse(const std::vector<unsigned char>& png) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    m_chunks.clear();
    if (png.size() < 8 || std::memcmp(png.data(), signature, 8) != 0) return false;
    std::size_t at = 8;
    // 12 bytes are the least a chunk takes: length, type and CRC, 4 each.
    while (at + 12 <= png.size()) {
        const uint32_t length = bigEndian32(&png[at]);
        // The loop condition keeps the subtraction from wrapping. Comparing this way avoids adding
        // an untested length to `at`.
        if (length > png.size() - at - 12) break;
        PngChunk chunk;
        chunk.type.assign(reinterpret_cast<const char*>(&png[at + 4]), 4);
        chunk.data.assign(png.begin() + long(at + 8), png.begin() + long(at + 8 + length));
        const uint32_t crc = bigEndian32(&png[at + 8 + length]);
        // The CRC covers the type and the data but not the length field, hence length + 4 bytes
        // from at + 4.
        if (crc32(0, &png[at + 4], length + 4) != crc) break;
        m_chunks.push_back(chunk);
        at += 12 + length;
        // IEND must be the very end; bytes after it make the data malformed.
        if (m_chunks.back().type == "IEND") return at == png.size();
    }
    m_chunks.clear();
    return false;
}

std::string PngChunks::order() const {
    std::string out;
    for (const PngChunk& chunk : m_chunks) {
        // Looks at the end of the text built so far, so just neighbouring IDATs merge. An IDAT
        // after another chunk type is listed again.
        if (chunk.type == "IDAT" && out.size() >= 4 && out.compare(out.size() - 4, 4, "IDAT") == 0) continue;
        if (!out.empty()) out += ' ';
        out += chunk.type;
    }
    return out;
}

const PngChunk* PngChunks::find(const std::string& type) const {
    for (const PngChunk& chunk : m_chunks) {
        if (chunk.type == type) return &chunk;
    }
    return nullptr;
}

std::vector<PngText> PngChunks::texts() const {
    std::vector<PngText> out;
    for (const PngChunk& chunk : m_chunks) {
        if (chunk.type != "tEXt" && chunk.type != "zTXt") continue;
        const std::string data(chunk.data.begin(), chunk.data.end());
        const std::size_t zero = data.find('\0');
        PngText text{chunk.type, data.substr(0, zero), ""};
        if (chunk.type == "tEXt") {
            text.text = data.substr(zero + 1);
        } else {
            // zTXt has a compression method byte after the key's zero byte, so the data starts at
            // zero + 2; in tEXt the text follows at zero + 1.
            text.text =
                inflate(std::vector<unsigned char>(chunk.data.begin() + long(zero) + 2, chunk.data.end()));
        }
        out.push_back(text);
    }
    return out;
}

// This and the other header getters read the IHDR data at fixed offsets: width 0, height 4, bit
// depth 8, colour type 9, interlace method 12. They dereference find() unchecked, so a parsed PNG
// with an IHDR is required.
uint32_t PngChunks::width() const {
    return bigEndian32(find("IHDR")->data.data());
}
uint32_t PngChunks::height() const {
    return bigEndian32(find("IHDR")->data.data() + 4);
}
int PngChunks::bitDepth() const {
    return find("IHDR")->data[8];
}
int PngChunks::colourType() const {
    return find("IHDR")->data[9];
}
bool PngChunks::adam7() const {
    return find("IHDR")->data[12] == 1;
}

// On failure both sizes are 0 and the result is empty. Otherwise pixel (x, y) is at y * width + x.
std::vector<uint32_t> pngPixels(const std::vector<unsigned char>& png, int& width, int& height) {
    engine::Image image;
    std::vector<uint32_t> out;
    width = height = 0;
    if (!image.initWithImageData(png.data(), png.size()) || !image.hasPixels()) return out;
    width = image.getWidth();
    height = image.getHeight();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) out.push_back(image.getPixel(x, y));
    }
    return out;
}

}  // namespace gif_testing
