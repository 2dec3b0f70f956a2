#pragma once
// Image: a picture file read into memory.
//
// Promises:
// - The kind of a file is told by its content, never by its name: a ".jpg" holding PNG data is a PNG.
// - PNG data (libpng) and JPEG data (libjpeg-turbo) are decoded into 8-bit RGBA pixels, rows top
//   to bottom; a JPEG is opaque.
// - GIF data gives its size (from the logical screen) but no pixels.
// - Unreadable, truncated or unknown data gives a failed init with a log line, never a crash.
// - saveToFile writes PNG data through a temporary file renamed into place.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Image : public Ref {
  public:
    enum class Format { UNKNOWN, PNG, JPG, GIF };

    Image() = default;

    // Reads the file at `path` (taken as it is); false, with a log line, when missing or not an image.
    bool initWithImageFile(const std::string& path);
    // Reads an image held in memory.
    bool initWithImageData(const unsigned char* data, size_t size);
    // Takes `width` x `height` RGBA pixels (rows top to bottom); false when the sizes do not match.
    bool initWithRawData(std::vector<uint8_t> rgba, int width, int height);

    Format getFileType() const { return m_format; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // Whether pixels were decoded (PNG, JPEG or raw data); GIF images hold only their size.
    bool hasPixels() const { return !m_pixels.empty(); }
    // RGBA pixels, width * height * 4 bytes, rows top to bottom; empty without pixels.
    const std::vector<uint8_t>& getData() const { return m_pixels; }
    // The pixel at (x, y) from the top left as 0xRRGGBBAA; zero outside the image or without pixels.
    uint32_t getPixel(int x, int y) const;

    // Writes the pixels as PNG to `path` (taken as it is); false, with a log line, on failure or
    // without pixels. `withAlpha` false drops the alpha channel.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

    // The kind of picture `data` holds, from its first bytes.
    static Format detectFormat(const unsigned char* data, size_t size);

  private:
    Format m_format = Format::UNKNOWN;
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace engine
