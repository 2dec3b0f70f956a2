/*
 * Decides from the downloaded bytes themselves what is stored: PNG and JPEG pass through
 * unchanged, a GIF goes through gifDataToPng, whose result becomes the answer, and anything else
 * is refused.
 */
#include "net/PictureBytes.h"

#include "engine/render/image.h"
#include "net/GifToPng.h"

bool PictureBytesToStore(const std::vector<char>& body, std::vector<unsigned char>& out) {
    out.clear();
    std::vector<unsigned char> bytes(body.begin(), body.end());
    switch (engine::Image::detectFormat(bytes.data(), bytes.size())) {
        case engine::Image::Format::PNG:
        case engine::Image::Format::JPG:
            out.swap(bytes);
            return true;
        case engine::Image::Format::GIF:
            return gifDataToPng(bytes, out);
        case engine::Image::Format::UNKNOWN:
            break;
    }
    return false;
}
