/*
 * Checks how the ways out are ranked when an enemy stands over the player. Each case sets the
 * enemy's offset and direction, may add walls or a bomb about to go off, and names the cell that
 * must come first. The loop builds the board, then the blast forecast and the blocked cells from
 * it, and passes these to the ranking. Beyond the first choice it checks that no blocked cell is
 * offered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tools/blastmaze-bot/SlipAway.h"

namespace bottest {
namespace {

// The player's cell. Rows grow upwards, so kRow - 1 is the cell below.
constexpr int kCol = 5;
constexpr int kRow = 5;
constexpr int kStepFrames = 20;
// Free frames left once the player thaws after a hit.
constexpr int kFramesLeft = 12;

int cellAt(int col, int row) { return row * BoardPicture::kColumns + col; }

// The player at the centre of (5, 5), an enemy over it; each case adds
// what it needs and names the way out it must rank first.
struct Case {
    // The offsets are in board units from the player's centre. Directions in the cases are 0 for
    // right, 1 for up and 2 for left. A bestCol of -1 names no best cell and instead asks that the
    // cell below be left out.
    const char* name;
    float enemyDx;
    float enemyDy;
    int enemyDir;
    std::function<void(BoardPicture&, std::vector<BlastForecast::Pending>&)> place;
    int bestCol;
    int bestRow;
};

void wall(BoardPicture& picture, int col, int row) { picture.cells[cellAt(col, row)] = BoardPicture::Cell::Wall; }

TEST(SlipAway, RanksFirstTheWayThatLeavesTheEnemyBehind) {
    const auto nothing = [](BoardPicture&, std::vector<BlastForecast::Pending>&) {};
    const auto corridor = [](BoardPicture& picture, std::vector<BlastForecast::Pending>&) {
        for (int col = 0; col < BoardPicture::kColumns; ++col) {
            wall(picture, col, kRow + 1);
            wall(picture, col, kRow - 1);
        }
    };
    const Case cases[] = {
        {"open floor, the enemy above walking up: down", 0, 8, 1, nothing, kCol, kRow - 1},
        {"a corridor, the enemy walking right: left", 6, 0, 0, corridor, kCol - 1, kRow},
        {"a corridor, the enemy on the left walking left: right", -6, 0, 2, corridor, kCol + 1, kRow},
        {"a dead end the enemy walks out of: stand", 6, 0, 0,
         [](BoardPicture& picture, std::vector<BlastForecast::Pending>&) {
             // With left, up and down walled, the one open side is the right, where the enemy is
             // heading. Staying put lets it walk off, so the player's own cell must rank first.
             wall(picture, kCol - 1, kRow);
             wall(picture, kCol, kRow + 1);
             wall(picture, kCol, kRow - 1);
         },
         kCol, kRow},
        {"the way down about to burn: another", 0, 8, 1,
         [](BoardPicture&, std::vector<BlastForecast::Pending>& bombs) {
             BlastForecast::Pending bomb;
             bomb.col = kCol;
             // The bomb is in row 2 and its blast has to reach row 4, the cell below the player,
             // two cells away. Its fuse of 10 frames ends before a step of 20 is over. Without the
             // bomb, the first case shows that down would rank first.
             bomb.row = kRow - 3;
             bomb.fuseLeft = 10;
             bombs.push_back(bomb);
         },
         -1, -1},
    };
    for (const Case& c : cases) {
        BoardPicture picture;
        picture.hud.power = 2;
        picture.player.x = BoardPicture::centreOf(kCol);
        picture.player.y = BoardPicture::centreOf(kRow);
        BoardPicture::Enemy enemy;
        enemy.x = picture.player.x + c.enemyDx;
        enemy.y = picture.player.y + c.enemyDy;
        enemy.dir = c.enemyDir;
        enemy.speed = 80;
        enemy.chaseRadius = 200;
        picture.enemies.push_back(enemy);
        std::vector<BlastForecast::Pending> bombs;
        c.place(picture, bombs);
        // Forecast and blocked cells are taken from the board as it is now, so both must come
        // after the case has placed its walls and bombs.
        const BlastForecast blasts(picture, bombs);
        std::vector<bool> blocked(picture.cells.size());
        for (std::size_t i = 0; i < blocked.size(); ++i) blocked[i] = picture.cells[i] != BoardPicture::Cell::Floor;
        const std::vector<int> ways =
            SlipAway::rank(picture, blasts, blocked, cellAt(kCol, kRow), kStepFrames, kFramesLeft);
        // Stops the test here, as front() on an empty vector is undefined.
        ASSERT_FALSE(ways.empty()) << c.name;
        if (c.bestCol >= 0) {
            EXPECT_EQ(ways.front(), cellAt(c.bestCol, c.bestRow)) << c.name;
        } else {
            EXPECT_NE(ways.front(), cellAt(kCol, kRow - 1)) << c.name;
            // The burning cell must be missing altogether, not just ranked lower.
            EXPECT_EQ(std::count(ways.begin(), ways.end(), cellAt(kCol, kRow - 1)), 0) << c.name;
        }
        EXPECT_EQ(std::count_if(ways.begin(), ways.end(), [&blocked](int cell) { return blocked[cell]; }), 0)
            << c.name;
    }
}

}  // namespace
}  // namespace bottest
