#pragma once
// UTF-8 <-> UTF-16 conversion, the road every text takes across the Java boundary.
//
// Java strings are UTF-16; JNI's own "UTF" calls use modified UTF-8, which mangles characters beyond
// the basic plane and embedded NULs, so the bridge converts through UTF-16 with these functions.
// Promises: well-formed input round-trips exactly (NUL included); each malformed piece (a stray or
// truncated UTF-8 sequence, an overlong form, an encoded surrogate, a value above U+10FFFF, a lone
// UTF-16 surrogate) becomes one U+FFFD and conversion goes on. Nothing throws.

#include <string>

namespace engine {

// Decodes UTF-8 into UTF-16 code units.
std::u16string utf8ToUtf16(const std::string& text);
// Encodes UTF-16 code units as UTF-8.
std::string utf16ToUtf8(const std::u16string& text);
// The same for a buffer of `length` code units (a Java string's characters).
std::string utf16ToUtf8(const char16_t* units, std::size_t length);

}  // namespace engine
