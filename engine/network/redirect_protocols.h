#pragma once
// Which schemes a transfer may be redirected to: a transfer that starts on https stays on https (a
// redirect to plain http would hand its cookies and body to anyone on the path); one that starts on
// http may go to either.

#include <string>

namespace engine {

// The libcurl protocol list for redirects of a transfer to `url`.
const char* redirectProtocolsFor(const std::string& url);

}  // namespace engine
