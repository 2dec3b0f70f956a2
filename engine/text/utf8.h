#pragma once
// UTF-8 <-> code points for laying out text. Each malformed piece of UTF-8 (a stray or truncated
// sequence, an overlong form, a surrogate, a value above U+10FFFF) becomes one U+FFFD.

#include <string>

namespace engine {

std::u32string utf8ToUtf32(const std::string& text);
std::string utf32ToUtf8(const std::u32string& text);

}  // namespace engine
