#pragma once

#include <string>

#include "src/board/MoveDirection.h"
#include "src/player/PowerUpType.h"

// The words the trace and the level dump use for directions and items.
class TraceNames {
public:
    static std::string direction(int direction);
    static std::string item(int type);
};
