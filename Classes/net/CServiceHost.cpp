#include "net/CServiceHost.h"

#include "engine/base/log.h"
#include "engine/storage/user_default.h"

namespace {

std::string& runHost() {
    static std::string host;
    return host;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

std::string CServiceHost::GetMainHost() {
    std::string host = runHost();
    if (host.empty()) host = engine::UserDefault::getInstance()->getStringForKey(kSettingKey, "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

void CServiceHost::SetMainHost(const std::string& host) {
    runHost() = host;
}

std::string CServiceHost::UrlFor(const std::string& path) {
    const std::string host = GetMainHost();
    if (host.empty()) return "";
    if (!startsWith(host, "http://") && !startsWith(host, "https://")) {
        engine::log("CServiceHost: the service host \"%s\" is not an http or https address", host.c_str());
        return "";
    }
    return host + "/" + path;
}
