/*
 * Reads points, sizes, rectangles and colours from JSON number arrays. Each reader assigns its
 * result only after the whole array has been accepted, so a caller's default survives a missing or
 * wrong field.
 */
#include "engine/scenefile/field_values.h"

namespace engine::scenefile {

bool readVec2(json::FieldReader& fields, const char* key, Vec2& out) {
    float v[2];
    if (!fields.getNumbers(key, v, 2)) return false;
    out = Vec2(v[0], v[1]);
    return true;
}

bool readSize(json::FieldReader& fields, const char* key, Size& out) {
    float v[2];
    if (!fields.getNumbers(key, v, 2)) return false;
    // Zero is allowed.
    if (v[0] < 0 || v[1] < 0) {
        fields.fail(key, "a negative size");
        return false;
    }
    out = Size(v[0], v[1]);
    return true;
}

bool readRect(json::FieldReader& fields, const char* key, Rect& out) {
    float v[4];
    if (!fields.getNumbers(key, v, 4)) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

namespace {
bool readComponents(json::FieldReader& fields, const char* key, size_t minCount, size_t maxCount,
                    uint8_t* out) {
    const rapidjson::Value* list = fields.getArray(key);
    if (!list) return false;
    const size_t count = list->Size();
    // The count is checked before anything is stored, because the caller's buffer has room for
    // just maxCount components.
    bool ok = count >= minCount && count <= maxCount;
    for (rapidjson::SizeType i = 0; ok && i < count; ++i) {
        const rapidjson::Value& c = (*list)[i];
        // IsInt() comes first, as GetInt() needs an integer; a value written as 1.0 is refused
        // too.
        ok = c.IsInt() && c.GetInt() >= 0 && c.GetInt() <= 255;
        if (ok) out[i] = static_cast<uint8_t>(c.GetInt());
    }
    if (!ok)
        fields.fail(key, "not a colour of " + std::to_string(minCount) + " to " + std::to_string(maxCount) +
                             " whole numbers 0..255");
    return ok;
}
}  // namespace

bool readColor3(json::FieldReader& fields, const char* key, Color3B& out) {
    uint8_t c[3];
    if (!readComponents(fields, key, 3, 3, c)) return false;
    out = Color3B(c[0], c[1], c[2]);
    return true;
}

bool readColor4(json::FieldReader& fields, const char* key, Color4B& out) {
    // readComponents() leaves entries past the given count alone, so [10, 20, 30] becomes (10, 20,
    // 30, 255).
    uint8_t c[4] = {0, 0, 0, 255};
    if (!readComponents(fields, key, 3, 4, c)) return false;
    out = Color4B(c[0], c[1], c[2], c[3]);
    return true;
}

}  // namespace engine::scenefile
