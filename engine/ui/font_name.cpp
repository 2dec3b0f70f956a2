/*
 * Routes a font name to a label's TrueType or system font setter, judged by the name's ending
 * alone.
 */
#include "engine/ui/font_name.h"

#include <algorithm>
#include <cctype>

#include "engine/text/label.h"

namespace engine::ui {

namespace {
bool isTrueTypeFile(const std::string& font) {
    static const std::string suffix = ".ttf";
    // A shorter name would let the backward comparison run past its start.
    if (font.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), font.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}
}  // namespace

void applyFontName(Label* label, const std::string& font) {
    if (isTrueTypeFile(font)) {
        // Editing the current config keeps its other settings, the size among them.
        TTFConfig config = label->getTTFConfig();
        config.fontFilePath = font;
        label->setTTFConfig(config);
    } else {
        label->setSystemFontName(font);
    }
}

}  // namespace engine::ui
