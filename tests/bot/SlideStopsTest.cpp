/*
 * Checks in which cells a kicked bomb may come to rest. Each case starts from the same walled
 * corridor with a bomb sliding left, adds whoever stands in its way, and lists the columns where
 * it may stop. Those columns are turned into cell indices and compared with the result as sorted
 * lists, so the order of the answer does not matter. A bomb at rest must give an empty list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tools/blastmaze-bot/SlideStops.h"

namespace bottest {
namespace {

constexpr int kRow = 5;
constexpr int kBombCol = 11;

// Cells are stored row by row, so the index is the row times the column count plus the column.
int cellAt(int col) { return kRow * BoardPicture::kColumns + col; }

// A corridor along row 5 from column 3 to 13, a bomb kicked left from
// column 11; each case puts what it needs in the way and names the
// columns the bomb may stop in.
struct Case {
    const char* name;
    std::function<void(BoardPicture&)> place;
    std::vector<int> stops;
};

void wall(BoardPicture& picture, int col, int row) {
    picture.cells[row * BoardPicture::kColumns + col] = BoardPicture::Cell::Wall;
}

float centre(int col) { return BoardPicture::centreOf(col); }

TEST(SlideStops, StopShortOfWhoeverStandsInTheWay) {
    // Sets x alone; the loop has already put the player in the corridor's row. Column 20 lies
    // outside the corridor, out of the bomb's way.
    const auto playerAt = [](int col) { return [col](BoardPicture& picture) { picture.player.x = centre(col); }; };
    const Case cases[] = {
        {"nobody in the way: anywhere to the wall", playerAt(20), {11, 10, 9, 8, 7, 6, 5, 4, 3}},
        {"the player in the way: short of it, or past it to the wall", playerAt(7), {11, 10, 9, 8, 3}},
        {"an enemy beyond the player: before it too",
         [](BoardPicture& picture) {
             // With the player in 7 and the enemy in 5, the bomb may stop in 11 to 8 short of the
             // player, in 6 between the two, or in 3 at the wall once past both.
             picture.player.x = centre(7);
             BoardPicture::Enemy enemy;
             enemy.x = centre(5);
             enemy.y = centre(kRow);
             picture.enemies.push_back(enemy);
         },
         {11, 10, 9, 8, 6, 3}},
        {"a bomb standing beyond the player ends the way",
         [](BoardPicture& picture) {
             picture.player.x = centre(7);
             BoardPicture::Bomb standing;
             // Unlike a player or an enemy, a standing bomb cannot be passed. Column 6 is the end
             // of the way and column 3 drops out.
             standing.col = 5;
             standing.row = kRow;
             picture.bombs.push_back(standing);
         },
         {11, 10, 9, 8, 6}},
        {"the player in the bomb's own cell", playerAt(kBombCol), {11, 3}},
    };
    for (const Case& c : cases) {
        BoardPicture picture;
        for (int col = 0; col < BoardPicture::kColumns; ++col) {
            wall(picture, col, kRow + 1);
            wall(picture, col, kRow - 1);
        }
        // The bomb moves towards lower columns, so this wall in column 2 is the one that makes 3
        // the last stop.
        wall(picture, 2, kRow);
        wall(picture, 14, kRow);
        picture.player.y = centre(kRow);
        BoardPicture::Bomb kicked;
        kicked.col = kBombCol;
        kicked.row = kRow;
        kicked.sliding = true;
        // Direction 2 points to lower columns.
        kicked.dir = 2;
        picture.bombs.push_back(kicked);
        // Runs after the common setup, so a case can move the player and add bombs behind the
        // kicked one. The kicked bomb is on the board as well and must not count as its own
        // obstacle: its column 11 is an expected stop.
        c.place(picture);
        std::vector<int> stops = SlideStops::of(picture, kicked);
        std::vector<int> expected;
        for (int col : c.stops) expected.push_back(cellAt(col));
        std::sort(stops.begin(), stops.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(stops, expected) << c.name;
    }
}

TEST(SlideStops, NoneForABombAtRest) {
    BoardPicture picture;
    BoardPicture::Bomb bomb;
    bomb.col = kBombCol;
    bomb.row = kRow;
    EXPECT_TRUE(SlideStops::of(picture, bomb).empty());
}

}  // namespace
}  // namespace bottest
