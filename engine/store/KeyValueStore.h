#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/store/CommitWorker.h"
#include "engine/store/FlushLog.h"
#include "engine/store/SaveFileLock.h"
#include "engine/store/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's persistent settings and progress: integer values under string
// keys, in an SQLite file. An absent key reads as 0 (or the given default).
// The file is read whole when opened and reads are served from memory; writes
// wait until flush() hands them on together, so a group of writes lands
// together or not at all. No call but open() and close() waits for a lock or
// runs the database: a flush appends its writes to the flush log beside the
// file, where they survive the process being killed, and a thread of the
// store's own commits them (trying again while another program's lock keeps
// them out); the disk is synced behind the game's back. Where SQLite keeps no
// write-ahead log (the browser's build) a flush commits at once instead. A damaged file, or one that is not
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
    // Hands on every write not yet flushed. If they cannot be kept (the
    // disk is full; without the flush log, another program holds the lock)
    // they stay waiting and it answers false, here and at every later flush,
    // until one succeeds. Once true, the writes survive the process being
    // killed.
    bool flush();
    // Waits until the file holds every flushed write, for a program about to
    // read it beside the store; false while another program's lock keeps a
    // commit out.
    bool waitUntilCommitted();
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
    bool commit(const FlushLog::Batch& batch, std::string& error);
    void reportFlush(bool kept, const std::string& error);
    bool startFlushLog(const std::string& path);
    // Stops the store's thread and closes the log; false when writes the log
    // keeps for the next start could not be committed.
    bool closeFlushLog();
    void requestCheckpointNowAndThen(int flushes);
    void closeDatabase();

    sqlite3* database_ = nullptr;
    sqlite3_stmt* writeStatement_ = nullptr;
    std::string path_;
    bool open_ = false;
    bool failing_ = false;
    // The database keeps a write-ahead log, which the checkpointer folds in.
    bool inWal_ = false;
    // Touched by the store's thread while it runs.
    int flushesSinceCheckpoint_ = 0;
    // Everything stored, as read from the file and written since.
    std::map<std::string, std::int64_t> values_;
    // Written but not yet flushed.
    FlushLog::Batch waiting_;
    std::map<std::string, std::pair<int, int>> ranges_;
    std::set<std::string> reportedOutOfRange_;
    SaveFileLock lock_;
    WalCheckpointer checkpointer_;
    FlushLog flushLog_;
    // Runs only while the flush log is open.
    CommitWorker committer_;
};

}  // namespace engine
