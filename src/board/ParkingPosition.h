#pragma once

#include "engine/core/Geometry.h"

// Where an object not in use waits, hidden, off every board: an idle bomb or
// bullet, a removed item, a dead enemy.
constexpr engine::Vec2 kParkingPosition(-2000, -2000);
