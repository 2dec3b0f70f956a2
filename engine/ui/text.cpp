/*
 * Puts a string on screen through one label kept in the widget's renderer list. A text change runs
 * from setString to showText, which asks shownText what to display, and then to fitLabel, which
 * settles the widget's size and centres the label. Text makes its label once in init, so its
 * setters use m_label without a check. The bitmap-font and character-map widgets make a new label
 * each time their font is set, so m_label is null until then and after a failed load.
 */
#include "engine/ui/text.h"

#include "engine/base/log.h"
#include "engine/ui/font_name.h"
#include "engine/ui/utf8_text.h"

namespace engine::ui {

// --- LabelWidget

bool LabelWidget::init() {
    if (!Widget::init()) return false;
    // From the start the label decides the size; while that holds, a size passed to setContentSize
    // is dropped once a label exists.
    m_ignoreSize = true;
    return true;
}

void LabelWidget::setString(const std::string& text) {
    // Stored before showText, which reads it back through shownText, and kept even when there is
    // no label to show it.
    m_text = text;
    showText();
}

size_t LabelWidget::getStringLength() const {
    return utf8Length(m_text);
}

void LabelWidget::setLabel(Label* label) {
    // The renderer list owns the old label, so m_label must not be used between this removal and
    // the next assignment.
    if (m_label) removeRendererNode(m_label);
    m_label = label;
    // Without a label the widget keeps its last size, and m_text waits for the next label.
    if (!m_label) return;
    // With a middle anchor, the position set in fitLabel is the label's centre.
    m_label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    addRendererNode(m_label);
    showText();
}

void LabelWidget::showText() {
    if (m_label) m_label->setString(shownText());
    fitLabel();
}

void LabelWidget::fitLabel() {
    if (!m_label) return;
    // The call names Widget's version because the override below calls fitLabel again and would
    // recurse without end.
    if (m_ignoreSize) Widget::setContentSize(m_label->getContentSize());
    // Placed after the resize, so the halves come from the final size: 100 by 30 puts the label at
    // 50, 15.
    m_label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void LabelWidget::setContentSize(const Size& size) {
    // A widget without a label takes any size; one that follows its label ignores the request, and
    // fitLabel sets the label's size again.
    if (!m_ignoreSize || !m_label) Widget::setContentSize(size);
    fitLabel();
}

void LabelWidget::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    fitLabel();
}

void LabelWidget::copySpecialProperties(const Widget* model) {
    // setString is virtual, so a text field cuts the copied text to its own limit.
    if (const auto* text = dynamic_cast<const LabelWidget*>(model)) setString(text->m_text);
}

// --- Text

Text* Text::create() {
    return createWithInit(new Text());
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* widget = create();
    if (!widget) return nullptr;
    widget->setFontName(fontName);
    widget->setFontSize(fontSize);
    widget->setString(text);
    return widget;
}

bool Text::init() {
    if (!LabelWidget::init()) return false;
    setLabel(Label::create());
    return true;
}

void Text::setFontSize(float size) {
    m_label->setSystemFontSize(size);
    fitLabel();
}

void Text::setFontName(const std::string& name) {
    // Kept here because getFontName answers from this field, not from the label.
    m_fontName = name;
    applyFontName(m_label, name);
    fitLabel();
}

void Text::setTextAreaSize(const Size& size) {
    m_label->setDimensions(size.width, size.height);
    fitLabel();
}

void Text::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    m_label->enableShadow(color, offset, blurRadius);
}

void Text::enableOutline(const Color4B& color, int size) {
    m_label->enableOutline(color, size);
    fitLabel();
}

void Text::setContentSize(const Size& size) {
    // With a fixed size the label is laid out first and then centred by the base call: 200 by 50
    // gives a layout area of 200 by 50 and a centre at 100, 25.
    if (!m_ignoreSize) m_label->setDimensions(size.width, size.height);
    LabelWidget::setContentSize(size);
}

Widget* Text::createCloneInstance() const {
    return createWithInit(new Text());
}

void Text::copySpecialProperties(const Widget* model) {
    const auto* text = dynamic_cast<const Text*>(model);
    if (!text) return;
    setFontName(text->getFontName());
    setFontSize(text->getFontSize());
    // Both calls are virtual: a text field hands over its real text colour, not the placeholder
    // colour its label may be carrying.
    setTextColor(text->getTextColor());
    m_label->setAlignment(text->getTextHorizontalAlignment(), text->getTextVerticalAlignment());
    setTextAreaSize(text->getTextAreaSize());
    const Label* from = text->m_label;
    // An effect that is off on the model is not switched off here, so one already on this widget
    // would stay.
    if (from->isShadowEnabled())
        enableShadow(from->getShadowColor(), from->getShadowOffset(), from->getShadowBlurRadius());
    if (from->isOutlineEnabled()) enableOutline(from->getOutlineColor(), from->getOutlineSize());
    LabelWidget::copySpecialProperties(model);
}

// --- TextBMFont

TextBMFont* TextBMFont::create() {
    return createWithInit(new TextBMFont());
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    TextBMFont* widget = create();
    if (!widget) return nullptr;
    // No label exists yet, so this only stores the text; setFntFile then builds the label with it.
    widget->setString(text);
    widget->setFntFile(fntFile);
    return widget;
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    m_fntFile = fntFile;
    Label* label = Label::createWithBMFont(fntFile, m_text);
    if (!label) log("TextBMFont: cannot read the font \"%s\"", fntFile.c_str());
    // A null label is passed on too, which takes the old font's label off the widget.
    setLabel(label);
}

Widget* TextBMFont::createCloneInstance() const {
    return createWithInit(new TextBMFont());
}

void TextBMFont::copySpecialProperties(const Widget* model) {
    const auto* text = dynamic_cast<const TextBMFont*>(model);
    if (!text) return;
    LabelWidget::copySpecialProperties(model);
    // A model that never got a font is copied without a load, so no failure is logged.
    if (!text->m_fntFile.empty()) setFntFile(text->m_fntFile);
}

// --- TextAtlas

TextAtlas* TextAtlas::create() {
    return createWithInit(new TextAtlas());
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap) {
    TextAtlas* widget = create();
    if (widget) widget->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return widget;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startCharMap) {
    // Set directly, not through setString, to avoid updating a label that is about to be replaced;
    // setLabel shows the text.
    m_text = text;
    m_charMapFile = charMapFile;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startCharMap = startCharMap;
    // Only the first byte counts, and the cast keeps bytes above 127 from turning negative: "0"
    // gives 48, an empty string gives 0.
    const int startChar = startCharMap.empty() ? 0 : static_cast<unsigned char>(startCharMap[0]);
    Label* label = Label::createWithCharMap(charMapFile, itemWidth, itemHeight, startChar);
    if (!label) log("TextAtlas: cannot load the character map \"%s\"", charMapFile.c_str());
    setLabel(label);
}

Widget* TextAtlas::createCloneInstance() const {
    return createWithInit(new TextAtlas());
}

void TextAtlas::copySpecialProperties(const Widget* model) {
    const auto* text = dynamic_cast<const TextAtlas*>(model);
    if (!text) return;
    // With no character map to load, only the text is copied; otherwise setProperty copies the
    // text together with the map.
    if (text->m_charMapFile.empty()) {
        LabelWidget::copySpecialProperties(model);
        return;
    }
    setProperty(text->m_text, text->m_charMapFile, text->m_itemWidth, text->m_itemHeight,
                text->m_startCharMap);
}

}  // namespace engine::ui
