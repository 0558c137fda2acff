/*
 * Threads, the calling one among them, draw job numbers from a shared counter until the list runs
 * out, and the results are read after all have joined.
 */
#include "tools/assetgen/JobRunner.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace assetgen {

bool JobRunner::run(const std::vector<Job>& jobs, int threads, std::string& error) {
    std::vector<std::string> errors(jobs.size());
    // One char per job, not vector<bool>, whose packed bits would make neighbouring jobs race.
    std::vector<char> failed(jobs.size(), 0);
    std::atomic<std::size_t> next{0};
    auto worker = [&]() {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            failed[i] = jobs[i](errors[i]) ? 0 : 1;
        }
    };
    // Four threads for two jobs gives 2, so one is started besides the caller.
    const int count = std::max(1, std::min<int>(threads, static_cast<int>(jobs.size())));
    std::vector<std::thread> pool;
    for (int t = 1; t < count; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool) thread.join();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!failed[i]) continue;
        error = errors[i];
        return false;
    }
    return true;
}

}  // namespace assetgen
