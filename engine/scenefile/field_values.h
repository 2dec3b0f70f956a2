#pragma once
// The value types of scene-file fields beyond plain numbers: points, sizes, colours and named choices.
// Each reader follows json::FieldReader: true when present and valid, an error when present but wrong.

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/json_fields.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine::scenefile {

bool readVec2(json::FieldReader& fields, const char* key, Vec2& out);
bool readSize(json::FieldReader& fields, const char* key, Size& out);
bool readRect(json::FieldReader& fields, const char* key, Rect& out);
// [r, g, b] with components 0..255.
bool readColor3(json::FieldReader& fields, const char* key, Color3B& out);
// [r, g, b] or [r, g, b, a] with components 0..255 (alpha 255 when left out).
bool readColor4(json::FieldReader& fields, const char* key, Color4B& out);

// One of the names of `choices`, stored as its value.
template <typename T>
bool readChoice(json::FieldReader& fields, const char* key,
                const std::vector<std::pair<const char*, T>>& choices, T& out) {
    std::string name;
    if (!fields.getString(key, name)) return false;
    for (const auto& choice : choices) {
        if (name == choice.first) {
            out = choice.second;
            return true;
        }
    }
    fields.fail(key, "\"" + name + "\" is not one of the choices");
    return false;
}

}  // namespace engine::scenefile
