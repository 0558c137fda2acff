#pragma once

#include <algorithm>

#include "src/board/BoardGrid.h"

// The global draw orders of a level, lowest first, and how they relate.
// Everything on the board draws by rows: a row nearer the bottom of the
// screen covers the rows above it, so a tall tile hides what stands behind
// it. The pieces of one row keep to its slot:
//   ofRow(r) - 1   an item, hidden under the tile of its row until the tile breaks
//   ofRow(r)       the row's tiles and a bomb in it
//   ofRow(r) + 1   the player, an enemy and a blast standing in the row
// Rows use the even orders from 2 (the top row) to 2 * kBoardRows (the
// bottom one), which leaves each row's neighbours its odd orders between.
namespace DrawOrder {

constexpr int kRowSpacing = 2;

// The draw order of the tiles of board row `row` (0 is the bottom row).
constexpr int ofRow(int row) { return kRowSpacing * (levelrules::kBoardRows - row); }
// The same for any row: rows outside the board read as the nearest board row.
constexpr int ofBoardRow(int row) { return ofRow(std::clamp(row, 0, levelrules::kTopRow)); }
// The draw order of the row a height on the board lies in.
inline int ofRowAt(float y) { return ofBoardRow(BoardGrid::indexOf(y)); }
constexpr int kItemBelowRow = -1;
constexpr int kWalkerAboveRow = 1;
constexpr int kBlastAboveBomb = 1;

// The area's picture lies under everything.
constexpr float kBackground = -2;
// The floor, the door on it and the flat tiles draw under every row.
constexpr float kFloor = 0;
constexpr float kDoor = kFloor;
constexpr float kFlatTile = kFloor;
// The status bar and what it shows cover the whole board.
constexpr float kHud = 80;
constexpr float kHudContent = kHud + 1;
// The buttons and steering controls cover the bar; a breaking tile and the
// lives indicator over a walker draw among them.
constexpr float kControls = 99;
constexpr float kBreakingTile = kControls;
constexpr float kLivesIndicator = kControls;
constexpr float kLivesIndicatorLabel = kLivesIndicator + 1;
// The banners across the middle of the board (the level's number, the gold
// won) cover the controls, each line's shadow under the line.
constexpr float kBanner = kLivesIndicatorLabel;
constexpr float kBannerText = kBanner + 0.5f;
// The popups draw above all of these.

static_assert(ofRow(levelrules::kTopRow) + kItemBelowRow > kFloor, "an item draws over the floor");
static_assert(ofRow(0) + kWalkerAboveRow < kHud, "the bar covers every walker");
static_assert(kHudContent < kControls, "the controls cover the bar");

}  // namespace DrawOrder
