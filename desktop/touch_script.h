#pragma once
// Scripted touches for the desktop host: one touch event a line, "TIME PHASE X Y", with TIME in
// seconds from the start, PHASE one of began, moved, ended, cancelled, and X Y in design
// coordinates. Blank lines and lines starting with '#' are skipped.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/event_dispatcher.h"

namespace host {

struct ScriptedTouch {
    double time = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vec2 location;
};

// The touches of `text`, sorted by time (stable); false with `error` naming the bad line.
bool parseTouchScript(const std::string& text, std::vector<ScriptedTouch>& touches, std::string& error);

}  // namespace host
