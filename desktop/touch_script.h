#pragma once
// Scripted touches for the desktop host: one touch event a line, "TIME PHASE X Y [FINGER]", with
// TIME in seconds from the start, PHASE one of began, moved, ended, cancelled, X Y in design
// coordinates and FINGER the touch's id, a whole number from 0 (default 0), so that several
// fingers can be down at once. Blank lines and lines starting with '#' are skipped.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/event_dispatcher.h"

namespace host {

struct ScriptedTouch {
    double time = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vec2 location;
    int finger = 0;
};

// The touches of `text`, sorted by time (stable); false with `error` naming the bad line.
bool parseTouchScript(const std::string& text, std::vector<ScriptedTouch>& touches, std::string& error);

}  // namespace host
