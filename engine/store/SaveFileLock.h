#pragma once

#include <string>

namespace engine {

// Keeps a second copy of the game off a saved game this one uses: an
// exclusive advisory lock on a small file beside it, held while the store is
// open and let go by the system if the process dies. SQLite's own locks
// cannot say this: they last one transaction, and two copies taking turns
// would each save over the other's gold and progress with what it read.
class SaveFileLock {
public:
    SaveFileLock() = default;
    ~SaveFileLock() { release(); }
    SaveFileLock(const SaveFileLock&) = delete;
    SaveFileLock& operator=(const SaveFileLock&) = delete;

    enum class Outcome { Held, InUse, Failed };

    // Never waits: a lock held elsewhere answers InUse at once. Failed
    // carries the system's reason in `reason`.
    Outcome acquire(const std::string& savePath, std::string& reason);
    void release();

    static std::string lockPathFor(const std::string& savePath) { return savePath + ".lock"; }

private:
    int descriptor_ = -1;
};

}  // namespace engine
