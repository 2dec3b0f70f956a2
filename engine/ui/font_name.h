#pragma once
// Font names as the widgets take them: a name ending in ".ttf" (any case) is a TrueType file, any
// other name (the empty one included) a system font.

#include <string>

namespace engine {
class Label;
}

namespace engine::ui {

// Switches `label` to the font `font`, keeping its size. (The label does not tell a system font set
// after a TrueType one apart, so widgets keep the name they set.)
void applyFontName(Label* label, const std::string& font);

}  // namespace engine::ui
