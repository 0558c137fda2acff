#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

// The game's checkpoints open and close a connection of their own, which
// holds a lock on the file for a moment as it closes; a program that looks
// at a save while the game runs must wait out such moments, as this long at
// most (only a lock that is never let go waits this long).
constexpr int kLockPatienceMs = 20000;

inline void waitForLocks(sqlite3* database) { sqlite3_busy_timeout(database, kLockPatienceMs); }

// Runs SQL on a file as another program would; false if it failed.
inline bool runSqlOn(const std::string& path, const std::string& sql) {
    sqlite3* database = nullptr;
    const bool opened = sqlite3_open(path.c_str(), &database) == SQLITE_OK;
    if (opened) waitForLocks(database);
    const bool ran = opened && sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    return ran;
}

// What a saved game's file itself holds under `key`, read past the store the
// game has open (which keeps other stores off the file): nothing if the key
// was never committed.
inline std::optional<long long> committedValue(const std::string& path, const std::string& key) {
    sqlite3* database = nullptr;
    std::optional<long long> value;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        waitForLocks(database);
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(database, "SELECT value FROM store WHERE key = ?1", -1, &read, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(read) == SQLITE_ROW) value = sqlite3_column_int64(read, 0);
        }
        sqlite3_finalize(read);
    }
    sqlite3_close_v2(database);
    return value;
}
