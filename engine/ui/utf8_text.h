#pragma once
// Character counting on UTF-8 text, as text fields measure their length: a character is a lead
// byte with its continuation bytes, so malformed text never splits a sequence further.

#include <cstddef>
#include <string>

namespace engine::ui {

// The number of characters of `text`.
size_t utf8Length(const std::string& text);
// The first `count` characters of `text` (all of it when shorter).
std::string utf8Prefix(const std::string& text, size_t count);
// `text` without its last character.
std::string utf8DropLast(const std::string& text);

}  // namespace engine::ui
