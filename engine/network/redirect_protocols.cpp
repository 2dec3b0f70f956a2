#include "engine/network/redirect_protocols.h"

#include <strings.h>

namespace engine {

const char* redirectProtocolsFor(const std::string& url) {
    return strncasecmp(url.c_str(), "https://", 8) == 0 ? "https" : "http,https";
}

}  // namespace engine
