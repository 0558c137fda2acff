/*
 * Runs the key-value store against real save files in temporary folders and checks what comes
 * back, both through the store and past it. A written value first waits in the store, a flush
 * makes it outlast a kill by way of the flush log, and a commit later brings it into the SQLite
 * file, so the tests look at these stages separately. Reads through the store show the newest
 * value, while committedValue opens a connection of its own and shows what has reached the
 * database. Crashes are played by a forked child that is killed, and other programs by plain
 * SQLite connections or raw writes to the file. Several tests swap the global log sink around an
 * open to catch its messages and put the old one back afterwards.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/FlushLog.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/SavedFile.h"
#include "tests/engine/store/TempFolder.h"

using engine::FlushLog;
using engine::KeyValueStore;

namespace {

// Opens in binary so that the bytes come back unaltered; a file that cannot be opened gives an
// empty string.
std::string readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The directory iterator promises no order, so callers have to search the names rather than count
// on a position.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(KeyValueStore, AbsentKeysReadZeroAndValuesSurviveReopening) {
    TempFolder folder;
    // Neither folder exists yet, so the open has to make the missing parents before it can make
    // the file.
    const std::string path = folder.file("deep/er/save.db");
    // Quotes and semicolons in a key must stay part of the key.
    const std::string oddKey = "it's\"; DROP TABLE store; --";
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        EXPECT_FALSE(store.isInMemory());
        EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 0);
        // Reading 7 here also shows that the read above stored nothing: a 0 saved by it would win
        // over the fallback.
        EXPECT_EQ(store.getIntegerForKey("gold_quantity", 7), 7);
        store.setIntegerForKey("gold_quantity", 25);
        store.setIntegerForKey("gold_quantity", 40);
        // The two ends of int make sure that no step on the way to the file and back narrows a
        // value or loses its sign.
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
    // This is the odd key up to its double quote. A key cut short there would have stored the -3
    // under this name.
    EXPECT_EQ(reopened.getIntegerForKey("it's"), 0);
    EXPECT_EQ(reopened.getIntegerForKey("sound_effect_mute"), 1);
    EXPECT_EQ(reopened.getIntegerForKey("background_music_mute"), 0);
}

// Runs `work` on the store at `path` in a child process, then kills the
// child outright (SIGKILL) while its store is still open; false unless the
// work said every flush it made answered true and the child died by the kill.
bool killedAfter(const std::string& path, const std::function<bool(KeyValueStore&)>& work) {
    // The child sends one byte through this pipe once its work is done. The parent waits for that
    // byte, so the kill cannot land in the middle of the work.
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The store is made after the fork because a fork copies just the calling thread, and an
        // SQLite connection must not be carried from one process into another.
        KeyValueStore store;
        store.open(path);
        const char signal = work(store) ? 'k' : 'f';
        // _exit leaves without running destructors or exit handlers, so the child neither closes
        // the store in good order nor goes on with the parent's test run.
        if (write(ready[1], &signal, 1) != 1) _exit(1);
        // Staying in this loop keeps the store object alive and its destructor from running; pause
        // returns after a handled signal, hence the loop around it.
        for (;;) pause();
    }
    // With its own copy of the writing end closed, the parent's read ends with 0 bytes if the
    // child dies early; otherwise it would wait for ever.
    close(ready[1]);
    char signal = 0;
    const bool heard = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    // SIGKILL can be neither caught nor ignored, so nothing in the child gets a chance to flush or
    // close.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting reaps the child, and by then the system has closed its files and dropped its locks,
    // so the caller can open the same save. A child that left through _exit fails the WIFSIGNALED
    // test.
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && heard && signal == 'k';
}

// A process killed outright keeps every flushed write and none of the rest.
TEST(KeyValueStore, KillBeforeFlushLosesOnlyTheUnflushedWrites) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    // Two flushed groups, then writes with no flush after them. The gold is written on both sides
    // of the last flush: 30 has to be found afterwards, not 99.
    ASSERT_TRUE(killedAfter(path, [](KeyValueStore& store) {
        store.setIntegerForKey("game_current_level", 12);
        const bool first = store.flush();
        store.setIntegerForKey("gold_quantity", 30);
        store.setIntegerForKey("bomb_quantity", 3);
        const bool second = store.flush();
        store.setIntegerForKey("gold_quantity", 99);
        store.setIntegerForKey("power_quantity", 4);
        return first && second;
    }));

    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("game_current_level"), 12);
    EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 30);
    EXPECT_EQ(store.getIntegerForKey("bomb_quantity"), 3);
    // The 4 was written after the last flush, so the key is absent and reads as 0.
    EXPECT_EQ(store.getIntegerForKey("power_quantity"), 0);
}

// A flush keeps its writes before the database has them: killed while
// another program's lock keeps every commit out, the run loses none of them.
TEST(KeyValueStore, KillWhileALockKeepsCommitsOutLosesNoFlushedWrite) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        // No flush or close follows; the store's destruction at the end of this block has to
        // commit the 5, which is looked for below while the lock is held.
        store.setIntegerForKey("gold_quantity", 5);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    waitForLocks(other);
    // BEGIN IMMEDIATE takes the write lock at once, without a write of its own. Others can still
    // read the file, which the committedValue check below needs.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(killedAfter(path, [](KeyValueStore& store) {
        store.setIntegerForKey("gold_quantity", 30);
        store.setIntegerForKey("bomb_quantity", 3);
        const bool first = store.flush();
        store.setIntegerForKey("game_current_level", 12);
        const bool second = store.flush();
        store.setIntegerForKey("power_quantity", 4);
        return first && second;
    })) << "both flushes answer true while the lock keeps the commits out";
    // The old 5 proves that the two flushes were answered without the database, so the values read
    // back further down must come from the flush log.
    EXPECT_EQ(committedValue(path, "gold_quantity"), 5) << "no commit got past the lock";
    // The lock has to go before the store is opened again, since that opening is expected to
    // commit the records left in the log.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 30);
    EXPECT_EQ(store.getIntegerForKey("bomb_quantity"), 3);
    EXPECT_EQ(store.getIntegerForKey("game_current_level"), 12);
    EXPECT_EQ(store.getIntegerForKey("power_quantity"), 0);
    // Read through a separate connection and with no waitUntilCommitted before it, so the commit
    // must be done by the time open returns.
    EXPECT_EQ(committedValue(path, "game_current_level"), 12) << "the opening commits what the log kept";
}

TEST(KeyValueStore, TheFlushLogStartsOverOnceItsRecordsAreCommitted) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    // The stored value is the number of the flush, so 3000 at the end shows that the last one
    // counted.
    for (int flush = 1; flush <= 3000; ++flush) {
        store.setIntegerForKey("gold_quantity", flush);
        ASSERT_TRUE(store.flush());
        if (flush % 100 == 0) {
            // Waiting after flushes 100, 200 and so on, 30 times in all, gives the log moments
            // when none of its records is still needed and it can be filled from the start again.
            ASSERT_TRUE(store.waitUntilCommitted());
        }
    }
    // 64 KiB is 65536 bytes, under 22 for each of the 3000 flushes. The exact size also shows that
    // the room is laid out ahead and not grown record by record.
    EXPECT_EQ(std::filesystem::file_size(FlushLog::pathFor(path)), 64u * 1024) << "kept within its first room";
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 3000);
}

// What a power cut can leave of the flush log: whole records first, then a
// torn one. The whole ones count; the rest is reported and cut off.
TEST(KeyValueStore, ATornFlushLogGivesUpOnlyItsTornTail) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
    }
    // Written while no store is open, so the next opening finds it as a crash would have left it:
    // a whole record with 30, then the first 12 bytes of a record with 99.
    folder.write("save.db-flushes", FlushLog::encode({{"gold_quantity", 30}}) +
                                        FlushLog::encode({{"gold_quantity", 99}}).substr(0, 12));
    std::vector<std::string> warnings;
    // setSink hands back the sink it replaces. The new one collects into a local vector, so the
    // old one returns as soon as the open is done.
    engine::Log::Sink saved = engine::Log::setSink([&](engine::Log::Level level, const std::string& line) {
        if (level == engine::Log::Level::Warning) warnings.push_back(line);
    });
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    engine::Log::setSink(saved);
    EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 30);
    ASSERT_EQ(warnings.size(), 1u);
    // The 12 is the length of the cut record above: the warning has to give the size of what was
    // dropped.
    EXPECT_NE(warnings[0].find("12 bytes"), std::string::npos) << warnings[0];
    EXPECT_EQ(committedValue(path, "gold_quantity"), 30);
    store.close();
    // Closing leaves the log in place but empty, unlike the 64 KiB it takes while a store is open;
    // file_size would throw if the log were gone.
    EXPECT_EQ(std::filesystem::file_size(folder.file("save.db-flushes")), 0u) << "emptied once all is committed";
}

// ASSERT_TRUE returns from the function it stands in, so it needs a void one. A failure here is
// recorded but does not stop the test that called.
void runSql(const std::string& path, const std::string& sql) { ASSERT_TRUE(runSqlOn(path, sql)) << sql; }

TEST(KeyValueStore, DamagedOrForeignFileIsMovedAsideUnchangedAndAFreshStoreStarts) {
    // Serves as both the offset and the length of the torn page: bytes 4096 to 8191 are
    // overwritten, while the first page with SQLite's header stays whole and the file still looks
    // like a database.
    const std::size_t kPageSize = 4096;
    // Each entry makes a bad file at the path before the store under test opens it; the text names
    // the case in failure messages.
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
                 // Fifty keys, key0 to key49. Among them is key3 with the value 3, which must not
                 // turn up in the fresh store later.
                 for (int i = 0; i < 50; ++i) store.setIntegerForKey("key" + std::to_string(i), i);
                 store.close();
             }
             // Opening for reading as well as writing keeps the contents; for writing alone it
             // would empty the file first.
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             file.seekp(kPageSize);
             file << std::string(kPageSize, '\x5a');
         }},
        {"another program's database", [](const std::string& path) {
             // A sound SQLite file with no store table in it, so being readable is not enough for
             // a file to be taken over.
             runSql(path, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES (1, 'x')");
         }},
        {"a store table with other columns", [](const std::string& path) {
             // Here the table's name fits but its columns do not, so a check by name alone would
             // let it through.
             runSql(path, "CREATE TABLE store (name TEXT PRIMARY KEY, amount REAL); INSERT INTO store VALUES ('key3', 3)");
         }},
        {"our table beside another's", [](const std::string& path) {
             // The store table has key and value columns and even a row for key3; the table named
             // extra beside it is what makes the file foreign.
             runSql(path, "PRAGMA journal_mode = WAL; CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value "
                          "INTEGER NOT NULL) WITHOUT ROWID; CREATE TABLE extra (x); INSERT INTO store VALUES ('key3', 3)");
         }},
    };
    for (const auto& [what, damage] : cases) {
        TempFolder folder;
        const std::string path = folder.file("save.db");
        damage(path);
        // Taken before the open, so that the comparison below can tell whether the store changed
        // the file before moving it.
        const std::string damagedBytes = readWhole(path);
        std::vector<std::string> logged;
        engine::Log::Sink saved =
            engine::Log::setSink([&](engine::Log::Level, const std::string& line) { logged.push_back(line); });
        KeyValueStore store;
        // Kept in a variable so that the sink is put back before a failed assertion can leave the
        // test.
        const bool opened = store.open(path);
        engine::Log::setSink(saved);

        ASSERT_TRUE(opened) << what;
        EXPECT_FALSE(store.isInMemory()) << what;
        EXPECT_FALSE(logged.empty()) << what;
        std::string movedAside;
        for (const std::string& name : namesIn(folder.path())) {
            // The database's companion files may be moved under the same prefix. Skipping them
            // leaves the name of the database itself, whose bytes are compared.
            const bool companion = name.find("-wal") != std::string::npos || name.find("-shm") != std::string::npos ||
                                   name.find("-flushes") != std::string::npos;
            if (name.rfind("save.db.damaged-", 0) == 0 && !companion) movedAside = name;
        }
        ASSERT_FALSE(movedAside.empty()) << what;
        const std::string movedBytes = readWhole(folder.file(movedAside));
        // Compared inside EXPECT_TRUE so that a failure prints two sizes instead of thousands of
        // raw bytes.
        EXPECT_TRUE(movedBytes == damagedBytes) << what << ": " << movedBytes.size() << " bytes moved aside of "
                                                << damagedBytes.size();
        // In four of the five cases the bad file holds something for key3 or a table named store,
        // or both; a 0 shows that nothing was carried over.
        EXPECT_EQ(store.getIntegerForKey("key3"), 0) << what;
        store.setIntegerForKey("gold_quantity", 5);
        EXPECT_TRUE(store.flush()) << what;
        store.close();
        // A second store finds the 5 at the original path, so the replacement is a lasting file
        // and not one kept in memory.
        KeyValueStore reopened;
        EXPECT_TRUE(reopened.open(path)) << what;
        EXPECT_EQ(reopened.getIntegerForKey("gold_quantity"), 5) << what;
    }
}

// Another program (a backup, a second look with the sqlite3 shell) holding
// the write lock must neither hold up a flush nor make a flushed write vanish.
TEST(KeyValueStore, AWriteKeptOutByALockIsKeptAndCommittedOnceTheLockGoes) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    waitForLocks(other);
    // The other connection holds the write lock from here to the ROLLBACK, so both flushes below
    // fall within it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.setIntegerForKey("gold_quantity", 30);
    store.setIntegerForKey("bomb_quantity", 3);
    EXPECT_TRUE(store.flush());
    store.setIntegerForKey("power_quantity", 4);
    EXPECT_TRUE(store.flush());
    // After a flush nothing counts as waiting, even though the database has none of it yet;
    // waitUntilCommitted is the call that covers that second stage.
    EXPECT_FALSE(store.hasWaitingWrites());
    EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 30) << "the game reads what it wrote";
    // The key has no row in the database yet, so committedValue gives an empty optional rather
    // than 0.
    EXPECT_EQ(committedValue(path, "gold_quantity"), std::nullopt) << "kept out while the lock is held";

    // The lock goes first, since waitUntilCommitted can answer true just when the commits get
    // through.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(store.waitUntilCommitted());
    sqlite3_close(other);
    EXPECT_EQ(committedValue(path, "gold_quantity"), 30);
    EXPECT_EQ(committedValue(path, "bomb_quantity"), 3);
    EXPECT_EQ(committedValue(path, "power_quantity"), 4);
}

TEST(KeyValueStore, ASecondCopyOnTheSameSaveIsToldItIsInUseAndChangesNothing) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    KeyValueStore first;
    ASSERT_TRUE(first.open(path));
    first.setIntegerForKey("gold_quantity", 12);
    ASSERT_TRUE(first.flush());
    // With the 12 surely in the database, the later check of the file can blame a different value
    // on the second store.
    ASSERT_TRUE(first.waitUntilCommitted());

    std::vector<std::string> warnings;
    engine::Log::Sink saved = engine::Log::setSink([&](engine::Log::Level level, const std::string& line) {
        if (level == engine::Log::Level::Warning) warnings.push_back(line);
    });
    KeyValueStore second;
    // The refused store falls back to memory. It still takes writes, and its flush answers true,
    // but the 99 has to stay out of the file.
    EXPECT_FALSE(second.open(path));
    engine::Log::setSink(saved);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("in use by another copy of the game"), std::string::npos) << warnings[0];
    EXPECT_TRUE(second.isInMemory());
    second.setIntegerForKey("gold_quantity", 99);
    EXPECT_TRUE(second.flush());
    EXPECT_EQ(committedValue(path, "gold_quantity"), 12);

    first.close();
    // The same object may try again after a refused open. Reading 12 below shows that the 99 it
    // held in memory does not follow it into the save.
    EXPECT_TRUE(second.open(path)) << "free again once the first copy is done";
    EXPECT_EQ(second.getIntegerForKey("gold_quantity"), 12);
}

TEST(KeyValueStore, StoredValuesAreReadWhole64BitAndBroughtIntoTheirRange) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    {
        KeyValueStore store;
        // This first opening is there to create the store's table; the store is gone again before
        // the SQL below fills it.
        ASSERT_TRUE(store.open(path));
    }
    // Plain SQL gets past the store's int interface and can leave values it would not take. Cut to
    // 32 bits, 99999999999 would read as 1215752191; read whole and then limited, it becomes
    // INT_MAX.
    runSql(path,
           "INSERT INTO store VALUES ('lives', 99999999999), ('gold', -7), ('level', 3), ('wide', 99999999999), "
           "('narrow', -99999999999), ('text', 'abc')");
    const struct {
        const char* key;
        // A value outside its range moves to the nearer end: 99999999999 lives become 5 and -7
        // gold becomes 0. Keys with no range set are held to that of int, and text reads as 0.
        int read;
    } cases[] = {
        {"lives", 5}, {"gold", 0}, {"level", 3}, {"wide", INT_MAX}, {"narrow", INT_MIN}, {"text", 0}, {"absent", 0},
    };
    KeyValueStore store;
    store.setRange("lives", 0, 5);
    store.setRange("gold", 0, INT_MAX);
    store.setRange("level", 1, 250);
    // The range applies to stored values and not to the fallback: the absent key still reads 0,
    // although its range starts at 1.
    store.setRange("absent", 1, 250);
    std::vector<std::string> warnings;
    engine::Log::Sink saved = engine::Log::setSink([&](engine::Log::Level level, const std::string& line) {
        if (level == engine::Log::Level::Warning) warnings.push_back(line);
    });
    ASSERT_TRUE(store.open(path));
    for (const auto& c : cases) EXPECT_EQ(store.getIntegerForKey(c.key), c.read) << c.key;
    // A second round of the same reads, which must add no warnings.
    for (const auto& c : cases) store.getIntegerForKey(c.key);
    engine::Log::setSink(saved);
    // The four are lives, gold, wide and narrow. The level fits its range, and neither the text
    // nor the absent key is warned about.
    EXPECT_EQ(warnings.size(), 4u) << "once for each value out of its range";
}

// What a power cut leaves is the file without its log: the checkpoints
// must bring the commits into the file itself while the game still runs.
TEST(KeyValueStore, CommitsReachTheFileItselfWhileTheStoreStaysOpen) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    // The value counts the flushes, so finding 16 in the file means that the last of them has
    // arrived.
    for (int commit = 1; commit <= 16; ++commit) {
        store.setIntegerForKey("gold_quantity", commit);
        ASSERT_TRUE(store.flush());
    }
    // The checkpoint runs on the store's own thread; only a store that never
    // makes it waits this long.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::optional<long long> inFile;
    // An empty optional differs from 16, so the loop is entered and goes on while the copy does
    // not yet hold the key.
    while (inFile != 16 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Copies the database file without its -wal companion. A commit still sitting in that log
        // is missing from the copy, which is what tells a checkpoint from a mere commit.
        std::filesystem::copy_file(path, folder.file("file-alone.db"),
                                   std::filesystem::copy_options::overwrite_existing);
        inFile = committedValue(folder.file("file-alone.db"), "gold_quantity");
    }
    EXPECT_EQ(inFile, 16);
}

TEST(KeyValueStore, WithoutAUsableFileTheStoreLivesInMemory) {
    TempFolder folder;
    // A plain file stands where the path below needs a folder, so the save's folder cannot be
    // made.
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
    // In memory there is nothing to write out, and a flush still answers true, so callers need no
    // special case.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getIntegerForKey("gold_quantity"), 8);
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        hadValue_ = old != nullptr;
        // The text is copied because the pointer from getenv may no longer hold once setenv
        // changes the variable.
        if (old) old_ = old;
        set(value);
    }
    // Passing nullptr removes a variable that did not exist before, which is not the same as
    // leaving it set to an empty string.
    ~ScopedVariable() { set(hadValue_ ? old_.c_str() : nullptr); }
    void set(const char* value) {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // The pointer is kept, not the text, so the name has to outlive this object; string literals
    // do.
    const char* name_;
    bool hadValue_ = false;
    std::string old_;
};

TEST(KeyValueStore, DefaultPathFollowsTheDataHome) {
    // HOME is set as well so that the fallback path is known on whatever machine the test runs.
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
