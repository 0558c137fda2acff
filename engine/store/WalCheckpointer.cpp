#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The thread may wait for a lock; nothing waits for the thread but close().
constexpr int kBusyTimeoutMs = 2000;

void checkpoint(const std::string& path) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(database, kBusyTimeoutMs);
        // A fresh connection learns that the file is in WAL mode only once
        // it has read it; until then a checkpoint does nothing.
        int result = sqlite3_exec(database, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        if (result == SQLITE_OK) {
            result = sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        // A checkpoint put off is made by the next one or by closing the
        // store; the commits it would have made safe are already safe
        // from the process being killed.
        if (result != SQLITE_OK) Log::debug(std::string("store: checkpoint put off: ") + sqlite3_errmsg(database));
    }
    sqlite3_close_v2(database);
}

}  // namespace

void WalCheckpointer::request(const std::string& path) {
    std::lock_guard<std::mutex> hold(mutex_);
    path_ = path;
    wanted_ = true;
    if (!worker_.joinable()) {
        stopping_ = false;
        worker_ = std::thread([this] { serve(); });
    }
    wake_.notify_one();
}

void WalCheckpointer::stop() {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        if (!worker_.joinable()) return;
        stopping_ = true;
        wanted_ = false;
    }
    wake_.notify_one();
    worker_.join();
}

void WalCheckpointer::serve() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
        wake_.wait(hold, [this] { return wanted_ || stopping_; });
        if (stopping_) return;
        wanted_ = false;
        const std::string path = path_;
        hold.unlock();
        checkpoint(path);
        hold.lock();
    }
}

}  // namespace engine
