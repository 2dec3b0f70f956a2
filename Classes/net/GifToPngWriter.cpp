/*
 * Turns one decoded GIF image and its neighbouring extensions into PNG bytes in two phases.
 * planPng first gathers pixels, palette, texts and an ordered step list in a PngPlan; then
 * runLibpng calls writePng, which hands that plan to libpng while onPngWrite appends the output to
 * the caller's vector. The split matters because a libpng error jumps back to the setjmp in
 * runLibpng without running destructors. The GifFile must stay unchanged during the call, as the
 * steps point into its elements.
 */
#include "net/GifToPngWriter.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <new>
#include <string>

#include "net/GifToPngColours.h"
#include "net/GifToPngInterlace.h"

namespace {

// A comment longer than this goes into a compressed text chunk.
constexpr std::size_t kLongComment = 500;

// One piece of the PNG after its header, in the order of the GIF stream.
struct PngStep {
    enum Kind { GraphicControl, Image, Comment, Application } kind;
    const GifElement* element;
    png_text text;  // comments only
};

// Everything libpng is handed, made before libpng starts: its calls leave by longjmp on an error,
// so no object with a destructor may be made while they run.
struct PngPlan {
    int width = 0;
    int height = 0;
    bool interlaced = false;
    GifPngColours colours;
    std::vector<unsigned char> pixels;  // mapped samples, display order
    std::vector<png_bytep> rows;
    std::vector<png_color> palette;
    png_color_16 background{};
    png_color_16 transparentGrey{};
    png_byte transparentAlpha = 0;
    bool physical = false;
    png_uint_32 physicalX = 0;
    png_uint_32 physicalY = 0;
    bool offset = false;
    png_int_32 offsetX = 0;
    png_int_32 offsetY = 0;
    std::vector<std::string> commentTexts;
    std::vector<PngStep> steps;
    png_text software{};
    // Writable arrays, because png_text takes non-const char pointers. The plan then points into
    // itself, so it must not be copied or moved once planPng has filled it.
    char commentKey[8] = "Comment";
    char softwareKey[9] = "Software";
    char softwareText[16] = "gif2png version";
};

// Frees libpng's write structures on every way out.
struct PngWriteStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriteStructs() { png_destroy_write_struct(&png, &info); }
};

// libpng requires that an error handler never returns; the jump lands in runLibpng.
void onPngError(png_structp png, png_const_charp text) {
    static_cast<GifToPngMessages*>(png_get_error_ptr(png))->say("libpng error: %s\n", text);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp png, png_const_charp text) {
    static_cast<GifToPngMessages*>(png_get_error_ptr(png))->say("libpng warning: %s\n", text);
}

// Catches bad_alloc here so that no exception crosses libpng's C frames, and so that onPngWrite
// raises png_error only after the handler has been left.
bool appendBytes(std::vector<unsigned char>& out, const unsigned char* data, std::size_t size) {
    try {
        out.insert(out.end(), data, data + size);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void onPngWrite(png_structp png, png_bytep data, png_size_t size) {
    if (!appendBytes(*static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png)), data, size)) {
        png_error(png, "out of memory for the PNG data");
    }
}

void onPngFlush(png_structp) {}

// The index of the last image element of `gif`.
std::size_t lastImageOf(const GifFile& gif) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < gif.elements.size(); ++i) {
        if (gif.elements[i].type == kGifImage) last = i;
    }
    return last;
}

void addStep(PngPlan& plan, const GifElement& element) {
    // Image is the default kind, so the switch needs no case for it.
    PngStep step{PngStep::Image, &element, {}};
    switch (element.type) {
        case kGifGraphicControl:
            step.kind = PngStep::GraphicControl;
            break;
        case kGifApplication:
            step.kind = PngStep::Application;
            break;
        case kGifComment: {
            step.kind = PngStep::Comment;
            // The text stops at the first zero byte, or at the end of the data when there is none.
            std::size_t length = 0;
            while (length < element.data.size() && element.data[length] != 0) ++length;
            plan.commentTexts.emplace_back(element.data.begin(), element.data.begin() + long(length));
            // A final character outside ASCII does not count towards the length limit.
            if (length > 0 && element.data[length - 1] >= 0x80) --length;
            // Only this choice uses the shortened length; the stored text stays whole. 499 bytes
            // stay uncompressed and 500 are compressed, but 500 bytes ending in 0xE9 count as 499
            // and stay uncompressed.
            step.text.compression =
                length < kLongComment ? PNG_TEXT_COMPRESSION_NONE : PNG_TEXT_COMPRESSION_zTXt;
            break;
        }
        default:
            break;
    }
    plan.steps.push_back(step);
}

// Takes the run of extensions directly before the image, the image itself, then what follows the
// last image. With elements control, image, comment, control, image, application, the image at 1
// gets steps 0, 1 and 5, and the image at 4 gets 2, 3, 4 and 5.
void planSteps(PngPlan& plan, const GifFile& gif, std::size_t imageElement) {
    std::size_t first = imageElement;
    while (first > 0 && gif.elements[first - 1].type != kGifImage) --first;
    for (std::size_t i = first; i <= imageElement; ++i) addStep(plan, gif.elements[i]);
    for (std::size_t i = std::max(lastImageOf(gif), imageElement) + 1; i < gif.elements.size(); ++i) {
        addStep(plan, gif.elements[i]);
    }
    // The texts' addresses are stable only once every comment is in.
    std::size_t comment = 0;
    for (PngStep& step : plan.steps) {
        // commentTexts holds one entry per comment step in the same order, so a counter that
        // advances on comments alone pairs them.
        if (step.kind != PngStep::Comment) continue;
        step.text.key = plan.commentKey;
        step.text.text = &plan.commentTexts[comment][0];
        step.text.text_length = plan.commentTexts[comment].size();
        ++comment;
    }
}

void planPixels(PngPlan& plan, const GifElement& element) {
    const GifImageRecord& image = *element.image;
    const std::size_t width = std::size_t(image.width);
    plan.pixels.resize(width * std::size_t(image.height));
    for (int row = 0; row < image.height; ++row) {
        // Display row `row` of an interlaced image lies at another row of the stored data;
        // interlace_line gives that row.
        const int stored = image.interlaced ? interlace_line(image.height, row) : row;
        const unsigned char* from = element.data.data() + std::size_t(stored) * width;
        unsigned char* to = plan.pixels.data() + std::size_t(row) * width;
        // Each GIF colour index is replaced by its PNG sample, still one byte per pixel whatever
        // the bit depth.
        for (std::size_t x = 0; x < width; ++x) to[x] = plan.colours.samples[from[x]];
    }
    plan.rows.resize(std::size_t(image.height));
    for (int row = 0; row < image.height; ++row)
        plan.rows[row] = plan.pixels.data() + std::size_t(row) * width;
}

void planPng(PngPlan& plan, const GifFile& gif, std::size_t imageElement) {
    const GifElement& element = gif.elements[imageElement];
    const GifImageRecord& image = *element.image;
    plan.width = image.width;
    plan.height = image.height;
    plan.interlaced = image.interlaced;
    plan.colours = ChoosePngColours(image, gif.screen);
    planPixels(plan, element);
    for (const GifColour& colour : plan.colours.palette)
        plan.palette.push_back({colour.red, colour.green, colour.blue});
    if (plan.colours.grey) {
        // A negative background means none; the cast value is then never used, since writePng
        // checks the sign first.
        plan.background.gray = png_uint_16(plan.colours.background);
        plan.transparentGrey.gray = png_uint_16(plan.colours.transparentGrey);
    } else {
        plan.background.index = png_byte(plan.colours.background);
    }
    const unsigned char aspect = gif.screen.aspect;
    // 0 means no aspect is given, and 49 gives 49 + 15 = 64, equal to physicalY: square pixels,
    // which need no chunk.
    if (aspect != 0 && aspect != 49) {
        plan.physical = true;
        plan.physicalX = aspect + 15u;
        plan.physicalY = 64;
    }
    plan.offset = image.left > 0 && image.top > 0;
    plan.offsetX = image.left;
    plan.offsetY = image.top;
    plan.software.compression = PNG_TEXT_COMPRESSION_NONE;
    plan.software.key = plan.softwareKey;
    plan.software.text = plan.softwareText;
    planSteps(plan, gif, imageElement);
}

void writeGraphicControl(png_structp png, const GifElement& element) {
    // Disposal method, user-input flag, delay time (most significant byte first).
    const unsigned char packed = element.data[0];
    // The GIF stores the delay low byte first, so the two bytes swap. Packed 0x09 with delay bytes
    // 10, 0 gives disposal 2, input flag 0 and the chunk 2, 0, 0, 10.
    const png_byte chunk[4] = {png_byte((packed >> 2) & 7), png_byte((packed >> 1) & 1), element.data[2],
                               element.data[1]};
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("gIFg"), chunk, sizeof chunk);
}

// The libpng calls; see PngPlan for why nothing here owns anything.
void writePng(png_structp png, png_infop info, PngPlan& plan) {
    const GifPngColours& colours = plan.colours;
    png_set_IHDR(png, info, png_uint_32(plan.width), png_uint_32(plan.height), colours.bitDepth,
                 colours.grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE,
                 plan.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (plan.physical) png_set_pHYs(png, info, plan.physicalX, plan.physicalY, PNG_RESOLUTION_UNKNOWN);
    if (plan.offset) png_set_oFFs(png, info, plan.offsetX, plan.offsetY, PNG_OFFSET_PIXEL);
    if (!colours.grey) png_set_PLTE(png, info, plan.palette.data(), int(plan.palette.size()));
    if (colours.background >= 0) png_set_bKGD(png, info, &plan.background);
    if (colours.hasTransparency) {
        if (colours.grey) {
            png_set_tRNS(png, info, nullptr, 0, &plan.transparentGrey);
        } else {
            // A single alpha entry applies to palette index 0, so this relies on the transparent
            // colour being mapped to sample 0.
            png_set_tRNS(png, info, &plan.transparentAlpha, 1, nullptr);
        }
    }
    // Set before png_write_info, so this text is written ahead of the image data.
    png_set_text(png, info, &plan.software, 1);
    png_write_info(png, info);
    // The rows hold one sample per byte; packing makes libpng squeeze them to 1, 2 or 4 bits.
    if (colours.bitDepth < 8) png_set_packing(png);

    for (const PngStep& step : plan.steps) {
        switch (step.kind) {
            case PngStep::GraphicControl:
                writeGraphicControl(png, *step.element);
                break;
            case PngStep::Application:
                png_write_chunk(png, reinterpret_cast<png_const_bytep>("gIFx"), step.element->data.data(),
                                step.element->data.size());
                break;
            case PngStep::Comment:
                // The header is already out, so this only queues the text in `info`; png_write_end
                // writes it after the image, even when the comment came before it in the GIF.
                // Chunks from png_write_chunk go out at once.
                png_set_text(png, info, &step.text, 1);
                break;
            case PngStep::Image:
                // Takes full rows in display order and makes the Adam7 passes itself when the
                // header asks for them.
                png_write_image(png, plan.rows.data());
                break;
        }
    }
    png_write_end(png, info);
}

// Runs writePng; false when libpng gave up.
bool runLibpng(png_structp png, png_infop info, PngPlan& plan) {
    // This frame must stay active while libpng runs, and it holds no object with a destructor. The
    // plan and the structures belong to the caller, which cleans them up normally after a jump.
    if (setjmp(png_jmpbuf(png))) return false;
    writePng(png, info, plan);
    return true;
}

}  // namespace

GifPngResult WritePngFromGif(const GifFile& gif, std::size_t imageElement, std::vector<unsigned char>& png,
                             GifToPngMessages& messages) {
    png.clear();
    PngPlan plan;
    planPng(plan, gif, imageElement);
    if (plan.colours.unusedColours > 0) {
        messages.say("%d unused colors; convert with -O to remove\n", plan.colours.unusedColours);
    }

    // Declared after the plan, so libpng's structures are destroyed before the data they were
    // given. The destructor also covers the return below when only `info` could not be made.
    PngWriteStructs structs;
    structs.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &messages, onPngError, onPngWarning);
    if (structs.png) structs.info = png_create_info_struct(structs.png);
    if (!structs.png || !structs.info) return GifPngResult::NoLibpng;
    png_set_write_fn(structs.png, &png, onPngWrite, onPngFlush);
    if (!runLibpng(structs.png, structs.info, plan)) {
        // Drops the partial PNG that was appended before the error.
        png.clear();
        return GifPngResult::Refused;
    }
    return plan.colours.unusedColours > 0 ? GifPngResult::WrittenWithWarnings : GifPngResult::Written;
}
