#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// Commits batches of writes on a thread of its own, so that the thread that
// hands them over never runs the database: a commit, even one that waits
// for no disk, costs a game frame a tenth of a millisecond or more with its
// caches cold. Batches are committed in the order handed over; a commit
// that fails (another program holds the lock) keeps its writes and is tried
// again a little later, together with what came since.
class CommitWorker {
public:
    using Batch = std::map<std::string, int>;
    // Commits `batch` in one transaction; false with SQLite's reason.
    using Commit = std::function<bool(const Batch& batch, std::string& error)>;

    CommitWorker() = default;
    ~CommitWorker() { stop(); }
    CommitWorker(const CommitWorker&) = delete;
    CommitWorker& operator=(const CommitWorker&) = delete;

    // Told after each commit that succeeded how many batches it held.
    using Committed = std::function<void(int batches)>;

    // Starts the thread; `commit` and `committed` run on it.
    void start(Commit commit, Committed committed);
    bool isRunning() const { return worker_.joinable(); }

    // Returns at once, without waking the thread: it looks for new writes
    // every tenth of a second.
    void submit(const Batch& batch);
    // Whether every batch handed over is committed; never waits.
    bool hasCommittedAll() const { return committedBatches_ == handedOverBatches_; }
    // Waits until everything handed over is committed, or a commit failed
    // and waits to be tried again; true in the first case.
    bool waitUntilCommitted();
    // Tries once more to commit what is left, ends the thread and answers
    // whether everything handed over was committed.
    bool stop();

private:
    void serve();

    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    Commit commit_;
    Committed committed_;
    Batch waiting_;        // handed over, not yet taken for a commit
    int batchesWaiting_ = 0;
    bool busy_ = false;    // a commit is running
    bool failing_ = false; // the last commit failed; the writes are back in waiting_
    bool stopping_ = false;
    std::atomic<long> handedOverBatches_{0};
    std::atomic<long> committedBatches_{0};
};

}  // namespace engine
