/*
 * Reads JSON sheets into named sprite frames and remembers which names each sheet added. The three
 * addSpriteFramesWithFile overloads meet in loadSheet, which parses the text, settles the picture,
 * then stores one frame per valid entry. The frame map and the sheet records must agree: a sheet
 * is skipped as loaded only while its record exists, so removals of single frames end in
 * forgetIncompleteSheets. Unused frames are found by reference count, which works because the
 * loader leaves the map as a frame's one holder.
 */
#include <rapidjson/document.h>

#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {

SpriteFrameCache* s_instance = nullptr;

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // Keeps the slash, so a file name can be appended directly: "ui/coins.plist" gives "ui/", and
    // a name without a folder gives "".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The sheet's picture: "texture" beside the sheet, or as a resource name of its own; by default the
// sheet's name with ".png" for its extension.
Texture2D* sheetTexture(const std::string& sheet, const rapidjson::Value& root) {
    FileUtils* files = FileUtils::getInstance();
    std::string picture;
    if (root.HasMember("texture") && root["texture"].IsString()) {
        const std::string named = root["texture"].GetString();
        picture = folderOf(sheet) + named;
        if (!files->isFileExist(picture) && named.find('/') != std::string::npos) picture = named;
    } else {
        const auto dot = sheet.rfind('.');
        // A dot counts only inside the file name and not as its first character. For "ui.v2/coins"
        // the dot is at 2 and the folder is 6 long, so the result is "ui.v2/coins.png" instead of
        // "ui.png".
        const bool hasExtension = dot != std::string::npos && dot > folderOf(sheet).size();
        picture = (hasExtension ? sheet.substr(0, dot) : sheet) + ".png";
    }
    if (!files->isFileExist(picture)) {
        log("SpriteFrameCache: picture '%s' of sheet '%s' not found", picture.c_str(), sheet.c_str());
        return nullptr;
    }
    return TextureCache::getInstance()->addImage(picture);
}

// Reads numbers[0..n) of an array member; false when it is missing or malformed.
bool readNumbers(const rapidjson::Value& object, const char* member, float* numbers, rapidjson::SizeType n) {
    if (!object.HasMember(member)) return false;
    const auto& array = object[member];
    if (!array.IsArray() || array.Size() != n) return false;
    for (rapidjson::SizeType i = 0; i < n; ++i) {
        if (!array[i].IsNumber()) return false;
        numbers[i] = array[i].GetFloat();
    }
    return true;
}

// A frame of the sheet, owned by the returned pointer only (not autoreleased, so the cache is its one
// holder once it stores it); null when the entry is malformed.
RefPtr<SpriteFrame> parseFrame(const rapidjson::Value& entry, Texture2D* texture) {
    float rect[4], offset[2] = {0, 0}, source[2];
    // Negative sizes are rejected, while a zero width or height passes.
    if (!entry.IsObject() || !readNumbers(entry, "rect", rect, 4) || rect[2] < 0 || rect[3] < 0)
        return nullptr;
    const bool rotated =
        entry.HasMember("rotated") && entry["rotated"].IsBool() && entry["rotated"].GetBool();
    // The result is ignored because the offset is optional: without the member the zeros set above
    // stay.
    readNumbers(entry, "offset", offset, 2);
    // A turned rect holds the turned size, so width and height swap back: a rotated [32, 0, 24,
    // 20] gives an original size of 20 x 24. A valid "sourceSize" then overrides this.
    Size original = rotated ? Size(rect[3], rect[2]) : Size(rect[2], rect[3]);
    if (readNumbers(entry, "sourceSize", source, 2)) original = Size(source[0], source[1]);
    RefPtr<SpriteFrame> frame(new SpriteFrame());
    // Gives up the reference from new, leaving the one RefPtr took; without this the count would
    // never fall to 1 in the cache and removeUnusedSpriteFrames would keep the frame forever.
    frame->release();
    frame->initWithTexture(texture, Rect(rect[0], rect[1], rect[2], rect[3]), rotated,
                           Vec2(offset[0], offset[1]), original);
    return frame;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!s_instance) s_instance = new SpriteFrameCache();
    return s_instance;
}

void SpriteFrameCache::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    loadSheet(sheet, "", nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet, const std::string& textureFile) {
    loadSheet(sheet, textureFile, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet, Texture2D* texture) {
    if (!texture) {
        log("SpriteFrameCache: no texture for sheet '%s'", sheet.c_str());
        return;
    }
    loadSheet(sheet, "", texture);
}

bool SpriteFrameCache::loadSheet(const std::string& sheet, const std::string& textureFile,
                                 Texture2D* texture) {
    // The sheet name alone decides, so loading it again with a different picture or texture
    // changes nothing.
    if (isSpriteFramesWithFileLoaded(sheet)) return true;
    const std::string text = FileUtils::getInstance()->getStringFromFile(sheet);
    if (text.empty()) {
        log("SpriteFrameCache: sheet '%s' not found", sheet.c_str());
        return false;
    }
    rapidjson::Document root;
    // The iterative parser keeps its state on the heap, so deeply nested input cannot exhaust the
    // call stack.
    root.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (root.HasParseError() || !root.IsObject() || !root.HasMember("frames") || !root["frames"].IsObject()) {
        log("SpriteFrameCache: sheet '%s' is not a sheet", sheet.c_str());
        return false;
    }
    if (!texture)
        texture = textureFile.empty() ? sheetTexture(sheet, root)
                                      : TextureCache::getInstance()->addImage(textureFile);
    // Up to here the cache is untouched, so a failed load adds no frames and leaves no record, and
    // can be tried again.
    if (!texture) return false;
    std::set<std::string> names;
    for (const auto& entry : root["frames"].GetObject()) {
        const std::string name(entry.name.GetString(), entry.name.GetStringLength());
        RefPtr<SpriteFrame> frame = parseFrame(entry.value, texture);
        if (!frame) {
            log("SpriteFrameCache: frame '%s' of sheet '%s' is malformed", name.c_str(), sheet.c_str());
            // One bad entry does not stop the sheet; its name stays out of the record, so the
            // sheet still counts as complete.
            continue;
        }
        // The map takes its own reference before the local RefPtr lets go at the end of the
        // iteration.
        m_frames.insert(name, frame.get());
        names.insert(name);
    }
    m_sheets[sheet] = std::move(names);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheet) const {
    return m_sheets.count(sheet) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames.insert(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = m_frames.at(name);
    if (!frame) log("SpriteFrameCache: frame '%s' not found", name.c_str());
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    m_frames.erase(name);
    forgetIncompleteSheets();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet) {
    auto found = m_sheets.find(sheet);
    if (found == m_sheets.end()) return;
    for (const auto& name : found->second) m_frames.erase(name);
    m_sheets.erase(found);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // Names are collected first because erasing inside the loop would disturb the iteration over
    // the map.
    std::vector<std::string> unused;
    for (const auto& entry : m_frames)
        if (entry.second->getReferenceCount() == 1) unused.push_back(entry.first);
    for (const auto& name : unused) m_frames.erase(name);
    forgetIncompleteSheets();
}

// Forgets only the record, not the frames that remain. If a sheet added "a" and "b" and "a" is
// removed, "b" can still be looked up; loading the sheet again restores "a" and replaces "b" with
// a new frame object. A record without names always counts as complete.
void SpriteFrameCache::forgetIncompleteSheets() {
    for (auto it = m_sheets.begin(); it != m_sheets.end();) {
        bool complete = true;
        for (const auto& name : it->second) complete = complete && m_frames.at(name);
        it = complete ? std::next(it) : m_sheets.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    std::vector<std::string> matching;
    for (const auto& entry : m_frames)
        if (entry.second->getTexture() == texture) matching.push_back(entry.first);
    for (const auto& name : matching) m_frames.erase(name);
    forgetIncompleteSheets();
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace engine
