#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// Copies a WAL-mode database's log back into the file on a thread of its own,
// through a connection of its own. A checkpoint is where SQLite waits for the
// disk (it syncs the log, then the file), so the frame that committed never
// pays for it. A passive checkpoint takes no lock a writer needs.
class WalCheckpointer {
public:
    WalCheckpointer() = default;
    ~WalCheckpointer() { stop(); }
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint of `path`; returns at once. Requests made while
    // one runs are served by one more run.
    void request(const std::string& path);
    // Waits for the running checkpoint, if any, and ends the thread.
    void stop();

private:
    void serve();

    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string path_;
    bool wanted_ = false;
    bool stopping_ = false;
};

}  // namespace engine
