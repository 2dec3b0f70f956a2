/*
 * Turns the text of an armature file into ArmatureData and looks movements up by name.
 * parseArmatureFile() walks the JSON downwards, from armatures to movements to frame events, with
 * a FieldReader for each object. All levels share one error string: a reader's failure fills it,
 * the loops over objects stop once it is set, and the whole result is then dropped.
 */
#include "engine/anim/armature_data.h"

#include "engine/anim/json_fields.h"

namespace engine {

// Where names repeat, the first movement in file order wins. The pointer leads into the movements
// vector, so it is good only while this ArmatureData lives and the vector is unchanged.
const MovementData* ArmatureData::findMovement(const std::string& name) const {
    for (const MovementData& movement : movements)
        if (movement.name == name) return &movement;
    return nullptr;
}

namespace {

// Beyond these a pass of a movement means nothing on screen, and the frame arithmetic loses meaning.
constexpr float kMaxFrameRate = 1000;
constexpr float kMinDuration = 0.001f;
constexpr float kMaxDuration = 3600;

// "Animal/ani_ufo1.ExportJson" -> "ani_ufo1".
std::string stemOf(const std::string& fileName) {
    const size_t slash = fileName.find_last_of('/');
    std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // The folder is cut off first, so a dot in a folder name does no harm: "v1.2/ufo" gives "ufo".
    // Only the last dot counts: "a.b.ExportJson" gives "a.b".
    const size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

void readFrameEvents(json::FieldReader& fields, MovementData& movement, std::string& error) {
    const rapidjson::Value* events = fields.getArray("events");
    if (!events) return;
    for (rapidjson::SizeType i = 0; i < events->Size() && error.empty(); ++i) {
        json::FieldReader event((*events)[i], fields.elementPath("events", i), error);
        FrameEventData data;
        // The range is tested only once a number has been read, so a wrong type is not also
        // reported as a bad range.
        if (event.require("frame") && event.getInt("frame", data.frame) && data.frame < 0)
            event.fail("frame", "below 0");
        if (event.require("name")) event.getString("name", data.name);
        movement.frameEvents.push_back(data);
    }
}

void readMovement(json::FieldReader& fields, MovementData& movement, std::string& error) {
    if (fields.require("name")) fields.getString("name", movement.name);
    if (fields.require("frames") && fields.getInt("frames", movement.frameCount) && movement.frameCount <= 0)
        fields.fail("frames", "not above 0");
    if (fields.getNumber("frameRate", movement.frameRate) &&
        !(movement.frameRate > 0 && movement.frameRate <= kMaxFrameRate))
        fields.fail("frameRate", "not above 0 and at most 1000");
    fields.getBool("loop", movement.loop);
    if (fields.getInt("blend", movement.blendFrames) && movement.blendFrames < 0)
        fields.fail("blend", "below 0");
    // The default must be in place before "duration" is read over it: 24 frames at 24 per second
    // give 1 s, and a "duration" of 1.5 replaces that. A bad frame rate does not end this
    // function, hence the guard against dividing by zero.
    movement.duration = movement.frameRate > 0 ? float(movement.frameCount) / movement.frameRate : 0;
    fields.getNumber("duration", movement.duration);
    const float duration = movement.duration;
    // The limits hold for the derived value too: 300000 frames at 60 per second make 5000 s, and
    // the file is refused even without a "duration" key.
    if (duration < 0 || (duration > 0 && duration < kMinDuration) || duration > kMaxDuration)
        fields.fail("duration", "not 0 or between 0.001 and 3600 seconds");
    readFrameEvents(fields, movement, error);
}

void readArmature(json::FieldReader& fields, ArmatureData& armature, const std::string& fileName,
                  std::string& error) {
    // The fallback goes in first and a "name" key replaces it. Two unnamed armatures in one file
    // therefore share a name, and the manager's store keeps the later one.
    armature.name = stemOf(fileName);
    fields.getString("name", armature.name);
    float box[4] = {0, 0, 0, 0};
    if (fields.getNumbers("boundingBox", box, 4)) {
        if (box[2] < 0 || box[3] < 0) fields.fail("boundingBox", "a negative size");
        // Armature::init derives the anchor from this: [-60, -40, 120, 80] gives 60 / 120 and 40 /
        // 80, the middle of the box.
        armature.boundingBox = Rect(box[0], box[1], box[2], box[3]);
    }
    if (const rapidjson::Value* bones = fields.getArray("bones")) {
        for (rapidjson::SizeType i = 0; i < bones->Size(); ++i) {
            if (!(*bones)[i].IsString()) {
                fields.fail("bones", "not a list of names");
                break;
            }
            armature.bones.emplace_back((*bones)[i].GetString());
        }
    }
    const rapidjson::Value* movements = fields.getArray("movements");
    if (!movements) return;
    for (rapidjson::SizeType i = 0; i < movements->Size() && error.empty(); ++i) {
        json::FieldReader movement((*movements)[i], fields.elementPath("movements", i), error);
        // Added first and filled in place; the reference from back() holds because the vector does
        // not grow again until the next round.
        armature.movements.emplace_back();
        readMovement(movement, armature.movements.back(), error);
    }
}

}  // namespace

// The result is built aside and moved out at the end, so `armatures` is untouched on failure. Pass
// `error` in empty, since any text in it counts as a failure.
bool parseArmatureFile(const std::string& text, const std::string& fileName,
                       std::vector<ArmatureData>& armatures, std::string& error) {
    rapidjson::Document document;
    if (!json::parseDocument(text, document, error)) return false;
    json::FieldReader root(document, "", error);
    const rapidjson::Value* list = root.require("armatures") ? root.getArray("armatures") : nullptr;
    std::vector<ArmatureData> parsed;
    for (rapidjson::SizeType i = 0; list && i < list->Size() && error.empty(); ++i) {
        json::FieldReader fields((*list)[i], root.elementPath("armatures", i), error);
        parsed.emplace_back();
        readArmature(fields, parsed.back(), fileName, error);
    }
    if (!error.empty()) return false;
    armatures = std::move(parsed);
    return true;
}

}  // namespace engine
