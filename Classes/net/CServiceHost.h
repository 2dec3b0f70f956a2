#pragma once
// The main host of the maker's web service, shared by the device-data post and the online
// services' main channel. No address is built in: the host comes from the user setting
// "service_host" (text such as "https://service.example.org", scheme included, optionally with a
// port and a base path), or from `SetMainHost` for the current run, which wins over the setting.
// Main thread only.

#include <string>

class CServiceHost {
  public:
    // The user-settings key that holds the saved host.
    static constexpr const char* kSettingKey = "service_host";

    // The host in use without a trailing '/', or "" when none is set.
    static std::string GetMainHost();
    // Sets the host for this run only (nothing is saved); "" goes back to the saved setting.
    static void SetMainHost(const std::string& host);
    // The address of `path` under the host ("services/x.action" gives "<host>/services/x.action");
    // "" when no host is set or the host is not an http:// or https:// address (logged).
    static std::string UrlFor(const std::string& path);
};
