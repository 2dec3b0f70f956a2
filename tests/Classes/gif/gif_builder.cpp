/*
 * Builds GIF streams in memory, appending to one byte vector in call order. The constructor writes
 * the header and global table and keeps the table's bit count, which later images without a local
 * table use for their code size. An image goes from display order to arrival order, then through
 * the LZW encoder and the bit packer, and is finally cut into sub-blocks. Nothing checks the order
 * or sense of the calls, so raw bytes, hand-made image data or a left-out trailer give broken
 * streams on purpose.
 */
#include "tests/Classes/gif/gif_builder.h"

#include <map>

namespace gif_testing {

namespace {

// Packs codes of varying width least significant bit first.
class BitWriter {
  public:
    // New bits go above those still waiting. At most 7 bits wait between calls, so a 12-bit code
    // fits the 32-bit buffer easily. Codes 4, 0, 5 at 3 bits give 4 + (5 << 6) = 0x144, written as
    // 0x44 0x01.
    void put(int code, int width) {
        m_uBits |= uint32_t(code) << m_iCount;
        m_iCount += width;
        while (m_iCount >= 8) {
            m_bytes.push_back(static_cast<unsigned char>(m_uBits & 0xff));
            m_uBits >>= 8;
            m_iCount -= 8;
        }
    }
    // The last partial byte is padded with zero bits. The waiting bits are not reset, so this has
    // to be the last call.
    Bytes finish() {
        if (m_iCount > 0) m_bytes.push_back(static_cast<unsigned char>(m_uBits & 0xff));
        return m_bytes;
    }

  private:
    Bytes m_bytes;
    uint32_t m_uBits = 0;
    int m_iCount = 0;
};

}  // namespace

// Starts at 1, so zero, one or two entries all give 1 bit; 3 gives 2 and 5 gives 3.
int tableBits(std::size_t count) {
    int bits = 1;
    while ((std::size_t(1) << bits) < count) ++bits;
    return bits;
}

// Grows `current` as long as the table knows the longer string, then writes its code and stores
// the string plus the new index as the next entry. The stream opens with a clear code and closes
// with the end code, even for empty input. Indices must be below 1 << minimumCodeSize, or they
// would collide with the clear and end codes.
Bytes lzwEncode(const Bytes& indices, int minimumCodeSize, bool clearWhenFull) {
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    BitWriter out;
    int width = minimumCodeSize + 1;
    int nextFree = clear + 2;
    std::map<std::pair<int, int>, int> table;  // (prefix code, index) -> code
    out.put(clear, width);
    if (indices.empty()) {
        out.put(end, width);
        return out.finish();
    }
    int current = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int index = indices[i];
        const auto found = table.find({current, index});
        if (found != table.end()) {
            current = found->second;
            continue;
        }
        out.put(current, width);
        if (nextFree < 4096) {
            table[{current, index}] = nextFree++;
            // The decoder adds each entry one code later, so it widens one code later too.
            if (nextFree - 1 >= (1 << width) && width < 12) ++width;
        }
        // The clear code still goes out at the old width, since the decoder resets after reading
        // it. Without it the full table stays in use and no entries are added.
        if (nextFree == 4096 && clearWhenFull) {
            out.put(clear, width);
            table.clear();
            width = minimumCodeSize + 1;
            nextFree = clear + 2;
        }
        current = index;
    }
    out.put(current, width);
    // The last code adds no entry here, but the decoder still adds one on reading it. If that
    // fills the current width, for example nextFree 8 at 3 bits, the end code must be one bit
    // wider.
    if (nextFree < 4096 && nextFree >= (1 << width) && width < 12) ++width;
    out.put(end, width);
    return out.finish();
}

// The count is stored in one byte, so blockSize must be from 1 to 255. Empty data gives just the
// terminator.
Bytes subBlocks(const Bytes& data, std::size_t blockSize) {
    Bytes out;
    for (std::size_t at = 0; at < data.size(); at += blockSize) {
        const std::size_t count = std::min(blockSize, data.size() - at);
        out.push_back(static_cast<unsigned char>(count));
        out.insert(out.end(), data.begin() + long(at), data.begin() + long(at + count));
    }
    out.push_back(0);
    return out;
}

GifBuilder::GifBuilder(int width, int height, std::vector<Rgb> globalTable, int background, int aspect,
                       const char* version) {
    m_bytes = {'G', 'I', 'F'};
    m_bytes.insert(m_bytes.end(), version, version + 3);
    put16(width);
    put16(height);
    unsigned char packed = 0x70;
    if (!globalTable.empty()) {
        m_iGlobalBits = tableBits(globalTable.size());
        // The top bit announces the table and the low three bits hold its bit count less one. Two
        // colours need 1 bit, so the byte becomes 0xf0.
        packed |= 0x80 | (m_iGlobalBits - 1);
    }
    m_bytes.push_back(packed);
    m_bytes.push_back(static_cast<unsigned char>(background));
    m_bytes.push_back(static_cast<unsigned char>(aspect));
    if (!globalTable.empty()) putTable(globalTable, m_iGlobalBits);
}

// A negative `transparent` clears the flag and writes index 0. Disposal 1 without user input and
// with transparent index 2 packs to (1 << 2) | 1 = 5.
GifBuilder& GifBuilder::graphicControl(int disposal, bool userInput, int delay, int transparent) {
    const unsigned char packed =
        static_cast<unsigned char>((disposal << 2) | (userInput ? 2 : 0) | (transparent >= 0 ? 1 : 0));
    raw({'!', 0xf9, 4, packed, static_cast<unsigned char>(delay & 0xff),
         static_cast<unsigned char>(delay >> 8),
         static_cast<unsigned char>(transparent >= 0 ? transparent : 0), 0});
    return *this;
}

GifBuilder& GifBuilder::comment(const std::string& text, std::size_t blockSize) {
    raw({'!', 0xfe});
    return raw(subBlocks(Bytes(text.begin(), text.end()), blockSize));
}

GifBuilder& GifBuilder::application(const std::string& identifier, const Bytes& data) {
    raw({'!', 0xff, static_cast<unsigned char>(identifier.size())});
    raw(Bytes(identifier.begin(), identifier.end()));
    return raw(subBlocks(data));
}

GifBuilder& GifBuilder::image(const ImageSpec& spec) {
    m_bytes.push_back(',');
    put16(spec.left);
    put16(spec.top);
    put16(spec.width);
    put16(spec.height);
    unsigned char packed = spec.interlaced ? 0x40 : 0;
    int bits = m_iGlobalBits;
    if (!spec.localTable.empty()) {
        bits = tableBits(spec.localTable.size());
        packed |= 0x80 | (bits - 1);
    }
    m_bytes.push_back(packed);
    if (!spec.localTable.empty()) putTable(spec.localTable, bits);

    Bytes arrival;
    if (spec.interlaced) {
        // First row and step of each pass. Six rows are written as 0, 4, 2, 1, 3, 5; a pass whose
        // first row lies past the height adds nothing.
        const int passes[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
        for (const auto& pass : passes) {
            for (int row = pass[0]; row < spec.height; row += pass[1]) {
                arrival.insert(arrival.end(), spec.pixels.begin() + long(row) * spec.width,
                               spec.pixels.begin() + long(row + 1) * spec.width);
            }
        }
    } else {
        arrival = spec.pixels;
    }
    // GIF does not go below 2 here, even for two colours, whose table needs 1 bit. An explicit
    // size in the spec is taken unchecked.
    const int codeSize = spec.minimumCodeSize >= 0 ? spec.minimumCodeSize : std::max(2, bits);
    m_bytes.push_back(static_cast<unsigned char>(codeSize));
    return raw(subBlocks(lzwEncode(arrival, codeSize, spec.clearWhenFull)));
}

// Bypasses the encoder, so the size fields and the data may contradict each other. A local table,
// if asked for, is all black.
GifBuilder& GifBuilder::imageWithData(int width, int height, const Bytes& data, int localTableBits) {
    m_bytes.push_back(',');
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    m_bytes.push_back(localTableBits > 0 ? static_cast<unsigned char>(0x80 | (localTableBits - 1)) : 0);
    if (localTableBits > 0) putTable({}, localTableBits);
    return raw(data);
}

GifBuilder& GifBuilder::raw(const Bytes& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

GifBuilder& GifBuilder::trailer() {
    m_bytes.push_back(';');
    return *this;
}

// Low byte first, and bits above 16 are dropped: 8193 becomes 0x01 0x20.
void GifBuilder::put16(int value) {
    m_bytes.push_back(static_cast<unsigned char>(value & 0xff));
    m_bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xff));
}

// Always writes 1 << bits entries, since the size field can express powers of two alone. Three
// colours at 2 bits take 12 bytes, the last three black.
void GifBuilder::putTable(const std::vector<Rgb>& table, int bits) {
    for (int i = 0; i < (1 << bits); ++i) {
        const Rgb colour = i < int(table.size()) ? table[i] : Rgb{0, 0, 0};
        m_bytes.insert(m_bytes.end(), colour.begin(), colour.end());
    }
}

}  // namespace gif_testing
