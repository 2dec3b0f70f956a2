/*
 * Changes the environment of the whole process, replacing values already set, so call it before
 * the first transfer.
 */
#include "fuzz/support/no_network.h"

#include <cstdlib>
#include <initializer_list>

namespace fuzzing {

void keepOffTheNetwork() {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        setenv(name, "http://127.0.0.1:9", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
}

}  // namespace fuzzing
