#include "tools/blastmaze-sim/TraceNames.h"

std::string TraceNames::direction(int direction) {
    switch (direction) {
    case DIR_RIGHT: return "right";
    case DIR_UP: return "up";
    case DIR_LEFT: return "left";
    case DIR_DOWN: return "down";
    case DIR_NONE: return "none";
    default: return std::to_string(direction);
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
