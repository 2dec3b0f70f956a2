#pragma once
// The desktop host: starts the game library as the Android side does (load hook through the Java
// stand-in when there is a Java machine, app-init hook, surface attributes, launch), then runs
// frames of 1/60 s of game time as fast as it can, feeding scripted touches and the background
// and foreground requests at their times. Every engine log line goes to standard output.

#include "desktop/host_options.h"

namespace host {

// Runs the game as `options` say; the process exit code.
int runHost(const HostOptions& options);

}  // namespace host
