#include "engine/storage/user_default.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {

const char* const kFileName = "UserDefault.sqlite";
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
// How long a set waits for another process holding the file before it gives up.
const int kBusyTimeoutMs = 5000;

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<UserDefault>& instance() {
    static std::unique_ptr<UserDefault> p;
    return p;
}

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool isSuccess(int rc) {
    return rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// Whether what stands at `path` is something no open will ever take: not a regular file (a folder, a
// dangling link), or a file that opening refuses for good. A process out of descriptors or memory, or
// a journal that cannot be made beside a sound file, says nothing against the file.
bool cannotBeOpened(const std::string& path) {
    struct stat info {};
    if (!pathExists(path)) return false;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno != EMFILE && errno != ENFILE && errno != ENOMEM && errno != EINTR;
}

// Whether `rc` says the file at `path` is not a database we can use, as opposed to a passing
// condition (busy, out of memory or descriptors) or a folder we cannot write to.
bool isUnreadable(int rc, const std::string& path) {
    int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return true;
    return primary == SQLITE_CANTOPEN && cannotBeOpened(path);
}

// SQLITE_OK when the integrity check passes, SQLITE_CORRUPT when it finds damage, else the error.
// The full check, not the quick one: only it sees an index whose keys disagree with the table, and
// such an index makes a set add a second row that reads never find.
int integrityCheck(const SqliteDatabase& db) {
    SqliteStatement check(db, "PRAGMA integrity_check");
    if (!check.step()) return check.result() == SQLITE_DONE ? SQLITE_CORRUPT : check.result();
    return check.columnText(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// The check, and when it fails, the indexes rebuilt from the table and the check again: damage
// confined to an index costs no value.
int checkOrRebuildIndexes(SqliteDatabase& db, const std::string& path) {
    int rc = integrityCheck(db);
    if (rc != SQLITE_CORRUPT || db.exec("REINDEX") != SQLITE_OK) return rc;
    rc = integrityCheck(db);
    if (rc == SQLITE_OK) log("UserDefault: %s had a damaged index; rebuilt it from the values", path.c_str());
    return rc;
}

}  // namespace

struct UserDefault::StoredValue {
    sqlite3_int64 integer = 0;
    double real = 0.0;
    std::string text;
};

UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (!instance()) instance().reset(new UserDefault());
    return instance().get();
}

void UserDefault::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    instance().reset();
}

int UserDefault::openAndCheck(const std::string& path) {
    int rc = m_db.open(path);
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(m_db.handle(), kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = m_db.exec("PRAGMA synchronous = FULL");
    if (rc == SQLITE_OK) rc = checkOrRebuildIndexes(m_db, path);
    if (rc == SQLITE_OK) rc = m_db.exec(kSchema);
    if (rc != SQLITE_OK) m_db.close();
    return rc;
}

void UserDefault::setAside(const std::string& path, int reason) {
    std::string aside;
    for (int n = 1; aside.empty() || pathExists(aside); ++n)
        aside = formatString("%s.corrupt-%d", path.c_str(), n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        log("UserDefault: %s is unreadable (%s) and cannot be moved aside", path.c_str(),
            sqlite3_errstr(reason));
        return;
    }
    // A journal still beside the old file belongs to it and must not be replayed into the fresh one.
    if (pathExists(path + "-journal")) std::rename((path + "-journal").c_str(), (aside + "-journal").c_str());
    log("UserDefault: %s is unreadable (%s); moved aside to %s", path.c_str(), sqlite3_errstr(reason),
        aside.c_str());
}

bool UserDefault::ensureOpen() {
    if (m_db.isOpen()) return true;
    std::string path = m_path.empty() ? FileUtils::getInstance()->getWritablePath() + kFileName : m_path;
    int rc = openAndCheck(path);
    if (isUnreadable(rc, path)) {
        setAside(path, rc);
        rc = openAndCheck(path);
    }
    if (rc != SQLITE_OK) {
        log("UserDefault: cannot open %s: %s", path.c_str(), sqlite3_errstr(rc));
        return false;
    }
    m_path = path;
    return true;
}

// Runs `operation` (which returns a SQLite result code) on the open database. When SQLite finds the
// file damaged mid-session, the file is set aside and the operation runs once more on a fresh one.
template <typename Operation>
int UserDefault::runRecovering(Operation operation) {
    if (!ensureOpen()) return SQLITE_CANTOPEN;
    int rc = operation();
    if (isUnreadable(rc, m_path)) {
        m_db.close();
        setAside(m_path, rc);
        rc = ensureOpen() ? operation() : SQLITE_CANTOPEN;
    }
    return rc;
}

bool UserDefault::load(const std::string& key, const char* kind, int columnType, StoredValue& out,
                       bool* readable) {
    std::lock_guard<std::mutex> lock(m_mutex);
    bool found = false;
    int rc = runRecovering([&] {
        SqliteStatement select(m_db, "SELECT kind, value FROM settings WHERE key = ?1");
        select.bind(1, key);
        if (!select.step()) return select.result();
        std::string storedKind = select.columnText(0);
        if (storedKind != kind || select.columnType(1) != columnType) {
            log("UserDefault: key '%s' holds type %s, not %s; giving the default", key.c_str(),
                storedKind.c_str(), kind);
            return SQLITE_OK;
        }
        if (columnType == SQLITE_INTEGER) out.integer = select.columnInt64(1);
        if (columnType == SQLITE_FLOAT) out.real = select.columnDouble(1);
        if (columnType == SQLITE_TEXT) out.text = select.columnText(1);
        found = true;
        return SQLITE_OK;
    });
    if (!isSuccess(rc)) log("UserDefault: cannot read key '%s': %s", key.c_str(), sqlite3_errstr(rc));
    if (readable) *readable = isSuccess(rc);
    return found;
}

template <typename T>
bool UserDefault::store(const std::string& key, const char* kind, const T& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    int rc = runRecovering([&] {
        SqliteStatement upsert(m_db,
                               "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
        upsert.bind(1, key);
        upsert.bind(2, std::string(kind));
        upsert.bind(3, value);
        upsert.step();
        return upsert.result();
    });
    if (rc == SQLITE_DONE) return true;
    log("UserDefault: cannot store key '%s': %s", key.c_str(), sqlite3_errstr(rc));
    return false;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    StoredValue v;
    return load(key, "int", SQLITE_INTEGER, v) ? static_cast<int>(v.integer) : defaultValue;
}

bool UserDefault::readIntegerForKey(const std::string& key, int& value, int defaultValue) {
    StoredValue v;
    bool readable = false;
    value = load(key, "int", SQLITE_INTEGER, v, &readable) ? static_cast<int>(v.integer) : defaultValue;
    return readable;
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) {
    return store(key, "int", static_cast<sqlite3_int64>(value));
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    StoredValue v;
    return load(key, "bool", SQLITE_INTEGER, v) ? v.integer != 0 : defaultValue;
}

bool UserDefault::setBoolForKey(const std::string& key, bool value) {
    return store(key, "bool", static_cast<sqlite3_int64>(value ? 1 : 0));
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    StoredValue v;
    return load(key, "float", SQLITE_FLOAT, v) ? static_cast<float>(v.real) : defaultValue;
}

bool UserDefault::setFloatForKey(const std::string& key, float value) {
    return store(key, "float", static_cast<double>(value));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    StoredValue v;
    return load(key, "double", SQLITE_FLOAT, v) ? v.real : defaultValue;
}

bool UserDefault::setDoubleForKey(const std::string& key, double value) {
    return store(key, "double", value);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    StoredValue v;
    return load(key, "string", SQLITE_TEXT, v) ? v.text : defaultValue;
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    return store(key, "string", value);
}

bool UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    int rc = runRecovering([&] {
        SqliteStatement remove(m_db, "DELETE FROM settings WHERE key = ?1");
        remove.bind(1, key);
        remove.step();
        return remove.result();
    });
    if (rc == SQLITE_DONE) return true;
    log("UserDefault: cannot delete key '%s': %s", key.c_str(), sqlite3_errstr(rc));
    return false;
}

std::string UserDefault::getDatabasePath() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return ensureOpen() ? m_path : std::string();
}

}  // namespace engine
