#pragma once
// The desktop host's command line.

#include <string>
#include <vector>

namespace host {

// A picture of the screen to write at a game time.
struct ScreenshotRequest {
    double at = 0;
    std::string file;
};

struct HostOptions {
    bool headless = true;  // false: a window (--window)
    // The screen's size; 0 x 0 lets the game make its own view (600 x 900).
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<std::string> resources;  // searched in this order, before the built-in root
    std::string writable;                // "" = the default data folder
    double seconds = 3;
    bool secondsGiven = false;
    std::vector<ScreenshotRequest> screenshots;  // in the order given
    bool seedGiven = false;
    long seed = 0;
    std::string touchesFile;
    double backgroundAt = -1;  // < 0: never
    double foregroundAt = -1;
    int level = 0;  // 0: no level is started
    bool dumpTree = false;
    std::string serviceHost;
    // "ID:NAME": the stand-in Facebook plug-in logs in by itself as this player once the title is up.
    std::string facebookLogin;
    bool useJava = true;
    bool watchVideos = false;  // the stand-in video network of video_stand_in.h
    bool help = false;
};

// Reads the arguments; false with `error` set when one is unknown or malformed.
bool parseOptions(const std::vector<std::string>& arguments, HostOptions& options, std::string& error);
// The text of --help.
std::string usage();

}  // namespace host
