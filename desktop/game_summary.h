#pragma once
// The host's last line about the level of the run: "summary: level=N outcome=... left=P% cuts=C
// creatures=A of M", or "summary: no level was played".

#include <string>

class HelloWorld;

namespace host {

// The summary of the game layer running at the end (null when none runs).
std::string summaryLine(const HelloWorld* layer);

}  // namespace host
