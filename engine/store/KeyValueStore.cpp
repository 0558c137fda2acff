#include "engine/store/KeyValueStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kReadSql = "SELECT value FROM store WHERE key = ?1";
constexpr const char* kWriteSql =
    "INSERT INTO store (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
// Another copy of the game holding the write lock gets this long to finish.
constexpr int kBusyTimeoutMs = 2000;
// SQLite keeps these beside a WAL-mode database; they belong to it and move
// aside with it, or a stale log could be replayed into the fresh file.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

bool isDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && user->pw_dir[0] == '/') return user->pw_dir;
    return "";
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside `path` that nothing uses yet.
std::string damagedName(const std::string& path) {
    const std::string base = path + ".damaged-" + timestamp();
    std::string name = base;
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(name, error); ++copy) name = base + "-" + std::to_string(copy);
    return name;
}

}  // namespace

KeyValueStore::~KeyValueStore() { close(); }

KeyValueStore& KeyValueStore::getInstance() {
    static KeyValueStore store;
    return store;
}

std::string KeyValueStore::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else {
        const std::string home = homeFolder();
        if (home.empty()) return "";
        base = home + "/.local/share";
    }
    return base + "/blastmaze/save.db";
}

bool KeyValueStore::open(const std::string& path) {
    close();
    path_ = path;
    if (path.empty()) {
        Log::error("no folder to keep the saved game in; this run's progress stays in memory");
        openInMemory();
        return false;
    }
    std::error_code folderError;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        Log::error("cannot make " + folder.string() + " for the saved game (" + folderError.message() +
                   "); this run's progress stays in memory");
        openInMemory();
        return false;
    }
    OpenResult result = openFile(path);
    if (result == OpenResult::Damaged) {
        moveAside(path);
        result = openFile(path);
    }
    if (result == OpenResult::Opened) return true;
    Log::error("cannot use the saved game at " + path + "; this run's progress stays in memory");
    openInMemory();
    return false;
}

KeyValueStore::OpenResult KeyValueStore::openFile(const std::string& path) {
    int result = sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        Log::error("cannot open " + path + ": " + sqlite3_errstr(result));
        closeDatabase();
        return OpenResult::Failed;
    }
    sqlite3_busy_timeout(database_, kBusyTimeoutMs);
    sqlite3_stmt* check = nullptr;
    result = sqlite3_prepare_v2(database_, "PRAGMA integrity_check", -1, &check, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(check);
    const unsigned char* verdict = result == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    const std::string finding = verdict ? reinterpret_cast<const char*>(verdict) : sqlite3_errmsg(database_);
    sqlite3_finalize(check);
    if (finding != "ok") {
        const bool damaged = result == SQLITE_ROW || isDamage(result);
        Log::error(path + (damaged ? " is damaged: " : " cannot be checked: ") + finding);
        closeDatabase();
        return damaged ? OpenResult::Damaged : OpenResult::Failed;
    }
    // Durable commits: in WAL mode with full sync every commit is on disk
    // when flush() returns, and a crash can only lose what was not flushed.
    if (!execute("PRAGMA journal_mode = WAL") || !execute("PRAGMA synchronous = FULL") || !prepareStatements()) {
        const bool damaged = isDamage(sqlite3_errcode(database_));
        closeDatabase();
        return damaged ? OpenResult::Damaged : OpenResult::Failed;
    }
    inMemory_ = false;
    return OpenResult::Opened;
}

void KeyValueStore::moveAside(const std::string& path) {
    const std::string target = damagedName(path);
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) {
        Log::error("cannot move the damaged saved game " + path + " aside: " + error.message());
        return;
    }
    for (const char* suffix : kCompanionSuffixes) {
        std::error_code companionError;
        if (std::filesystem::exists(path + suffix, companionError)) {
            std::filesystem::rename(path + suffix, target + suffix, companionError);
        }
    }
    Log::warning("the saved game " + path + " was damaged; it was moved to " + target +
                 " and a fresh one started");
}

void KeyValueStore::openInMemory() {
    if (sqlite3_open(":memory:", &database_) != SQLITE_OK || !prepareStatements()) {
        Log::error("cannot make even an in-memory store; nothing will be remembered");
        closeDatabase();
        return;
    }
    inMemory_ = true;
}

bool KeyValueStore::prepareStatements() {
    return execute(kSchema) &&
           sqlite3_prepare_v2(database_, kReadSql, -1, &readStatement_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(database_, kWriteSql, -1, &writeStatement_, nullptr) == SQLITE_OK;
}

bool KeyValueStore::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(database_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    Log::error(std::string("store: ") + sql + ": " + (message ? message : "failed"));
    sqlite3_free(message);
    return false;
}

void KeyValueStore::ensureOpen() {
    if (isOpen()) return;
    open(path_.empty() ? defaultPath() : path_);
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) {
    ensureOpen();
    if (!isOpen()) return defaultValue;
    sqlite3_bind_text(readStatement_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int value = defaultValue;
    const int result = sqlite3_step(readStatement_);
    if (result == SQLITE_ROW) {
        value = sqlite3_column_int(readStatement_, 0);
    } else if (result != SQLITE_DONE) {
        Log::error("store: reading \"" + key + "\": " + sqlite3_errmsg(database_));
    }
    sqlite3_reset(readStatement_);
    return value;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    ensureOpen();
    if (!isOpen()) return;
    if (!writesWaiting_) {
        if (!execute("BEGIN IMMEDIATE")) return;
        writesWaiting_ = true;
    }
    sqlite3_bind_text(writeStatement_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(writeStatement_, 2, value);
    if (sqlite3_step(writeStatement_) != SQLITE_DONE) {
        Log::error("store: writing \"" + key + "\": " + sqlite3_errmsg(database_));
    }
    sqlite3_reset(writeStatement_);
}

bool KeyValueStore::flush() {
    if (!isOpen() || !writesWaiting_) return true;
    if (execute("COMMIT")) {
        writesWaiting_ = false;
        return true;
    }
    // Some failures roll the transaction back themselves; then nothing waits.
    if (sqlite3_get_autocommit(database_)) {
        Log::error("store: the writes since the last flush were lost");
        writesWaiting_ = false;
    }
    return false;
}

void KeyValueStore::close() {
    flush();
    closeDatabase();
}

void KeyValueStore::closeDatabase() {
    sqlite3_finalize(readStatement_);
    sqlite3_finalize(writeStatement_);
    readStatement_ = nullptr;
    writeStatement_ = nullptr;
    sqlite3_close_v2(database_);
    database_ = nullptr;
    inMemory_ = false;
    writesWaiting_ = false;
}

}  // namespace engine
