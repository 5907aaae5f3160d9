/*
 * Wraps one SQLite connection: the constructor picks how to open the file, and Run prepares,
 * binds, steps and finalizes a single statement. Failed SQLite calls checked by Require become
 * exceptions with SQLite's own message.
 */
#include "engine/storage/Database.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <sqlite3.h>

namespace tuskwatch {

namespace {

std::string UriOf(const std::string& file) {
    std::string uri = "file:";
    // Escaping all but letters and digits keeps a `?`, `#` or `%` in the path from being read as
    // URI syntax: `/a b` becomes `%2Fa%20b`.
    for (const unsigned char c : file) uri += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    return uri;
}

}  // namespace

struct Database::Connection {
    ~Connection() { sqlite3_close(handle); }
    void Require(bool succeeded) const {
        if (!succeeded) throw std::runtime_error(sqlite3_errmsg(handle));
    }

    sqlite3* handle = nullptr;
};

Database::Database(const std::string& file, Mode mode) : _connection(std::make_unique<Connection>()) {
    // Even a read-only connection makes side files, so a database at rest is read as immutable. One that a killed run
    // left with a write-ahead log must be read through that log: with the index in memory, and never folded back.
    const bool hasLog = std::filesystem::exists(file + "-wal");
    const bool immutable = mode == Mode::Inspect && !hasLog;
    const std::string uri = UriOf(file) + (immutable ? "?immutable=1" : "");
    const int access = immutable ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLite may hand back a handle even when opening fails. Require takes the message from it,
    // and as `_connection` is already built, its destructor closes it when this throws.
    _connection->Require(sqlite3_open_v2(uri.c_str(), &_connection->handle, access | SQLITE_OPEN_URI, nullptr) ==
                         SQLITE_OK);
    if (mode == Mode::Write) {
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
    } else if (hasLog) {
        sqlite3_db_config(_connection->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Must come before the first read, since that is when SQLite would otherwise create the
        // shared index file.
        Run("PRAGMA locking_mode = EXCLUSIVE");
    }
}

Database::~Database() = default;

void Database::Run(const char* statement, std::initializer_list<std::string_view> arguments,
                   const std::function<void(Row)>& onRow) {
    sqlite3_stmt* prepared = nullptr;
    _connection->Require(sqlite3_prepare_v2(_connection->handle, statement, -1, &prepared, nullptr) == SQLITE_OK);
    // Finalizes on every way out, also when a bind or `onRow` throws; a statement left open would
    // keep sqlite3_close from closing.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

    int place = 0;
    for (const std::string_view text : arguments) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL rather than as an
        // empty text.
        const char* bytes = text.empty() ? "" : text.data();
        _connection->Require(sqlite3_bind_text(prepared, ++place, bytes, text.size(), SQLITE_STATIC) == SQLITE_OK);
    }

    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
            row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(prepared, column));
        }
        // The row lives only for this call, so a callback must copy what it keeps.
        if (onRow) onRow(row);
    }
    _connection->Require(status == SQLITE_DONE);
}

}  // namespace tuskwatch
