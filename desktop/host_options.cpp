/*
 * Turns the command line into a HostOptions. parseOptions walks the arguments once: plain switches
 * and the two-valued --screenshot-at are handled in a chain of comparisons, while options with one
 * value are looked up in a table of functions that convert, check and store it. The first bad
 * argument stops the walk with a message in `error`, and options read before it stay applied. The
 * number helpers accept a text only when all of it was used, so trailing characters make a value
 * invalid.
 */
#include "desktop/host_options.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace host {

namespace {

// Accepts "2.5" but not "2.5s", where strtod stops at the s. The empty text needs its own test,
// because there strtod stops at the terminator as well. Negative times are refused, which keeps
// the -1 defaults of backgroundAt and foregroundAt free to mean never.
bool toDouble(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && out >= 0;
}

// Base 10 only, so "0x10" stops at the x and is refused, while a minus sign is allowed. A number
// too large for long comes back as the nearest limit of the type; toSize and --level then refuse
// it through their range checks.
bool toLong(const std::string& text, long& out) {
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0';
}

// "640x960" splits at the first x into 640 and 960. "640x" fails on the empty second half and
// "640x960x2" on its trailing "x2". The outputs are written only after both halves have passed, so
// a refused size leaves the old one alone.
bool toSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    long w = 0, h = 0;
    if (!toLong(text.substr(0, x), w) || !toLong(text.substr(x + 1), h)) return false;
    // Checked while the values are still long, so the casts to int below cannot lose digits.
    if (w <= 0 || h <= 0 || w > 100000 || h > 100000) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool parseOptions(const std::vector<std::string>& arguments, HostOptions& options, std::string& error) {
    using Taker = std::function<bool(const std::string&)>;
    // The functions hold references to `options`, which is fine because the table lives no longer
    // than this call. Some of them store a value before judging it, so after a false return
    // `options` may contain the refused one.
    const std::map<std::string, Taker> withValue = {
        {"--frame-size",
         [&](const std::string& v) { return toSize(v, options.frameWidth, options.frameHeight); }},
        {"--resources",
         [&](const std::string& v) {
             // Appends, so repeating the option adds folders in the order given. For the other
             // options in this table a repetition replaces the earlier value.
             options.resources.push_back(v);
             return !v.empty();
         }},
        {"--writable",
         [&](const std::string& v) {
             options.writable = v;
             return !v.empty();
         }},
        {"--seconds",
         [&](const std::string& v) {
             // Tells a given time from the default of 3 s: runHost lets a window run until it is
             // closed unless this is set.
             options.secondsGiven = true;
             return toDouble(v, options.seconds);
         }},
        {"--seed",
         [&](const std::string& v) {
             // Needed because 0 is a valid seed and cannot stand for "not given".
             options.seedGiven = true;
             return toLong(v, options.seed);
         }},
        {"--touches",
         [&](const std::string& v) {
             options.touchesFile = v;
             return !v.empty();
         }},
        {"--background-at", [&](const std::string& v) { return toDouble(v, options.backgroundAt); }},
        {"--foreground-at", [&](const std::string& v) { return toDouble(v, options.foregroundAt); }},
        {"--level",
         [&](const std::string& v) {
             long level = 0;
             // Starting at 1 keeps 0 free as the mark for no level, and the upper bound makes the
             // cast to int harmless.
             if (!toLong(v, level) || level < 1 || level > 250) return false;
             options.level = static_cast<int>(level);
             return true;
         }},
        {"--facebook-login",
         [&](const std::string& v) {
             options.facebookLogin = v;
             const size_t colon = v.find(':');
             // The last condition says that the first character that is not a digit is the colon,
             // so the id is digits only: "42:Ann" passes, "4a:Ann" does not, and an empty id or
             // name is refused too. startFacebookLogin relies on this when it puts the id into
             // JSON without escaping.
             return colon != std::string::npos && colon > 0 && colon + 1 < v.size() &&
                    v.find_first_not_of("0123456789") == colon;
         }},
        {"--service-host",
         [&](const std::string& v) {
             options.serviceHost = v;
             return !v.empty();
         }},
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--window") {
            options.headless = false;
        } else if (argument == "--screenshot-at") {
            ScreenshotRequest request;
            // Both values must exist before they are read. With three arguments and the option at
            // index 0, 0 + 2 is still below 3; with two arguments it is not.
            if (i + 2 >= arguments.size()) {
                error = argument + " needs a time and a file";
                return false;
            }
            if (!toDouble(arguments[i + 1], request.at) || request.at < 0 || arguments[i + 2].empty()) {
                error =
                    "bad value for " + argument + ": \"" + arguments[i + 1] + " " + arguments[i + 2] + "\"";
                return false;
            }
            request.file = arguments[i + 2];
            // Skips the two values just used; the loop's own increment then moves on to the next
            // option.
            i += 2;
            options.screenshots.push_back(request);
        } else if (argument == "--dump-tree") {
            options.dumpTree = true;
        } else if (argument == "--no-java") {
            options.useJava = false;
        } else if (argument == "--watch-videos") {
            options.watchVideos = true;
        } else if (argument == "--help" || argument == "-h") {
            // Only sets a flag and reading goes on, so a bad argument after --help still makes the
            // parse fail.
            options.help = true;
        } else if (auto taker = withValue.find(argument); taker != withValue.end()) {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return false;
            }
            // The next argument is taken as the value whatever it looks like, even when it starts
            // with dashes.
            const std::string& value = arguments[++i];
            if (!taker->second(value)) {
                error = "bad value for " + argument + ": \"" + value + "\"";
                return false;
            }
        } else {
            error = "unknown option \"" + argument + "\" (see --help)";
            return false;
        }
    }
    return true;
}

// Defaults and limits appear here as plain text: 3 seconds, a view of 600x900, levels 1..250, the
// data folder. Changing one in HostOptions, parseOptions or defaultWritablePath means changing it
// here as well.
std::string usage() {
    return "usage: game [options]\n"
           "Runs the game library the way the Android activity does, headless or in a window.\n"
           "  --headless            run without a window, drawing off-screen (the default)\n"
           "  --window              show the game in a window (needs a display); the mouse is the\n"
           "                        finger, closing the window ends the run, and --seconds, when\n"
           "                        given, still ends it\n"
           "  --screenshot-at T F   write the frame at T seconds of game time to the PNG file F\n"
           "                        (repeatable)\n"
           "  --frame-size WxH      screen size in pixels, a view made before the launch as a device's\n"
           "                        surface is (default: the game's own view of 600x900)\n"
           "  --resources DIR       a resource folder searched before the built-in one (repeatable,\n"
           "                        searched in the order given)\n"
           "  --writable DIR        folder of saved settings and downloads\n"
           "                        (default: $XDG_DATA_HOME/platecut or ~/.local/share/platecut)\n"
           "  --seconds S           game time to run, at 1/60 s a frame (default 3)\n"
           "  --seed N              seed of the random source (default: from the clock, logged)\n"
           "  --touches FILE        scripted touches, lines \"TIME PHASE X Y [FINGER]\" (PHASE: began,\n"
           "                        moved, ended, cancelled; TIME in seconds from start; design\n"
           "                        coordinates; FINGER the touch's id from 0, default 0)\n"
           "  --background-at T     send the app to the background at T seconds\n"
           "  --foreground-at T     bring it back to the foreground at T seconds\n"
           "  --level N             after the launch, start classic level N (1..250); it takes\n"
           "                        touches once its scene runs, after the title and the loading\n"
           "                        scene (the log's \"the level takes touches from now\" line\n"
           "                        gives that time). A level that cannot be played (its shape file\n"
           "                        missing, its outline crossing itself, a creature starting off\n"
           "                        the plate) is rejected with a message and exit status 3\n"
           "  --dump-tree           at exit, print the running scene's tree\n"
           "  --service-host URL    main host of the web service for this run (e.g. https://host:8080);\n"
           "                        otherwise the user setting \"service_host\"; without one nothing is "
           "sent\n"
           "  --facebook-login ID:NAME\n"
           "                        once the title is up, the stand-in Facebook plug-in logs in by\n"
           "                        itself as player ID (digits) called NAME; needs the Java side\n"
           "  --no-java             do not start a Java machine even when one is built in\n"
           "  --watch-videos        rewarded videos are always ready, and one the game shows is\n"
           "                        watched to its end a second later (a revival, a video bonus)\n"
           "  --help                this text\n";
}

}  // namespace host
