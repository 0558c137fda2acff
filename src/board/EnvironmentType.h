#pragma once

// A tile's type; its range says what the tile is.
using EnvironmentType = int;

constexpr EnvironmentType ENV_EMPTY = 0;
// Floor pictures, laid under the board.
constexpr EnvironmentType ENV_FLOOR_FIRST = 1;
constexpr EnvironmentType ENV_FLOOR_LAST = 10;
// Solid tiles: they stop everything and never break.
constexpr EnvironmentType ENV_TILE_FIRST = 11;
constexpr EnvironmentType ENV_TILE_LAST = 15;
// Breakable tiles: a blast breaks them; they may hide a power-up.
constexpr EnvironmentType ENV_BREAKING_FIRST = 16;
constexpr EnvironmentType ENV_BREAKING_LAST = 20;
// 21 lets blasts, kicked bombs and bullets over it; 22 to 26 stop everything.
constexpr EnvironmentType ENV_ADDITION_FIRST = 21;
constexpr EnvironmentType ENV_ADDITION_LAST = 26;
