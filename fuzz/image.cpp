// Pictures from memory: the format is told, the pixels decoded, a pixel read at each corner.
#include "engine/render/image.h"
#include "fuzz/support/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::harness();
    engine::Image image;
    if (!image.initWithImageData(data, size)) return 0;
    const int w = image.getWidth(), h = image.getHeight();
    if (w <= 0 || h <= 0) __builtin_trap();  // a read picture has a size
    if (image.hasPixels() && image.getData().size() != static_cast<size_t>(w) * h * 4) __builtin_trap();
    (void)image.getPixel(0, 0);
    (void)image.getPixel(w - 1, h - 1);
    (void)image.getPixel(w, h);
    return 0;
}
