/*
 * Parses JSON text and reads single fields out of one object, turning each problem into a message
 * that names its place. The typed getters look the value up through field(), check it, and hand it
 * over only once it has passed. Problems go through fail() into an error string that the caller
 * owns and may share between nested readers. A false or null result alone does not tell an absent
 * field from a wrong one; that string does.
 */
#include "engine/anim/json_fields.h"

#include <rapidjson/error/en.h>

#include <cfloat>
#include <cmath>

namespace engine::json {

namespace {
// A number beyond float's range would turn into infinity (or worse) on the way in.
bool fitsFloat(double value) {
    // The comparison is false for NaN as well, so NaN is refused along with infinity; 1e39 is
    // refused too, while FLT_MAX itself passes.
    return std::fabs(value) <= FLT_MAX;
}
}  // namespace

bool parseDocument(const std::string& text, rapidjson::Document& document, std::string& error) {
    // The iterative mode keeps track of nesting on the heap instead of the call stack, so deeply
    // nested text cannot overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (!document.HasParseError()) return true;
    error = std::string("not JSON at offset ") + std::to_string(document.GetErrorOffset()) + ": " +
            rapidjson::GetParseError_En(document.GetParseError());
    return false;
}

// `object` and `error` are kept as references and must outlive the reader. The body tests m_path
// because `path` has been moved from by then.
FieldReader::FieldReader(const rapidjson::Value& object, std::string path, std::string& error)
    : m_object(object), m_path(std::move(path)), m_error(error) {
    if (!object.IsObject() && m_error.empty())
        m_error = (m_path.empty() ? "the document" : m_path) + ": not an object";
}

const rapidjson::Value* FieldReader::field(const char* key) const {
    // FindMember requires an object. On anything else each lookup finds nothing, and the
    // constructor has already seen to the error.
    if (!m_object.IsObject()) return nullptr;
    auto it = m_object.FindMember(key);
    return it == m_object.MemberEnd() ? nullptr : &it->value;
}

std::string FieldReader::placeOf(const char* key) const {
    return m_path.empty() ? key : m_path + "." + key;
}

std::string FieldReader::elementPath(const char* key, size_t index) const {
    return placeOf(key) + "[" + std::to_string(index) + "]";
}

void FieldReader::fail(const char* key, const std::string& what) {
    if (m_error.empty()) m_error = placeOf(key) + ": " + what;
}

bool FieldReader::has(const char* key) const {
    return field(key) != nullptr;
}

bool FieldReader::isArray(const char* key) const {
    const rapidjson::Value* v = field(key);
    return v && v->IsArray();
}

bool FieldReader::require(const char* key) {
    if (has(key)) return true;
    fail(key, "missing");
    return false;
}

bool FieldReader::getNumber(const char* key, float& out) {
    const rapidjson::Value* v = field(key);
    if (!v) return false;
    if (!v->IsNumber()) {
        fail(key, "not a number");
        return false;
    }
    if (!fitsFloat(v->GetDouble())) {
        fail(key, "out of range");
        return false;
    }
    out = static_cast<float>(v->GetDouble());
    return true;
}

bool FieldReader::getInt(const char* key, int& out) {
    const rapidjson::Value* v = field(key);
    if (!v) return false;
    // IsInt refuses 2.5, 3.0 (held as a double) and whole numbers outside int's range, such as
    // 3000000000.
    if (!v->IsNumber() || !v->IsInt()) {
        fail(key, "not a whole number");
        return false;
    }
    out = v->GetInt();
    return true;
}

bool FieldReader::getBool(const char* key, bool& out) {
    const rapidjson::Value* v = field(key);
    if (!v) return false;
    if (!v->IsBool()) {
        fail(key, "not true or false");
        return false;
    }
    out = v->GetBool();
    return true;
}

bool FieldReader::getString(const char* key, std::string& out) {
    const rapidjson::Value* v = field(key);
    if (!v) return false;
    if (!v->IsString()) {
        fail(key, "not a text");
        return false;
    }
    // The explicit length keeps a text whole even when it contains an escaped zero character.
    out.assign(v->GetString(), v->GetStringLength());
    return true;
}

bool FieldReader::getNumbers(const char* key, float* out, size_t count) {
    const rapidjson::Value* v = field(key);
    if (!v) return false;
    if (!v->IsArray() || v->Size() != count) {
        fail(key, "not a list of " + std::to_string(count) + " numbers");
        return false;
    }
    // All elements are checked before the first is written, so a bad last one leaves `out`
    // untouched.
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        if (!(*v)[i].IsNumber() || !fitsFloat((*v)[i].GetDouble())) {
            fail(key, "not a list of " + std::to_string(count) + " numbers");
            return false;
        }
    }
    for (rapidjson::SizeType i = 0; i < count; ++i) out[i] = static_cast<float>((*v)[i].GetDouble());
    return true;
}

const rapidjson::Value* FieldReader::getArray(const char* key) {
    const rapidjson::Value* v = field(key);
    if (!v) return nullptr;
    if (!v->IsArray()) {
        fail(key, "not a list");
        return nullptr;
    }
    // The pointer leads into the caller's document and is valid only as long as that value is.
    return v;
}

const rapidjson::Value* FieldReader::getObject(const char* key) {
    const rapidjson::Value* v = field(key);
    if (!v) return nullptr;
    if (!v->IsObject()) {
        fail(key, "not an object");
        return nullptr;
    }
    return v;
}

}  // namespace engine::json
