#pragma once

#include <array>
#include <cstddef>

#include "src/levelrules/Board.h"

// The direction of a move, a kick, a slide, a blast arm or a walk
// animation. The values are those the walkers have always drawn at random
// (std::rand() % 4 picks one of the four ways), and every switch on a
// direction does nothing for values above Down.
enum class Direction {
    Right = 0,
    Up = 1,
    Left = 2,
    Down = 3,
    None = 4,
};

constexpr std::size_t kDirectionCount = 4;
// The four ways in the order of their values.
constexpr std::array<Direction, kDirectionCount> kDirections = {Direction::Right, Direction::Up, Direction::Left,
                                                                Direction::Down};

constexpr bool isHorizontal(Direction direction) {
    return direction == Direction::Right || direction == Direction::Left;
}
constexpr bool isVertical(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }

// The cell next to `cell` that way; a cell is its own neighbour in no direction.
constexpr levelrules::Cell neighbour(levelrules::Cell cell, Direction direction) {
    switch (direction) {
    case Direction::Right: return {cell.column + 1, cell.row};
    case Direction::Up: return {cell.column, cell.row + 1};
    case Direction::Left: return {cell.column - 1, cell.row};
    case Direction::Down: return {cell.column, cell.row - 1};
    default: return cell;
    }
}

// The three cells side by side across the way ahead of `cell`: the cell
// straight ahead between its neighbours, the one towards the smaller
// coordinates first. Walkers touch these as they move into the next cell.
constexpr std::array<levelrules::Cell, 3> cellsAhead(levelrules::Cell cell, Direction direction) {
    const levelrules::Cell ahead = neighbour(cell, direction);
    const bool horizontal = isHorizontal(direction);
    return {neighbour(ahead, horizontal ? Direction::Down : Direction::Left), ahead,
            neighbour(ahead, horizontal ? Direction::Up : Direction::Right)};
}

// One value for each of the four ways, read and written by direction.
template <typename T>
struct PerDirection {
    std::array<T, kDirectionCount> values{};

    constexpr T& operator[](Direction direction) { return values[static_cast<std::size_t>(direction)]; }
    constexpr const T& operator[](Direction direction) const { return values[static_cast<std::size_t>(direction)]; }
};
