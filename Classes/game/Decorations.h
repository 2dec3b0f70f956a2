#pragma once
// The decorations of the level themes: which theme and id make which kind of decoration, their
// content files, tap sounds and depth. A decoration is told by its theme (0-4) and its id from the
// level file's "spriteIDs"; its node name is "mapresource_<theme>_<id>".
//
// Kinds: animated decorations are armatures (movement 0 loops, 1 and 2 answer taps), the others
// still pictures that shatter; silent decorations (no tap sound) count their taps up and never
// break; sounding ones count down to a breaking tap. The volcano is scenery that cannot be tapped.

#include <string>

namespace decoration {

// Node tags of a decoration that can be tapped.
constexpr int kReady = 1;
constexpr int kBusy = 2;
// Ids run from 0 to this.
constexpr int kLastId = 9;

std::string nameOf(int theme, int id);
// Decorations the game never shows.
bool isSkipped(int theme, int id);
bool isAnimated(int theme, int id);
bool isVolcano(int theme, int id);
// Lasting decorations pay no coins and recover after breaking.
bool isLasting(const std::string& name);
// The tap sound (static text), or null for a silent decoration; "boom" is a marker never played.
const char* tapSound(int theme, int id);
// The local z on the back layer: 3 marks the animated sounding decorations.
int zOf(int theme, int id);
// "SceneObjects/<name>/<name>.ExportJson" and ".png".
std::string armatureFile(int theme, int id);
std::string pictureFile(int theme, int id);
// A fragment of a shattered decoration: "SceneObjects/<name>/<name>_<look>.png".
std::string fragmentFile(const std::string& name, int look);

}  // namespace decoration
