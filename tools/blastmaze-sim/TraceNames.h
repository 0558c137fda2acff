#pragma once

#include <string>

#include "src/board/Direction.h"
#include "src/player/PowerUpType.h"

// The words the trace and the level dump use for directions and items.
class TraceNames {
public:
    static std::string direction(Direction direction);
    static std::string item(int type);
};
