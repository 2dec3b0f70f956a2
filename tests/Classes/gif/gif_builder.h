#pragma once
// Test GIF streams built byte by byte: a logical screen, images compressed by a plain LZW encoder
// (or given as raw data), extensions and stray bytes, in the order they are added.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gif_testing {

using Bytes = std::vector<unsigned char>;
using Rgb = std::array<unsigned char, 3>;

// LZW codes of `indices` as a GIF encoder writes them, packed least significant bit first (no
// sub-blocks). With `clearWhenFull` false a full table is kept and codes stay 12 bits wide.
Bytes lzwEncode(const Bytes& indices, int minimumCodeSize, bool clearWhenFull = true);
// `data` cut into sub-blocks of at most `blockSize` bytes, with the terminator.
Bytes subBlocks(const Bytes& data, std::size_t blockSize = 255);

struct ImageSpec {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Indices in display order, width x height; interlaced images are reordered when written.
    Bytes pixels;
    bool interlaced = false;
    // Written as a local table when not empty (padded with black to a power of two).
    std::vector<Rgb> localTable;
    // -1: the smallest size the table allows (at least 2).
    int minimumCodeSize = -1;
    bool clearWhenFull = true;
};

class GifBuilder {
  public:
    // A screen of `width` x `height` with `globalTable` (none when empty; padded to a power of two).
    GifBuilder(int width, int height, std::vector<Rgb> globalTable, int background = 0, int aspect = 0,
               const char* version = "89a");

    GifBuilder& graphicControl(int disposal, bool userInput, int delay, int transparent = -1);
    GifBuilder& comment(const std::string& text, std::size_t blockSize = 255);
    GifBuilder& application(const std::string& identifier, const Bytes& data);
    GifBuilder& image(const ImageSpec& spec);
    // An image descriptor with `data` as its whole data part (code size byte and sub-blocks).
    GifBuilder& imageWithData(int width, int height, const Bytes& data, int localTableBits = -1);
    GifBuilder& raw(const Bytes& bytes);
    GifBuilder& trailer();

    const Bytes& bytes() const { return m_bytes; }

  private:
    void put16(int value);
    void putTable(const std::vector<Rgb>& table, int bits);

    Bytes m_bytes;
    int m_iGlobalBits = 0;
};

// Bits needed for a table of `count` entries (1 to 8).
int tableBits(std::size_t count);

}  // namespace gif_testing
