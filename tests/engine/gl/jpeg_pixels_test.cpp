// jpeglib.h needs size_t and FILE declared before it.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "engine/base/ref_ptr.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "tests/engine/gl/gl_test.h"

namespace {

using namespace gl_tests;
using testing_support::hex;
using testing_support::near;

// A 32 x 32 RGB picture of four 16 x 16 blocks (red, green / blue, white), as a player's photo would
// be stored: baseline JPEG of good quality.
std::vector<unsigned char> fourBlocksJpeg() {
    const int side = 32;
    std::vector<unsigned char> rgb(size_t(side) * side * 3);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Pixel p = y < 16 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kWhite);
            unsigned char* at = &rgb[(size_t(y) * side + size_t(x)) * 3];
            at[0] = uint8_t(p >> 24), at[1] = uint8_t(p >> 16), at[2] = uint8_t(p >> 8);
        }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = side;
    info.image_height = side;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &rgb[size_t(info.next_scanline) * side * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> data(out, out + size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return data;
}

// JPEG is lossy: a block's middle keeps its colour within a few units.
constexpr int kJpegTolerance = 12;

TEST_F(GLTest, AJpegPictureIsDecodedToItsColoursAndDrawn) {
    const std::vector<unsigned char> jpeg = fourBlocksJpeg();
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    ASSERT_TRUE(image->initWithImageData(jpeg.data(), jpeg.size()));
    EXPECT_EQ(image->getFileType(), engine::Image::Format::JPG);
    ASSERT_EQ(image->getData().size(), size_t(32 * 32 * 4));
    const std::pair<std::pair<int, int>, Pixel> probes[] = {
        {{8, 8}, kRed}, {{24, 8}, kGreen}, {{8, 24}, kBlue}, {{24, 24}, kWhite}};
    for (const auto& [point, colour] : probes)
        EXPECT_TRUE(near(image->getPixel(point.first, point.second), colour, kJpegTolerance))
            << point.first << "," << point.second << ": " << hex(image->getPixel(point.first, point.second));

    engine::Scene* scene = runScene();
    auto* texture = new engine::Texture2D();
    ASSERT_TRUE(texture->initWithImage(image));
    texture->autorelease();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setScale(4);  // 128 x 128 around the centre
    sprite->setPosition(320, 480);
    scene->addChild(sprite);
    drawFrame();
    // The picture's top-left block is at the top left on screen.
    EXPECT_TRUE(near(at(288, 512), kRed, kJpegTolerance)) << hex(at(288, 512));
    EXPECT_TRUE(near(at(352, 512), kGreen, kJpegTolerance)) << hex(at(352, 512));
    EXPECT_TRUE(near(at(288, 448), kBlue, kJpegTolerance)) << hex(at(288, 448));
    EXPECT_TRUE(near(at(352, 448), kWhite, kJpegTolerance)) << hex(at(352, 448));
}

TEST(JpegDecodeTest, BrokenDataIsRefusedWithALogLine) {
    testing_support::LogCapture log;
    std::vector<unsigned char> jpeg = fourBlocksJpeg();
    // Cut inside the entropy-coded data after a valid header, and a header whose tables are garbage.
    size_t scan = 0;
    while (scan + 1 < jpeg.size() && !(jpeg[scan] == 0xFF && jpeg[scan + 1] == 0xDA)) ++scan;
    ASSERT_LT(scan + 40, jpeg.size());
    std::vector<unsigned char> cut(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(scan + 30));
    std::vector<unsigned char> scrambled = jpeg;
    for (size_t i = 20; i < 200 && i < scrambled.size(); ++i) scrambled[i] = uint8_t(scrambled[i] * 7 + 3);
    engine::Image image;
    // A cut picture decodes what it has (libjpeg fills the rest) but never reads past the data.
    EXPECT_TRUE(image.initWithImageData(cut.data(), cut.size()));
    EXPECT_EQ(image.getData().size(), size_t(32 * 32 * 4));
    engine::Image scrambledImage;
    EXPECT_FALSE(scrambledImage.initWithImageData(scrambled.data(), scrambled.size()));
    EXPECT_TRUE(log.contains("JPEG")) << testing::PrintToString(log.lines());
}

}  // namespace
