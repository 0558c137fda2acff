// The game flushes after every write, so one write plus its durable commit
// is the cost a purchase or a level completion pays.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace {

// Gives each benchmark its own store in a fresh temporary folder, so no run reads a save left by
// another.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "blastmaze-bench-XXXXXX").string();
        // mkdtemp() writes the chosen name over the X's in place, which is why the pattern is a
        // mutable string.
        if (mkdtemp(&pattern[0])) folder_ = pattern;
        store_.open(folder_ + "/save.db");
    }
    ~ScratchStore() {
        // Closed before its folder is removed, so the store has let go of the file. The error_code
        // overload keeps a failed removal from throwing out of the destructor.
        store_.close();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    engine::KeyValueStore& store() { return store_; }

private:
    std::string folder_;
    engine::KeyValueStore store_;
};

void BM_StoreWriteAndFlush(benchmark::State& state) {
    ScratchStore scratch;
    int gold = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The value grows with each pass, 1, 2, 3, so no write repeats the stored one.
        scratch.store().setIntegerForKey("gold_quantity", ++gold);
        scratch.store().flush();
    }
}
BENCHMARK(BM_StoreWriteAndFlush);

void BM_StoreRead(benchmark::State& state) {
    ScratchStore scratch;
    // Written and flushed ahead of the loop, so only the read is timed.
    scratch.store().setIntegerForKey("gold_quantity", 12);
    scratch.store().flush();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(scratch.store().getIntegerForKey("gold_quantity"));
}
BENCHMARK(BM_StoreRead);

}  // namespace
