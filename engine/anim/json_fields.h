#pragma once
// Field-by-field reading of the engine's JSON content files (armatures, particles, scene files), so
// that each loader states its format as a list of fields and every problem is reported with its
// place, e.g. "armatures[0].movements[2].frames: not a whole number".
//
// A getter returns true when the field is present and valid and stores it; an absent field leaves
// the output alone (its default) and returns false; a present field of the wrong type records the
// first error of the reader, which then reports !ok(). A number too large for a float is an error
// too ("out of range"), so a field never reads as infinity.

#include <rapidjson/document.h>

#include <string>

namespace engine::json {

// Parses `text` into `document`; false with an error giving the offset of the problem.
bool parseDocument(const std::string& text, rapidjson::Document& document, std::string& error);

class FieldReader {
  public:
    // Reads `object` found at `path` ("" for the document's root); errors go to `error`.
    FieldReader(const rapidjson::Value& object, std::string path, std::string& error);

    bool ok() const { return m_error.empty(); }
    bool has(const char* key) const;
    // Whether the field is present and a list (for fields that take a number or a list).
    bool isArray(const char* key) const;
    bool getNumber(const char* key, float& out);
    bool getInt(const char* key, int& out);
    bool getBool(const char* key, bool& out);
    bool getString(const char* key, std::string& out);
    // An array of exactly `count` numbers.
    bool getNumbers(const char* key, float* out, size_t count);
    // An array or object field, or null (absent, or of the wrong type with an error).
    const rapidjson::Value* getArray(const char* key);
    const rapidjson::Value* getObject(const char* key);
    // Records that `key` is missing when it is absent; returns whether it is present.
    bool require(const char* key);
    // Records an error about `key`.
    void fail(const char* key, const std::string& what);
    // The place of element `index` of the array `key`, for a nested reader.
    std::string elementPath(const char* key, size_t index) const;

  private:
    const rapidjson::Value* field(const char* key) const;
    std::string placeOf(const char* key) const;

    const rapidjson::Value& m_object;
    std::string m_path;
    std::string& m_error;
};

}  // namespace engine::json
