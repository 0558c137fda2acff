#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/store/SaveFileLock.h"
#include "engine/store/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's persistent settings and progress: integer values under string
// keys, in an SQLite file. An absent key reads as 0 (or the given default).
// The file is read whole when opened and reads are served from memory; writes
// wait until flush() commits them together, so a group of writes lands
// together or not at all. No call waits for a lock or for the disk: a commit
// another program's lock keeps out stays waiting for the next flush, and the
// disk is synced behind the game's back. A damaged file, or one that is not
// this store's, is moved aside and a fresh store takes its place; a file in
// use by another copy of the game, or no usable file at all, leaves the store
// in memory for this run. Either way the game keeps running.
class KeyValueStore {
public:
    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The game's store; it opens defaultPath() when first used unless
    // open() chose another file before.
    static KeyValueStore& getInstance();
    // $XDG_DATA_HOME/blastmaze/save.db, else ~/.local/share/blastmaze/save.db.
    static std::string defaultPath();

    // Closes any open file first (committing what waits), then opens `path`,
    // making its folders. False when it had to fall back to memory.
    bool open(const std::string& path);
    // Commits waiting writes, then closes; only here may the store wait
    // (a little) for another program's lock. Later use reopens the file.
    void close();

    // A stored value outside [lowest, highest] reads as the nearer end; keys
    // without a range read within the range of int. Ranges outlast close().
    void setRange(const std::string& key, int lowest, int highest);

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    // Commits every write not yet committed. A commit that fails (another
    // program holds the lock, the disk is full) keeps the writes waiting and
    // answers false, here and at every later flush, until one succeeds.
    // Once true, the writes survive the process being killed.
    bool flush();
    bool hasWaitingWrites() const { return !waiting_.empty(); }

    bool isOpen() const { return open_; }
    bool isInMemory() const { return open_ && database_ == nullptr; }
    const std::string& getPath() const { return path_; }

private:
    enum class OpenResult { Opened, MoveAside, Failed };

    void ensureOpen();
    OpenResult openFile(const std::string& path);
    OpenResult checkContents(const std::string& path);
    bool prepareForUse();
    bool loadValues();
    void moveAside(const std::string& path, const std::string& why);
    void fallBackToMemory(const std::string& why);
    bool execute(const char* sql);
    bool commitWaiting(std::string& error);
    void closeDatabase();

    sqlite3* database_ = nullptr;
    sqlite3_stmt* writeStatement_ = nullptr;
    std::string path_;
    bool open_ = false;
    bool failing_ = false;
    // The database keeps a write-ahead log, which the checkpointer folds in.
    bool inWal_ = false;
    int commitsSinceCheckpoint_ = 0;
    // Everything stored, as read from the file and written since.
    std::map<std::string, std::int64_t> values_;
    // Written but not yet committed.
    std::map<std::string, int> waiting_;
    std::map<std::string, std::pair<int, int>> ranges_;
    std::set<std::string> reportedOutOfRange_;
    SaveFileLock lock_;
    WalCheckpointer checkpointer_;
};

}  // namespace engine
