#include "engine/store/KeyValueStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kTable = "store";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kReadAllSql = "SELECT key, value FROM store";
constexpr const char* kWriteSql =
    "INSERT INTO store (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
// The columns this store's table has, in order, as PRAGMA table_info names
// them: name, declared type, place in the primary key.
struct Column {
    const char* name;
    const char* type;
    int primaryKey;
};
constexpr Column kColumns[] = {{"key", "TEXT", 1}, {"value", "INTEGER", 0}};
// Opening happens before the first frame and closing after the last, so
// these two may wait for another program's lock; a flush in play never does.
constexpr int kOpenWaitMs = 2000;
constexpr int kCloseWaitMs = 2000;
// The store's own thread may wait for a lock; the game never waits for it.
constexpr int kCommitWaitMs = 2000;
// Every so many flushes the log is copied back into the file (and synced)
// behind the game's back; a power cut can take back at most these flushes.
constexpr int kFlushesPerCheckpoint = 16;
// SQLite keeps these beside a WAL-mode database; they belong to it and move
// aside with it, or a stale log could be replayed into the fresh file.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-flushes"};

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

std::string textOf(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Runs a query and hands each row to `row`; false (with SQLite's code in
// `result`) if it did not run to the end.
template <typename RowHandler>
bool eachRow(sqlite3* database, const char* sql, int& result, RowHandler row) {
    sqlite3_stmt* statement = nullptr;
    result = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    }
    sqlite3_finalize(statement);
    return result == SQLITE_DONE;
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
        fallBackToMemory("no folder to keep the saved game in");
        return false;
    }
    std::error_code folderError;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        fallBackToMemory("cannot make " + folder.string() + " for the saved game (" + folderError.message() + ")");
        return false;
    }
    std::string lockError;
    switch (lock_.acquire(path, lockError)) {
    case SaveFileLock::Outcome::Held: break;
    case SaveFileLock::Outcome::InUse:
        Log::warning("the saved game " + path + " is in use by another copy of the game; this run's progress " +
                     "stays in memory and is not saved");
        fallBackToMemory("");
        return false;
    case SaveFileLock::Outcome::Failed:
        fallBackToMemory("cannot lock the saved game: " + lockError);
        return false;
    }
    OpenResult result = openFile(path);
    if (result == OpenResult::MoveAside) result = openFile(path);
    if (result == OpenResult::Opened) return true;
    fallBackToMemory("cannot use the saved game at " + path);
    return false;
}

KeyValueStore::OpenResult KeyValueStore::openFile(const std::string& path) {
    const int result = sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        Log::error("cannot open " + path + ": " + sqlite3_errstr(result));
        closeDatabase();
        return OpenResult::Failed;
    }
    // Until the file is known to be ours, closing it must not fold another
    // program's log into it: a file moved aside stays as it was.
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(database_, kOpenWaitMs);
    const OpenResult contents = checkContents(path);
    if (contents != OpenResult::Opened) {
        closeDatabase();
        return contents;
    }
    if (!prepareForUse() || !loadValues()) {
        const bool damaged = isDamage(sqlite3_errcode(database_));
        closeDatabase();
        if (damaged) moveAside(path, "was damaged");
        return damaged ? OpenResult::MoveAside : OpenResult::Failed;
    }
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    const bool committingBehind = inWal_ && startFlushLog(path);
    sqlite3_busy_timeout(database_, committingBehind ? kCommitWaitMs : 0);
    open_ = true;
    // What a killed run left in the log is folded in, off the game's thread.
    if (inWal_) checkpointer_.request(path);
    return OpenResult::Opened;
}

KeyValueStore::OpenResult KeyValueStore::checkContents(const std::string& path) {
    int result = SQLITE_OK;
    std::string finding;
    const bool checked =
        eachRow(database_, "PRAGMA integrity_check", result, [&](sqlite3_stmt* row) { finding += textOf(row, 0); });
    if (!checked || finding != "ok") {
        if (checked || isDamage(result)) {
            Log::error(path + " is damaged: " + (checked ? finding : sqlite3_errmsg(database_)));
            closeDatabase();
            moveAside(path, "was damaged");
            return OpenResult::MoveAside;
        }
        Log::error(path + " cannot be checked: " + sqlite3_errmsg(database_));
        return OpenResult::Failed;
    }
    // Another program's database: anything in it but our one table, or our
    // table with other columns. Taking it over would change that program's
    // file, and the game could not read its own values from it.
    std::vector<std::string> strangers;
    bool hasTable = false;
    eachRow(database_, "SELECT type, name FROM sqlite_schema", result, [&](sqlite3_stmt* row) {
        if (textOf(row, 0) == "table" && textOf(row, 1) == kTable) {
            hasTable = true;
        } else {
            strangers.push_back(textOf(row, 0) + " " + textOf(row, 1));
        }
    });
    std::vector<std::string> columns;
    bool columnsMatch = true;
    if (hasTable) {
        std::size_t index = 0;
        eachRow(database_, "PRAGMA table_info(store)", result, [&](sqlite3_stmt* row) {
            const std::string name = textOf(row, 1);
            const std::string type = textOf(row, 2);
            columns.push_back(name + " " + type);
            const bool expected = index < std::size(kColumns) && name == kColumns[index].name &&
                                  upperCase(type) == kColumns[index].type &&
                                  sqlite3_column_int(row, 5) == kColumns[index].primaryKey;
            columnsMatch = columnsMatch && expected;
            ++index;
        });
        columnsMatch = columnsMatch && columns.size() == std::size(kColumns);
    }
    if (strangers.empty() && columnsMatch) return OpenResult::Opened;
    std::string what;
    if (!strangers.empty()) {
        what = "it holds " + strangers.front() + (strangers.size() > 1 ? " and more" : "");
    } else {
        what = "its store table has the columns";
        for (const std::string& column : columns) what += " (" + column + ")";
    }
    Log::error(path + " is not a saved game of this game: " + what);
    closeDatabase();
    moveAside(path, "is not a saved game of this game");
    return OpenResult::MoveAside;
}

bool KeyValueStore::prepareForUse() {
    // WAL with synchronous NORMAL: a commit is a write into the log, which
    // the system keeps if the process is killed; the syncs that a power cut
    // needs happen at checkpoints, which the checkpointer makes elsewhere.
    // A build of SQLite without the log (the browser's, whose file system
    // has no shared memory) keeps its rollback journal: then there is
    // nothing to checkpoint, and no thread is started for it.
    int result = SQLITE_OK;
    std::string mode;
    if (!eachRow(database_, "PRAGMA journal_mode = WAL", result, [&](sqlite3_stmt* row) { mode = textOf(row, 0); })) {
        Log::error(std::string("store: PRAGMA journal_mode = WAL: ") + sqlite3_errmsg(database_));
        return false;
    }
    inWal_ = mode == "wal";
    return execute("PRAGMA synchronous = NORMAL") &&
           execute("PRAGMA wal_autocheckpoint = 0") && execute(kSchema) &&
           sqlite3_prepare_v2(database_, kWriteSql, -1, &writeStatement_, nullptr) == SQLITE_OK;
}

bool KeyValueStore::loadValues() {
    int result = SQLITE_OK;
    const bool loaded = eachRow(database_, kReadAllSql, result, [this](sqlite3_stmt* row) {
        values_[textOf(row, 0)] = sqlite3_column_int64(row, 1);
    });
    if (!loaded) Log::error(std::string("store: reading the saved values: ") + sqlite3_errmsg(database_));
    return loaded;
}

bool KeyValueStore::startFlushLog(const std::string& path) {
    const std::string logPath = FlushLog::pathFor(path);
    FlushLog::Contents logged;
    std::string reason;
    if (!FlushLog::read(logPath, logged, reason)) {
        Log::error("store: " + reason + "; this run commits each flush at once");
        return false;
    }
    if (logged.unreadBytes > 0) {
        Log::warning("store: the last " + std::to_string(logged.unreadBytes) + " bytes of " + logPath +
                     " make no whole record (what a power cut can leave); they are left out");
    }
    // A killed run's flushes that its thread had not committed yet.
    FlushLog::Batch kept;
    for (const FlushLog::Batch& batch : logged.batches) {
        for (const auto& [key, value] : batch) kept[key] = value;
    }
    for (const auto& [key, value] : kept) values_[key] = value;
    std::string error;
    const bool keptCommitted = kept.empty() || commit(kept, error);
    if (!flushLog_.open(logPath, keptCommitted ? 0 : logged.recordBytes, reason)) {
        Log::error("store: " + reason + "; this run commits each flush at once");
        if (!keptCommitted) waiting_ = kept;
        return false;
    }
    committer_.start([this](const FlushLog::Batch& batch, std::string& failure) { return commit(batch, failure); },
                     [this](int flushes) { requestCheckpointNowAndThen(flushes); });
    if (!keptCommitted) {
        Log::error("store: the writes a killed run left could not be committed (" + error + "); they wait in " +
                   logPath);
        committer_.submit(kept);
    }
    return true;
}

bool KeyValueStore::closeFlushLog() {
    const bool committed = committer_.stop();
    std::string reason;
    if (!flushLog_.isOpen()) return committed;
    if (!committed) {
        Log::error("store: some flushed writes could not be committed; " + FlushLog::pathFor(path_) +
                   " keeps them for the next start");
        flushLog_.close();
    } else if (!flushLog_.closeEmptied(reason)) {
        Log::warning("store: cannot empty the flush log (" + reason + "); its writes are committed again next time");
    }
    return committed;
}

void KeyValueStore::moveAside(const std::string& path, const std::string& why) {
    const std::string target = damagedName(path);
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) {
        Log::error("cannot move the saved game " + path + " aside: " + error.message());
        return;
    }
    for (const char* suffix : kCompanionSuffixes) {
        std::error_code companionError;
        if (std::filesystem::exists(path + suffix, companionError)) {
            std::filesystem::rename(path + suffix, target + suffix, companionError);
        }
    }
    Log::warning("the saved game " + path + " " + why + "; it was moved to " + target + " and a fresh one started");
}

void KeyValueStore::fallBackToMemory(const std::string& why) {
    if (!why.empty()) Log::error(why + "; this run's progress stays in memory");
    closeDatabase();
    lock_.release();
    open_ = true;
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

void KeyValueStore::setRange(const std::string& key, int lowest, int highest) {
    ranges_[key] = {lowest, highest};
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) {
    ensureOpen();
    const auto stored = values_.find(key);
    if (stored == values_.end()) return defaultValue;
    const auto range = ranges_.find(key);
    const std::int64_t lowest = range == ranges_.end() ? INT_MIN : range->second.first;
    const std::int64_t highest = range == ranges_.end() ? INT_MAX : range->second.second;
    const std::int64_t value = std::clamp(stored->second, lowest, highest);
    if (value != stored->second && reportedOutOfRange_.insert(key).second) {
        Log::warning("store: \"" + key + "\" holds " + std::to_string(stored->second) + ", outside " +
                     std::to_string(lowest) + " to " + std::to_string(highest) + "; it reads as " +
                     std::to_string(value));
    }
    return static_cast<int>(value);
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    ensureOpen();
    values_[key] = value;
    if (database_) waiting_[key] = value;
}

bool KeyValueStore::flush() {
    if (!database_ || waiting_.empty()) return true;
    std::string error;
    bool kept = false;
    if (committer_.isRunning()) {
        if (flushLog_.isOpen() && flushLog_.isHalfFull() && committer_.hasCommittedAll()) flushLog_.restart();
        kept = flushLog_.isOpen() && flushLog_.append(waiting_, error);
        if (kept) committer_.submit(waiting_);
        if (!kept && error.empty()) error = "the flush log was given up";
    } else {
        kept = commit(waiting_, error);
        if (kept) requestCheckpointNowAndThen(1);
    }
    reportFlush(kept, error);
    if (kept) waiting_.clear();
    return kept;
}

void KeyValueStore::reportFlush(bool kept, const std::string& error) {
    if (!kept && !failing_) {
        Log::error("store: " + std::to_string(waiting_.size()) + " writes could not be saved (" + error +
                   "); they wait for the next flush");
    }
    if (kept && failing_) Log::info("store: the writes that waited are saved");
    failing_ = !kept;
}

bool KeyValueStore::waitUntilCommitted() { return !committer_.isRunning() || committer_.waitUntilCommitted(); }

void KeyValueStore::requestCheckpointNowAndThen(int flushes) {
    flushesSinceCheckpoint_ += flushes;
    if (inWal_ && flushesSinceCheckpoint_ >= kFlushesPerCheckpoint) {
        flushesSinceCheckpoint_ = 0;
        checkpointer_.request(path_);
    }
}

bool KeyValueStore::commit(const FlushLog::Batch& batch, std::string& error) {
    if (sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(database_);
        return false;
    }
    bool written = true;
    for (const auto& [key, value] : batch) {
        sqlite3_bind_text(writeStatement_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(writeStatement_, 2, value);
        written = sqlite3_step(writeStatement_) == SQLITE_DONE;
        sqlite3_reset(writeStatement_);
        if (!written) break;
    }
    if (written && sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // Keep the error for the report before the rollback replaces it.
    error = sqlite3_errmsg(database_);
    if (!sqlite3_get_autocommit(database_)) sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void KeyValueStore::close() {
    bool logKeepsWrites = false;
    if (database_ && committer_.isRunning()) {
        flush();
        logKeepsWrites = !closeFlushLog();
    }
    // Committed now, writes the log could not take would be undone at the
    // next start by the older ones it keeps.
    if (database_ && !waiting_.empty() && !logKeepsWrites) {
        sqlite3_busy_timeout(database_, kCloseWaitMs);
        flush();
    }
    if (!waiting_.empty()) {
        Log::error("store: " + std::to_string(waiting_.size()) + " writes could not be saved and are lost");
    }
    closeDatabase();
    lock_.release();
    open_ = false;
    values_.clear();
    reportedOutOfRange_.clear();
}

void KeyValueStore::closeDatabase() {
    closeFlushLog();
    checkpointer_.stop();
    sqlite3_finalize(writeStatement_);
    writeStatement_ = nullptr;
    sqlite3_close_v2(database_);
    database_ = nullptr;
    waiting_.clear();
    failing_ = false;
    flushesSinceCheckpoint_ = 0;
}

}  // namespace engine
