// Placeholder definitions so the header links while the module is written.
#include "engine/text/label.h"

namespace engine {

Label::Label() = default;
Label::~Label() = default;
Label* Label::create() {
    return createWithInit(new Label());
}
Label* Label::createWithSystemFont(const std::string&, const std::string&, float, const Size&, TextHAlignment,
                                   TextVAlignment) {
    return create();
}
Label* Label::createWithTTF(const std::string&, const std::string&, float, const Size&, TextHAlignment,
                            TextVAlignment) {
    return create();
}
Label* Label::createWithTTF(const TTFConfig&, const std::string&, TextHAlignment, float) {
    return create();
}
Label* Label::createWithBMFont(const std::string&, const std::string&, TextHAlignment, float) {
    return create();
}
Label* Label::createWithCharMap(const std::string&, int, int, int) {
    return create();
}
Label* Label::createWithCharMap(Texture2D*, int, int, int) {
    return create();
}
void Label::setString(const std::string& text) {
    m_text = text;
}
std::vector<std::string> Label::getLines() const {
    return {};
}
void Label::setTTFConfig(const TTFConfig& config) {
    m_ttfConfig = config;
}
bool Label::setBMFontFilePath(const std::string&) {
    return false;
}
bool Label::setCharMap(const std::string&, int, int, int) {
    return false;
}
bool Label::setCharMap(Texture2D*, int, int, int) {
    return false;
}
void Label::setSystemFontName(const std::string& font) {
    m_systemFont = font;
}
void Label::setSystemFontSize(float size) {
    m_ttfConfig.fontSize = size;
}
void Label::setLineHeight(float height) {
    m_lineHeightOverride = height;
}
float Label::getLineHeight() const {
    return 0;
}
void Label::setAdditionalKerning(float space) {
    m_additionalKerning = space;
}
void Label::setDimensions(float width, float height) {
    m_width = width, m_height = height;
}
void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = width;
}
void Label::setLineBreakWithoutSpace(bool b) {
    m_breakWithoutSpace = b;
}
void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    m_hAlignment = h, m_vAlignment = v;
}
void Label::enableShadow(const Color4B&, const Size&, int) {}
void Label::enableOutline(const Color4B&, int) {}
void Label::enableGlow(const Color4B&) {}
void Label::disableEffect(LabelEffect) {}
void Label::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
