#pragma once

#include <array>

namespace engine {
class KeyValueStore;
}

// Every key the game keeps in the persistent store, in one place. The store
// holds integers only and an absent key reads 0; `absentMeans` says what the
// game makes of that 0 and `base` is the value it stands for, and the range
// is what the game itself ever writes.
struct SavedKey {
    const char* name;
    const char* meaning;
    const char* absentMeans;
    int base;
    int lowest;
    int highest;
};

class SavedKeys {
public:
    static constexpr const char* GOLD_QUANTITY = "gold_quantity";
    static constexpr const char* BOMB_QUANTITY = "bomb_quantity";
    static constexpr const char* POWER_QUANTITY = "power_quantity";
    static constexpr const char* SPEED_QUANTITY = "speed_quantity";
    static constexpr const char* LIFE_QUANTITY = "life_quantity";
    static constexpr const char* TIME_QUANTITY = "time_quantity";
    static constexpr const char* ARMOR_ENABLE = "armor_enable";
    static constexpr const char* KICK_BOMB_ENABLE = "kick_bomb_enable";
    static constexpr const char* CONTROL_BOMB_ENABLE = "control_bomb_enable";
    static constexpr const char* CONTROL_METHOD = "control_method";
    static constexpr const char* GAME_CURRENT_LEVEL = "game_current_level";
    static constexpr const char* GAME_HIGH_LEVEL = "game_high_level";
    static constexpr const char* GAME_OVER_COUNTER = "game_over_counter";
    static constexpr const char* IS_ENABLE_SHOW_RATE_GAME = "is_enable_show_rate_game";
    static constexpr const char* SOUND_EFFECT_MUTE = "sound_effect_mute";
    static constexpr const char* BACKGROUND_MUSIC_MUTE = "background_music_mute";
    static constexpr const char* HOW_TO_SEEN = "how_to_seen";

    // What CONTROL_METHOD holds.
    static constexpr int CONTROL_BY_PAD = 0;
    static constexpr int CONTROL_BY_JOYSTICK = 1;

    static constexpr int KEY_COUNT = 17;
    // No upper cap on gold or on the game-over count.
    static constexpr int UNBOUNDED = 2147483647;

    // The purchase keys: what the store sold for the next level only. They
    // are zeroed, in this order, when a level scene is destroyed.
    static constexpr std::array<const char*, 8> PURCHASE_KEYS = {
        BOMB_QUANTITY, POWER_QUANTITY, SPEED_QUANTITY, LIFE_QUANTITY,
        TIME_QUANTITY, ARMOR_ENABLE, KICK_BOMB_ENABLE, CONTROL_BOMB_ENABLE,
    };

    static const std::array<SavedKey, KEY_COUNT>& all();
    // The table entry of `name`, or nullptr for a name the game never uses.
    static const SavedKey* find(const char* name);
    // The value an absent key stands for; 0 for a name not in the table.
    static int baseOf(const char* name);
    // A counted purchase as the level uses it: a stored value below the
    // base (nothing bought reads 0) counts as the base.
    static int readAtLeastBase(const char* name);
    // A purchased ability: anything but 0 means bought.
    static bool readFlag(const char* name);
    // Gives the store each key's range, so that a value stored out of it
    // (by hand, by another program, by an older bug) reads within it.
    static void keepInRange(engine::KeyValueStore& store);
    // `value` + `amount` kept within the key's range, so that gold plus a
    // reward or one more game over cannot overflow a count already at its top.
    static int addWithinRange(const char* name, int value, int amount);
    // One write followed by its flush, the way every lone write is made.
    static void writeAndFlush(const char* name, int value);
};
