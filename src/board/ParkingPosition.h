#pragma once

#include "engine/core/Geometry.h"
#include "src/board/BoardGrid.h"

// Where an object not in use waits, hidden, off every board: an idle bomb or
// bullet, a removed item, a dead enemy.
constexpr engine::Vec2 kParkingPosition(-2000, -2000);
// The cell such an object names, off every board too.
constexpr Cell kParkingCell{-2000, -2000};
