#pragma once
// CCredentialStore: the account secrets (the cached password), kept out of the user settings and out
// of the log.
//
// Where they live:
// - With a Java machine (the device), in the platform's protected credential storage, reached
//   through the Java class "com/zuvoplay/nativeactivity/CredentialStore" (save and load; on a
//   device it keeps the secret encrypted under a key of the platform's keystore). Nothing is written
//   to the game's files.
// - Without one (the desktop host), in a file of its own in the writable path (mode 0600, replaced
//   whole through a temporary file and a rename), encrypted and authenticated with AES-256-GCM under
//   a random key that lives in a separate key folder (by default $XDG_CONFIG_HOME/platecut-keys, or
//   ~/.config/platecut-keys; mode 0700, the key file 0600), never in the writable path.
//
// Threat model: the writable folder is what backups, copies of the game's data and other readers of
// that folder get; from it alone a secret cannot be read, and a file that was altered or copied
// under another secret's name is refused (read as no secret). Someone who can read both the key
// folder and the writable folder as this user, or who runs code in the game's process, can read the
// secret: that is outside what this store protects against, as it is for the platform's keystore.
//
// Main thread only.

#include <string>

class CCredentialStore {
  public:
    // The secret saved under `name`; empty when there is none or it cannot be read.
    static std::string Load(const std::string& name);
    // Saves `secret` under `name` (an empty secret removes it); false, and the old one kept, on failure.
    static bool Save(const std::string& name, const std::string& secret);
    // The file that holds the encrypted secret `name` when there is no Java machine.
    static std::string PathOf(const std::string& name);
    // Keeps the key in `folder` from now on ("" goes back to the default); the host and tests set it.
    static void SetKeyFolder(const std::string& folder);
    // The folder that holds the key, ending in '/'; "" when there is no home to put it in.
    static std::string GetKeyFolder();
};
