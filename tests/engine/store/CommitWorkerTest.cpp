/*
 * Runs a worker that commits batches of key and value pairs on its own thread, against a fake
 * database that can refuse them. Batches go in through submit(), reach the database through the
 * commit callback, possibly several merged into one, and are then reported by count. A refused
 * commit keeps its writes for a later try, under any newer values. Since the timing of the thread
 * is not fixed, the tests wait for a result or poll up to a deadline.
 */
#include "engine/store/CommitWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

using engine::CommitWorker;

namespace {

// A database that a test can lock: what it committed, in order.
struct FakeDatabase {
    // Guards the two lists below, which the worker's callbacks fill.
    std::mutex mutex;
    std::vector<CommitWorker::Batch> committed;
    std::vector<int> batchCounts;
    // Atomic, as a test flips it while the worker may be in a commit.
    std::atomic<bool> locked{false};
    std::atomic<int> tries{0};

    bool commit(const CommitWorker::Batch& batch, std::string& error) {
        // Counted before the lock is looked at, so that refused tries count as well.
        ++tries;
        if (locked) {
            error = "database is locked";
            return false;
        }
        std::lock_guard<std::mutex> hold(mutex);
        committed.push_back(batch);
        return true;
    }
};

// The callbacks keep a reference to the database, so it must outlive the worker. The tests declare
// it first, which destroys the worker before it.
void startOn(CommitWorker& worker, FakeDatabase& database) {
    worker.start([&](const CommitWorker::Batch& batch, std::string& error) { return database.commit(batch, error); },
                 [&](int batches) {
                     std::lock_guard<std::mutex> hold(database.mutex);
                     database.batchCounts.push_back(batches);
                 });
}

// Waits out the retry after a failed commit, within a bound only a worker
// that never tries again reaches.
bool committedWithin(CommitWorker& worker, std::chrono::seconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // The wait returns false after a failed commit instead of blocking until one succeeds, hence
    // the loop with a pause.
    while (!worker.waitUntilCommitted()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(CommitWorker, HandedOverBatchesAreCommittedTogetherWithTheLatestValues) {
    FakeDatabase database;
    CommitWorker worker;
    startOn(worker, database);
    worker.submit({{"gold_quantity", 10}, {"bomb_quantity", 2}});
    worker.submit({{"gold_quantity", 25}});
    ASSERT_TRUE(worker.waitUntilCommitted());
    ASSERT_FALSE(database.committed.empty());
    // The worker may take both batches in one commit or in two. Merging the commits in order and
    // summing the counts gives the same answer either way: 25 over 10, and 2 batches.
    CommitWorker::Batch latest;
    int batches = 0;
    for (const CommitWorker::Batch& batch : database.committed) {
        for (const auto& [key, value] : batch) latest[key] = value;
    }
    for (int count : database.batchCounts) batches += count;
    EXPECT_EQ(latest, (CommitWorker::Batch{{"gold_quantity", 25}, {"bomb_quantity", 2}}));
    EXPECT_EQ(batches, 2) << "each handed-over batch counted once";
    EXPECT_TRUE(worker.stop());
}

TEST(CommitWorker, AFailedCommitKeepsItsWritesAndIsTriedAgainUnderNewerOnes) {
    FakeDatabase database;
    database.locked = true;
    std::vector<std::string> logged;
    std::mutex logMutex;
    engine::Log::Sink saved = engine::Log::setSink([&](engine::Log::Level, const std::string& line) {
        // The worker can log from its own thread, so the list needs a lock.
        std::lock_guard<std::mutex> hold(logMutex);
        logged.push_back(line);
    });
    CommitWorker worker;
    startOn(worker, database);
    worker.submit({{"gold_quantity", 10}, {"bomb_quantity", 2}});
    EXPECT_FALSE(worker.waitUntilCommitted()) << "kept out by the lock";
    worker.submit({{"gold_quantity", 25}});
    const auto retried = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The lock is lifted only after a second refusal, so that the check on the log covers more
    // than one failed try.
    while (database.tries < 2 && std::chrono::steady_clock::now() < retried) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(database.tries, 2) << "tried again while still locked";
    database.locked = false;
    EXPECT_TRUE(committedWithin(worker, std::chrono::seconds(20)));
    EXPECT_TRUE(worker.stop());
    // The sink refers to locals of this test, so the old one goes back before they end.
    engine::Log::setSink(saved);

    // The refused tries left nothing behind: one commit holds both batches, with gold at 25
    // instead of 10 and the bombs of the first batch kept.
    ASSERT_EQ(database.committed.size(), 1u);
    EXPECT_EQ(database.committed[0], (CommitWorker::Batch{{"gold_quantity", 25}, {"bomb_quantity", 2}}));
    EXPECT_EQ(database.batchCounts, std::vector<int>{2});
    ASSERT_EQ(logged.size(), 2u) << "one report for the whole time it fails, one when it is over";
    EXPECT_NE(logged[0].find("database is locked"), std::string::npos) << logged[0];
}

TEST(CommitWorker, StoppingTriesOnceMoreAndSaysWhetherAllWasCommitted) {
    FakeDatabase database;
    CommitWorker worker;
    startOn(worker, database);
    database.locked = true;
    worker.submit({{"gold_quantity", 10}});
    engine::Log::Sink saved = engine::Log::setSink([](engine::Log::Level, const std::string&) {});
    EXPECT_FALSE(worker.stop());
    engine::Log::setSink(saved);
    EXPECT_FALSE(worker.isRunning());

    // The same worker can be started again after a stop, even one that failed.
    database.locked = false;
    startOn(worker, database);
    worker.submit({{"gold_quantity", 11}});
    EXPECT_TRUE(worker.stop()) << "a stop commits what was just handed over";
    ASSERT_EQ(database.committed.size(), 1u);
    EXPECT_EQ(database.committed[0], (CommitWorker::Batch{{"gold_quantity", 11}}));
}

}  // namespace
