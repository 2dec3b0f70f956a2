/*
 * Ties SQLite connections and prepared statements to object lifetimes. A statement carries one
 * result code from preparation through binding to stepping, and a failure stops later steps, so a
 * caller can bind, step, and check result() once at the end.
 */
#include "engine/storage/sqlite_db.h"

namespace engine {

SqliteDatabase::~SqliteDatabase() {
    close();
}

int SqliteDatabase::open(const std::string& path) {
    close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must still be closed.
    if (rc != SQLITE_OK) close();
    return rc;
}

void SqliteDatabase::close() {
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

int SqliteDatabase::exec(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
}

SqliteStatement::SqliteStatement(const SqliteDatabase& db, const char* sql) {
    m_result = db.isOpen() ? sqlite3_prepare_v2(db.handle(), sql, -1, &m_statement, nullptr) : SQLITE_MISUSE;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

void SqliteStatement::keep(int result) {
    // The first failure sticks, so a later successful bind cannot hide it.
    if (m_result == SQLITE_OK) m_result = result;
}

void SqliteStatement::bind(int index, const std::string& text) {
    if (!m_statement) return;
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be bound.
    keep(sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

void SqliteStatement::bind(int index, sqlite3_int64 value) {
    if (m_statement) keep(sqlite3_bind_int64(m_statement, index, value));
}

void SqliteStatement::bind(int index, double value) {
    if (m_statement) keep(sqlite3_bind_double(m_statement, index, value));
}

bool SqliteStatement::step() {
    // Once SQLITE_DONE is reached this stays false; stepping again could run the statement anew.
    if (!m_statement || !(m_result == SQLITE_OK || m_result == SQLITE_ROW)) return false;
    m_result = sqlite3_step(m_statement);
    return m_result == SQLITE_ROW;
}

int SqliteStatement::columnType(int column) const {
    return sqlite3_column_type(m_statement, column);
}

sqlite3_int64 SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::string SqliteStatement::columnText(int column) const {
    // Fetched before the size, since the fetch may convert the value. The explicit size keeps
    // embedded zero bytes, and NULL gives an empty string.
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    int size = sqlite3_column_bytes(m_statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

}  // namespace engine
