/*
 * Stores the game service's state through SQLite, with one short-lived prepared statement per
 * query: a method binds its values, steps, copies the columns out and lets the statement finalise
 * itself. The constructor opens the file and creates the tables, and ok() must be true before the
 * other calls are of use. An account goes through registerAccount, which stores a salt and a hash,
 * then accountPlayer, which hashes again with that salt, and then openSession, whose token
 * sessionUid turns back into a uid. Uploads keep a single best row per key, and the rank and
 * challenger queries read those rows.
 */
#include "service/service_store.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace standin {

namespace {

// Bounds the levels uploadScore accepts and fixes the length of the vector scores() returns.
constexpr int kLevels = 250;
// The count goes into every stored hash but is not stored beside it, so changing it makes existing
// passwords stop matching.
constexpr int kHashRounds = 100000;

// One prepared statement, finalised when it goes.
class Statement {
  public:
    // A statement that fails to prepare leaves m_statement null, which row() and run() check
    // before stepping.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Parameters count from 1, while the columns read by integer() and text() count from 0.
    // Returning *this allows chains on a temporary, which lives until the end of the full
    // expression and so is still there for run().
    Statement& bind(int index, int value) {
        sqlite3_bind_int(m_statement, index, value);
        return *this;
    }
    Statement& bind(int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once. registerAccount needs that: it
        // binds temporaries such as the hash, which are gone before insert.run().
        sqlite3_bind_text(m_statement, index, value.c_str(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    // Each call moves to the next row; false means no more rows, an error or an unprepared
    // statement. Read columns only after it has returned true.
    bool row() { return m_statement && sqlite3_step(m_statement) == SQLITE_ROW; }
    void run() {
        if (m_statement) sqlite3_step(m_statement);
    }
    int integer(int column) const { return sqlite3_column_int(m_statement, column); }
    std::string text(int column) const {
        const unsigned char* value = sqlite3_column_text(m_statement, column);
        // A NULL column, such as the e-mail of a Facebook player who gave none, becomes an empty
        // string, as a std::string cannot be built from a null pointer.
        return value ? reinterpret_cast<const char*>(value) : "";
    }

  private:
    sqlite3_stmt* m_statement = nullptr;
};

// Writes the high four bits first, two digits a byte: 0xA7 gives "a7", and 16 bytes give 32
// characters.
std::string hex(const unsigned char* bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::string randomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    RAND_bytes(random.data(), static_cast<int>(bytes));
    return hex(random.data(), bytes);
}

// The salt goes in as its hex text, not as decoded bytes. Registration and login both come through
// here, so a change to the salt's form, the digest or the length invalidates the stored hashes.
std::string hashOf(const std::string& password, const std::string& salt) {
    unsigned char hash[32];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                      kHashRounds, EVP_sha256(), sizeof hash, hash);
    return hex(hash, sizeof hash);
}

// playerOf reads these columns by position, so their order and its indices must change together.
const char* const kPlayerColumns = "uid, utype, facebook_id, name, email, img";

Player playerOf(const Statement& row) {
    Player player;
    player.uid = row.integer(0);
    player.utype = row.integer(1);
    player.facebookId = row.text(2);
    player.name = row.text(3);
    player.email = row.text(4);
    player.img = row.text(5);
    return player;
}

}  // namespace

ServiceStore::ServiceStore(const std::string& path) {
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. SQLite can hand
        // back a handle even when opening fails, and that handle still has to be closed.
        m_error = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    // The chain stops at the first statement that fails, leaving its message in m_error. The
    // primary keys of scores and arcade are also the conflict targets of the two upserts; modes
    // and feedback have no key, so their rows pile up.
    const bool made =
        exec("PRAGMA journal_mode=WAL") &&
        exec(
            "CREATE TABLE IF NOT EXISTS players (uid INTEGER PRIMARY KEY AUTOINCREMENT, utype INTEGER, "
            "facebook_id TEXT UNIQUE, name TEXT, email TEXT UNIQUE, img TEXT, salt TEXT, hash TEXT)") &&
        exec("CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, uid INTEGER)") &&
        exec(
            "CREATE TABLE IF NOT EXISTS scores (uid INTEGER, level INTEGER, score INTEGER, "
            "PRIMARY KEY (uid, level))") &&
        exec(
            "CREATE TABLE IF NOT EXISTS arcade (uid INTEGER, modal INTEGER, level INTEGER, score INTEGER, "
            "PRIMARY KEY (uid, modal))") &&
        exec("CREATE TABLE IF NOT EXISTS modes (uid INTEGER, modal INTEGER)") &&
        exec("CREATE TABLE IF NOT EXISTS feedback (uid INTEGER, text TEXT)");
    // A half-made schema counts as a failed open: ok() tests m_db, so it has to be null here.
    if (!made) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

ServiceStore::~ServiceStore() {
    sqlite3_close(m_db);
}

bool ServiceStore::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    m_error = message ? message : "the database refused a statement";
    // The message was allocated by SQLite and is freed only after m_error has its copy; freeing
    // null does nothing.
    sqlite3_free(message);
    return false;
}

Player ServiceStore::facebookPlayer(const std::string& facebookId, const std::string& name,
                                    const std::string& email) {
    // The unique facebook_id makes this a no-op for a known player, who keeps the same uid; the
    // update that follows then refreshes the name in both cases.
    Statement(m_db, "INSERT OR IGNORE INTO players (utype, facebook_id, name) VALUES (0, ?, ?)")
        .bind(1, facebookId)
        .bind(2, name)
        .run();
    Statement(m_db, "UPDATE players SET name = ? WHERE facebook_id = ?")
        .bind(1, name)
        .bind(2, facebookId)
        .run();
    // An empty e-mail is not written, so a new row keeps NULL. The column is unique and admits
    // many NULLs, but only one empty string. OR IGNORE keeps the old e-mail when another player
    // already holds the new one.
    if (!email.empty()) {
        Statement(m_db, "UPDATE OR IGNORE players SET email = ? WHERE facebook_id = ?")
            .bind(1, email)
            .bind(2, facebookId)
            .run();
    }
    return playerByFacebookId(facebookId).value_or(Player());
}

std::optional<Player> ServiceStore::registerAccount(const std::string& email, const std::string& password,
                                                    const std::string& img) {
    const std::string salt = randomHex(16);
    Statement insert(
        m_db,
        "INSERT OR IGNORE INTO players (utype, name, email, img, salt, hash) VALUES (1, ?, ?, ?, ?, ?)");
    // The first name is the part of the e-mail before '@'; without an '@', find gives npos and
    // substr takes the whole text.
    insert.bind(1, email.substr(0, email.find('@')))
        .bind(2, email)
        .bind(3, img)
        .bind(4, salt)
        .bind(5, hashOf(password, salt));
    insert.run();
    // An ignored insert changes no row, which is how a taken e-mail shows. The row id must be read
    // only after this check, since an ignored insert does not set it.
    if (sqlite3_changes(m_db) == 0) return std::nullopt;
    return player(static_cast<int>(sqlite3_last_insert_rowid(m_db)));
}

std::optional<Player> ServiceStore::accountPlayer(const std::string& email, const std::string& password) {
    // The utype filter leaves out Facebook players, whose rows may have an e-mail but are given no
    // salt or hash.
    Statement row(m_db, "SELECT uid, salt, hash FROM players WHERE utype = 1 AND email = ?");
    row.bind(1, email);
    if (!row.row() || hashOf(password, row.text(1)) != row.text(2)) return std::nullopt;
    return player(row.integer(0));
}

std::optional<Player> ServiceStore::player(int uid) {
    Statement row(m_db, (std::string("SELECT ") + kPlayerColumns + " FROM players WHERE uid = ?").c_str());
    row.bind(1, uid);
    if (!row.row()) return std::nullopt;
    return playerOf(row);
}

void ServiceStore::updatePlayer(int uid, const std::string& name, const std::string& img) {
    Statement(m_db, "UPDATE players SET name = ?, img = ? WHERE uid = ?")
        .bind(1, name)
        .bind(2, img)
        .bind(3, uid)
        .run();
}

// Earlier sessions stay valid, so one player can have several at once. The token is 16 random
// bytes as 32 hex digits.
std::string ServiceStore::openSession(int uid) {
    const std::string token = randomHex(16);
    Statement(m_db, "INSERT INTO sessions (token, uid) VALUES (?, ?)").bind(1, token).bind(2, uid).run();
    return token;
}

std::optional<int> ServiceStore::sessionUid(const std::string& session) {
    if (session.empty()) return std::nullopt;
    Statement row(m_db, "SELECT uid FROM sessions WHERE token = ?");
    row.bind(1, session);
    if (!row.row()) return std::nullopt;
    return row.integer(0);
}

void ServiceStore::closeSession(const std::string& session) {
    Statement(m_db, "DELETE FROM sessions WHERE token = ?").bind(1, session).run();
}

void ServiceStore::uploadScore(int uid, int level, int score) {
    if (level < 1 || level > kLevels) return;
    // Plain score is the stored value and excluded.score the new one: with 300 stored, an upload
    // of 250 leaves 300. Levels 0 and 251 never get this far.
    Statement(m_db,
              "INSERT INTO scores (uid, level, score) VALUES (?, ?, ?) "
              "ON CONFLICT (uid, level) DO UPDATE SET score = MAX(score, excluded.score)")
        .bind(1, uid)
        .bind(2, level)
        .bind(3, score)
        .run();
}

std::vector<int> ServiceStore::scores(int uid) {
    std::vector<int> out(kLevels, 0);
    Statement row(m_db, "SELECT level, score FROM scores WHERE uid = ?");
    row.bind(1, uid);
    while (row.row()) {
        const int level = row.integer(0);
        // Level 1 lands at index 0 and level 250 at index 249; the check keeps a stored row with
        // another level from writing outside the vector.
        if (level >= 1 && level <= kLevels) out[level - 1] = row.integer(1);
    }
    return out;
}

std::vector<std::pair<int, int>> ServiceStore::levelRanks(int level) {
    std::vector<std::pair<int, int>> out;
    // Equal scores are ordered by the lower uid, which keeps the ranking stable between calls.
    Statement row(m_db, "SELECT uid, score FROM scores WHERE level = ? ORDER BY score DESC, uid ASC");
    row.bind(1, level);
    while (row.row()) out.emplace_back(row.integer(0), row.integer(1));
    return out;
}

std::vector<ArcadeBest> ServiceStore::arcadeRanks(int modal) {
    std::vector<ArcadeBest> out;
    Statement row(
        m_db,
        "SELECT uid, level, score FROM arcade WHERE modal = ? ORDER BY level DESC, score DESC, uid ASC");
    row.bind(1, modal);
    while (row.row()) out.push_back(ArcadeBest{row.integer(0), row.integer(1), row.integer(2)});
    return out;
}

std::optional<ArcadeBest> ServiceStore::levelChallenger(int uid, int level, int score) {
    // The comparison is strict: against bests of 100, 150 and 200, a score of 120 finds 150, and a
    // score of 200 finds nobody.
    Statement row(m_db,
                  "SELECT uid, level, score FROM scores WHERE level = ? AND uid != ? AND score > ? "
                  "ORDER BY score ASC, uid ASC LIMIT 1");
    row.bind(1, level).bind(2, uid).bind(3, score);
    if (!row.row()) return std::nullopt;
    return ArcadeBest{row.integer(0), row.integer(1), row.integer(2)};
}

std::optional<Player> ServiceStore::playerByFacebookId(const std::string& facebookId) {
    Statement row(m_db,
                  (std::string("SELECT ") + kPlayerColumns + " FROM players WHERE facebook_id = ?").c_str());
    row.bind(1, facebookId);
    if (!row.row()) return std::nullopt;
    return playerOf(row);
}

int ServiceStore::maxLevel(int uid) {
    Statement row(m_db, "SELECT MAX(level) FROM scores WHERE uid = ? AND score > 0");
    row.bind(1, uid);
    // MAX over no rows still yields one row, holding NULL, which integer() reads as 0. Bests of
    // zero are not counted.
    return row.row() ? row.integer(0) : 0;
}

void ServiceStore::saveFeedback(int uid, const std::string& text) {
    Statement(m_db, "INSERT INTO feedback (uid, text) VALUES (?, ?)").bind(1, uid).bind(2, text).run();
}

std::vector<std::string> ServiceStore::feedbacks() {
    std::vector<std::string> out;
    Statement row(m_db, "SELECT text FROM feedback ORDER BY rowid");
    while (row.row()) out.push_back(row.text(0));
    return out;
}

void ServiceStore::uploadArcade(int uid, int modal, int level, int score) {
    // Level and score are replaced as a pair, level deciding first. With (5, 100) stored, (5, 90)
    // changes nothing, while (6, 10) replaces it despite the lower score.
    Statement(m_db,
              "INSERT INTO arcade (uid, modal, level, score) VALUES (?, ?, ?, ?) ON CONFLICT (uid, modal) DO "
              "UPDATE "
              "SET level = excluded.level, score = excluded.score WHERE excluded.level > level OR "
              "(excluded.level = level AND excluded.score > score)")
        .bind(1, uid)
        .bind(2, modal)
        .bind(3, level)
        .bind(4, score)
        .run();
}

std::optional<ArcadeBest> ServiceStore::arcadeBest(int uid, int modal) {
    Statement row(m_db, "SELECT uid, level, score FROM arcade WHERE uid = ? AND modal = ?");
    row.bind(1, uid).bind(2, modal);
    if (!row.row()) return std::nullopt;
    return ArcadeBest{row.integer(0), row.integer(1), row.integer(2)};
}

std::optional<ArcadeBest> ServiceStore::arcadeChallenger(int uid, int modal, int level, int score) {
    Statement row(
        m_db,
        "SELECT uid, level, score FROM arcade WHERE modal = ? AND uid != ? AND (level > ? OR (level = ? "
        "AND score > ?)) ORDER BY level ASC, score ASC LIMIT 1");
    // The level is bound twice, once for "higher level" and once for "same level, higher score".
    // From (3, 50), bests of (3, 80) and (4, 10) give (3, 80), the nearest one above.
    row.bind(1, modal).bind(2, uid).bind(3, level).bind(4, level).bind(5, score);
    if (!row.row()) return std::nullopt;
    return ArcadeBest{row.integer(0), row.integer(1), row.integer(2)};
}

void ServiceStore::reportMode(int uid, int modal) {
    Statement(m_db, "INSERT INTO modes (uid, modal) VALUES (?, ?)").bind(1, uid).bind(2, modal).run();
}

}  // namespace standin
