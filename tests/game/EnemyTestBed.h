#pragma once

#include <string>
#include <vector>

#include "src/board/Direction.h"
#include "src/board/TileGrid.h"
#include "src/enemies/BaseEnemy.h"
#include "tests/game/LevelTestBed.h"

class Bomb;

namespace gametest {

// A level built from a maze drawing, with enemies the test places and moves
// itself: they stand on the board but not in the scene's list, so the frame
// neither moves them nor tests them against blasts or the player.
class EnemyTestBed : public LevelTestBed {
protected:
    static constexpr float kFrameTime = 1.0f / 60;

    // The drawing's rows top first, as levelFromDrawing takes them.
    void buildMaze(const std::vector<std::string>& rows);
    // An enemy of `type` on the centre of the tile, started and walking in
    // `direction`; nothing when its pictures are missing.
    BaseEnemy* placeEnemy(int type, int column, int row, Direction direction, int health = 1);
    // Frames as the game runs them: the enemy's move, then the engine's step
    // (the walk and idle actions, the hit timers).
    void runFrames(BaseEnemy* enemy, int frames);
    void putPlayerAt(int column, int row);
    // Only the tile's bomb mark, which every test of the enemies reads.
    void markBomb(int column, int row, bool used = true);
    // A real bomb through the bomb button, the player standing there for the
    // moment; the player goes back to the start.
    Bomb* layBombAt(int column, int row);

    static engine::Vec2 centre(int column, int row);
    static Cell tile(int column, int row);

    GameScene* level = nullptr;
    TileGrid board{};
};

// One straight corridor with dead ends (row 1), an L-bend (row 3 into
// column 5) and a T-junction reached from its stem (column 9 up into row 6).
extern const std::vector<std::string> kCorridors;
// Seven open columns by nine open rows; one crate in the top right corner.
extern const std::vector<std::string> kRoom;

}  // namespace gametest
