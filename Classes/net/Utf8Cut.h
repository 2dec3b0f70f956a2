#pragma once
// Cutting UTF-8 text to a byte budget without splitting a character.

#include <cstddef>
#include <string>

// The longest start of `text` of at most `maxBytes` bytes that ends at a character boundary: a cut
// never leaves the lead byte of a sequence without the continuation bytes that followed it.
std::string utf8Prefix(const std::string& text, std::size_t maxBytes);
