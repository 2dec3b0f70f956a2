#pragma once
// Armature data: what an armature file (".ExportJson") describes, in our own JSON format.
//
//   {
//     "armatures": [
//       {
//         "name": "ani_ufo1",
//         "boundingBox": [-60, -40, 120, 80],
//         "bones": ["body", "light"],
//         "movements": [
//           { "name": "fly", "frames": 30, "frameRate": 30, "loop": true, "blend": 5 },
//           { "name": "down", "frames": 24, "frameRate": 24, "loop": false, "duration": 1.5,
//             "events": [ { "frame": 12, "name": "hit" } ] }
//         ]
//       }
//     ]
//   }
//
// - "armatures" lists one or more armatures. "name" defaults to the file's name without folder and
//   extension (the convention of the content: "Animal/ani_ufo1.ExportJson" holds "ani_ufo1").
// - "boundingBox" is x, y, width, height around the armature's origin (default all zero); it gives
//   the armature node its content size and anchor. "bones" names the bones (optional).
// - A movement needs "name" and "frames" (> 0). "frameRate" is frames per second (default 60, above
//   0 and at most 1000). "loop" (default true) and "blend" (frames of blending into it, default 0)
//   are its own settings, used when a play asks for them. "duration" in seconds (default frames /
//   frameRate; 0, or 0.001 to 3600) is how long one pass lasts, which is when its complete or
//   loop-complete event is sent. "events" are frame events: a name sent when the movement reaches
//   the frame.
// - Anything else (an unknown key) is ignored; a wrong type, a missing required key or a value out of
//   range makes the whole file malformed: parseArmatureFile gives false and an error naming the place.

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

struct FrameEventData {
    int frame = 0;
    std::string name;
};

struct MovementData {
    std::string name;
    int frameCount = 0;
    float frameRate = 60;
    bool loop = true;
    int blendFrames = 0;
    float duration = 0;  // seconds of one pass
    std::vector<FrameEventData> frameEvents;
};

struct ArmatureData {
    std::string name;
    Rect boundingBox;
    std::vector<std::string> bones;
    std::vector<MovementData> movements;

    // The movement called `name`, or null.
    const MovementData* findMovement(const std::string& name) const;
};

// Parses the text of an armature file named `fileName`; on failure `error` says what and where.
bool parseArmatureFile(const std::string& text, const std::string& fileName,
                       std::vector<ArmatureData>& armatures, std::string& error);

}  // namespace engine
