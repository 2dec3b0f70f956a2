#pragma once
// RAII ownership of SQLite connections and prepared statements, for the storage module's own use.
// Nothing here throws: failures come back as SQLite result codes.

#include <sqlite3.h>

#include <string>

namespace engine {

class SqliteDatabase {
  public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens (creating if missing) the database file at `path`; returns the SQLite result code.
    int open(const std::string& path);
    // Closes the connection; statements made from it must be gone already.
    void close();
    // Runs SQL text that takes no parameters (schema and pragmas only); returns the result code.
    int exec(const char* sql);
    // The raw handle, or null when closed.
    sqlite3* handle() const { return m_db; }
    bool isOpen() const { return m_db != nullptr; }

  private:
    sqlite3* m_db = nullptr;
};

class SqliteStatement {
  public:
    // Prepares `sql` on `db`; check result() before use.
    SqliteStatement(const SqliteDatabase& db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // The result code of the preparation or of the last bind/step.
    int result() const { return m_result; }

    // Binders for the 1-based parameter `index`; each keeps the first failure in result().
    void bind(int index, const std::string& text);
    void bind(int index, sqlite3_int64 value);
    void bind(int index, double value);
    // Advances; true while a row is available. result() is SQLITE_DONE at the end, or the error.
    bool step();

    // Column readers for the current row (0-based).
    int columnType(int column) const;
    sqlite3_int64 columnInt64(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

  private:
    void keep(int result);

    sqlite3_stmt* m_statement = nullptr;
    int m_result = SQLITE_OK;
};

}  // namespace engine
