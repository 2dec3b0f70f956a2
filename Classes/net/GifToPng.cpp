/*
 * Turns GIF bytes into PNG bytes and, on request, replaces a file with the result. gifConvertPng
 * loads the file and passes it to gifDataToPng, which parses the stream into a GifFile, picks its
 * first image element and has the PNG writer encode it. Failures come back as return values with
 * the PNG vector emptied, and the file is written only after the whole conversion has succeeded.
 */
#include "net/GifToPng.h"

#include <memory>
#include <new>

#include "engine/storage/file_utils.h"
#include "net/GifToPngReader.h"
#include "net/GifToPngWriter.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole content of the file at `path`; false when it cannot be opened or read.
bool readWholeFile(const char* path, std::vector<unsigned char>& bytes) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file) return false;
    unsigned char chunk[16384];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    // fread gives 0 both at the end of the file and on an error, so ferror has to tell them apart.
    return !std::ferror(file.get());
}

// The search has no end check: it needs an image element in `gif`, which convert ensures by going
// on only when ReadGIF returned a positive count.
std::size_t firstImageOf(const GifFile& gif) {
    std::size_t first = 0;
    while (gif.elements[first].type != kGifImage) ++first;
    return first;
}

bool convert(const std::vector<unsigned char>& gif, std::vector<unsigned char>& png,
             GifToPngMessages& messages) {
    GifFile file;
    GifToPngSource source(gif.data(), gif.size());
    if (ReadGIF(source, file, messages) <= 0) return false;
    const GifPngResult result = WritePngFromGif(file, firstImageOf(file), png, messages);
    return result == GifPngResult::Written || result == GifPngResult::WrittenWithWarnings;
}

}  // namespace

bool gifDataToPng(const std::vector<unsigned char>& gif, std::vector<unsigned char>& png, std::FILE* stream) {
    GifToPngMessages messages(stream);
    png.clear();
    try {
        if (convert(gif, png, messages)) return true;
    } catch (const std::bad_alloc&) {
        messages.say("fatal error, out of memory\n");
        messages.say("exiting ungracefully\n");
    }
    png.clear();
    return false;
}

int gifConvertPng(const char* path, std::FILE* stream) {
    std::vector<unsigned char> gif;
    try {
        if (!readWholeFile(path, gif)) return 1;
    } catch (const std::bad_alloc&) {
        GifToPngMessages(stream).say("fatal error, out of memory\n");
        return 1;
    }
    std::vector<unsigned char> png;
    if (!gifDataToPng(gif, png, stream)) return 1;
    if (!engine::FileUtils::getInstance()->writeDataToFile(png, path)) {
        GifToPngMessages(stream).say("%s: could not be replaced\n", path);
        return 1;
    }
    return 0;
}
