// The shipped bitmap fonts and digit maps draw each character as itself: distinct characters cover
// distinct pixels of their cells, so the numbers and texts drawn with them read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/render/image.h"
#include "engine/text/bmfont.h"

namespace {

using namespace engine;

// Ends in a slash, so file names can be appended as they are.
const std::string kResources = std::string(PLATECUT_RESOURCES) + "/";

// Loads a shipped picture. A failed load fails the test but still returns the image object, so the
// callers check a size or go on to read it.
RefPtr<Image> picture(const std::string& name) {
    RefPtr<Image> image(new Image());
    // `new` starts the count at 1 and the RefPtr makes it 2. This release brings it back to 1, so
    // the image is freed with its last RefPtr.
    image->release();  // the RefPtr holds it
    EXPECT_TRUE(image->initWithImageFile(kResources + name)) << name;
    return image;
}

// The alpha of the cell at (x, y) of w x h, row by row.
std::vector<uint8_t> cellAlpha(const Image& image, int x, int y, int w, int h) {
    std::vector<uint8_t> alpha;
    // The cast keeps the lowest byte of the pixel, which is where the alpha sits.
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) alpha.push_back(uint8_t(image.getPixel(column, row)));
    return alpha;
}

TEST(GlyphPictures, BitmapFontsDrawEveryLetterAsItself) {
    for (const char* font : {"res/font.fnt", "plist/velmarinto.fnt"}) {
        SCOPED_TRACE(font);
        std::ifstream in(kResources + font);
        std::stringstream text;
        text << in.rdbuf();
        auto config = BMFontConfiguration::parse(text.str(), font);
        ASSERT_NE(config, nullptr);
        ASSERT_EQ(config->pages.size(), 1u);
        // The page name is used straight from the resource root, so it must already include the
        // font's folder. With one page asserted above, every glyph's cell lies in this picture.
        RefPtr<Image> page = picture(config->pages[0]);
        std::vector<std::vector<uint8_t>> cells;
        for (char c : std::string("0189ILOW")) {
            const BMFontGlyph* glyph = config->glyph(char32_t(c));
            ASSERT_NE(glyph, nullptr) << c;
            const Rect& r = glyph->rect;
            cells.push_back(
                cellAlpha(*page, int(r.origin.x), int(r.origin.y), int(r.size.width), int(r.size.height)));
        }
        // Each pair is compared once: 8 characters give 28 pairs. Cells of different size also
        // count as different, since vectors of unequal length are never equal.
        for (size_t i = 0; i < cells.size(); ++i)
            for (size_t k = i + 1; k < cells.size(); ++k) EXPECT_NE(cells[i], cells[k]) << i << " and " << k;
    }
}

TEST(GlyphPictures, DigitMapsDrawEveryDigitAsItself) {
    struct Case {
        const char* file;
        int cellWidth, cellHeight;
        // 1 where another cell stands before the '0', otherwise 0.
        int zeroCell;  // the cell of '0'
    };
    const Case cases[] = {
        {"ui_res/num2.png", 45, 65, 1},       {"ui_res/num3.png", 45, 65, 1},
        {"ui_res/num4.png", 45, 65, 1},       {"ui_res/number.png", 45, 65, 1},
        {"ui_res/revive_num.png", 30, 44, 0}, {"ui_facebook/daily_num.png", 30, 44, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        RefPtr<Image> sheet = picture(c.file);
        // One row of cells: 45 * (1 + 10) = 495 or 30 * (0 + 10) = 300 pixels. This also keeps the
        // reads below inside the sheet's width. The digit 3 of num2.png, for instance, starts at
        // (1 + 3) * 45 = 180.
        ASSERT_EQ(sheet->getWidth(), c.cellWidth * (c.zeroCell + 10));
        std::vector<std::vector<uint8_t>> digits;
        for (int d = 0; d < 10; ++d)
            digits.push_back(cellAlpha(*sheet, (c.zeroCell + d) * c.cellWidth, 0, c.cellWidth, c.cellHeight));
        for (int i = 0; i < 10; ++i)
            for (int k = i + 1; k < 10; ++k) EXPECT_NE(digits[i], digits[k]) << i << " and " << k;
    }
}

}  // namespace
