#pragma once
// The player's settings: typed values by key, kept in one SQLite database file
// ("UserDefault.sqlite") in the writable path.
//
// - The database opens at first use, in the writable path of that moment, and stays there until
//   destroyInstance(); changing the writable path later does not move it.
// - Every set is committed to the disk before it returns (autocommit, synchronous=FULL), so a crash
//   right after a set keeps the value. flush() has nothing left to do.
// - A key holds one value of one type; setting it with another type replaces it. A getter sees a key
//   only when it was set with the setter of the same type, otherwise it gives its default and logs the
//   mismatch (a float is not read back as a double, nor an int as a bool). Absent keys give the default.
// - A database whose only damage is in its index is repaired in place (the index rebuilt from the
//   values, with a log line). One that is otherwise corrupt or cannot be read is logged, renamed aside to
//   "UserDefault.sqlite.corrupt-<n>" (the first unused n from 1) and replaced by a fresh one. When no
//   database can be opened at all (no folder, or for now: no file descriptor left, no journal can be
//   made), getters give their defaults and setters return false, and the file stays as it is;
//   readIntegerForKey tells that case from an absent key.
// - Safe to call from any thread. Do not carry the open database across fork(): call destroyInstance()
//   before forking.

#include <memory>
#include <mutex>
#include <string>

#include "engine/storage/sqlite_db.h"

namespace engine {

class UserDefault {
  public:
    // The one instance, created at first use (the database opens lazily after that).
    static UserDefault* getInstance();
    // Closes the database and drops the instance; the next getInstance() reopens (for tests).
    static void destroyInstance();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // The int stored under `key`, or `defaultValue`.
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    // The int stored under `key` into `value` (`defaultValue` when there is none), and whether the
    // settings could be read at all: false means nothing is known of the key, not that it is absent.
    bool readIntegerForKey(const std::string& key, int& value, int defaultValue = 0);
    // Stores an int under `key`; true once it is on the disk.
    bool setIntegerForKey(const std::string& key, int value);
    // The bool stored under `key`, or `defaultValue`.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    // Stores a bool under `key`; true once it is on the disk.
    bool setBoolForKey(const std::string& key, bool value);
    // The float stored under `key`, or `defaultValue`.
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    // Stores a float under `key`; true once it is on the disk.
    bool setFloatForKey(const std::string& key, float value);
    // The double stored under `key`, or `defaultValue`.
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    // Stores a double under `key`; true once it is on the disk.
    bool setDoubleForKey(const std::string& key, double value);
    // The text stored under `key` (any bytes, NULs included), or `defaultValue`.
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    // Stores text under `key`; true once it is on the disk.
    bool setStringForKey(const std::string& key, const std::string& value);
    // Removes `key` of whatever type; true when the key is absent afterwards.
    bool deleteValueForKey(const std::string& key);
    // Kept for callers that flush after setting; every set is already durable.
    void flush() {}
    // Full path of the database file, opening it if needed; "" when none could be opened.
    std::string getDatabasePath();

  private:
    struct StoredValue;

    UserDefault() = default;

    bool ensureOpen();
    int openAndCheck(const std::string& path);
    void setAside(const std::string& path, int reason);
    template <typename Operation>
    int runRecovering(Operation operation);
    // Whether `key` holds a value of `kind`; `readable` (when given) tells whether the database was read.
    bool load(const std::string& key, const char* kind, int columnType, StoredValue& out,
              bool* readable = nullptr);
    template <typename T>
    bool store(const std::string& key, const char* kind, const T& value);

    std::mutex m_mutex;
    SqliteDatabase m_db;
    std::string m_path;
};

}  // namespace engine
