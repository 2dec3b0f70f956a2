#pragma once
// patch::to_string: the decimal text of an integer (a minus sign when negative), written through an
// output string stream so that it behaves the same on every platform's standard library. Used for
// the lives clock, saved times, labels, ids and request fields.

#include <sstream>
#include <string>
#include <type_traits>

namespace patch {

// `value` in decimal; any integer type (int, long, 64-bit; a char counts as its number) is accepted.
template <typename T,
          typename = std::enable_if_t<std::is_integral<T>::value && !std::is_same<T, bool>::value>>
std::string to_string(T value) {
    std::ostringstream text;
    text << +value;  // the unary plus prints a char as its number
    return text.str();
}

}  // namespace patch
