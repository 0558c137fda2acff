/*
 * Keeps the table of stored keys and derives base values, ranges and limits from it. find() is the
 * lookup behind baseOf() and addWithinRange(), while keepInRange() hands the ranges to the store.
 * Single reads and writes go to the shared store instance. addWithinRange() works on the value it
 * is given and stores nothing, so its result has to be written separately.
 */
#include "src/services/SavedKeys.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/store/KeyValueStore.h"

using engine::KeyValueStore;

const std::array<SavedKey, SavedKeys::KEY_COUNT>& SavedKeys::all() {
    // The numbers in a row are base, lowest and highest. KEY_COUNT must change together with the
    // rows: one row too many does not compile, and one too few leaves an entry with a null name,
    // which strcmp in find() cannot take. A lowest of 0 beside a higher base leaves room for the
    // zero that means nothing was bought.
    static const std::array<SavedKey, KEY_COUNT> table = {{
        {GOLD_QUANTITY, "the player's gold", "no gold", 0, 0, UNBOUNDED},
        {BOMB_QUANTITY, "bombs on the board at once in the next level", "the base value 1", 1, 0, 5},
        {POWER_QUANTITY, "blast length in the next level", "the base value 1", 1, 0, 5},
        {SPEED_QUANTITY, "speed step in the next level", "the base value 1", 1, 0, 5},
        {LIFE_QUANTITY, "lives at the start of the next level", "the base value 2", 2, 0, 5},
        {TIME_QUANTITY, "time limit of the next level in seconds", "the base value 240", 240, 0, 360},
        {ARMOR_ENABLE, "the next level starts with the shield", "not bought", 0, 0, 1},
        {KICK_BOMB_ENABLE, "the next level starts with the kick", "not bought", 0, 0, 1},
        {CONTROL_BOMB_ENABLE, "the next level starts with remote detonation", "not bought", 0, 0, 1},
        {CONTROL_METHOD, "on-screen control: 0 direction pad, 1 joystick", "direction pad", 0, 0, 1},
        {GAME_CURRENT_LEVEL, "the level the play-now button starts", "level 1", 1, 1, 250},
        {GAME_HIGH_LEVEL, "the highest unlocked level", "only level 1 is unlocked", 1, 0, 250},
        {GAME_OVER_COUNTER, "game overs counted towards the rating request", "none counted", 0, 0, UNBOUNDED},
        {IS_ENABLE_SHOW_RATE_GAME, "1: never ask for a rating again", "the request may be made", 0, 0, 1},
        {SOUND_EFFECT_MUTE, "1: sound effects silent", "effects on", 0, 0, 1},
        {BACKGROUND_MUSIC_MUTE, "1: background music silent", "music on", 0, 0, 1},
        {HOW_TO_SEEN, "1: the how-to card of level 1 was dismissed", "shown at the first start of level 1", 0, 0, 1},
    }};
    return table;
}

const SavedKey* SavedKeys::find(const char* name) {
    for (const SavedKey& key : all()) {
        // Compares the text, not the pointer, so a name built elsewhere matches as well.
        if (std::strcmp(key.name, name) == 0) return &key;
    }
    return nullptr;
}

int SavedKeys::baseOf(const char* name) {
    const SavedKey* key = find(name);
    return key ? key->base : 0;
}

int SavedKeys::readAtLeastBase(const char* name) {
    // With base 2 for lives, a stored 0 or 1 gives 2 and a stored 4 stays 4. A name not in the
    // table has base 0, so only negative values are raised.
    return std::max(KeyValueStore::getInstance().getIntegerForKey(name), baseOf(name));
}

bool SavedKeys::readFlag(const char* name) { return KeyValueStore::getInstance().getIntegerForKey(name) != 0; }

void SavedKeys::keepInRange(KeyValueStore& store) {
    for (const SavedKey& key : all()) store.setRange(key.name, key.lowest, key.highest);
}

int SavedKeys::addWithinRange(const char* name, int value, int amount) {
    const SavedKey* key = find(name);
    // Added as long long because an int sum could overflow: 2147483647 gold plus 50 is 2147483697
    // here and is then clamped to 2147483647. For bombs, 4 + 3 = 7 becomes 5.
    const long long sum = static_cast<long long>(value) + amount;
    // Without an entry there is no range to keep, so the sum is only held to what an int can
    // carry.
    if (!key) return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    return static_cast<int>(std::clamp<long long>(sum, key->lowest, key->highest));
}

void SavedKeys::writeAndFlush(const char* name, int value) {
    KeyValueStore& store = KeyValueStore::getInstance();
    store.setIntegerForKey(name, value);
    store.flush();
}
