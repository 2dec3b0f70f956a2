/*
 * Recognises, measures, decodes and encodes picture data held in memory. Each decoder learns the
 * size from the header and checks it before allocating pixels, then decodes into a local buffer
 * and swaps it out at the end, so the caller's outputs stay unchanged on failure. For JPEG the
 * size comes from a separate walk over the markers, and the library's own view of the frame must
 * then agree with it.
 */
#include "engine/render/image_codecs.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "engine/base/log.h"

namespace engine {
namespace codecs {

namespace {

// JPEG stores its numbers high byte first: 0x01 0x40 is 320.
unsigned bigEndian16(const unsigned char* p) {
    return (unsigned(p[0]) << 8) | p[1];
}
// GIF stores them low byte first: 0x40 0x01 is 320.
unsigned littleEndian16(const unsigned char* p) {
    return unsigned(p[0]) | (unsigned(p[1]) << 8);
}

// A side of 8192 passes and 8193 does not, which caps an RGBA buffer at 8192 * 8192 * 4 =
// 268435456 bytes.
bool acceptable(const PictureSize& size) {
    return size.width > 0 && size.height > 0 && size.width <= kMaxImageSide && size.height <= kMaxImageSide;
}

// A png_image that is freed on every path out.
struct PngImage {
    png_image image;
    PngImage() {
        // libpng expects a zeroed structure with its version set before the first call. The zeroed
        // state also lets the destructor run when no read or write ever began.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

// Start-of-frame markers: C0..CF except DHT (C4), JPG (C8) and DAC (CC).
bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// libjpeg reports errors through a call-back that must not return; it jumps back to the decoder.
struct JpegErrors {
    // Must stay the first member: jpegFailed gets a pointer to the manager and casts it to the
    // whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The message is formatted before the jump, while the decoder's state still holds the error's
// details.
[[noreturn]] void jpegFailed(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Drops warnings and trace messages, which libjpeg would otherwise print to stderr. Decoding
// carries on after them; only error_exit stops it.
void jpegQuiet(j_common_ptr, int) {}

}  // namespace

bool isPng(const unsigned char* data, size_t size) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= 8 && std::memcmp(data, signature, 8) == 0;
}

bool isJpeg(const unsigned char* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool isGif(const unsigned char* data, size_t size) {
    return size >= 6 && (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0);
}

bool decodePng(const unsigned char* data, size_t size, std::vector<uint8_t>& rgba, PictureSize& out) {
    PngImage png;
    // Reads just the header, so the size can be judged before memory is set aside for the pixels.
    if (!png_image_begin_read_from_memory(&png.image, data, size)) {
        log("Image: bad PNG data (%s)", png.image.message);
        return false;
    }
    PictureSize picture{int(png.image.width), int(png.image.height)};
    if (!acceptable(picture)) {
        log("Image: PNG size %ux%u refused", png.image.width, png.image.height);
        return false;
    }
    // Set before the buffer is sized, since PNG_IMAGE_SIZE counts the channels of this format.
    // libpng converts grey, palette and 16-bit data to it.
    png.image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png.image));
    // A row stride of 0 means rows packed without gaps, top row first.
    if (!png_image_finish_read(&png.image, nullptr, pixels.data(), 0, nullptr)) {
        log("Image: bad PNG data (%s)", png.image.message);
        return false;
    }
    rgba.swap(pixels);
    out = picture;
    return true;
}

bool encodePng(const std::vector<uint8_t>& rgba, int width, int height, bool withAlpha,
               std::vector<uint8_t>& pngData) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return false;
    std::vector<uint8_t> pixels;
    if (withAlpha) {
        pixels = rgba;
    } else {
        pixels.reserve(size_t(width) * size_t(height) * 3);
        // Copies three bytes of every four, so two pixels shrink from 8 bytes to 6.
        for (size_t i = 0; i < rgba.size(); i += 4) pixels.insert(pixels.end(), &rgba[i], &rgba[i] + 3);
    }
    PngImage png;
    png.image.width = png_uint_32(width);
    png.image.height = png_uint_32(height);
    png.image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t needed = 0;
    // With a null buffer libpng writes nothing and only reports the size in needed; the second
    // call fills a buffer of that size.
    if (!png_image_write_to_memory(&png.image, nullptr, &needed, 0, pixels.data(), 0, nullptr)) return false;
    std::vector<uint8_t> encoded(needed);
    if (!png_image_write_to_memory(&png.image, encoded.data(), &needed, 0, pixels.data(), 0, nullptr)) {
        log("Image: PNG encoding failed (%s)", png.image.message);
        return false;
    }
    // The second call sets needed to the bytes really written, and anything beyond them is cut
    // off.
    encoded.resize(needed);
    pngData.swap(encoded);
    return true;
}

// Walks the segments from just after the two-byte start marker until a frame header turns up. Each
// pass moves forward or returns, so the loop ends on any input, and a length that points past the
// data simply ends it with false.
bool jpegSize(const unsigned char* data, size_t size, PictureSize& out) {
    if (!isJpeg(data, size)) return false;
    size_t i = 2;
    while (i + 1 < size) {
        if (data[i] != 0xFF) return false;
        unsigned char marker = data[i + 1];
        if (marker == 0xFF) {  // fill byte before a marker
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length field
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || i + 4 > size) return false;  // image data before any frame
        unsigned length = bigEndian16(data + i + 2);
        // The length counts its own two bytes, so anything smaller is malformed.
        if (length < 2) return false;
        if (isStartOfFrame(marker)) {
            // The fields needed fill 9 bytes: marker 2, length 2, precision 1, height 2, width 2.
            // Without the marker that makes 7, the least length allowed. Height comes before
            // width.
            if (i + 9 > size || length < 7) return false;
            PictureSize picture{int(bigEndian16(data + i + 7)), int(bigEndian16(data + i + 5))};
            if (!acceptable(picture)) return false;
            out = picture;
            return true;
        }
        // The length leaves out the two marker bytes, hence the 2. A segment at offset 2 with
        // length 16 puts the next marker at 20.
        i += 2 + length;
    }
    return false;
}

namespace {

// Decodes into `pixels`, sized for `picture` by the caller. The decoder's errors jump back here, so
// this frame holds nothing but plain values and the decoder's own state: no object that a jump
// could leave half-made.
__attribute__((noinline)) bool runJpegDecoder(const unsigned char* data, size_t size,
                                              const PictureSize& picture, uint8_t* pixels) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    // The error handlers must be in place before the decoder is created, because creating it can
    // already report an error.
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFailed;
    errors.manager.emit_message = jpegQuiet;
    // Gives 0 when first called and 1 when jpegFailed jumps back, so this branch is the one way
    // out for every libjpeg error below.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        log("Image: bad JPEG data (%s)", errors.message);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Reading the header picks a default output colour space, so this has to come after it and
    // before decompression starts.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // The caller sized pixels from jpegSize's result. If the decoder found a larger frame, the row
    // writes below would run past the end of that buffer.
    if (int(info.output_width) != picture.width || int(info.output_height) != picture.height ||
        info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        log("Image: JPEG frame of %ux%u does not match its header", info.output_width, info.output_height);
        return false;
    }
    const size_t stride = size_t(picture.width) * 4;
    // jpeg_read_scanlines advances output_scanline itself. At a width of 100 the stride is 400, so
    // row 3 starts at byte 1200.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + size_t(info.output_scanline) * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

// The pixel vector lives in this frame, which a libjpeg error never jumps over, so it is freed
// normally when decoding fails.
bool decodeJpeg(const unsigned char* data, size_t size, std::vector<uint8_t>& rgba, PictureSize& out) {
    PictureSize picture;
    if (!jpegSize(data, size, picture)) {
        log("Image: bad JPEG data (no acceptable frame header)");
        return false;
    }
    std::vector<uint8_t> pixels(size_t(picture.width) * size_t(picture.height) * 4);
    if (!runJpegDecoder(data, size, picture, pixels.data())) return false;
    rgba.swap(pixels);
    out = picture;
    return true;
}

bool gifSize(const unsigned char* data, size_t size, PictureSize& out) {
    // Width and height sit at bytes 6 to 9, right after the six-byte signature, so ten bytes are
    // needed.
    if (!isGif(data, size) || size < 10) return false;
    PictureSize picture{int(littleEndian16(data + 6)), int(littleEndian16(data + 8))};
    if (!acceptable(picture)) return false;
    out = picture;
    return true;
}

}  // namespace codecs
}  // namespace engine
