/*
 * Typed lookups that never call a RapidJSON getter before checking the type. Each reader goes
 * through find(), then either takes the value directly or passes text to parseInt64 and oversized
 * numbers to clampToInt.
 */
#include "net/JsonMembers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace json_members {

const rapidjson::Value* find(const rapidjson::Value& object, const char* name) {
    // FindMember asserts on a value that is not an object, so this check must come first.
    if (!object.IsObject()) return nullptr;
    auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

int intOf(const rapidjson::Value& object, const char* name, int fallback) {
    const rapidjson::Value* value = find(object, name);
    return value && value->IsInt() ? value->GetInt() : fallback;
}

namespace {

// Casting a double outside int's range is undefined, so the limits are tested first. 3.9 gives 3,
// -3.9 gives -3 and 3000000000 gives 2147483647. The negated comparison also catches NaN, which
// gives the lowest int.
int clampToInt(double value) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    if (!(value > kLowest)) return std::numeric_limits<int>::min();
    if (!(value < kHighest)) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(value));
}

}  // namespace

int truncatedIntOf(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = find(object, name);
    if (!value || !value->IsNumber()) return 0;
    return value->IsInt() ? value->GetInt() : clampToInt(value->GetDouble());
}

int intOrTextOf(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = find(object, name);
    if (!value) return 0;
    if (value->IsInt()) return value->GetInt();
    int64_t number = 0;
    // A real number, or an integer member too large for int, gives 0 here; only text is clamped.
    if (!value->IsString() || !parseInt64(std::string(value->GetString(), value->GetStringLength()), number))
        return 0;
    // Rounding to double is harmless: it affects only values far outside int, which are clamped
    // anyway.
    return clampToInt(static_cast<double>(number));
}

std::string stringOf(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = find(object, name);
    if (!value || !value->IsString()) return "";
    return std::string(value->GetString(), value->GetStringLength());
}

bool parseInt64(const std::string& text, int64_t& out) {
    const size_t length = text.size();
    const size_t first = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // Refuses empty text and a lone sign.
    if (length == first) return false;
    // strtoll alone would accept leading spaces and ignore trailing characters, so "12a" must be
    // refused here.
    for (size_t i = first; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number. 9223372036854775808 is one too large and fails.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    out = value;
    return true;
}

bool readInt64(const rapidjson::Value& object, const char* name, int64_t& out) {
    const rapidjson::Value* value = find(object, name);
    if (!value) return false;
    if (value->IsInt64()) {
        out = value->GetInt64();
        return true;
    }
    return value->IsString() && parseInt64(std::string(value->GetString(), value->GetStringLength()), out);
}

int64_t int64Of(const rapidjson::Value& object, const char* name) {
    int64_t value = 0;
    return readInt64(object, name, value) ? value : 0;
}

}  // namespace json_members
