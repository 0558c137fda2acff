/*
 * Checks the table of saved keys, the reads and sums that hold a value within its key's range, and
 * the requests sent to the platform. The fixture opens the shared key-value store on a file in a
 * folder of its own before a test and closes it afterwards. Values go in through the store, or as
 * raw SQL while it is closed, and are read back through the store or SavedKeys. For platform
 * requests a recording part is plugged into the shared message bridge, the calls are made, and the
 * part is unplugged before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/bridge/MessageBridge.h"
#include "engine/bridge/RecordingPlatformPart.h"
#include "engine/store/KeyValueStore.h"
#include "src/services/CallBackNativeAd.h"
#include "src/services/SavedKeys.h"
#include "tests/engine/store/SavedFile.h"
#include "tests/engine/store/TempFolder.h"

namespace {

class StoredKeys : public ::testing::Test {
protected:
    void SetUp() override { store().open(folder.path() + "/save.db"); }
    void TearDown() override { store().close(); }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

    // Built before SetUp and destroyed after TearDown, so the folder exists for as long as the
    // store has its file open.
    TempFolder folder;
};

TEST_F(StoredKeys, TheTableHoldsSeventeenDistinctKeysWithTheirBases) {
    // A set drops repeats, so a name listed twice counts once and cannot help to reach 17.
    std::set<std::string> names;
    for (const SavedKey& key : SavedKeys::all()) {
        names.insert(key.name);
        EXPECT_LE(key.lowest, key.highest) << key.name;
    }
    EXPECT_EQ(names.size(), 17u);
    for (const char* key : SavedKeys::PURCHASE_KEYS) EXPECT_NE(SavedKeys::find(key), nullptr) << key;
    EXPECT_EQ(SavedKeys::find("bomb_quantities"), nullptr);
    EXPECT_EQ(SavedKeys::baseOf(SavedKeys::LIFE_QUANTITY), 2);
    EXPECT_EQ(SavedKeys::baseOf(SavedKeys::TIME_QUANTITY), 240);
}

// The base is a floor, not an offset: for TIME_QUANTITY a stored 0 reads as 240, while 330 stays
// 330 and does not become 570.
TEST_F(StoredKeys, ACountedPurchaseBelowItsBaseCountsAsTheBase) {
    const struct {
        const char* key;
        int stored;
        int read;
    } cases[] = {
        {SavedKeys::BOMB_QUANTITY, 0, 1},  {SavedKeys::BOMB_QUANTITY, 1, 1},  {SavedKeys::BOMB_QUANTITY, 4, 4},
        {SavedKeys::TIME_QUANTITY, 0, 240}, {SavedKeys::TIME_QUANTITY, 330, 330}, {SavedKeys::LIFE_QUANTITY, 1, 2},
        {SavedKeys::LIFE_QUANTITY, 5, 5},  {SavedKeys::GOLD_QUANTITY, 0, 0},
    };
    for (const auto& c : cases) {
        store().setIntegerForKey(c.key, c.stored);
        EXPECT_EQ(SavedKeys::readAtLeastBase(c.key), c.read) << c.key << " = " << c.stored;
    }
    // A stored 2 must read as true as well, so the flag is not a comparison with 1.
    store().setIntegerForKey(SavedKeys::ARMOR_ENABLE, 2);
    EXPECT_TRUE(SavedKeys::readFlag(SavedKeys::ARMOR_ENABLE));
    EXPECT_FALSE(SavedKeys::readFlag(SavedKeys::KICK_BOMB_ENABLE)) << "absent reads as not bought";
}

TEST_F(StoredKeys, ALoneWriteIsFlushedAtOnce) {
    SavedKeys::writeAndFlush(SavedKeys::GAME_CURRENT_LEVEL, 12);
    // Closing first means the 12 read next has to come from the file, not from what the open store
    // held in memory.
    store().close();
    EXPECT_EQ(store().getIntegerForKey(SavedKeys::GAME_CURRENT_LEVEL), 12) << "reopened from the file";
}

// A value edited in by hand or left by an older bug (99999999999 lives)
// reads as the nearer end of the key's range, for every key in the table.
TEST_F(StoredKeys, EachKeyReadsWithinItsRange) {
    // The shared store lets go of the file, so that the SQL and the local store below work on it
    // alone.
    store().close();
    std::string rows;
    for (const SavedKey& key : SavedKeys::all()) {
        // The comma goes before each row but the first, giving ('a', 99999999999), ('b',
        // 99999999999). The number does not fit a 32-bit int, whose largest value is 2147483647.
        rows += std::string(rows.empty() ? "" : ", ") + "('" + key.name + "', 99999999999)";
    }
    ASSERT_TRUE(runSqlOn(folder.path() + "/save.db", "INSERT INTO store VALUES " + rows));
    engine::KeyValueStore local;
    // The ranges are attached before the store opens the file that holds the oversized rows.
    SavedKeys::keepInRange(local);
    ASSERT_TRUE(local.open(folder.path() + "/save.db"));
    for (const SavedKey& key : SavedKeys::all()) EXPECT_EQ(local.getIntegerForKey(key.name), key.highest) << key.name;
    // Closed and opened again around the update, so the second round reads the new rows from the
    // file.
    local.close();
    ASSERT_TRUE(runSqlOn(folder.path() + "/save.db", "UPDATE store SET value = -99999999999"));
    ASSERT_TRUE(local.open(folder.path() + "/save.db"));
    for (const SavedKey& key : SavedKeys::all()) EXPECT_EQ(local.getIntegerForKey(key.name), key.lowest) << key.name;
}

// The sum must not wrap: 2147483642 + 20 would pass the largest int by 15, so it stops at
// 2147483647. At the lower end 3 - 10 gives 0, not -7. BOMB_QUANTITY stops at its own limit of 5,
// and a name outside the table still stops at the end of int.
TEST(SavedKeyArithmetic, ASumStopsAtTheEndsOfTheKeysRange) {
    const struct {
        const char* name;
        int value;
        int amount;
        int sum;
    } cases[] = {
        {SavedKeys::GOLD_QUANTITY, 7, 20, 27},
        {SavedKeys::GOLD_QUANTITY, 2147483647, 1, 2147483647},
        {SavedKeys::GOLD_QUANTITY, 2147483647 - 5, 20, 2147483647},
        {SavedKeys::GOLD_QUANTITY, 3, -10, 0},
        {SavedKeys::GAME_OVER_COUNTER, 2147483647, 1, 2147483647},
        {SavedKeys::BOMB_QUANTITY, 5, 1, 5},
        {"not_a_saved_key", 2147483647, 1, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SavedKeys::addWithinRange(c.name, c.value, c.amount), c.sum) << c.name << " " << c.value;
}

TEST(PlatformRequests, EachMethodSendsItsOwnRequest) {
    engine::RecordingPlatformPart platform;
    engine::MessageBridge::getInstance().setPlatformPart(&platform);
    CallBackNativeAd ads;
    // Pairs each method with the name the platform receives, which need not be the method's own:
    // exitGame sends "exitGameNow".
    const std::pair<void (CallBackNativeAd::*)(), const char*> requests[] = {
        {&CallBackNativeAd::loginLeaderBoard, "loginLeaderBoard"},
        {&CallBackNativeAd::rateGame, "rateGame"},
        {&CallBackNativeAd::exitGame, "exitGameNow"},
        {&CallBackNativeAd::loadAdBanner, "loadAdBanner"},
        {&CallBackNativeAd::loadAdBannerNow, "loadAdBannerNow"},
        {&CallBackNativeAd::loadAdFullScreen, "loadAdFullScreen"},
        {&CallBackNativeAd::loadRewardedVideoAd, "loadRewardedVideoAd"},
        {&CallBackNativeAd::showAdBanner, "showAdBanner"},
        {&CallBackNativeAd::showAdFullScreen, "showAdFullScreen"},
        {&CallBackNativeAd::showAdFullScreenWithNoCallBack, "showAdFullScreenWithNoCallBack"},
        {&CallBackNativeAd::showRewardedVideoAd, "showRewardedVideoAd"},
        {&CallBackNativeAd::hideAdBanner, "hideAdBanner"},
    };
    for (const auto& [method, name] : requests) {
        // Without this the requests of earlier passes would pile up, and both the count of one and
        // index 0 would be wrong.
        platform.clearRequests();
        (ads.*method)();
        ASSERT_EQ(platform.getRequests().size(), 1u) << name;
        EXPECT_EQ(platform.getRequests()[0].name, name);
        EXPECT_TRUE(platform.getRequests()[0].params.empty()) << name;
    }
    // The bridge outlives this test, so it must not keep a pointer to the local recorder.
    engine::MessageBridge::getInstance().setPlatformPart(nullptr);
}

TEST_F(StoredKeys, TheLeaderboardGetsTheHighLevelAsText) {
    engine::RecordingPlatformPart platform;
    engine::MessageBridge::getInstance().setPlatformPart(&platform);
    // Nothing has been stored yet, so this first request carries the text "0"; the second, after
    // the write, carries "42".
    CallBackNativeAd().topScore();
    store().setIntegerForKey(SavedKeys::GAME_HIGH_LEVEL, 42);
    CallBackNativeAd().topScore();
    // Done before the ASSERT below, which leaves the function when it fails and would skip the
    // unplugging.
    engine::MessageBridge::getInstance().setPlatformPart(nullptr);

    ASSERT_EQ(platform.getRequests().size(), 2u);
    EXPECT_EQ(platform.getRequests()[0].name, "submitHighScoreLeaderboard");
    EXPECT_EQ(platform.getRequests()[0].params.at("key_levelGame"), engine::Value("0"));
    EXPECT_EQ(platform.getRequests()[1].params.at("key_levelGame"), engine::Value("42"));
}

}  // namespace
