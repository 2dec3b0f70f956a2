#pragma once
// Reading the members of a service or Graph reply: a member counts only when it has the expected
// JSON type, and anything else (missing, another type, a value out of range) gives the fallback, so
// a hostile or broken reply never trips an assertion of the JSON library or an undefined cast.

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace json_members {

// The member `name` of `object`; null when `object` is no object or has no such member.
const rapidjson::Value* find(const rapidjson::Value& object, const char* name);
// The int member `name`, or `fallback`.
int intOf(const rapidjson::Value& object, const char* name, int fallback = 0);
// The numeric member `name` truncated toward zero and clamped to the range of int (a count or rank
// given as a real, or as an integer too large for int); 0 when it is no number.
int truncatedIntOf(const rapidjson::Value& object, const char* name);
// The int member `name`, or its decimal text read as a number (clamped to int); 0 when neither.
int intOrTextOf(const rapidjson::Value& object, const char* name);
// The string member `name`, or empty text.
std::string stringOf(const rapidjson::Value& object, const char* name);
// Whether `text` is a whole decimal integer (optional sign, digits only) within 64 bits; sets `out`.
bool parseInt64(const std::string& text, int64_t& out);
// Reads a 64-bit id given as a decimal string or as an integer member into `out`; false (and `out`
// untouched) when it is neither.
bool readInt64(const rapidjson::Value& object, const char* name, int64_t& out);
// The same, 0 when the member is neither.
int64_t int64Of(const rapidjson::Value& object, const char* name);

}  // namespace json_members
