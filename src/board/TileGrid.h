#pragma once

#include <array>

#include "src/board/BoardGrid.h"

class Environment;

// The board's tiles, indexed [column][row]. Every cell holds a tile object;
// an empty cell holds one of type ENV_EMPTY.
using TileGrid = std::array<std::array<Environment*, levelrules::kBoardRows>, levelrules::kBoardColumns>;
