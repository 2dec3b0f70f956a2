#pragma once
// The hosts of the maker's web service. No address is built in: each host comes from a user setting
// (text such as "https://service.example.org", scheme included, optionally with a port), or from
// `SetHost` for the current run, which wins over the setting. Only http:// and https:// hosts are
// used. The main host carries the device-data post, the server date, the promotion and the online
// services' main channel; the alternative host (conventionally plain HTTP on port 58080) and the
// LAN test host (conventionally port 7070) carry the online services' test channels. Main thread only.

#include <string>

class CServiceHost {
  public:
    // Which host.
    enum Host { MAIN = 0, ALTERNATIVE = 1, LAN_TEST = 2 };

    // The user-settings keys that hold the saved hosts.
    static constexpr const char* kSettingKey = "service_host";
    static constexpr const char* kAlternativeSettingKey = "service_host_alternative";
    static constexpr const char* kLanTestSettingKey = "service_host_lan";

    // The host in use without a trailing '/', or "" when none is set.
    static std::string GetHost(Host which);
    // Sets the host for this run only (nothing is saved); "" goes back to the saved setting.
    static void SetHost(Host which, const std::string& host);
    // The address of `path` under the host ("services/x.action" gives "<host>/services/x.action");
    // "" when no host is set or the host is not an http:// or https:// address (logged).
    static std::string UrlFor(Host which, const std::string& path);

    // The same for the main host.
    static std::string GetMainHost() { return GetHost(MAIN); }
    static void SetMainHost(const std::string& host) { SetHost(MAIN, host); }
    static std::string UrlFor(const std::string& path) { return UrlFor(MAIN, path); }
};
