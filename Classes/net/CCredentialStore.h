#pragma once
// CCredentialStore: the account secrets (the cached password) kept out of the user settings and out
// of the log. Each secret lives in a file of its own in the writable path that only its owner may
// read or write (mode 0600 from its creation; on a device the writable path is the app's private
// storage as well), replaced whole through a temporary file and a rename. Main thread only.

#include <string>

class CCredentialStore {
  public:
    // The secret saved under `name`; empty when there is none.
    static std::string Load(const std::string& name);
    // Saves `secret` under `name` (an empty secret removes it); false, and the old one kept, on failure.
    static bool Save(const std::string& name, const std::string& secret);
    // The file that holds the secret `name`.
    static std::string PathOf(const std::string& name);
};
