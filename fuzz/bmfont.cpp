// Bitmap fonts: the parser over any text, then a label laid out with what it gave.
#include "engine/text/bmfont.h"
#include "engine/text/label.h"
#include "fuzz/support/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::harness();
    fuzzing::copyShippedResource("res/font.png");
    const std::string text = fuzzing::text(data, size);
    if (!engine::BMFontConfiguration::parse(text, "res/fuzz.fnt")) return 0;
    engine::BMFontConfiguration::purgeCache();
    fuzzing::writeResource("res/fuzz.fnt", data, size);
    engine::Label* label = engine::Label::createWithBMFont("res/fuzz.fnt", "Ab 0123\n\xc3\xa9x!");
    if (label) {
        label->retain();
        label->setWidth(40);
        label->setString("wrap me at forty points, please");
        (void)label->getContentSize();
        label->release();
    }
    // A frame empties the autorelease pool.
    fuzzing::harness().frame();
    return 0;
}
