/*
 * Checks a log of batches written as records one after another into a file with zeroed room behind
 * them. encode() and decode() are tried on bytes in memory, whole, cut short and damaged; then
 * open(), append(), restart() and closing are tried on files in a temporary folder, read back with
 * read(). What is read is the run of whole records from the start, and the bytes after it count as
 * unread unless they are room never written. Calls that can fail explain themselves through a
 * reason string.
 */
#include "engine/store/FlushLog.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/store/TempFolder.h"

using engine::FlushLog;

namespace {

// Records follow each other with nothing between them, so joining the encoded batches gives the
// content of a log.
std::string encodeAll(const std::vector<FlushLog::Batch>& batches) {
    std::string bytes;
    for (const FlushLog::Batch& batch : batches) bytes += FlushLog::encode(batch);
    return bytes;
}

// The middle batch holds the extremes: the smallest and largest int, an empty key and a key of
// 4096 characters, one fewer than the length refused further down.
const std::vector<FlushLog::Batch> kBatches = {
    {{"gold_quantity", 40}, {"bomb_quantity", 3}},
    // Keys are counted, so nothing in them can end a record or a write early.
    {{"it's\n F 1 3:abc=1 #0123", INT_MIN}, {"", INT_MAX}, {std::string(4096, '='), -1}},
    {{"game_current_level", 12}},
};

TEST(FlushLog, RecordsReadBackWhateverTheKeysAndValuesHold) {
    const std::string bytes = encodeAll(kBatches);
    const FlushLog::Contents contents = FlushLog::decode(bytes);
    EXPECT_EQ(contents.batches, kBatches);
    EXPECT_EQ(contents.recordBytes, bytes.size());
    EXPECT_EQ(contents.unreadBytes, 0u);
    const FlushLog::Contents withRoom = FlushLog::decode(bytes + std::string(500, '\0'));
    EXPECT_EQ(withRoom.batches, kBatches) << "the room never written is no damage";
    EXPECT_EQ(withRoom.unreadBytes, 0u);
}

// A power cut can leave any prefix of the last record, or a page of zeros
// or of other bytes in its place: the records before it are kept, and only
// they.
TEST(FlushLog, ATornOrDamagedTailKeepsTheWholeRecordsBeforeIt) {
    const std::string whole = encodeAll({kBatches[0], kBatches[2]});
    const std::string last = FlushLog::encode(kBatches[1]);
    // Tries every cut from one byte to one short of the whole record. The zeros put behind it
    // stand for unwritten room, so the unread count must be the cut alone, without those 64.
    for (std::size_t cut = 1; cut < last.size(); ++cut) {
        const FlushLog::Contents contents = FlushLog::decode(whole + last.substr(0, cut) + std::string(64, '\0'));
        ASSERT_EQ(contents.batches.size(), 2u) << "cut after " << cut << " bytes";
        EXPECT_EQ(contents.recordBytes, whole.size());
        EXPECT_EQ(contents.unreadBytes, cut) << "cut after " << cut << " bytes";
    }
    std::string flipped = whole + last;
    // Turns over a single bit in the middle of the last record, which must be enough to have it
    // refused.
    flipped[whole.size() + last.size() / 2] ^= 0x01;
    // Reading ends at the first record that fails, so damage in the first one leaves 0 batches
    // although the second is whole.
    const struct {
        const char* what;
        std::string bytes;
        std::size_t batches;
    } cases[] = {
        {"a changed byte in the last record", flipped, 2},
        {"a changed byte in the first", std::string(1, 'G') + whole.substr(1), 0},
        {"other bytes after the records", whole + std::string(4096, '\x5a'), 2},
        {"a key longer than any the game keeps", FlushLog::encode({{std::string(4097, 'k'), 1}}), 0},
        {"a count past the writes", "F 2 1:a=1 #0000000000000000\n", 0},
        {"nothing", "", 0},
    };
    for (const auto& [what, bytes, batches] : cases) {
        const FlushLog::Contents contents = FlushLog::decode(bytes);
        EXPECT_EQ(contents.batches.size(), batches) << what;
        // With no unwritten room at the end, every byte falls to one side or the other.
        EXPECT_EQ(contents.recordBytes + contents.unreadBytes, bytes.size()) << what;
    }
}

TEST(FlushLog, AppendedRecordsAreInTheFileAtOnceAndTheRoomGrows) {
    TempFolder folder;
    const std::string path = folder.file("save.db-flushes");
    FlushLog log;
    std::string reason;
    // The second argument is the length of the whole records to keep; 0 starts an empty log.
    ASSERT_TRUE(log.open(path, 0, reason)) << reason;
    // Past the first room of 64 KB, so the file grows under the records.
    std::vector<FlushLog::Batch> appended;
    for (int i = 0; i < 1500; ++i) {
        appended.push_back({{"gold_quantity", i}, {"key " + std::to_string(i % 7), -i}});
        ASSERT_TRUE(log.append(appended.back(), reason)) << reason;
    }
    // Read while the log is open, as the next start reads a killed run's.
    FlushLog::Contents contents;
    ASSERT_TRUE(FlushLog::read(path, contents, reason)) << reason;
    EXPECT_EQ(contents.batches, appended);
    EXPECT_EQ(contents.unreadBytes, 0u);
    EXPECT_GT(std::filesystem::file_size(path), 64u * 1024);

    ASSERT_TRUE(log.closeEmptied(reason)) << reason;
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    // The contents still hold the 1500 batches read above, so this also shows that a read clears
    // what it is given.
    ASSERT_TRUE(FlushLog::read(folder.file("absent-flushes"), contents, reason)) << "a missing log holds nothing";
    EXPECT_TRUE(contents.batches.empty());
}

TEST(FlushLog, ARestartZeroesTheRecordsItStartsOver) {
    TempFolder folder;
    const std::string path = folder.file("save.db-flushes");
    FlushLog log;
    std::string reason;
    ASSERT_TRUE(log.open(path, 0, reason)) << reason;
    for (int i = 0; !log.isHalfFull(); ++i) ASSERT_TRUE(log.append({{"gold_quantity", i}}, reason)) << reason;
    // The new record covers just the start of the old ones. Were the rest not zeroed, it would
    // come back as old batches or as unread bytes.
    log.restart();
    EXPECT_FALSE(log.isHalfFull());
    ASSERT_TRUE(log.append(kBatches[2], reason)) << reason;
    FlushLog::Contents contents;
    ASSERT_TRUE(FlushLog::read(path, contents, reason)) << reason;
    EXPECT_EQ(contents.batches, std::vector<FlushLog::Batch>{kBatches[2]}) << "no older record read after it";
    EXPECT_EQ(contents.unreadBytes, 0u);
}

TEST(FlushLog, ReopeningCutsWhatFollowsTheWholeRecords) {
    TempFolder folder;
    const std::string path = folder.file("save.db-flushes");
    const std::string first = FlushLog::encode(kBatches[0]);
    // The second record is torn after nine bytes, as if the run had ended in the middle of writing
    // it.
    folder.write("save.db-flushes", first + FlushLog::encode(kBatches[2]).substr(0, 9));
    FlushLog log;
    std::string reason;
    // Opening at the end of the first record makes the next append start there and not behind the
    // torn bytes, where reading would never reach it.
    ASSERT_TRUE(log.open(path, first.size(), reason)) << reason;
    ASSERT_TRUE(log.append(kBatches[1], reason)) << reason;
    log.close();
    FlushLog::Contents contents;
    ASSERT_TRUE(FlushLog::read(path, contents, reason)) << reason;
    EXPECT_EQ(contents.batches, (std::vector<FlushLog::Batch>{kBatches[0], kBatches[1]}));
    EXPECT_EQ(contents.unreadBytes, 0u);
}

}  // namespace
