/*
 * Turns directions and item types into fixed words, so traces and dumps can be read and compared
 * without knowing the enum values.
 */
#include "tools/blastmaze-sim/TraceNames.h"

std::string TraceNames::direction(Direction direction) {
    switch (direction) {
    case Direction::Right: return "right";
    case Direction::Up: return "up";
    case Direction::Left: return "left";
    case Direction::Down: return "down";
    case Direction::None: return "none";
    // A direction without a word is written as its number, which still tells two such values
    // apart.
    default: return std::to_string(static_cast<int>(direction));
    }
}

std::string TraceNames::item(int type) {
    switch (type) {
    case PU_ARMOR: return "armor";
    case PU_BOMB: return "bomb";
    case PU_CONTROL: return "control";
    case PU_KICK: return "kick";
    case PU_LIFE: return "life";
    case PU_POWER: return "power";
    case PU_SPEED: return "speed";
    case PU_TIME: return "time";
    case PU_KEY: return "key";
    case PU_GOLD: return "gold";
    default: return std::to_string(type);
    }
}
