/*
 * Keeps keys and values in one table of a SQLite file. Failures to open, prepare, bind, step or
 * execute become a StoreError that tells damaged content from other trouble. Only WriteAll creates
 * the table, so a new file needs it before Write or Read. A throw between BEGIN and COMMIT leaves
 * the transaction open until the connection is closed.
 */
#include "platform/desktop/store/StoreFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "platform/Format.h"
#include "platform/desktop/Owned.h"

namespace lexmoor {
namespace {

constexpr const char* kPut = "INSERT OR REPLACE INTO prefs VALUES (?, ?)";

int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain error means that the file lacks the table.
    throw StoreError(sqlite3_errmsg(database),
                     result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(database, sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        statement_.reset(prepared);
    }

    bool NextRow() { return Check(database_, sqlite3_step(statement_.get())) == SQLITE_ROW; }

    // The fold runs left to right, so the first argument fills the first question mark. The reset
    // lets the next Run bind again, which SQLite refuses on a statement still in progress.
    void Run(const auto&... arguments) {
        int position = 0;
        (Check(database_, Bind(++position, arguments)), ...);
        NextRow();
        sqlite3_reset(statement_.get());
    }

    std::string StringAt(int column) {
        // The text is fetched before its byte count, since fetching may convert the value and
        // change its length.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_.get(), column)) : std::string();
    }

    Preferences::Value ValueAt(int column) {
        switch (sqlite3_column_type(statement_.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement_.get(), column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_.get(), column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // That is how SQLite keeps one.
            default: return StringAt(column);
        }
    }

private:
    int Bind(int position, int number) { return sqlite3_bind_int(statement_.get(), position, number); }
    int Bind(int position, float number) { return sqlite3_bind_double(statement_.get(), position, number); }
    int Bind(int position, const std::string& text) {
        // SQLite keeps the pointer without copying, so the string must outlive the step. Run's
        // arguments do.
        return sqlite3_bind_text(statement_.get(), position, text.data(), text.size(), SQLITE_STATIC);
    }
    int Bind(int position, const Preferences::Value& value) {
        return std::visit([&](const auto& held) { return Bind(position, held); }, value);
    }

    sqlite3* database_;
    Owned<sqlite3_stmt, sqlite3_finalize> statement_;
};

std::string UriOf(const std::string& path, StoreFile::Access access) {
    std::string uri = "file://";
    for (const char c : std::filesystem::absolute(path).string()) {
        uri += c == '%' || c == '?' || c == '#' ? Format("%{0:X2}", int{c}) : std::string(1, c);
    }
    return uri + (access == StoreFile::Access::Frozen ? "?mode=ro&immutable=1" : "");
}

}  // namespace

StoreFile::StoreFile(const std::string& path, Access access) : database_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(UriOf(path, access).c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // A failed open can still hand back a connection, so it is owned before Check may throw.
    database_.reset(opened);
    Check(opened, result);
}

Preferences::Values StoreFile::Read() {
    // The check stops at the first problem and gives a single row, "ok" for a sound file.
    Statement check(database_.get(), "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.StringAt(0) != "ok") throw StoreError(check.StringAt(0), true);

    Preferences::Values values;
    for (Statement rows(database_.get(), "SELECT key, value FROM prefs"); rows.NextRow();) {
        values.emplace(rows.StringAt(0), rows.ValueAt(1));
    }
    return values;
}

void StoreFile::Write(const Preferences::Values& values, const Keys& keys) {
    Execute("BEGIN");
    Statement put(database_.get(), kPut), remove(database_.get(), "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        // Deleting a key that was never stored changes no row and is no error.
        entry == values.end() ? remove.Run(key) : put.Run(key, entry->second);
    }
    Execute("COMMIT");
}

void StoreFile::WriteAll(const Preferences::Values& values) {
    // The value column has no type, so that each value keeps its own.
    Execute("BEGIN; CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; DELETE FROM prefs");
    // Prepared only now, because preparing fails while the table does not exist.
    Statement put(database_.get(), kPut);
    for (const auto& [key, value] : values) put.Run(key, value);
    Execute("COMMIT");
}

// The log mode stays with the file, but the synchronous setting lasts only as long as this
// connection, so it is needed after each open.
void StoreFile::UseWriteAheadLog() { Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"); }

void StoreFile::Execute(const char* sql) {
    Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace lexmoor
