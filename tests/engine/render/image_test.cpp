/*
 * Loads small pictures into Image from disk or from byte arrays and compares kind, size and pixels
 * with values worked out by hand. The tests need no engine harness: fixture() gives full paths,
 * and a test that logs or writes creates its own log capture or temporary directory. The save test
 * closes the circle by writing raw pixels out and decoding them again. Bytes move through in RGBA
 * order with the top row first.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <iterator>

#include "tests/engine/render/render_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Image;
using render_tests::fixture;

// Binary mode and stream-buffer iterators keep the bytes exactly as stored, since neither skips
// whitespace. A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Skipping names that begin with a dot drops the "." and ".." entries. The order is whatever
// readdir gives, so a caller that compares lists has to sort them. A directory that cannot be
// opened gives an empty list.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* entry = readdir(d))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(d);
    }
    return names;
}

// One fixture and what loading it should report; pixels is false where the kind and size are known
// but nothing is decoded.
struct SizeCase {
    const char* file;
    Image::Format format;
    int width;
    int height;
    bool pixels;
};

class ImageSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ImageSizeTest, KindAndSizeComeFromTheContent) {
    const SizeCase& c = GetParam();
    Image image;
    ASSERT_TRUE(image.initWithImageFile(fixture(c.file))) << c.file;
    EXPECT_EQ(image.getFileType(), c.format);
    EXPECT_EQ(image.getWidth(), c.width);
    EXPECT_EQ(image.getHeight(), c.height);
    EXPECT_EQ(image.hasPixels(), c.pixels);
    if (c.pixels) {
        // Four bytes for a pixel, even from gray or JPEG sources: 40 x 30 gives 4800. The cast
        // avoids comparing signed with unsigned.
        EXPECT_EQ(image.getData().size(), size_t(c.width * c.height * 4));
    }
}

// The last two rows carry an extension that contradicts their bytes, so a loader that trusted the
// name would fail them. The GIF row reports its size without pixels.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ImageSizeTest,
    ::testing::Values(SizeCase{"box_40x30.png", Image::Format::PNG, 40, 30, true},
                      SizeCase{"gray_5x7.png", Image::Format::PNG, 5, 7, true},
                      SizeCase{"photo_17x9.jpg", Image::Format::JPG, 17, 9, true},
                      SizeCase{"anim_21x13.gif", Image::Format::GIF, 21, 13, false},
                      SizeCase{"picture_png_inside.jpg", Image::Format::PNG, 40, 30, true},
                      SizeCase{"photo_jpeg_inside.png", Image::Format::JPG, 33, 65, true}));

// getPixel packs red into the highest byte and alpha into the lowest, so 0x00FF0080 is green 255
// with alpha 128.
TEST(ImageTest, PngPixelsAreRgbaRowsFromTheTop) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile(fixture("box_40x30.png")));
    EXPECT_EQ(image.getPixel(0, 0), 0xFF0000FFu);    // red, top left
    EXPECT_EQ(image.getPixel(39, 29), 0x0000FFFFu);  // blue, bottom right
    EXPECT_EQ(image.getPixel(1, 0), 0x00FF0080u);    // half-transparent green elsewhere
    // Columns run from 0 to 39, so x = 40 is the first one outside; it reads as 0.
    EXPECT_EQ(image.getPixel(40, 0), 0u);            // outside
}

TEST(ImageTest, GrayPngIsExpandedToOpaqueRgba) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile(fixture("gray_5x7.png")));
    // v is 36, or 0x24, so the expected pixel is 0x242424FF.
    const uint32_t v = 10 * 3 + 6;  // the generator's value at (3, 6)
    EXPECT_EQ(image.getPixel(3, 6), (v << 24) | (v << 16) | (v << 8) | 0xFF);
}

TEST(ImageTest, BadDataFailsWithALogLine) {
    const std::vector<unsigned char> png = readBytes(fixture("box_40x30.png"));
    // A PNG's signature and IHDR chunk take 33 bytes, so cutting at 60 leaves the size readable
    // but the file incomplete.
    const std::vector<unsigned char> truncatedPng(png.begin(), png.begin() + 60);
    const std::vector<unsigned char> text = {'h', 'e', 'l', 'l', 'o'};
    // Start marker, a comment segment of length 4 (two length bytes plus "hi"), then the end
    // marker: well-formed segments, but no frame header to take a size from.
    const std::vector<unsigned char> jpegWithoutFrame = {0xFF, 0xD8, 0xFF, 0xFE, 0x00,
                                                         0x04, 'h',  'i',  0xFF, 0xD9};
    // The frame header gives 0xEA60 for both sides: 60000 x 60000 pixels would need 14.4 billion
    // bytes as RGBA.
    const std::vector<unsigned char> jpegTooLarge = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0xEA,
                                                     0x60, 0xEA, 0x60, 0x01, 0x01, 0x11, 0x00};
    // Width and height follow the signature as little-endian 16-bit values, here 0 and 5.
    const std::vector<unsigned char> gifOfZeroWidth = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 5, 0, 0, 0, 0};
    // Ends after the first byte of the width.
    const std::vector<unsigned char> truncatedGif = {'G', 'I', 'F', '8', '9', 'a', 3};
    for (const auto* bytes :
         {&truncatedPng, &text, &jpegWithoutFrame, &jpegTooLarge, &gifOfZeroWidth, &truncatedGif}) {
        testing_support::LogCapture log;
        Image image;
        EXPECT_FALSE(image.initWithImageData(bytes->data(), bytes->size()));
        // Holds even for input whose header states a size, such as the 60000-wide JPEG: a failed
        // load must not leave its dimensions behind.
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_FALSE(image.hasPixels());
    }
    testing_support::LogCapture log;
    Image image;
    EXPECT_FALSE(image.initWithImageFile(fixture("no_such_file.png")));
    EXPECT_TRUE(log.contains("no_such_file.png"));
}

TEST(ImageTest, SavedPngReadsBackAndLeavesNoTemporaryFile) {
    testing_support::TempDir dir;
    // 3 x 2 pixels of 4 bytes make 24 values, all different, so a swapped channel or row would
    // show.
    std::vector<uint8_t> pixels = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                   13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    Image original;
    ASSERT_TRUE(original.initWithRawData(pixels, 3, 2));
    // The name ends in .jpg on purpose: the data is written as PNG regardless, as the file type
    // read back below confirms.
    ASSERT_TRUE(original.saveToFile(dir.path() + "out.jpg"));
    ASSERT_TRUE(original.saveToFile(dir.path() + "opaque.png", false));
    Image copy, opaque;
    ASSERT_TRUE(copy.initWithImageFile(dir.path() + "out.jpg"));
    EXPECT_EQ(copy.getFileType(), Image::Format::PNG);
    EXPECT_EQ(copy.getData(), pixels);
    ASSERT_TRUE(opaque.initWithImageFile(dir.path() + "opaque.png"));
    // Pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20, which holds 21, 22, 23, 24. Saving with
    // false discards the alpha of 24, so it comes back as 0xFF.
    EXPECT_EQ(opaque.getPixel(2, 1), 0x151617FFu);
    auto files = filesIn(dir.path());
    std::sort(files.begin(), files.end());
    // Comparing the full list also catches a leftover temporary file.
    EXPECT_EQ(files, (std::vector<std::string>{"opaque.png", "out.jpg"}));
}

TEST(ImageTest, NothingToSaveWithoutPixels) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    Image gif;
    // The load succeeds, so the refusal below is due to the absent pixels; it must not create a
    // file either.
    ASSERT_TRUE(gif.initWithImageFile(fixture("anim_21x13.gif")));
    EXPECT_FALSE(gif.saveToFile(dir.path() + "copy.png"));
    EXPECT_TRUE(filesIn(dir.path()).empty());
}

}  // namespace
