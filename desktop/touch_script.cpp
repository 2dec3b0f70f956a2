/*
 * Turns the script's text into touch events, a line at a time, and sorts them once the whole text
 * has parsed. The first bad line ends the parse, leaving the touches of the lines before it in the
 * vector, unsorted.
 */
#include "desktop/touch_script.h"

#include <algorithm>
#include <sstream>

namespace host {

namespace {

// Leaves `phase` as it was when the word is unknown; matching is case-sensitive.
bool phaseOf(const std::string& word, engine::TouchPhase& phase) {
    if (word == "began") {
        phase = engine::TouchPhase::Began;
    } else if (word == "moved") {
        phase = engine::TouchPhase::Moved;
    } else if (word == "ended") {
        phase = engine::TouchPhase::Ended;
    } else if (word == "cancelled") {
        phase = engine::TouchPhase::Cancelled;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool parseTouchScript(const std::string& text, std::vector<ScriptedTouch>& touches, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        ScriptedTouch touch;
        std::string phase, rest;
        bool ok = static_cast<bool>(fields >> touch.time >> phase >> touch.location.x >> touch.location.y);
        // Only when something follows Y is a finger read: "0.5 began 100 200" keeps finger 0,
        // while "0.5 began 100 200 1 x" is refused below for its extra word.
        if (ok && !(fields >> std::ws).eof()) ok = static_cast<bool>(fields >> touch.finger);
        if (!ok || (fields >> rest) || touch.time < 0 || touch.finger < 0 || !phaseOf(phase, touch.phase)) {
            error = "line " + std::to_string(number) + ": expected \"TIME PHASE X Y [FINGER]\", got \"" +
                    line + "\"";
            return false;
        }
        touches.push_back(touch);
    }
    // Stable, so a began and an ended written with the same time keep their order.
    std::stable_sort(touches.begin(), touches.end(),
                     [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.time < b.time; });
    return true;
}

}  // namespace host
