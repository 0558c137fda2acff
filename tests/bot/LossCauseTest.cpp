/*
 * Checks which cause is given for a lost life, judged from a picture of the board at that moment.
 * Builders make enemies, bosses and exploding bombs; each case places some of them around a player
 * at the centre of cell (5, 5) and names the expected cause as text. The loop starts from a new
 * picture for each case, so nothing carries over. Several cases come in pairs that differ by
 * little, to pin down reach, distance and which cause goes first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/blastmaze-bot/LossCause.h"

namespace bottest {
namespace {

// The player stands at the centre of cell (5, 5); each case puts one thing
// on the board around it.
struct Case {
    const char* name;
    std::function<void(BoardPicture&)> place;
    const char* cause;
};

BoardPicture::Enemy enemyAt(float x, float y, int type) {
    BoardPicture::Enemy enemy;
    enemy.type = type;
    enemy.x = x;
    enemy.y = y;
    return enemy;
}

// A boss of type 20 that fires three cells along its row and column.
BoardPicture::Enemy bossAt(float x, float y) {
    // Cells are 40 units wide, so a fire range of 120 makes the three cells.
    BoardPicture::Enemy enemy = enemyAt(x, y, 20);
    enemy.boss = true;
    enemy.fireRange = 120;
    return enemy;
}

// Arms are lengths in cells beyond the bomb's own cell. As the cases use them, index 1 runs to
// higher columns, 2 to higher rows and 3 to lower rows. From column 3 an arm of 2 covers column 5,
// and an arm of 1 ends in column 4.
BoardPicture::Bomb blastAt(int col, int row, std::array<int, 4> arms) {
    BoardPicture::Bomb bomb;
    bomb.col = col;
    bomb.row = row;
    bomb.x = BoardPicture::centreOf(col);
    bomb.y = BoardPicture::centreOf(row);
    bomb.exploding = true;
    bomb.arms = arms;
    return bomb;
}

TEST(LossCause, TellsWhatTookTheLife) {
    const float x = BoardPicture::centreOf(5);
    const float y = BoardPicture::centreOf(5);
    const Case cases[] = {
        {"arm reaching from the left", [](BoardPicture& p) { p.bombs.push_back(blastAt(3, 5, {0, 2, 0, 0})); },
         "blast"},
        {"arm reaching from below", [](BoardPicture& p) { p.bombs.push_back(blastAt(5, 4, {0, 0, 1, 0})); },
         "blast"},
        {"arm one cell short", [](BoardPicture& p) { p.bombs.push_back(blastAt(3, 5, {0, 1, 0, 0})); }, "unknown"},
        // The player's square stands 4 units into the row above, over the arm.
        {"on the border, the next row's arm",
         [y](BoardPicture& p) {
             p.player.y = y + 16;
             p.bombs.push_back(blastAt(3, 6, {0, 3, 0, 0}));
         },
         "blast"},
        {"near the border, clear of the next row's arm",
         [y](BoardPicture& p) {
             // The player's square reaches 8 units from its centre. At y + 12 it ends at 20, right
             // on the cell border, so it does not enter row 6; at y + 16 it ends at 24.
             p.player.y = y + 12;
             p.bombs.push_back(blastAt(3, 6, {0, 3, 0, 0}));
         },
         "unknown"},
        {"a fuse not yet burnt",
         [](BoardPicture& p) {
             BoardPicture::Bomb bomb = blastAt(5, 5, {1, 1, 1, 1});
             // The bomb lies in the player's own cell with arms set, so the exploding flag alone
             // keeps it from counting as a blast.
             bomb.exploding = false;
             p.bombs.push_back(bomb);
         },
         "unknown"},
        {"bullet on the player", [x, y](BoardPicture& p) { p.bullets.push_back({x + 30, y, 2}); }, "bullet"},
        {"hunter that kicks",
         [x, y](BoardPicture& p) {
             // The chase radius alone would make this a hunter; kicking bombs takes precedence.
             // The number after /e is the enemy's type.
             BoardPicture::Enemy enemy = enemyAt(x + 20, y, 5);
             enemy.chaseRadius = 200;
             enemy.kicksBombs = true;
             p.enemies.push_back(enemy);
         },
         "kicker/e5"},
        {"hunter",
         [x, y](BoardPicture& p) {
             BoardPicture::Enemy enemy = enemyAt(x, y - 25, 8);
             enemy.chaseRadius = 200;
             p.enemies.push_back(enemy);
         },
         "hunter/e8"},
        {"charger, though it sees far",
         [x, y](BoardPicture& p) {
             BoardPicture::Enemy enemy = enemyAt(x, y + 10, 4);
             // Type 4 decides here: the radius of 300 is larger than the hunter's 200 above, yet
             // the answer stays charger.
             enemy.chaseRadius = 300;
             p.enemies.push_back(enemy);
         },
         "charger/e4"},
        {"wanderer", [x, y](BoardPicture& p) { p.enemies.push_back(enemyAt(x - 30, y, 1)); }, "wanderer/e1"},
        {"boss",
         [x, y](BoardPicture& p) {
             BoardPicture::Enemy enemy = enemyAt(x + 35, y, 21);
             enemy.boss = true;
             p.enemies.push_back(enemy);
         },
         "boss/e21"},
        {"the nearer of two enemies",
         [x, y](BoardPicture& p) {
             // The farther enemy, 50 units away, is put in first, so taking the first in the list
             // would give the wrong answer; the one 20 units away must win.
             p.enemies.push_back(enemyAt(x + 50, y, 1));
             p.enemies.push_back(enemyAt(x, y + 20, 3));
         },
         "charger/e3"},
        {"an enemy two cells off", [x, y](BoardPicture& p) { p.enemies.push_back(enemyAt(x + 80, y, 1)); },
         "unknown"},
        {"a boss in line, its bullet burst", [x, y](BoardPicture& p) { p.enemies.push_back(bossAt(x, y - 120)); },
         "bullet"},
        {"a boss in line behind a wall",
         [x, y](BoardPicture& p) {
             // The boss stands in column 2, exactly 120 units away and so within range, as the
             // case before shows for the same distance. The wall in column 3 is what stops the
             // shot.
             p.enemies.push_back(bossAt(x - 120, y));
             p.cells[5 * BoardPicture::kColumns + 3] = BoardPicture::Cell::Wall;
         },
         "unknown"},
        {"a boss in line beyond its reach", [x, y](BoardPicture& p) { p.enemies.push_back(bossAt(x + 200, y)); },
         "unknown"},
        {"a blast before the enemy in it",
         [x, y](BoardPicture& p) {
             // This enemy stands right on the player and would be a cause by itself. The arm of 2
             // from row 7 also reaches row 5, and the blast must be named first.
             p.enemies.push_back(enemyAt(x, y, 1));
             p.bombs.push_back(blastAt(5, 7, {0, 0, 0, 2}));
         },
         "blast"},
    };
    for (const Case& test : cases) {
        BoardPicture picture;
        picture.player.x = x;
        picture.player.y = y;
        test.place(picture);
        EXPECT_EQ(LossCause::of(picture), test.cause) << test.name;
    }
}

}  // namespace
}  // namespace bottest
