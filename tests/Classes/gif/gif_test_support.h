#pragma once
// Shared pieces of the converter's tests: a fixture that converts GIF data with its messages
// collected, and the colours and pictures the tests draw with.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "net/GifToPng.h"
#include "tests/Classes/gif/gif_builder.h"
#include "tests/Classes/gif/message_stream.h"
#include "tests/Classes/gif/png_chunks.h"

namespace gif_testing {

const Rgb kBlack = {0, 0, 0};
const Rgb kWhite = {255, 255, 255};

// The bytes of tests/fixtures/gif/`name`.
inline Bytes fixture(const std::string& name) {
    std::ifstream in(std::string(PLATECUT_FIXTURES) + "/gif/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 0xRRGGBBAA of an opaque `colour`.
inline uint32_t opaque(const Rgb& colour) {
    return (uint32_t(colour[0]) << 24) | (uint32_t(colour[1]) << 16) | (uint32_t(colour[2]) << 8) | 0xff;
}

// `count` colours that are all different and none grey.
inline std::vector<Rgb> colourful(int count) {
    std::vector<Rgb> table;
    for (int i = 0; i < count; ++i) {
        table.push_back({static_cast<unsigned char>(i * 7 % 256), static_cast<unsigned char>(255 - i),
                         static_cast<unsigned char>(i * 13 % 251 + 1)});
    }
    return table;
}

// A width x height picture whose index at (x, y) is f(x, y).
template <typename F>
ImageSpec picture(int width, int height, F f) {
    ImageSpec spec;
    spec.width = width;
    spec.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) spec.pixels.push_back(static_cast<unsigned char>(f(x, y)));
    }
    return spec;
}

class GifConversion : public ::testing::Test {
  protected:
    // The PNG of `gif`, which must convert.
    Bytes convert(const Bytes& gif) {
        Bytes png;
        EXPECT_TRUE(gifDataToPng(gif, png, m_messages.stream())) << m_messages.text();
        EXPECT_TRUE(m_chunks.parse(png)) << "the PNG data is not well-formed";
        return png;
    }
    // Whether `gif` converts; the PNG data is not looked at.
    bool converts(const Bytes& gif) {
        Bytes png;
        const bool ok = gifDataToPng(gif, png, m_messages.stream());
        if (!ok) {
            EXPECT_TRUE(png.empty());
        }
        return ok;
    }
    // The pixels of `png`, which must be `width` x `height`.
    std::vector<uint32_t> pixels(const Bytes& png, int width, int height) {
        int w = 0;
        int h = 0;
        std::vector<uint32_t> out = pngPixels(png, w, h);
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        return out;
    }
    std::string messages() { return m_messages.text(); }

    MessageStream m_messages;
    PngChunks m_chunks;
};

}  // namespace gif_testing
