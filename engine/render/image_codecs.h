#pragma once
// The picture formats behind Image, kept apart from it: PNG through libpng's memory interface, JPEG
// through libjpeg-turbo, and the size fields of JPEG and GIF headers. Internal to engine/render.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
namespace codecs {

// Largest width or height accepted from a file; larger headers are refused before anything is
// allocated, so a hostile file cannot ask for gigabytes.
constexpr int kMaxImageSide = 8192;

struct PictureSize {
    int width = 0;
    int height = 0;
};

bool isPng(const unsigned char* data, size_t size);
bool isJpeg(const unsigned char* data, size_t size);
bool isGif(const unsigned char* data, size_t size);

// Decodes PNG data into RGBA rows, top to bottom; false (with a log line) on bad data.
bool decodePng(const unsigned char* data, size_t size, std::vector<uint8_t>& rgba, PictureSize& out);
// Encodes RGBA (or, with withAlpha false, RGB) pixels as PNG; false on failure.
bool encodePng(const std::vector<uint8_t>& rgba, int width, int height, bool withAlpha,
               std::vector<uint8_t>& png);
// The frame size of JPEG data from its first start-of-frame marker; false when there is none.
bool jpegSize(const unsigned char* data, size_t size, PictureSize& out);
// Decodes JPEG data (grey, colour or YCbCr) into RGBA rows, top to bottom, alpha opaque; false (with
// a log line) on bad data or a frame larger than kMaxImageSide.
bool decodeJpeg(const unsigned char* data, size_t size, std::vector<uint8_t>& rgba, PictureSize& out);
// The logical screen size of GIF data.
bool gifSize(const unsigned char* data, size_t size, PictureSize& out);

}  // namespace codecs
}  // namespace engine
