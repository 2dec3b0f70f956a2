/*
 * Reads a bitmap font's text description into a shared, read-only configuration and keeps it by
 * file path. load() looks in the cache first; otherwise it reads the file, hands the text to
 * parse(), asks the texture cache for the page pictures and stores the result. parse() has
 * tokenize() split each line into a tag and string pairs, and converts numbers only when a field
 * is taken, so malformed input ends as zeros or skipped lines rather than errors.
 */
#include "engine/text/bmfont.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {

// Page ids come from the file and set the length of `pages`, so this bound keeps one stray id from
// allocating a huge vector; ids 0 to 255 pass.
constexpr long kMaxPages = 256;

// Built at the first call, so static initializers elsewhere cannot reach it too early. Nothing
// locks it: load() and purgeCache() have to run on one thread.
std::map<std::string, std::shared_ptr<const BMFontConfiguration>>& cache() {
    static std::map<std::string, std::shared_ptr<const BMFontConfiguration>> fonts;
    return fonts;
}

// One line's tag and its key=value pairs.
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;

    // An absent key gives 0 just as unreadable text does, so a "char" line without an id counts as
    // character 0.
    long integer(const char* key) const {
        auto found = values.find(key);
        return found == values.end() ? 0 : std::strtol(found->second.c_str(), nullptr, 10);
    }
    float number(const char* key) const {
        auto found = values.find(key);
        return found == values.end() ? 0.f : std::strtof(found->second.c_str(), nullptr);
    }
    std::string text(const char* key) const {
        auto found = values.find(key);
        return found == values.end() ? "" : found->second;
    }
};

// `page id=0 file="a b.png"` yields the tag "page" and the values id "0" and file "a b.png". A key
// without '=' gets an empty value, and of a repeated key the last value stays.
FntLine tokenize(const std::string& line) {
    FntLine parsed;
    size_t i = 0;
    const size_t n = line.size();
    auto skipSpace = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') parsed.tag.push_back(line[i++]);
    // Each turn uses up at least one character, a key character or the '=', so the loop ends on
    // any line.
    for (;;) {
        skipSpace();
        if (i >= n) break;
        std::string key;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') key.push_back(line[i++]);
        std::string value;
        if (i < n && line[i] == '=') {
            ++i;
            if (i < n && line[i] == '"') {
                ++i;
                while (i < n && line[i] != '"') value.push_back(line[i++]);
                // Steps over the closing quote; without one, the value has already run to the end
                // of the line.
                if (i < n) ++i;
            } else {
                while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                    value.push_back(line[i++]);
            }
        }
        parsed.values[key] = value;
    }
    return parsed;
}

// Keeps the slash, so "fonts/a.fnt" gives "fonts/" and a page name can be appended directly; a
// bare file name gives "".
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Has to be asked before the cast to char32_t, which would wrap a negative id into a large code.
bool validCodePoint(long id) {
    return id >= 0 && id <= 0x10FFFF;
}

}  // namespace

// The pointer leads into the map, so it is valid only while the configuration lives; callers hold
// the shared_ptr.
const BMFontGlyph* BMFontConfiguration::glyph(char32_t character) const {
    auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

float BMFontConfiguration::kerning(char32_t first, char32_t second) const {
    auto found = kernings.find({first, second});
    return found == kernings.end() ? 0.f : found->second;
}

std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::parse(const std::string& text,
                                                                      const std::string& name) {
    auto font = std::make_shared<BMFontConfiguration>();
    std::istringstream lines(text);
    std::string line;
    bool common = false;
    while (std::getline(lines, line)) {
        const FntLine parsed = tokenize(line);
        if (parsed.tag == "info") {
            font->face = parsed.text("face");
            font->size = parsed.number("size");
        } else if (parsed.tag == "common") {
            common = true;
            font->lineHeight = parsed.number("lineHeight");
            font->base = parsed.number("base");
        } else if (parsed.tag == "page") {
            const long id = parsed.integer("id");
            if (id < 0 || id >= kMaxPages) continue;
            // Page lines may come in any order: id 2 first makes three entries, with 0 and 1 empty
            // until their lines arrive. Entries that stay empty are skipped by load().
            if (font->pages.size() <= size_t(id)) font->pages.resize(size_t(id) + 1);
            font->pages[size_t(id)] = folderOf(name) + parsed.text("file");
        } else if (parsed.tag == "char") {
            const long id = parsed.integer("id");
            if (!validCodePoint(id)) continue;
            BMFontGlyph& glyph = font->glyphs[char32_t(id)];
            glyph.rect =
                Rect(parsed.number("x"), parsed.number("y"), parsed.number("width"), parsed.number("height"));
            glyph.xOffset = parsed.number("xoffset");
            glyph.yOffset = parsed.number("yoffset");
            glyph.xAdvance = parsed.number("xadvance");
            glyph.page = int(parsed.integer("page"));
        } else if (parsed.tag == "kerning") {
            const long first = parsed.integer("first"), second = parsed.integer("second");
            if (validCodePoint(first) && validCodePoint(second))
                font->kernings[{char32_t(first), char32_t(second)}] = parsed.number("amount");
        }
    }
    if (!common || font->lineHeight <= 0) {
        log("BMFont: '%s' has no common line with a positive lineHeight", name.c_str());
        return nullptr;
    }
    return font;
}

// Failures are not cached, so the next call for the same file reads and logs again. An empty file
// is treated like a missing one.
std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::load(const std::string& fntFile) {
    auto found = cache().find(fntFile);
    if (found != cache().end()) return found->second;
    const std::string text = FileUtils::getInstance()->getStringFromFile(fntFile);
    if (text.empty()) {
        log("BMFont: font file '%s' not found", fntFile.c_str());
        return nullptr;
    }
    auto font = parse(text, fntFile);
    if (!font) return nullptr;
    for (const std::string& page : font->pages) {
        if (page.empty()) continue;
        if (FileUtils::getInstance()->isFileExist(page))
            TextureCache::getInstance()->addImage(page);
        else
            log("BMFont: page '%s' of '%s' not found", page.c_str(), fntFile.c_str());
    }
    cache()[fntFile] = font;
    return font;
}

void BMFontConfiguration::purgeCache() {
    cache().clear();
}

}  // namespace engine
