/*
 * Supplies the mazes and the helpers with which the enemy tests set up a level and advance it
 * frame by frame. buildMaze has to come first, because the other helpers that touch the game work
 * on the level it stores, and the enemies walk by the board it keeps. After that a test places
 * enemies, moves the player or marks bombs, and runs frames.
 */
#include "tests/game/EnemyTestBed.h"

#include "src/board/GameUtility.h"
#include "src/bombs/Bomb.h"
#include "src/enemies/EnemyFactory.h"
#include "src/player/BomberPlayer.h"

namespace gametest {

using engine::Vec2;

// Every maze keeps the start apart, an open tile in the door's column and a
// crate for the key.
const std::vector<std::string> kCorridors = {
    "#############",  // 10
    "#S........+.#",  // 9
    "#############",  // 8
    "#############",  // 7
    "#####.#.....#",  // 6
    "#####.###.###",  // 5
    "#####.###.###",  // 4
    "#.....###.###",  // 3
    "#############",  // 2
    "#...........#",  // 1
    "#############",  // 0
};

// The first string is row 10 and the last is row 0, so S is at column 1, row 1 and the crate at
// column 7, row 9.
const std::vector<std::string> kRoom = {
    "#########", "#......+#", "#.......#", "#.......#", "#.......#", "#.......#",
    "#.......#", "#.......#", "#.......#", "#S......#", "#########",
};

void EnemyTestBed::buildMaze(const std::vector<std::string>& rows) {
    level = buildFixture(levelFromDrawing(rows));
    // A failed assertion leaves this helper, not the test that called it.
    ASSERT_NE(level, nullptr);
    board = level->getState().tileGrid;
}

BaseEnemy* EnemyTestBed::placeEnemy(int type, int column, int row, Direction direction, int health) {
    BaseEnemy* enemy = EnemyFactory::createEnemy(type, level->getEnemySurroundings());
    if (!enemy) return nullptr;
    enemy->setPosition(centre(column, row));
    enemy->setMaxHealth(health);
    enemy->setHealthRemaining(health);
    enemy->updateLivesQuantity();
    level->getState().boardLayer->addChild(enemy);
    enemy->starting();
    // Set after starting() so that the caller's direction is the one that holds. The drawing order
    // comes last, when the position is settled.
    enemy->setEnemyDirection(direction);
    enemy->updateGlobalZOrder();
    return enemy;
}

void EnemyTestBed::runFrames(BaseEnemy* enemy, int frames) {
    for (int i = 0; i < frames; ++i) {
        enemy->enemyMove(kFrameTime, board, level->getState().bomberPlayer);
        // Requests raised by the move, such as eating or kicking a bomb, take effect before the
        // engine steps.
        level->carryOutRequests();
        step();
    }
}

void EnemyTestBed::putPlayerAt(int column, int row) {
    level->getState().bomberPlayer->setPosition(centre(column, row));
}

void EnemyTestBed::markBomb(int column, int row, bool used) {
    level->getGameUtility()->setPosBombAlreadyUsedByIndex({column, row}, used);
}

Bomb* EnemyTestBed::layBombAt(int column, int row) {
    BomberPlayer* player = level->getState().bomberPlayer;
    player->setPosition(centre(column, row));
    // The count tells a newly laid bomb from an older one: if it has not grown, the result is
    // null.
    const std::size_t before = level->getBlasts().getActiveBombs().size();
    level->putBombCommand();
    player->setPosition(level->getState().playerStartPos);
    return level->getBlasts().getActiveBombs().size() > before ? level->getBlasts().getActiveBombs().back() : nullptr;
}

// Column 5, row 3 gives (220, 140).
Vec2 EnemyTestBed::centre(int column, int row) { return Vec2(40.0f * column + 20, 40.0f * row + 20); }

Cell EnemyTestBed::tile(int column, int row) { return {column, row}; }

}  // namespace gametest
