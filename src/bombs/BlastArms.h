#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "src/board/Direction.h"

// A blast's four arms in the order they are measured, laid out and tested:
// left, right, up, down. The order is seen: it decides which broken tile's
// items come first and which pieces a blast takes from the pool.
constexpr std::array<Direction, kDirectionCount> kBlastArms = {Direction::Left, Direction::Right, Direction::Up,
                                                               Direction::Down};

// Each arm's hit area.
using ArmRects = PerDirection<engine::Rect>;

// One value per arm, given in the arms' order.
template <typename T>
PerDirection<T> perArm(T left, T right, T up, T down) {
    PerDirection<T> arms;
    arms[Direction::Left] = left;
    arms[Direction::Right] = right;
    arms[Direction::Up] = up;
    arms[Direction::Down] = down;
    return arms;
}
