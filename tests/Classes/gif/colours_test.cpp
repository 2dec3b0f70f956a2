// Valid GIF pictures become PNG data of the right kind and the right pixels: grey or palette, bit
// depths, transparency, interlacing, tables and the LZW code widths.
#include <random>

#include "tests/Classes/gif/gif_test_support.h"

namespace gif_testing {
namespace {

// Uses indices 0 and 1 only, so in a table of four the entries 2 and 3 belong to no pixel.
const ImageSpec kChecker = picture(4, 3, [](int x, int y) { return (x + y) % 2; });

// Black and white are exactly the two levels that one bit of grey can hold, so no palette is
// needed.
TEST_F(GifConversion, BlackAndWhiteBecomesOneBitGrey) {
    const Bytes png = convert(GifBuilder(4, 3, {kBlack, kWhite}).image(kChecker).trailer().bytes());
    EXPECT_EQ(m_chunks.colourType(), 0);
    EXPECT_EQ(m_chunks.bitDepth(), 1);
    EXPECT_EQ(m_chunks.find("tRNS"), nullptr);
    EXPECT_EQ(m_chunks.find("PLTE"), nullptr);
    const std::vector<uint32_t> got = pixels(png, 4, 3);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(got[i], opaque(kChecker.pixels[i] ? kWhite : kBlack)) << i;
}

TEST_F(GifConversion, WhiteTransparentStaysGreyWithATransparentLevel) {
    const Bytes png = convert(
        GifBuilder(4, 3, {kBlack, kWhite}).graphicControl(0, false, 0, 1).image(kChecker).trailer().bytes());
    EXPECT_EQ(m_chunks.colourType(), 0);
    EXPECT_EQ(m_chunks.bitDepth(), 1);
    ASSERT_NE(m_chunks.find("tRNS"), nullptr);
    // Grey transparency names a two-byte sample, here level 1. Nothing is swapped in this case, as
    // there is no palette to reorder.
    EXPECT_EQ(m_chunks.find("tRNS")->data, (Bytes{0, 1}));
    const std::vector<uint32_t> got = pixels(png, 4, 3);
    EXPECT_EQ(got[0], opaque(kBlack));
    // A pixel is packed with alpha in its lowest byte; only that is checked, as the colour of a
    // transparent pixel does not show.
    EXPECT_EQ(got[1] & 0xff, 0u);
}

// Grey transparency applies to a level, not to an index, so it would take in every entry that is
// black. A palette keeps entries of equal colour apart.
TEST_F(GifConversion, BlackTransparentBecomesAPaletteBecauseUnusedEntriesAreBlackToo) {
    const Bytes png = convert(
        GifBuilder(4, 3, {kBlack, kWhite}).graphicControl(0, false, 0, 0).image(kChecker).trailer().bytes());
    EXPECT_EQ(m_chunks.colourType(), 3);
    EXPECT_EQ(m_chunks.bitDepth(), 1);
    EXPECT_EQ(m_chunks.find("PLTE")->data, (Bytes{0, 0, 0, 255, 255, 255}));
    // One alpha byte, for entry 0; PNG treats the entries without one as opaque.
    EXPECT_EQ(m_chunks.find("tRNS")->data, (Bytes{0}));
    const std::vector<uint32_t> got = pixels(png, 4, 3);
    EXPECT_EQ(got[0] & 0xff, 0u);
    EXPECT_EQ(got[1], opaque(kWhite));
}

TEST_F(GifConversion, TwentyOneColoursGiveAnEightBitPaletteOfTwentyOneEntries) {
    const std::vector<Rgb> table = colourful(32);
    // Each of the 21 pixels has its own index, 0 to 20. Entries 21 to 31 of the table are not
    // written, and 21 entries need five bits, for which PNG's next palette depth is 8.
    const ImageSpec spec = picture(7, 3, [](int x, int y) { return y * 7 + x; });
    const Bytes png = convert(GifBuilder(7, 3, table).image(spec).trailer().bytes());
    EXPECT_EQ(m_chunks.colourType(), 3);
    EXPECT_EQ(m_chunks.bitDepth(), 8);
    EXPECT_EQ(m_chunks.find("PLTE")->data.size(), 21u * 3);
    const std::vector<uint32_t> got = pixels(png, 7, 3);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(got[i], opaque(table[i])) << i;
}

// With the transparent entry first, tRNS needs a single byte; left at index 5 it would need six.
// The pixels are renumbered together with the palette, so their colours stay as they were.
TEST_F(GifConversion, ATransparentIndexChangesPlacesWithIndexZero) {
    const std::vector<Rgb> table = colourful(32);
    const ImageSpec spec = picture(7, 3, [](int x, int y) { return y * 7 + x; });
    const Bytes png =
        convert(GifBuilder(7, 3, table).graphicControl(0, false, 0, 5).image(spec).trailer().bytes());
    const Bytes& palette = m_chunks.find("PLTE")->data;
    ASSERT_EQ(palette.size(), 21u * 3);
    EXPECT_EQ(Bytes(palette.begin(), palette.begin() + 3), Bytes(table[5].begin(), table[5].end()));
    // Entry 5 starts at byte 5 x 3 = 15 and now holds the former first colour.
    EXPECT_EQ(Bytes(palette.begin() + 15, palette.begin() + 18), Bytes(table[0].begin(), table[0].end()));
    EXPECT_EQ(m_chunks.find("tRNS")->data, (Bytes{0}));
    const std::vector<uint32_t> got = pixels(png, 7, 3);
    // Pixel 5 keeps its colour and loses only its alpha.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(got[i], i == 5 ? opaque(table[5]) & ~0xffu : opaque(table[i])) << i;
}

// The transparent index is 3 while the picture holds 0 and 1, so no pixel could show it.
TEST_F(GifConversion, ATransparentIndexThatNoPixelUsesIsDropped) {
    const Bytes png = convert(
        GifBuilder(4, 3, colourful(4)).graphicControl(0, false, 0, 3).image(kChecker).trailer().bytes());
    EXPECT_EQ(m_chunks.find("tRNS"), nullptr);
    EXPECT_EQ(pixels(png, 4, 3)[0], opaque(colourful(4)[0]));
}

// The colour type is PNG's: 0 for grey, 3 for a palette.
struct GreyCase {
    const char* name;
    std::vector<int> levels;  // the table's grey levels, all used
    int colourType;
    int bitDepth;
};

class GreyLevels : public GifConversion, public ::testing::WithParamInterface<GreyCase> {};

TEST_P(GreyLevels, TakeTheSmallestDepthThatHoldsThemExactly) {
    const GreyCase& c = GetParam();
    std::vector<Rgb> table;
    for (int level : c.levels)
        table.push_back({static_cast<unsigned char>(level), static_cast<unsigned char>(level),
                         static_cast<unsigned char>(level)});
    const int count = int(c.levels.size());
    // One column per table entry, so every entry is used, including those with equal levels.
    const ImageSpec spec = picture(count, 2, [](int x, int) { return x; });
    const Bytes png = convert(GifBuilder(count, 2, table).image(spec).trailer().bytes());
    EXPECT_EQ(m_chunks.colourType(), c.colourType);
    EXPECT_EQ(m_chunks.bitDepth(), c.bitDepth);
    const std::vector<uint32_t> got = pixels(png, count, 2);
    // Compares the second row, whose samples start at a fresh byte, so wrong packing at the end of
    // the first row would show.
    for (int x = 0; x < count; ++x) EXPECT_EQ(got[count + x], opaque(table[x])) << x;
}

// Grey fits a depth when each level is a multiple of its step: 255 / 15 = 17 for four bits, 255 /
// 3 = 85 for two. Repeated levels cost nothing, so the table of eight still takes two bits. The
// eighths start with 36, no multiple of 17, and would need eight bits as grey, while eight palette
// entries fit in four.
INSTANTIATE_TEST_SUITE_P(
    Tables, GreyLevels,
    ::testing::Values(GreyCase{"sixteenths",
                               {0, 17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204, 221, 238, 255},
                               0,
                               4},
                      GreyCase{"quarters", {0, 85, 170, 255}, 0, 2},
                      GreyCase{"quartersInAnEightTable", {255, 170, 85, 0, 0, 0, 0, 0}, 0, 2},
                      // Eight levels that only 8 bits hold: a 3-bit palette index is smaller.
                      GreyCase{"eighths", {0, 36, 72, 108, 144, 180, 216, 252}, 3, 4},
                      GreyCase{"manyLevels",
                               [] {
                                   // Levels 0, 6, up to 234. Only eight bits hold them exactly,
                                   // and a palette of 40 entries would need eight bits as well, so
                                   // grey is kept.
                                   std::vector<int> levels;
                                   for (int i = 0; i < 40; ++i) levels.push_back(i * 6);
                                   return levels;
                               }(),
                               0, 8}),
    [](const ::testing::TestParamInfo<GreyCase>& info) { return std::string(info.param.name); });

TEST_F(GifConversion, AnInterlacedImageBecomesAdam7InDisplayOrderAndTheNextDoesNot) {
    const std::vector<Rgb> table = colourful(16);
    // With ten rows, GIF's interlacing stores rows 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    // The expected pixels are in display order, so a reader that left the rows as stored would
    // fail.
    ImageSpec rows = picture(5, 10, [](int x, int y) { return (y + x) % 16; });
    rows.interlaced = true;
    const Bytes interlaced = GifBuilder(5, 10, table).image(rows).trailer().bytes();
    const Bytes png = convert(interlaced);
    EXPECT_TRUE(m_chunks.adam7());
    std::vector<uint32_t> got = pixels(png, 5, 10);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(got[i], opaque(table[rows.pixels[i]])) << i;

    // The same fixture converts again, so an interlace flag left over from the first picture would
    // show up here.
    rows.interlaced = false;
    const Bytes plainPng = convert(GifBuilder(5, 10, table).image(rows).trailer().bytes());
    EXPECT_FALSE(m_chunks.adam7());
    EXPECT_EQ(pixels(plainPng, 5, 10), got);
}

TEST_F(GifConversion, ALocalTableIsUsedInsteadOfTheGlobalOne) {
    ImageSpec spec = kChecker;
    // Neither colour occurs in the global table, so the pixels tell which table was used.
    spec.localTable = {{10, 20, 30}, {40, 50, 60}};
    const Bytes png = convert(GifBuilder(4, 3, {kBlack, kWhite}).image(spec).trailer().bytes());
    const std::vector<uint32_t> got = pixels(png, 4, 3);
    EXPECT_EQ(got[0], opaque(spec.localTable[0]));
    EXPECT_EQ(got[1], opaque(spec.localTable[1]));
}

TEST_F(GifConversion, WithoutAGlobalTableTheDefaultTableIsUsed) {
    // An empty table leaves the flag for a global table unset, and without a trailer the stream
    // stays open for the blocks appended below. Byte 10 follows the 6-byte signature and two
    // 2-byte sizes; its low three bits give 2^(7 + 1) = 256 entries.
    Bytes gif = GifBuilder(6, 1, {}).bytes();
    gif[10] |= 7;  // the screen's table size: 256 entries
    ImageSpec spec = picture(6, 1, [](int x, int) { return std::vector<int>{0, 1, 2, 3, 4, 249}[x]; });
    // Index 249 needs eight bits, so the code size is set by hand instead of following from a
    // table.
    spec.minimumCodeSize = 8;
    GifBuilder rest(0, 0, {});
    const Bytes body = rest.image(spec).trailer().bytes();
    // The 13 bytes skipped are the 6-byte signature and the 7-byte screen descriptor; with no
    // table, the image block comes right after them.
    gif.insert(gif.end(), body.begin() + 13, body.end());  // past the second builder's screen
    const Bytes png = convert(gif);
    const std::vector<uint32_t> got = pixels(png, 6, 1);
    EXPECT_EQ(got[0], opaque({0, 0, 0}));
    EXPECT_EQ(got[1], opaque({248, 248, 248}));
    EXPECT_EQ(got[2], opaque({248, 0, 0}));
    EXPECT_EQ(got[3], opaque({0, 248, 0}));
    EXPECT_EQ(got[4], opaque({0, 0, 248}));
    EXPECT_EQ(got[5], opaque({4, 4, 4}));
}

TEST_F(GifConversion, LongNoisyImagesDecodeWithAFullTableClearedOrKept) {
    // The fixed seed gives the same picture on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::vector<Rgb> table = colourful(256);
    // Noise rarely repeats, so nearly every code stands for a pixel or two and adds an entry. The
    // 12000 pixels are enough to fill the table's 4096 codes.
    ImageSpec spec = picture(120, 100, [&](int, int) { return int(random() % 256); });
    for (bool clearWhenFull : {true, false}) {
        // Once the table is full, an encoder may send a clear code and start over, or go on with
        // the table as it stands. The reader has to follow both.
        spec.clearWhenFull = clearWhenFull;
        const Bytes png = convert(GifBuilder(120, 100, table).image(spec).trailer().bytes());
        const std::vector<uint32_t> got = pixels(png, 120, 100);
        ASSERT_EQ(got.size(), spec.pixels.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            // An assertion stops at the first wrong pixel; after one bad code, thousands more
            // would probably follow.
            ASSERT_EQ(got[i], opaque(table[spec.pixels[i]])) << "pixel " << i << " clear " << clearWhenFull;
        }
    }
}

TEST_F(GifConversion, LongRunsOfOneColourDecode) {
    // Runs make codes that name the entry being defined, and need every code width up to 12 bits.
    const std::vector<Rgb> table = colourful(4);
    // The picture opens with 37 pixels of index 0. With four colours, 4 is the clear code, 5 the
    // end and 6 the first free one: the encoder sends 0, defines 6 as "0 0" and sends it at once,
    // before the reader has completed that entry.
    const ImageSpec spec = picture(300, 200, [](int x, int y) { return (x / 37 + y / 23) % 3; });
    const Bytes png = convert(GifBuilder(300, 200, table).image(spec).trailer().bytes());
    const std::vector<uint32_t> got = pixels(png, 300, 200);
    for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], opaque(table[spec.pixels[i]])) << i;
}

TEST_F(GifConversion, PictureMadeByAnotherEncoder) {
    // A widely published 10 x 10 sample of four colours: white, red, blue, black.
    const Bytes gif = fixture("four_colours_10x10.gif");
    // Makes sure the whole fixture was found before its pixels are judged.
    ASSERT_EQ(gif.size(), 69u);
    const char* rows[10] = {"1111122222", "1111122222", "1111122222", "1110000222", "1110000222",
                            "2220000111", "2220000111", "2222211111", "2222211111", "2222211111"};
    // The digits in the rows index this array: 0 is white, 1 red, 2 blue. They are not the indices
    // of the GIF's own table.
    const Rgb colours[3] = {kWhite, {255, 0, 0}, {0, 0, 255}};
    const std::vector<uint32_t> got = pixels(convert(gif), 10, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(got[y * 10 + x], opaque(colours[rows[y][x] - '0'])) << x << "," << y;
    }
}

TEST_F(GifConversion, TheSmallestTransparentPixel) {
    const Bytes gif = fixture("transparent_pixel.gif");
    ASSERT_EQ(gif.size(), 43u);
    const std::vector<uint32_t> got = pixels(convert(gif), 1, 1);
    EXPECT_EQ(got[0] & 0xff, 0u);
}

TEST_F(GifConversion, UnusedPaletteEntriesAreOnlyAWarning) {
    // Indices 0 and 3 are used, so 1 and 2 are the two unused colours of the message. They are
    // reported but not squeezed out of the picture.
    const ImageSpec spec = picture(4, 1, [](int x, int) { return x % 2 ? 3 : 0; });
    const Bytes png = convert(GifBuilder(4, 1, colourful(4)).image(spec).trailer().bytes());
    EXPECT_NE(messages().find("gif2png: 2 unused colors; convert with -O to remove\n"), std::string::npos);
    EXPECT_EQ(pixels(png, 4, 1)[1], opaque(colourful(4)[3]));
}

TEST_F(GifConversion, AnUnknownVersionIsTriedAnyway) {
    const Bytes png =
        convert(GifBuilder(4, 3, {kBlack, kWhite}, 0, 0, "88a").image(kChecker).trailer().bytes());
    EXPECT_NE(messages().find("gif2png: bad version number, not '87a' or '89a', trying anyway\n"),
              std::string::npos);
    // All 4 x 3 = 12 pixels come out, so the complaint about the version does not end the read.
    EXPECT_EQ(pixels(png, 4, 3).size(), 12u);
}

}  // namespace
}  // namespace gif_testing
