/*
 * Counts and cuts text at the bytes that start a character.
 */
#include "engine/ui/utf8_text.h"

namespace engine::ui {

namespace {
bool isContinuation(char c) {
    // Continuation bytes have the bits 10 on top: 0xA9 masked with 0xC0 gives 0x80.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (char c : text)
        if (!isContinuation(c)) ++count;
    return count;
}

std::string utf8Prefix(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(text[i])) continue;
        // Cuts at the next character's start, so the last kept one stays whole.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

std::string utf8DropLast(const std::string& text) {
    const size_t length = utf8Length(text);
    // The zero check keeps length - 1 from wrapping round.
    return length == 0 ? text : utf8Prefix(text, length - 1);
}

}  // namespace engine::ui
