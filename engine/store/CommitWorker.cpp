#include "engine/store/CommitWorker.h"

#include <chrono>

#include "engine/core/Log.h"

namespace engine {

namespace {

// How often the thread looks for writes handed over. Waking it instead
// would cost the frame that flushes more than the copy it hands over: the
// system's wake-up of a sleeping thread runs tens of microseconds.
constexpr auto kLookEvery = std::chrono::milliseconds(100);
// How long a commit another program's lock kept out waits before it is
// tried again (its own try already waits a while for the lock).
constexpr auto kRetryAfter = std::chrono::milliseconds(500);

}  // namespace

void CommitWorker::start(Commit commit, Committed committed) {
    stop();
    commit_ = std::move(commit);
    committed_ = std::move(committed);
    stopping_ = false;
    failing_ = false;
    worker_ = std::thread([this] { serve(); });
}

void CommitWorker::submit(const Batch& batch) {
    std::lock_guard<std::mutex> hold(mutex_);
    for (const auto& [key, value] : batch) waiting_[key] = value;
    ++batchesWaiting_;
    ++handedOverBatches_;
}

bool CommitWorker::waitUntilCommitted() {
    wake_.notify_one();
    std::unique_lock<std::mutex> hold(mutex_);
    settled_.wait(hold, [this] { return failing_ || (waiting_.empty() && !busy_); });
    return !failing_;
}

bool CommitWorker::stop() {
    if (!worker_.joinable()) return true;
    {
        std::lock_guard<std::mutex> hold(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    const bool committed = waiting_.empty();
    waiting_.clear();
    batchesWaiting_ = 0;
    handedOverBatches_ = 0;
    committedBatches_ = 0;
    failing_ = false;
    return committed;
}

void CommitWorker::serve() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
        if (failing_) {
            wake_.wait_for(hold, kRetryAfter, [this] { return stopping_; });
        } else {
            wake_.wait_for(hold, kLookEvery, [this] { return stopping_ || !waiting_.empty(); });
        }
        if (waiting_.empty()) {
            if (stopping_) return;
            continue;
        }
        Batch batch;
        batch.swap(waiting_);
        const int batches = batchesWaiting_;
        batchesWaiting_ = 0;
        busy_ = true;
        hold.unlock();
        std::string error;
        const bool committed = commit_(batch, error);
        if (committed) committedBatches_ += batches;
        if (committed && committed_) committed_(batches);
        hold.lock();
        busy_ = false;
        if (committed) {
            if (failing_) Log::info("store: the writes that waited are saved");
            failing_ = false;
        } else {
            // What was handed over since is newer and stays as it is.
            for (auto& [key, value] : batch) waiting_.emplace(key, value);
            batchesWaiting_ += batches;
            if (!failing_) {
                Log::error("store: " + std::to_string(waiting_.size()) + " writes could not be committed (" + error +
                           "); they are kept in the flush log and tried again");
            }
            failing_ = true;
        }
        settled_.notify_all();
        // Stopping makes one last try, not one more after a failure.
        if (stopping_ && (waiting_.empty() || !committed)) return;
    }
}

}  // namespace engine
