// What one read keeps is bounded: a small stream of many frames cannot make the reader hold more
// than its budget of pixels, image records and elements.
#include "net/GifToPngReader.h"
#include "tests/Classes/gif/gif_test_support.h"

namespace gif_testing {
namespace {

constexpr int kFrames = 10;
constexpr int kSide = 100;
// What one frame of kSide x kSide costs the read.
constexpr std::size_t kFrameCost = sizeof(GifElement) + sizeof(GifImageRecord) + kSide * kSide;

class GifBudget : public GifConversion {
  protected:
    // The images read from `gif` within `budget` bytes, or -1.
    int read(const Bytes& gif, std::size_t budget) {
        GifFile file;
        GifToPngSource source(gif.data(), gif.size());
        GifToPngMessages messages(m_messages.stream());
        return ReadGIF(source, file, messages, budget);
    }
    // kFrames frames of one small picture: fewer bytes than one frame's pixels.
    static Bytes manyFrames() {
        GifBuilder builder(kSide, kSide, {kBlack, kWhite});
        const ImageSpec frame = picture(kSide, kSide, [](int x, int y) { return (x / 10 + y / 10) & 1; });
        for (int i = 0; i < kFrames; ++i) builder.image(frame);
        return builder.trailer().bytes();
    }
};

TEST_F(GifBudget, FramesPastTheBudgetRefuseTheStreamBeforeTheirPixelsAreKept) {
    const Bytes gif = manyFrames();
    ASSERT_LT(gif.size(), std::size_t(kSide * kSide));
    EXPECT_EQ(read(gif, kGifMaxKeptBytes), kFrames) << messages();
    EXPECT_EQ(read(gif, kFrames * kFrameCost), kFrames) << "a stream that just fits is read whole";
    EXPECT_EQ(messages(), "");

    const std::size_t halfway = (kFrames / 2) * kFrameCost + kFrameCost - 1;
    EXPECT_EQ(read(gif, halfway), -1);
    EXPECT_NE(messages().find("gif2png: the stream's images and extensions take more than " +
                              std::to_string(halfway) + " bytes\n"),
              std::string::npos)
        << messages();
    EXPECT_NE(messages().find("recover 5 complete images"), std::string::npos) << messages();
}

TEST_F(GifBudget, ExtensionsCountTooSoManyEmptyOnesCannotPassIt) {
    GifBuilder builder(1, 1, {kBlack, kWhite});
    for (int i = 0; i < 100; ++i) builder.comment("");
    const Bytes gif = builder.image(picture(1, 1, [](int, int) { return 0; })).trailer().bytes();
    EXPECT_EQ(read(gif, kGifMaxKeptBytes), 1);
    EXPECT_EQ(read(gif, 50 * sizeof(GifElement)), -1);
    EXPECT_NE(messages().find("take more than"), std::string::npos) << messages();
}

}  // namespace
}  // namespace gif_testing
