/*
 * Parses a GIF stream block by block into a GifFile: header, screen descriptor and colour table
 * first, then images and extensions up to the ';' trailer. One GifReader holds the state of a
 * read: graphic-control data waits in m_control for the next image, and addElement charges new
 * elements to a byte budget. Pixels come from the reader's LZW decoder. A failure ends the whole
 * read with -1, even after complete images, so a positive count means that the trailer was
 * reached. Elements collected before a failure stay in the GifFile.
 */
#include "net/GifToPngReader.h"

#include <cstring>

#include "net/GifToPngCodePage.h"
#include "net/GifToPngLzw.h"

namespace {

// What the last graphic-control extension said about the next image.
struct GraphicControl {
    // Stays -1 unless a control block has its transparency flag set; DecodeGifImage copies it into
    // the image record as it is.
    int transparent = -1;
    int delay = -1;
    int userInput = -1;
    int disposal = 0;
};

// FailedAtStart means that not one pixel was decoded, FailedPartial that some were. Both end the
// read; they differ in what ReportGifReadFailure says.
enum class ImageResult { Decoded, FailedAtStart, FailedPartial };

// GIF stores 16-bit numbers low byte first: the bytes 0x40 0x01 give 320.
unsigned littleEndian16(const unsigned char* bytes) {
    return unsigned(bytes[0]) | (unsigned(bytes[1]) << 8);
}

// The table of a stream without a global one: levels falling from 248 in steps of 8 (4 from entry
// 248 on), spread over the channels by the entry's last three bits.
void fillDefaultTable(GifColourTable& table) {
    for (int i = 0; i < 256; ++i) {
        // Entry 1 gets (255 - 1) & ~7 = 248 on all three channels and entry 10 gets 240 on red
        // alone. An entry whose number is a multiple of 8 lights no channel and stays black.
        const unsigned char level = i < 248 ? ((255 - i) & ~7) : 4;
        const int channels = i % 8;
        GifColour& colour = table[i];
        colour = GifColour();
        if (channels == 1 || channels == 2 || channels == 5 || channels == 6) colour.red = level;
        if (channels == 1 || channels == 3 || channels == 5 || channels == 7) colour.green = level;
        if (channels == 1 || channels == 4 || channels == 6 || channels == 7) colour.blue = level;
    }
}

class GifReader {
  public:
    GifReader(GifToPngSource& source, GifFile& gif, GifToPngMessages& messages, std::size_t maxKeptBytes)
        : m_source(source),
          m_gif(gif),
          m_messages(messages),
          m_lzw(source, messages),
          m_maxKept(maxKeptBytes) {}

    int read();

  private:
    bool readScreen();
    bool readImage();
    // Says once per read what was lost when images were complete or one was partly read; -1.
    int ReportGifReadFailure(bool partial);
    bool LoadColorTable(int count, GifColourTable& table);
    bool HandleGifExtension(unsigned char label);
    bool readGraphicControl();
    bool readComment();
    ImageResult DecodeGifImage(int left, int top, int width, int height, int tableSize,
                               const GifColourTable& table, bool interlaced);
    // Appends the bytes of the sub-blocks up to the terminator to `data`.
    bool appendSubBlocks(std::vector<unsigned char>& data);
    // A new element that will keep `extra` bytes besides itself, or null (said) when that would
    // take the read past its budget.
    GifElement* addElement(unsigned char type, std::size_t extra = 0);

    GifToPngSource& m_source;
    GifFile& m_gif;
    GifToPngMessages& m_messages;
    GifToPngLzw m_lzw;
    GraphicControl m_control;
    bool m_bFailureReported = false;
    std::size_t m_maxKept;
    // Stays at or below m_maxKept, because addElement adds a cost only after checking that it
    // fits.
    std::size_t m_kept = 0;
};

int GifReader::read() {
    m_control = GraphicControl();
    m_gif.imageCount = 0;
    m_bFailureReported = false;

    unsigned char magic[6];
    if (!m_source.read(magic, sizeof magic)) {
        m_messages.say("error reading magic number\n");
        return -1;
    }
    if (std::memcmp(magic, "GIF", 3) != 0) {
        m_messages.say("not a GIF file\n");
        return -1;
    }
    // Only the "GIF" part is required. Another version is reported, and its blocks are then read
    // in the same way.
    if (std::memcmp(magic + 3, "87a", 3) != 0 && std::memcmp(magic + 3, "89a", 3) != 0) {
        m_messages.say("bad version number, not '87a' or '89a', trying anyway\n");
    }
    if (!readScreen()) return -1;

    for (;;) {
        unsigned char c = 0;
        if (!m_source.readByte(c)) {
            m_messages.say("EOF / read error on image data\n");
            return ReportGifReadFailure(false);
        }
        switch (c) {
            case ';':
                // A stream that holds no image reaches this with 0, not -1, so callers must test
                // for a positive count.
                return m_gif.imageCount;
            case '!': {
                unsigned char label = 0;
                if (!m_source.readByte(label)) {
                    m_messages.say("EOF / read error on extension function code\n");
                    return ReportGifReadFailure(false);
                }
                if (!HandleGifExtension(label)) return ReportGifReadFailure(false);
                break;
            }
            case ',':
                // readImage has already reported its failure, so nothing more is said here.
                if (!readImage()) return -1;
                break;
            // Any other byte between blocks, a zero included, ends the read.
            default:
                m_messages.say("bogus character 0x%02x\n", c);
                return ReportGifReadFailure(false);
        }
    }
}

bool GifReader::readScreen() {
    unsigned char descriptor[7];
    if (!m_source.read(descriptor, sizeof descriptor)) {
        m_messages.say("failed to read screen descriptor\n");
        return false;
    }
    GifScreen& screen = m_gif.screen;
    const unsigned char packed = descriptor[4];
    screen.width = littleEndian16(descriptor);
    screen.height = littleEndian16(descriptor + 2);
    // Bits 0 to 2 of the packed byte give the table size, bits 4 to 6 the colour resolution less
    // one and bit 7 the global table flag: 0xF7 means 256 entries, a resolution of 8 and a table
    // that follows.
    screen.tableSize = 2 << (packed & 7);
    screen.colourResolution = ((packed & 0x70) >> 4) + 1;
    screen.hasGlobalTable = (packed & 0x80) != 0;
    screen.background = screen.hasGlobalTable ? descriptor[5] : -1;
    screen.aspect = descriptor[6];
    if (!screen.hasGlobalTable) {
        fillDefaultTable(screen.globalTable);
    } else if (!LoadColorTable(screen.tableSize, screen.globalTable)) {
        m_messages.say("error reading global colormap\n");
        return false;
    }
    return true;
}

bool GifReader::readImage() {
    unsigned char descriptor[9];
    if (!m_source.read(descriptor, sizeof descriptor)) {
        m_messages.say("couldn't read left/top/width/height\n");
        ReportGifReadFailure(false);
        return false;
    }
    const unsigned char packed = descriptor[8];
    const bool interlaced = (packed & 0x40) != 0;
    const GifColourTable* table = &m_gif.screen.globalTable;
    int tableSize = m_gif.screen.tableSize;
    // It may live on the stack because DecodeGifImage copies the chosen table into the image
    // record.
    GifColourTable localTable;
    if (packed & 0x80) {
        tableSize = 1 << ((packed & 7) + 1);
        if (!LoadColorTable(tableSize, localTable)) {
            m_messages.say("error reading local colormap\n");
            ReportGifReadFailure(false);
            return false;
        }
        table = &localTable;
    }
    const ImageResult result =
        DecodeGifImage(int(littleEndian16(descriptor)), int(littleEndian16(descriptor + 2)),
                       int(littleEndian16(descriptor + 4)), int(littleEndian16(descriptor + 6)), tableSize,
                       *table, interlaced);
    if (result != ImageResult::Decoded) {
        ReportGifReadFailure(result == ImageResult::FailedPartial);
        return false;
    }
    ++m_gif.imageCount;
    // The control data applied to this image alone; kept, it would hand its transparent index to
    // the next one.
    m_control = GraphicControl();
    return true;
}

int GifReader::ReportGifReadFailure(bool partial) {
    const int complete = m_gif.imageCount;
    // Silent when there is nothing to count: no complete image and no partly read one. Two
    // complete images and a broken third give "2 complete images and partial data of a broken
    // image".
    if (m_bFailureReported || (complete == 0 && !partial)) return -1;
    m_bFailureReported = true;
    m_messages.say("image reading error, use option -r to recover ");
    if (complete > 0) m_messages.add("%d complete image%s ", complete, complete > 1 ? "s" : "");
    if (complete > 0 && partial) m_messages.add("and ");
    if (partial) m_messages.add("partial data of a broken image");
    m_messages.add("\n");
    return -1;
}

// `count` must not exceed 256, the room in `triples`. Both callers derive it from three bits,
// which give 256 at most. Entries from `count` on are set to black, so nothing uninitialised or
// left over remains in the table.
bool GifReader::LoadColorTable(int count, GifColourTable& table) {
    unsigned char triples[256 * 3];
    if (!m_source.read(triples, size_t(count) * 3)) {
        m_messages.say("bad colormap\n");
        return false;
    }
    for (int i = 0; i < 256; ++i) {
        table[i] =
            i < count ? GifColour{triples[3 * i], triples[3 * i + 1], triples[3 * i + 2]} : GifColour();
    }
    return true;
}

// False ends the whole read. An unknown label gives false too, after its sub-blocks have been read
// past.
bool GifReader::HandleGifExtension(unsigned char label) {
    switch (label) {
        case kGifGraphicControl:
            return readGraphicControl();
        case kGifComment:
            return readComment();
        case kGifApplication: {
            GifElement* element = addElement(kGifApplication);
            return element && appendSubBlocks(element->data);
        }
        case 0x01:
            // Plain text: a graphic control before it belonged to the text, not to the next image.
            m_control = GraphicControl();
            return m_source.skipSubBlocks(m_messages);
        default:
            m_messages.say("unknown extension 0x%02x\n", label);
            m_source.skipSubBlocks(m_messages);
            return false;
    }
}

bool GifReader::readGraphicControl() {
    GifSubBlock block;
    const int count = m_source.FetchDataSubBlock(block, m_messages);
    if (count < 0) return false;
    // A count of 0 is the terminator itself, so there is nothing left to skip.
    if (count == 0) return true;
    // The block has four bytes; a shorter one says nothing that can be trusted and is passed over.
    if (count < 4) return m_source.skipSubBlocks(m_messages);
    // Bits 2 to 4 hold the disposal, bit 1 the user input flag and bit 0 the transparency flag:
    // 0x09 gives disposal 2 with a transparent index. The delay follows, low byte first.
    m_control.disposal = (block[0] >> 2) & 7;
    m_control.userInput = (block[0] >> 1) & 1;
    m_control.delay = block[1] + 256 * block[2];
    if (block[0] & 1) m_control.transparent = block[3];
    // Control data that carries at most a transparent index needs no element, since m_control
    // already takes the index to the image.
    if (m_control.disposal == 0 && m_control.userInput == 0 && m_control.delay == 0) {
        return m_source.skipSubBlocks(m_messages);
    }
    GifElement* element = addElement(kGifGraphicControl);
    if (!element) return false;
    element->data.assign(block, block + count);
    return appendSubBlocks(element->data);
}

bool GifReader::readComment() {
    GifElement* element = addElement(kGifComment);
    if (!element) return false;
    std::vector<unsigned char>& text = element->data;
    // Declared outside the loop so that a carriage return ending one sub-block still pairs with a
    // line feed opening the next. "a\rb" gets its line feed from the test below, while in "a\r\nb"
    // the carriage return adds nothing and the line feed itself is stored.
    bool carriageReturn = false;
    GifSubBlock block;
    for (;;) {
        const int count = m_source.FetchDataSubBlock(block, m_messages);
        if (count < 0) return false;
        if (count == 0) return true;  // a carriage return at the very end is dropped
        for (int i = 0; i < count; ++i) {
            // A carriage return becomes a line feed unless one follows it anyway.
            if (carriageReturn && block[i] != '\n') text.push_back('\n');
            carriageReturn = block[i] == '\r';
            if (!carriageReturn) text.push_back(c_437_l1(block[i]));
        }
    }
}

// The code size and the dimensions are checked before an element is added, so those failures leave
// no trace in the GifFile. A failure among the pixels leaves an element with the rows completed so
// far, which imageCount does not include. A width or height of 0 asks for no pixels and gives a
// decoded image without data.
ImageResult GifReader::DecodeGifImage(int left, int top, int width, int height, int tableSize,
                                      const GifColourTable& table, bool interlaced) {
    unsigned char minimumCodeSize = 0;
    if (!m_source.readByte(minimumCodeSize)) {
        m_messages.say("EOF / read error on image data\n");
        return ImageResult::FailedAtStart;
    }
    if (!m_lzw.ResetLzwState(minimumCodeSize)) {
        m_messages.say("LZW minimum code size %d is too large\n", minimumCodeSize);
        return ImageResult::FailedAtStart;
    }
    if (width > kGifMaxSide || height > kGifMaxSide) {
        m_messages.say("image of %dx%d pixels is too large\n", width, height);
        return ImageResult::FailedAtStart;
    }

    // The full claimed size is charged to the budget up front, although the rows take memory only
    // as they arrive. The product is formed in size_t, not in int. The pointer stays good through
    // the decoding because no other element is added meanwhile.
    GifElement* added = addElement(kGifImage, sizeof(GifImageRecord) + size_t(width) * size_t(height));
    if (!added) return ImageResult::FailedAtStart;
    GifElement& element = *added;
    element.image.reset(new GifImageRecord());
    GifImageRecord& image = *element.image;
    image.table = table;
    image.left = left;
    image.top = top;
    image.width = width;
    image.height = height;
    image.transparent = m_control.transparent;
    image.interlaced = interlaced;

    // Rows are appended as they complete, so a file that only claims a large image never gets
    // the memory for it.
    std::vector<unsigned char> row(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int index = m_lzw.NextLzwPixel();
            // The decoder checks its indices against no table. This test also keeps `index` inside
            // the 256 usage counters and within the byte stored in the row, as tableSize is at
            // most 256.
            if (index >= tableSize) {
                m_messages.say("reference to undefined colormap entry\n");
                index = -1;
            }
            if (index < 0) return x == 0 && y == 0 ? ImageResult::FailedAtStart : ImageResult::FailedPartial;
            ++image.usage[index];
            row[x] = static_cast<unsigned char>(index);
        }
        element.data.insert(element.data.end(), row.begin(), row.end());
    }
    // Whatever follows the last pixel is read past; a stream that ends inside it fails at the
    // next block.
    m_lzw.finish();
    return ImageResult::Decoded;
}

bool GifReader::appendSubBlocks(std::vector<unsigned char>& data) {
    GifSubBlock block;
    for (;;) {
        const int count = m_source.FetchDataSubBlock(block, m_messages);
        if (count < 0) return false;
        if (count == 0) return true;
        data.insert(data.end(), block, block + count);
    }
}

GifElement* GifReader::addElement(unsigned char type, std::size_t extra) {
    const std::size_t cost = sizeof(GifElement) + extra;
    // Comparing with what is left of the budget avoids a sum that could overflow, and the
    // subtraction cannot wrap because m_kept never passes m_maxKept.
    if (cost > m_maxKept - m_kept) {
        m_messages.say("the stream's images and extensions take more than %zu bytes\n", m_maxKept);
        return nullptr;
    }
    m_kept += cost;
    m_gif.elements.emplace_back();
    m_gif.elements.back().type = type;
    // The pointer holds only until the next call, as growing the vector may move its elements.
    return &m_gif.elements.back();
}

}  // namespace

// A new reader starts each call with a full budget and no pending control data. `gif` is not
// emptied: elements are appended to those it already holds, while imageCount restarts at 0, so
// callers should pass an empty GifFile.
int ReadGIF(GifToPngSource& source, GifFile& gif, GifToPngMessages& messages, std::size_t maxKeptBytes) {
    GifReader reader(source, gif, messages, maxKeptBytes);
    return reader.read();
}
