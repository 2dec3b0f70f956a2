#pragma once
// PNG data taken apart for tests: its chunks in order, the header fields, the text chunks (zTXt
// inflated), and the pixels as RGBA through the engine's image loader.

#include <cstdint>
#include <string>
#include <vector>

namespace gif_testing {

struct PngChunk {
    std::string type;
    std::vector<unsigned char> data;
};

struct PngText {
    std::string chunk;  // "tEXt" or "zTXt"
    std::string key;
    std::string text;
};

class PngChunks {
  public:
    // False (and no chunks) when `png` is not well-formed PNG chunk data.
    bool parse(const std::vector<unsigned char>& png);

    const std::vector<PngChunk>& chunks() const { return m_chunks; }
    // The types in order, "IDAT" runs counted once: "IHDR tEXt IDAT IEND".
    std::string order() const;
    // The first chunk of `type`, or null.
    const PngChunk* find(const std::string& type) const;
    std::vector<PngText> texts() const;

    uint32_t width() const;
    uint32_t height() const;
    int bitDepth() const;
    int colourType() const;
    bool adam7() const;

  private:
    std::vector<PngChunk> m_chunks;
};

// The RGBA pixels of `png` as 0xRRGGBBAA, rows top to bottom; empty when the engine cannot read it.
std::vector<uint32_t> pngPixels(const std::vector<unsigned char>& png, int& width, int& height);

}  // namespace gif_testing
