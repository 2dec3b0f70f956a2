// The check of a downloaded picture: a GIF it keeps becomes a PNG the image loader reads; what it
// refuses leaves nothing to store.
#include "engine/render/image.h"
#include "fuzz/support/fuzz_harness.h"
#include "net/PictureBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::harness();
    std::vector<unsigned char> kept;
    const std::vector<char> body(data, data + size);
    if (!PictureBytesToStore(body, kept)) {
        if (!kept.empty()) __builtin_trap();
        return 0;
    }
    if (engine::Image::detectFormat(data, size) != engine::Image::Format::GIF) return 0;
    engine::Image image;
    if (!image.initWithImageData(kept.data(), kept.size())) __builtin_trap();
    return 0;
}
