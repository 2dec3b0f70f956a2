#pragma once
// Font names as the widgets take them: a name ending in ".ttf" (any case) is a TrueType file, any
// other name (the empty one included) a system font.

#include <string>

namespace engine {
class Label;
}

namespace engine::ui {

// Switches `label` to the font `font`, keeping its size.
void applyFontName(Label* label, const std::string& font);
// The font name `label` shows with.
const std::string& fontNameOf(const Label* label);

}  // namespace engine::ui
