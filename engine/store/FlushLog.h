#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The writes of each flush, copied into a small file beside the saved game
// before the flush answers. The file is mapped into memory and its room
// allocated ahead, so keeping a flush is a copy into memory the system owns:
// no system call, and the bytes survive the process being killed even if
// the database never saw them. The next opening puts what the file holds
// into the database and empties it. Each record carries a checksum, so the
// torn or zeroed tail a power cut may leave is told from a record and left
// out.
class FlushLog {
public:
    using Batch = std::map<std::string, int>;

    // What a log's bytes hold: the whole records in order, the bytes they
    // take, and how many bytes after them are neither a record nor room
    // never written.
    struct Contents {
        std::vector<Batch> batches;
        std::size_t recordBytes = 0;
        std::size_t unreadBytes = 0;
    };

    FlushLog() = default;
    ~FlushLog() { close(); }
    FlushLog(const FlushLog&) = delete;
    FlushLog& operator=(const FlushLog&) = delete;

    static std::string pathFor(const std::string& savePath) { return savePath + "-flushes"; }

    // Opens (making it if need be) the log to append to, keeping its first
    // `keptBytes` bytes (the whole records read from it) and making room
    // after them. False, with the system's reason, when it cannot.
    bool open(const std::string& path, std::size_t keptBytes, std::string& reason);
    bool isOpen() const { return map_ != nullptr; }
    // Lets go of the file as it is.
    void close();
    // Lets go of the file emptied, once the database holds all it kept.
    bool closeEmptied(std::string& reason);

    // Copies one record in; when the room is used up the file first grows,
    // which is the one time this calls the system. False, with the reason,
    // if it cannot grow (the disk is full): nothing was written then.
    bool append(const Batch& batch, std::string& reason);

    // Half its first room is taken: time to start again from the top once
    // the database holds every record.
    bool isHalfFull() const;
    // Starts again from the top, the records there zeroed first. Only once
    // the database holds them all: a kill halfway leaves the later half of
    // the records, whose values are the ones committed last.
    void restart();

    // Reads the log at `path`; a missing file holds nothing. False, with the
    // reason, only when the file is there and cannot be read.
    static bool read(const std::string& path, Contents& contents, std::string& reason);

    static std::string encode(const Batch& batch);
    static Contents decode(const std::string& bytes);

private:
    bool mapRoom(std::size_t capacity, std::string& reason);

    int descriptor_ = -1;
    char* map_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

}  // namespace engine
