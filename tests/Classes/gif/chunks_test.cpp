// What of a GIF besides its pixels reaches the PNG: comments, application extensions, graphic
// control, aspect, offset and background, and which image of several is kept.
#include "tests/Classes/gif/gif_test_support.h"

namespace gif_testing {
namespace {

// Index 0 where x + y is even, otherwise 1. The first two pixels therefore show both colours,
// which is why the tests look at pixels 0 and 1.
const ImageSpec kChecker = picture(4, 3, [](int x, int y) { return (x + y) % 2; });

// Skips texts with other keys, such as the "Software" one, and keeps the order of the PNG.
std::vector<std::string> commentsOf(const PngChunks& chunks) {
    std::vector<std::string> out;
    for (const PngText& text : chunks.texts()) {
        if (text.key == "Comment") out.push_back(text.text);
    }
    return out;
}

TEST_F(GifConversion, ThePngHoldsTheFirstImageWithItsOwnExtensionsAndTheTrailingOnes) {
    // Index 1 throughout, hence white: a black first pixel proves that the PNG holds the first
    // image and not this one.
    const ImageSpec second = picture(4, 3, [](int, int) { return 1; });
    const Bytes gif = GifBuilder(4, 3, {kBlack, kWhite})
                          .application("NETSCAPE2.0", {1, 0, 0})
                          .comment("before the first")
                          .graphicControl(2, true, 0x1234)
                          .image(kChecker)
                          .comment("between")
                          .graphicControl(1, false, 5)
                          .image(second)
                          .comment("after the last")
                          .trailer()
                          .bytes();
    const Bytes png = convert(gif);
    const std::vector<uint32_t> got = pixels(png, 4, 3);
    EXPECT_EQ(got[0], opaque(kBlack));
    EXPECT_EQ(got[1], opaque(kWhite));

    // The first tEXt is "Software"; the two after IDAT are the comments. Even the comment that
    // came before the image is written behind its pixels, and "between" is gone with the second
    // image it preceded.
    EXPECT_EQ(m_chunks.order(), "IHDR tEXt gIFx gIFg IDAT tEXt tEXt IEND");
    EXPECT_EQ(commentsOf(m_chunks), (std::vector<std::string>{"before the first", "after the last"}));
    // The eleven characters of the identifier, followed directly by the extension's data.
    EXPECT_EQ(m_chunks.find("gIFx")->data,
              (Bytes{'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 1, 0, 0}));
    // Disposal 2, user input 1, then the delay with its high byte first, whereas a GIF stores the
    // low byte first.
    EXPECT_EQ(m_chunks.find("gIFg")->data, (Bytes{2, 1, 0x12, 0x34}));
    EXPECT_EQ(m_chunks.texts().at(0).key, "Software");
    EXPECT_EQ(m_chunks.texts().at(0).text, "gif2png version");
}

TEST_F(GifConversion, AGraphicControlThatSaysNothingLeavesNoChunk) {
    convert(GifBuilder(4, 3, {kBlack, kWhite}).graphicControl(0, false, 0).image(kChecker).trailer().bytes());
    EXPECT_EQ(m_chunks.find("gIFg"), nullptr);
}

TEST_F(GifConversion, AGraphicControlTooShortToReadIsPassedOver) {
    // A graphic control has four data bytes; this one declares two. Its flags byte 0x09 has the
    // transparency bit set, so a reader that used it anyway could produce a tRNS chunk. The image
    // behind it must still be found.
    const Bytes gif = GifBuilder(4, 3, {kBlack, kWhite})
                          .raw({'!', 0xf9, 2, 0x09, 0x10, 0})
                          .image(kChecker)
                          .trailer()
                          .bytes();
    const Bytes png = convert(gif);
    EXPECT_EQ(m_chunks.find("gIFg"), nullptr);
    EXPECT_EQ(m_chunks.find("tRNS"), nullptr);
    EXPECT_EQ(pixels(png, 4, 3)[0], opaque(kBlack));
}

TEST_F(GifConversion, CommentsAreLatin1WithPlainLineFeeds) {
    // Blocks of four bytes put the first carriage return and its line feed in different blocks.
    const std::string text = "one\r\ntwo\rthree\x81\x14\r";
    convert(GifBuilder(4, 3, {kBlack, kWhite}).comment(text, 4).image(kChecker).trailer().bytes());
    // A carriage return with its line feed becomes one line feed even across blocks ("one\r", then
    // "\ntwo"), a lone one becomes a line feed too, and the one at the very end leaves nothing.
    // The bytes 0x81 and 0x14 are code page 437's u umlaut and pilcrow, 0xfc and 0xb6 in Latin-1.
    EXPECT_EQ(commentsOf(m_chunks), (std::vector<std::string>{"one\ntwo\nthree\xfc\xb6"}));
}

TEST_F(GifConversion, ACommentEndsAtItsFirstZeroByte) {
    // The length 12 is 4 + 1 + 7. Without it the string would be built only up to the zero byte,
    // and there would be nothing to drop.
    convert(GifBuilder(4, 3, {kBlack, kWhite})
                .comment(std::string("kept\0dropped", 12))
                .image(kChecker)
                .trailer()
                .bytes());
    EXPECT_EQ(commentsOf(m_chunks), (std::vector<std::string>{"kept"}));
}

struct CommentCase {
    const char* name;
    std::string text;    // as the GIF holds it
    std::string stored;  // as the PNG holds it
    const char* chunk;
};

class CommentLength : public GifConversion, public ::testing::WithParamInterface<CommentCase> {};

// A run of 499 letters stays plain and one of 500 is compressed. The case with the accent also has
// 500 bytes but is expected plain, so the byte count alone does not decide.
TEST_P(CommentLength, DecidesWhetherItIsCompressed) {
    const CommentCase& c = GetParam();
    convert(GifBuilder(4, 3, {kBlack, kWhite}).comment(c.text).image(kChecker).trailer().bytes());
    const std::vector<PngText> texts = m_chunks.texts();
    // The "Software" text comes first, so the comment is entry 1.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].chunk, c.chunk);
    EXPECT_EQ(texts[1].text, c.stored);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, CommentLength,
    ::testing::Values(CommentCase{"short", std::string(499, 'a'), std::string(499, 'a'), "tEXt"},
                      CommentCase{"long", std::string(500, 'a'), std::string(500, 'a'), "zTXt"},
                      // Code page 437's e acute (130) is ISO 8859-1's 233.
                      CommentCase{"longWithAFinalAccent", std::string(499, 'a') + "\x82",
                                  std::string(499, 'a') + "\xe9", "tEXt"},
                      CommentCase{"veryLong", std::string(3000, 'b'), std::string(3000, 'b'), "zTXt"}),
    [](const ::testing::TestParamInfo<CommentCase>& info) { return std::string(info.param.name); });

TEST_F(GifConversion, ThePixelAspectBecomesAPhysicalSize) {
    convert(GifBuilder(4, 3, {kBlack, kWhite}, 0, 33).image(kChecker).trailer().bytes());
    ASSERT_NE(m_chunks.find("pHYs"), nullptr);
    // GIF defines the ratio as (value + 15) / 64: 33 gives 48 / 64, stored as the two numbers with
    // unit 0, a bare ratio. The value 49 gives 64 / 64, square pixels, and no chunk.
    EXPECT_EQ(m_chunks.find("pHYs")->data, (Bytes{0, 0, 0, 48, 0, 0, 0, 64, 0}));
    convert(GifBuilder(4, 3, {kBlack, kWhite}, 0, 49).image(kChecker).trailer().bytes());
    EXPECT_EQ(m_chunks.find("pHYs"), nullptr);
}

TEST_F(GifConversion, AnOffsetIsKeptWhenBothCoordinatesArePositive) {
    ImageSpec spec = kChecker;
    spec.left = 3;
    spec.top = 260;
    convert(GifBuilder(10, 300, {kBlack, kWhite}).image(spec).trailer().bytes());
    ASSERT_NE(m_chunks.find("oFFs"), nullptr);
    // Two big-endian numbers and the unit 0 for pixels; 260 is 1 x 256 + 4.
    EXPECT_EQ(m_chunks.find("oFFs")->data, (Bytes{0, 0, 0, 3, 0, 0, 1, 4, 0}));
    // The top is still 260, so one zero coordinate is enough to lose the whole offset.
    spec.left = 0;
    convert(GifBuilder(10, 300, {kBlack, kWhite}).image(spec).trailer().bytes());
    EXPECT_EQ(m_chunks.find("oFFs"), nullptr);
}

TEST_F(GifConversion, ABackgroundPastTheUsedColoursWidensThePalette) {
    // The image uses indices 0 and 1 only (one bit), but the background is entry 5: the palette
    // needs six entries, so four bits.
    const Bytes png = convert(GifBuilder(4, 3, colourful(8), 5).image(kChecker).trailer().bytes());
    EXPECT_EQ(m_chunks.colourType(), 3);
    // Three bits would count six entries, but a PNG palette allows depths of 1, 2, 4 and 8 only.
    EXPECT_EQ(m_chunks.bitDepth(), 4);
    EXPECT_EQ(m_chunks.find("PLTE")->data.size(), 6u * 3);
    EXPECT_EQ(m_chunks.find("bKGD")->data, (Bytes{5}));
    EXPECT_EQ(pixels(png, 4, 3)[1], opaque(colourful(8)[1]));
}

// The transparent index 1 changes places with index 0, and the background, also 1, has to move
// along or it would name the wrong colour.
TEST_F(GifConversion, TheBackgroundFollowsTheTransparencySwap) {
    convert(
        GifBuilder(4, 3, colourful(4), 1).graphicControl(0, false, 0, 1).image(kChecker).trailer().bytes());
    EXPECT_EQ(m_chunks.find("bKGD")->data, (Bytes{0}));
}

TEST_F(GifConversion, AGreyBackgroundIsAGreyLevel) {
    convert(GifBuilder(4, 3, {kBlack, kWhite}, 1).image(kChecker).trailer().bytes());
    EXPECT_EQ(m_chunks.colourType(), 0);
    // For a grey PNG the chunk holds a two-byte sample at the picture's depth, so white at one bit
    // is 1 and not 255.
    EXPECT_EQ(m_chunks.find("bKGD")->data, (Bytes{0, 1}));
}

// It is the GIF's own index that counts here: in the swap test above, a background of 1 ends up as
// 0 and is still written.
TEST_F(GifConversion, BackgroundIndexZeroIsNotWritten) {
    convert(GifBuilder(4, 3, colourful(4), 0).image(kChecker).trailer().bytes());
    EXPECT_EQ(m_chunks.find("bKGD"), nullptr);
}

}  // namespace
}  // namespace gif_testing
