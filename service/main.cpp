// service-standin: a stand-in of the game's web service on this machine, for playing the online
// side without the maker's servers. Its state (players, sessions, scores) is a SQLite file in the
// state folder, the uploaded pictures a folder beside it; the files of its "files" folder are served
// under /files/ with byte ranges.
//
//   service-standin --port N --state DIR
//
// Serves http://127.0.0.1:N until interrupted; point the desktop host at it with
// --service-host http://127.0.0.1:N.
#include <httplib.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "service/service_routes.h"
#include "service/service_store.h"

namespace {

httplib::Server* s_server = nullptr;

void stop(int) {
    if (s_server) s_server->stop();
}

int usage(const char* message) {
    std::fprintf(stderr, "service-standin: %s\nusage: service-standin --port N --state DIR\n", message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string state;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--port") {
            port = std::atoi(argv[i + 1]);
        } else if (option == "--state") {
            state = argv[i + 1];
        } else {
            return usage(("unknown option " + option).c_str());
        }
    }
    if (argc % 2 == 0) return usage("every option takes a value");
    if (port <= 0 || port > 65535) return usage("--port needs a port number");
    if (state.empty()) return usage("--state needs a folder");
    if (state.back() != '/') state += '/';
    const std::string pictures = state + "pictures/";
    const std::string files = state + "files/";
    for (const std::string& folder : {state, pictures, files}) {
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return usage("the state folder cannot be made");
    }

    standin::ServiceStore store(state + "service.sqlite");
    if (!store.ok()) {
        std::fprintf(stderr, "service-standin: the state cannot be opened: %s\n", store.error().c_str());
        return 1;
    }
    httplib::Server server;
    const std::string origin = "http://127.0.0.1:" + std::to_string(port);
    standin::ServiceRoutes routes(server, store, pictures, origin, files);
    s_server = &server;
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    std::printf("service-standin: serving %s with its state in %s\n", origin.c_str(), state.c_str());
    std::fflush(stdout);
    if (!server.listen("127.0.0.1", port)) {
        std::fprintf(stderr, "service-standin: port %d cannot be used\n", port);
        return 1;
    }
    return 0;
}
