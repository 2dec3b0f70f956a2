#pragma once
// WritePngFromGif: one image of a read GIF stream as PNG data, through libpng. The PNG holds the
// image's pixels in display order (Adam7-interlaced when the GIF image was interlaced), in the
// colours chosen by ChoosePngColours, the screen's pixel aspect and background, the image's
// offset, and the stream's extensions that belong to it as PNG chunks: graphic control as "gIFg",
// application extensions as "gIFx" and comments as "Comment" text. Nothing is written anywhere
// but into the byte buffer, so a refused image leaves no damaged file behind.

#include <cstddef>
#include <vector>

#include "net/GifToPngData.h"
#include "net/GifToPngMessages.h"

enum class GifPngResult {
    Written,
    // Written, with a warning on the messages (palette entries that no pixel uses).
    WrittenWithWarnings,
    // libpng refused the image (said on the messages); the buffer holds nothing usable.
    Refused,
    // libpng's write structures could not be made.
    NoLibpng,
};

// Writes the image at `gif.elements[imageElement]` as PNG into `png` (replacing its content), with
// the extensions between the previous image and this one and those after the stream's last image.
GifPngResult WritePngFromGif(const GifFile& gif, std::size_t imageElement, std::vector<unsigned char>& png,
                             GifToPngMessages& messages);
