// The desktop host program `game`: see host.h and `game --help`.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/host.h"
#include "desktop/host_options.h"

int main(int argc, char** argv) {
    // Skips the program's own name; with argc 1 the list is empty.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    host::HostOptions options;
    std::string error;
    if (!host::parseOptions(arguments, options, error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        // Exit status 2 means bad options, 0 that help was printed; otherwise runHost decides it.
        return 2;
    }
    if (options.help) {
        std::fputs(host::usage().c_str(), stdout);
        return 0;
    }
    return host::runHost(options);
}
