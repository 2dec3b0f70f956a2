// The GIF converter: what it makes of any bytes must be a PNG the image loader reads whole, and the
// file form leaves a file it cannot convert as it was.
#include <cstdio>

#include "engine/render/image.h"
#include "engine/storage/file_utils.h"
#include "fuzz/support/fuzz_harness.h"
#include "net/GifToPng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::harness();
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    std::vector<unsigned char> png;
    const bool converted = gifDataToPng(fuzzing::bytes(data, size), png, quiet);
    if (converted) {
        engine::Image image;
        if (!image.initWithImageData(png.data(), png.size()) ||
            image.getFileType() != engine::Image::Format::PNG)
            __builtin_trap();
    } else if (!png.empty()) {
        __builtin_trap();
    }
    const std::string path = fuzzing::writeWritable("picture.gif", data, size);
    const int result = gifConvertPng(path.c_str(), quiet);
    const std::vector<unsigned char> after = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (result == 0 ? after != png : after != fuzzing::bytes(data, size)) __builtin_trap();
    return 0;
}
