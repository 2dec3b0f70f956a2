/*
 * Turns a choice of host and a path into a full address. The host is looked up afresh on each
 * call, the run's value before the saved setting, so a change shows in the next address built.
 */
#include "net/CServiceHost.h"

#include <array>

#include "engine/base/log.h"
#include "engine/storage/user_default.h"

namespace {

std::string& runHost(CServiceHost::Host which) {
    // Starts as three empty texts, which GetHost reads as not set; at throws for a value outside
    // the enum.
    static std::array<std::string, 3> hosts;
    return hosts.at(static_cast<size_t>(which));
}

const char* settingKey(CServiceHost::Host which) {
    switch (which) {
        case CServiceHost::ALTERNATIVE:
            return CServiceHost::kAlternativeSettingKey;
        case CServiceHost::LAN_TEST:
            return CServiceHost::kLanTestSettingKey;
        case CServiceHost::MAIN:
            break;
    }
    return CServiceHost::kSettingKey;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

std::string CServiceHost::GetHost(Host which) {
    std::string host = runHost(which);
    if (host.empty()) host = engine::UserDefault::getInstance()->getStringForKey(settingKey(which), "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    // A host of nothing but slashes ends up empty, which UrlFor treats as unset.
    return host;
}

void CServiceHost::SetHost(Host which, const std::string& host) {
    runHost(which) = host;
}

std::string CServiceHost::UrlFor(Host which, const std::string& path) {
    const std::string host = GetHost(which);
    if (host.empty()) return "";
    if (!startsWith(host, "http://") && !startsWith(host, "https://")) {
        engine::log("CServiceHost: the service host \"%s\" is not an http or https address", host.c_str());
        return "";
    }
    // The path should not begin with a slash, or the address gets two.
    return host + "/" + path;
}
