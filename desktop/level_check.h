#pragma once
// What the host refuses to play: a level whose shape file is missing or gives no outline, whose
// outline crosses itself, or whose creatures start off the plate. Each check gives the reason in a
// sentence, or "" when the level can be played.

#include <string>

class HelloWorld;

namespace host {

// Reads classic level `level`'s files (through the game's store) before it starts.
std::string levelFileProblem(int level);
// Looks at a game layer just built: every creature must stand on the plate.
std::string builtLevelProblem(const HelloWorld* layer);

}  // namespace host
