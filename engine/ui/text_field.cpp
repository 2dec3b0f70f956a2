/*
 * Turns a Text into an input field, with m_text holding the real text while shownText and showText
 * choose what the label displays and in which colour. Typing enters through insertText and
 * deleteBackward, which act only while the field is attached and send their event after the text
 * has changed.
 */
#include "engine/ui/text_field.h"

#include "engine/ui/utf8_text.h"

namespace engine::ui {

TextField* TextField::create() {
    return createWithInit(new TextField());
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextField* field = create();
    if (!field) return nullptr;
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

bool TextField::init() {
    if (!Text::init()) return false;
    // A click is what attaches the field, so it needs touches from the start.
    setTouchEnabled(true);
    showText();
    return true;
}

std::string TextField::limited(const std::string& text) const {
    // A negative maximum means no limit, while a maximum of 0 leaves the text empty.
    if (!m_maxLengthEnabled || m_maxLength < 0) return text;
    return utf8Prefix(text, static_cast<size_t>(m_maxLength));
}

void TextField::setString(const std::string& text) {
    Text::setString(limited(text));
}

void TextField::setPlaceHolder(const std::string& placeholder) {
    m_placeholder = placeholder;
    showText();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    m_placeholderColor = color;
    showText();
}

void TextField::setTextColor(const Color4B& color) {
    // Kept apart from the label, which may be showing the placeholder in its own colour; showText
    // picks between the two.
    m_textColor = color;
    showText();
}

void TextField::setMaxLengthEnabled(bool enabled) {
    m_maxLengthEnabled = enabled;
    setString(m_text);
}

void TextField::setMaxLength(int length) {
    m_maxLength = length;
    // Applies the limit to the present text at once: with the limit on, "hello" and 3 leave "hel".
    // The cut characters are lost, so a higher limit does not bring them back.
    setString(m_text);
}

void TextField::setPasswordEnabled(bool enabled) {
    m_password = enabled;
    showText();
}

void TextField::setPasswordStyleText(const std::string& sign) {
    m_passwordSign = sign;
    showText();
}

std::string TextField::shownText() const {
    if (m_text.empty()) return m_placeholder;
    if (!m_password) return m_text;
    std::string signs;
    // Counts characters, not bytes, so a two-byte letter shows one sign.
    for (size_t i = utf8Length(m_text); i > 0; --i) signs += m_passwordSign;
    return signs;
}

void TextField::showText() {
    if (m_label) m_label->setTextColor(m_text.empty() ? m_placeholderColor : m_textColor);
    Text::showText();
}

void TextField::attachWithIME() {
    m_attached = true;
    sendEvent(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!m_attached) return;
    m_attached = false;
    sendEvent(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
    if (!m_attached) return;
    // The limit covers old and new text together: with a maximum of 5, "abcd" plus "xyz" gives
    // "abcdx". A full field yields the same text and sends no event.
    const std::string next = limited(m_text + text);
    if (next == m_text) return;
    Text::setString(next);
    sendEvent(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (!m_attached || m_text.empty()) return;
    Text::setString(utf8DropLast(m_text));
    sendEvent(EventType::DELETE_BACKWARD);
}

void TextField::releaseUpEvent() {
    // The ENDED and click call-backs run first, so they still see the field as it was before this
    // click attached it.
    Text::releaseUpEvent();
    attachWithIME();
}

void TextField::sendEvent(EventType type) {
    if (!m_eventCallback) return;
    // The call-back may release the field or set another listener, so both the field and the
    // function are held until it returns.
    retain();
    EventCallback callback = m_eventCallback;
    callback(this, type);
    release();
}

Widget* TextField::createCloneInstance() const {
    return createWithInit(new TextField());
}

void TextField::copySpecialProperties(const Widget* model) {
    const auto* field = dynamic_cast<const TextField*>(model);
    if (!field) return;
    m_placeholder = field->m_placeholder;
    m_placeholderColor = field->m_placeholderColor;
    m_textColor = field->m_textColor;
    m_maxLengthEnabled = field->m_maxLengthEnabled;
    m_maxLength = field->m_maxLength;
    m_password = field->m_password;
    m_passwordSign = field->m_passwordSign;
    m_eventCallback = field->m_eventCallback;
    // Runs last because it ends in setString, which needs the copied limit, colours and password
    // settings. The attached state is not copied.
    Text::copySpecialProperties(model);
}

}  // namespace engine::ui
