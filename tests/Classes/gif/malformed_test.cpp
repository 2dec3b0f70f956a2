// Untrusted GIF data: streams cut short, broken or hostile are refused with a message, and never
// read outside their bytes (run under the sanitizers to see the latter).
#include <random>

#include "tests/Classes/gif/gif_test_support.h"

namespace gif_testing {
namespace {

// A small stream that uses most of the format: extensions, a local table, interlacing, two images.
Bytes richGif() {
    // The indices stay within 0 to 3, so each has an entry in the four-colour local table. This
    // image is interlaced, while the second one is smaller and falls back on the global table.
    ImageSpec first = picture(5, 6, [](int x, int y) { return (x * 3 + y) % 4; });
    first.interlaced = true;
    first.localTable = colourful(4);
    const ImageSpec second = picture(3, 2, [](int x, int) { return x; });
    return GifBuilder(5, 6, colourful(4), 2, 20)
        .application("NETSCAPE2.0", {1, 0, 0})
        .comment("a comment\r\n")
        .graphicControl(1, false, 10, 2)
        .image(first)
        .graphicControl(2, false, 10)
        .image(second)
        .trailer()
        .bytes();
}

// Header and global table of a 4 x 4 screen with two colours, for hand-made image data.
GifBuilder twoColours() {
    // Without images or trailer the stream ends right after the 6 table bytes, so a test can cut
    // into the table or append its own block.
    return GifBuilder(4, 4, {kBlack, kWhite});
}

const ImageSpec kSmall = picture(4, 4, [](int x, int y) { return (x ^ y) & 1; });

// `bytes` less its last `count` bytes.
Bytes withoutLast(Bytes bytes, std::size_t count = 1) {
    // `count` must not exceed the size, as the subtraction is unsigned. The vector is taken by
    // value, so the caller's stream stays whole.
    bytes.resize(bytes.size() - count);
    return bytes;
}

TEST_F(GifConversion, TheRichStreamConvertsWhole) {
    const Bytes png = convert(richGif());
    EXPECT_TRUE(m_chunks.adam7());
    const std::vector<uint32_t> got = pixels(png, 5, 6);
    // Pixel (1, 0) has index 3 in the first image but 1 in the second, so this tells which image
    // the PNG shows. Index 3 is also not the one marked transparent, which is 2.
    EXPECT_EQ(got[1], opaque(colourful(4)[3]));
}

TEST_F(GifConversion, AStreamCutAtAnyByteIsRefused) {
    const Bytes gif = richGif();
    // Runs from no bytes at all to all but the last one, so losing just the trailer must be
    // refused too.
    for (std::size_t length = 0; length < gif.size(); ++length) {
        EXPECT_FALSE(converts(Bytes(gif.begin(), gif.begin() + long(length)))) << "cut at " << length;
    }
}

// One stream that has to be refused. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct BrokenCase {
    const char* name;
    Bytes gif;
    const char* message;  // a line the converter must say
};

class BrokenStream : public GifConversion, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenStream, IsRefusedWithAMessage) {
    EXPECT_FALSE(converts(GetParam().gif));
    // The message is searched for anywhere in the output, so other lines may surround it. An empty
    // message is always found, which leaves the refusal as the whole check for "noImages".
    EXPECT_NE(messages().find(GetParam().message), std::string::npos) << messages();
}

// Puts the code size byte before the sub-blocks, as imageWithData expects. imageData(2, {0x44,
// 0x01}) gives 2, 2, 0x44, 0x01, 0: code size, block length, two bytes of codes, terminator.
Bytes imageData(int codeSize, const Bytes& codes) {
    Bytes data = {static_cast<unsigned char>(codeSize)};
    const Bytes blocks = subBlocks(codes);
    data.insert(data.end(), blocks.begin(), blocks.end());
    return data;
}

// The codes are packed by hand, low bits first: 0x44 0x01 reads as 4, 0, 5 in 3-bit steps, which
// is clear, index 0, end, so one pixel. "zeroWidth" sends clear and end alone (0x2c). "tooWide"
// has merely 8193 pixels and is refused for its width, not its area. "shortLocalTable" has no
// image data, so the byte cut off is the last of the 12 table bytes.
INSTANTIATE_TEST_SUITE_P(
    Streams, BrokenStream,
    ::testing::Values(
        BrokenCase{"empty", {}, "gif2png: error reading magic number\n"},
        BrokenCase{"fiveBytes", {'G', 'I', 'F', '8', '9'}, "gif2png: error reading magic number\n"},
        BrokenCase{"jpeg", {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F'}, "gif2png: not a GIF file\n"},
        BrokenCase{"shortScreen",
                   {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4},
                   "gif2png: failed to read screen descriptor\n"},
        BrokenCase{"shortGlobalTable", withoutLast(twoColours().bytes(), 2),
                   "gif2png: error reading global colormap\n"},
        BrokenCase{"noTrailer", withoutLast(richGif()),
                   "gif2png: image reading error, use option -r to recover 2 complete images \n"},
        BrokenCase{"bogusBlock", twoColours().image(kSmall).raw({'x'}).bytes(),
                   "gif2png: bogus character 0x78\n"},
        BrokenCase{"unknownExtension", twoColours().raw({'!', 0x02, 1, 0, 0}).image(kSmall).trailer().bytes(),
                   "gif2png: unknown extension 0x02\n"},
        BrokenCase{"codeSize12", twoColours().imageWithData(4, 4, imageData(12, {0, 0, 0})).trailer().bytes(),
                   "gif2png: LZW minimum code size 12 is too large\n"},
        BrokenCase{"codeSize255",
                   twoColours().imageWithData(4, 4, imageData(255, {0, 0, 0})).trailer().bytes(),
                   "gif2png: LZW minimum code size 255 is too large\n"},
        BrokenCase{"hugeImage",
                   twoColours().imageWithData(65535, 65535, imageData(2, {0x44, 0x01})).trailer().bytes(),
                   "gif2png: image of 65535x65535 pixels is too large\n"},
        BrokenCase{"tooWide",
                   twoColours().imageWithData(8193, 1, imageData(2, {0x44, 0x01})).trailer().bytes(),
                   "gif2png: image of 8193x1 pixels is too large\n"},
        // Codes (3 bits): clear, 3 (past the two-entry table), end.
        BrokenCase{"indexPastTheTable",
                   twoColours().imageWithData(1, 1, imageData(2, {0x1c, 0x05})).trailer().bytes(),
                   "gif2png: reference to undefined colormap entry\n"},
        // After a good image: codes clear, 7 (no such entry yet), end.
        BrokenCase{
            "firstCodeNotAnIndex",
            twoColours().image(kSmall).imageWithData(1, 1, imageData(2, {0x3c, 0x05})).trailer().bytes(),
            "gif2png: image reading error, use option -r to recover 1 complete image \n"},
        // Codes clear, 0, end: one pixel of sixteen.
        BrokenCase{"endCodeTooSoon",
                   twoColours().imageWithData(4, 4, imageData(2, {0x44, 0x01})).trailer().bytes(),
                   "gif2png: image reading error, use option -r to recover partial data of a broken image\n"},
        BrokenCase{"noTerminatorAfterTheData", twoColours().imageWithData(1, 1, {2, 2, 0x44, 0x01}).bytes(),
                   "gif2png: EOF / read error on image data\n"},
        BrokenCase{"zeroWidth", twoColours().imageWithData(0, 3, imageData(2, {0x2c})).trailer().bytes(),
                   "gif2png: libpng error: Invalid IHDR data\n"},
        BrokenCase{"shortLocalTable", withoutLast(twoColours().imageWithData(1, 1, {}, 2).bytes()),
                   "gif2png: error reading local colormap\n"},
        BrokenCase{"noImages", twoColours().comment("nothing else").trailer().bytes(), ""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(GifConversion, RandomlyDamagedStreamsAreReadSafely) {
    const Bytes good = richGif();
    // The fixed seed gives the same 3000 streams on every run, so a failing round can be repeated.
    std::mt19937 random(2024);
    int converted = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes gif = good;
        const int changes = 1 + int(random() % 4);
        // One to four bytes are overwritten. Two changes may hit the same place, or write the
        // value already there, so a round can leave the stream intact.
        for (int i = 0; i < changes; ++i) gif[random() % gif.size()] = static_cast<unsigned char>(random());
        Bytes png;
        // A refusal is a fine result here, so gifDataToPng is called directly; convert() would
        // report it as a failure.
        if (!gifDataToPng(gif, png, m_messages.stream())) continue;
        ++converted;
        int width = 0;
        int height = 0;
        ASSERT_FALSE(pngPixels(png, width, height).empty()) << "round " << round;
    }
    // Without this the test would pass even if each round were refused and no PNG ever read back.
    EXPECT_GT(converted, 0);
}

TEST_F(GifConversion, RandomImageDataIsDecodedSafely) {
    // Codes of every kind in any order: undefined entries, early ends, clear codes, full tables.
    std::mt19937 random(99);
    for (int round = 0; round < 600; ++round) {
        // Cycles through code sizes 2 to 8. The table gets 1 << codeSize colours, 4 to 256, so
        // each index below the clear code has a colour and bad input comes from the codes
        // themselves.
        const int codeSize = 2 + round % 7;
        // Up to 700 bytes, so the codes may span three sub-blocks (255, 255 and 190).
        Bytes codes(1 + random() % 700);
        for (unsigned char& byte : codes) byte = static_cast<unsigned char>(random());
        GifBuilder gif(16, 16, colourful(1 << codeSize));
        gif.imageWithData(16, 16, imageData(codeSize, codes)).trailer();
        Bytes png;
        if (gifDataToPng(gif.bytes(), png, m_messages.stream())) {
            int width = 0;
            int height = 0;
            // If random codes do convert, the result must hold all 16 x 16 = 256 pixels, not a
            // part of them.
            ASSERT_EQ(pngPixels(png, width, height).size(), 256u) << "round " << round;
        }
    }
}

TEST_F(GifConversion, EveryMessageLineBeginsWithTheConvertersName) {
    // Both refusals write to the same stream, so the text holds the messages of a cut GIF and of
    // data too short for the magic number.
    converts(withoutLast(richGif()));
    converts(Bytes{'x'});
    std::string text = messages();
    ASSERT_FALSE(text.empty());
    // Steps to the character after each newline. The walk ends when the final newline is the last
    // character, as `at` then equals the size.
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        EXPECT_EQ(text.compare(at, 9, "gif2png: "), 0) << text.substr(at);
    }
}

}  // namespace
}  // namespace gif_testing
