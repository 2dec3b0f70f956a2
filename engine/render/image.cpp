/*
 * Turns picture bytes or raw RGBA into the one pixel layout the class holds. A file is read whole,
 * its kind is told from its first bytes, and the matching codec fills local buffers. The members
 * change only after everything has succeeded, so a failed init leaves the earlier picture in
 * place.
 */
#include "engine/render/image.h"

#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/render/image_codecs.h"
#include "engine/storage/atomic_write.h"

namespace engine {

bool Image::initWithImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("Image: cannot open '%s'", path.c_str());
        return false;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!initWithImageData(bytes.data(), bytes.size())) {
        log("Image: '%s' is not a readable picture", path.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const unsigned char* data, size_t size) {
    if (!data || size == 0) return false;
    codecs::PictureSize picture;
    std::vector<uint8_t> pixels;
    const Format format = detectFormat(data, size);
    bool ok = false;
    switch (format) {
        case Format::PNG:
            ok = codecs::decodePng(data, size, pixels, picture);
            break;
        case Format::JPG:
            ok = codecs::decodeJpeg(data, size, pixels, picture);
            break;
        // Only the size is read, so pixels stays empty and the swap below also clears the pixels
        // of an earlier picture.
        case Format::GIF:
            ok = codecs::gifSize(data, size, picture);
            break;
        case Format::UNKNOWN:
            break;
    }
    if (!ok) return false;
    m_format = format;
    m_width = picture.width;
    m_height = picture.height;
    m_pixels.swap(pixels);
    return true;
}

bool Image::initWithRawData(std::vector<uint8_t> rgba, int width, int height) {
    // The product is taken in size_t so that large sides do not overflow int. A 2 x 3 picture
    // needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return false;
    m_format = Format::UNKNOWN;
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    return true;
}

uint32_t Image::getPixel(int x, int y) const {
    // hasPixels is tested apart from the bounds because a GIF has a width and height but no bytes
    // to index.
    if (!hasPixels() || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    // With a width of 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    std::vector<uint8_t> png;
    // The PNG is built fully in memory first, so a failed encoding never touches the file at the
    // path.
    if (!hasPixels() || !codecs::encodePng(m_pixels, m_width, m_height, withAlpha, png)) {
        log("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    return writeFileAtomically(path, png.data(), png.size());
}

Image::Format Image::detectFormat(const unsigned char* data, size_t size) {
    if (codecs::isPng(data, size)) return Format::PNG;
    if (codecs::isJpeg(data, size)) return Format::JPG;
    if (codecs::isGif(data, size)) return Format::GIF;
    return Format::UNKNOWN;
}

}  // namespace engine
