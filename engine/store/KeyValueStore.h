#pragma once

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's persistent settings and progress: integer values under string
// keys, in an SQLite file. An absent key reads as 0 (or the given default).
// Writes wait in an open transaction until flush() commits them durably, so
// a group of writes lands together or not at all. A damaged file is moved
// aside and a fresh store takes its place; if no file can be used at all the
// store lives in memory for this run. Either way the game keeps running.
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
    // Commits waiting writes, then closes. Later use reopens the same file.
    void close();

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    // Commits every write since the last flush; false if the commit failed
    // (the writes stay waiting for the next flush).
    bool flush();

    bool isOpen() const { return database_ != nullptr; }
    bool isInMemory() const { return isOpen() && inMemory_; }
    const std::string& getPath() const { return path_; }

private:
    enum class OpenResult { Opened, Damaged, Failed };

    void ensureOpen();
    OpenResult openFile(const std::string& path);
    void moveAside(const std::string& path);
    void openInMemory();
    bool prepareStatements();
    bool execute(const char* sql);
    void closeDatabase();

    sqlite3* database_ = nullptr;
    sqlite3_stmt* readStatement_ = nullptr;
    sqlite3_stmt* writeStatement_ = nullptr;
    std::string path_;
    bool inMemory_ = false;
    bool writesWaiting_ = false;
};

}  // namespace engine
