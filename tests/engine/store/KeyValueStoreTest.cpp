#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/TempFolder.h"

using engine::KeyValueStore;

namespace {

std::string readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(KeyValueStore, AbsentKeysReadZeroAndValuesSurviveReopening) {
    TempFolder folder;
    const std::string path = folder.file("deep/er/save.db");
    // Quotes and semicolons in a key must stay part of the key.
    const std::string oddKey = "it's\"; DROP TABLE store; --";
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        EXPECT_FALSE(store.isInMemory());
        EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 0);
        EXPECT_EQ(store.getIntegerForKey("gold_quantity", 7), 7);
        store.setIntegerForKey("gold_quantity", 25);
        store.setIntegerForKey("gold_quantity", 40);
        store.setIntegerForKey("lowest", INT_MIN);
        store.setIntegerForKey("highest", INT_MAX);
        store.setIntegerForKey(oddKey, -3);
        EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 40);
        EXPECT_TRUE(store.flush());
        // Closing commits what still waits.
        store.setIntegerForKey("sound_effect_mute", 1);
        store.close();
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_EQ(reopened.getIntegerForKey("gold_quantity"), 40);
    EXPECT_EQ(reopened.getIntegerForKey("lowest"), INT_MIN);
    EXPECT_EQ(reopened.getIntegerForKey("highest"), INT_MAX);
    EXPECT_EQ(reopened.getIntegerForKey(oddKey), -3);
    EXPECT_EQ(reopened.getIntegerForKey("it's"), 0);
    EXPECT_EQ(reopened.getIntegerForKey("sound_effect_mute"), 1);
    EXPECT_EQ(reopened.getIntegerForKey("background_music_mute"), 0);
}

// A process killed outright keeps every flushed write and none of the rest.
TEST(KeyValueStore, KillBeforeFlushLosesOnlyTheUnflushedWrites) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore store;
        store.open(path);
        store.setIntegerForKey("game_current_level", 12);
        store.flush();
        store.setIntegerForKey("gold_quantity", 30);
        store.setIntegerForKey("bomb_quantity", 3);
        store.flush();
        store.setIntegerForKey("gold_quantity", 99);
        store.setIntegerForKey("power_quantity", 4);
        const char signal = 'k';
        if (write(ready[1], &signal, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("game_current_level"), 12);
    EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 30);
    EXPECT_EQ(store.getIntegerForKey("bomb_quantity"), 3);
    EXPECT_EQ(store.getIntegerForKey("power_quantity"), 0);
}

TEST(KeyValueStore, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    const std::size_t kPageSize = 4096;
    const struct {
        const char* what;
        std::function<void(const std::string& path)> damage;
    } cases[] = {
        {"not a database", [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << std::string(3000, 'x');
         }},
        {"a database with a torn page", [&](const std::string& path) {
             {
                 KeyValueStore store;
                 store.open(path);
                 for (int i = 0; i < 50; ++i) store.setIntegerForKey("key" + std::to_string(i), i);
                 store.close();
             }
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             file.seekp(kPageSize);
             file << std::string(kPageSize, '\x5a');
         }},
    };
    for (const auto& [what, damage] : cases) {
        TempFolder folder;
        const std::string path = folder.file("save.db");
        damage(path);
        const std::string damagedBytes = readWhole(path);
        std::vector<std::string> logged;
        engine::Log::Sink saved =
            engine::Log::setSink([&](engine::Log::Level, const std::string& line) { logged.push_back(line); });
        KeyValueStore store;
        const bool opened = store.open(path);
        engine::Log::setSink(saved);

        ASSERT_TRUE(opened) << what;
        EXPECT_FALSE(store.isInMemory()) << what;
        EXPECT_FALSE(logged.empty()) << what;
        std::string movedAside;
        for (const std::string& name : namesIn(folder.path())) {
            if (name.rfind("save.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos) movedAside = name;
        }
        ASSERT_FALSE(movedAside.empty()) << what;
        EXPECT_EQ(readWhole(folder.file(movedAside)), damagedBytes) << what;
        EXPECT_EQ(store.getIntegerForKey("key3"), 0) << what;
        store.setIntegerForKey("gold_quantity", 5);
        EXPECT_TRUE(store.flush()) << what;
        store.close();
        KeyValueStore reopened;
        EXPECT_TRUE(reopened.open(path)) << what;
        EXPECT_EQ(reopened.getIntegerForKey("gold_quantity"), 5) << what;
    }
}

TEST(KeyValueStore, WithoutAUsableFileTheStoreLivesInMemory) {
    TempFolder folder;
    folder.write("plain_file", "a file where a folder should be");
    std::vector<std::string> logged;
    engine::Log::Sink saved =
        engine::Log::setSink([&](engine::Log::Level, const std::string& line) { logged.push_back(line); });
    KeyValueStore store;
    EXPECT_FALSE(store.open(folder.file("plain_file/blastmaze/save.db")));
    engine::Log::setSink(saved);
    EXPECT_FALSE(logged.empty());
    EXPECT_TRUE(store.isInMemory());
    store.setIntegerForKey("gold_quantity", 8);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 8);
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        hadValue_ = old != nullptr;
        if (old) old_ = old;
        set(value);
    }
    ~ScopedVariable() { set(hadValue_ ? old_.c_str() : nullptr); }
    void set(const char* value) {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    bool hadValue_ = false;
    std::string old_;
};

TEST(KeyValueStore, DefaultPathFollowsTheDataHome) {
    ScopedVariable home("HOME", "/home/player");
    ScopedVariable dataHome("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(KeyValueStore::defaultPath(), "/data/home/blastmaze/save.db");
    // A relative data home is not a valid one and is ignored.
    dataHome.set("relative");
    EXPECT_EQ(KeyValueStore::defaultPath(), "/home/player/.local/share/blastmaze/save.db");
    dataHome.set(nullptr);
    EXPECT_EQ(KeyValueStore::defaultPath(), "/home/player/.local/share/blastmaze/save.db");
}

}  // namespace
