#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "src/board/BoardGrid.h"
#include "src/board/Direction.h"
#include "src/bombs/BlastArms.h"

class Bomb;
class Environment;
struct LevelState;

// The level's bombs from laying to the end of their blasts: the bomb and
// explode buttons, the fuse, the arms a blast reaches, what it breaks,
// uncovers and destroys, the chains it sets off, the walkers it hurts, and
// the slide of kicked bombs. Bombs on the board are numbered from 1, the
// oldest, for the explode button.
class Blasts {
public:
    Blasts(LevelState& state, std::function<void()> onPlayerHit);

    // The bomb button: a bomb under the player while fewer than bombQuantity
    // are on the board.
    void putBombCommand();
    // The explode button: sets off the oldest bomb still waiting.
    void explodeCommand();
    void activateBomb(Bomb* bomb);
    // Starts a bomb's blast, once; during a pause it is only remembered.
    void explodingCommand(Bomb* bomb);
    // The length of each arm; the first breakable tile of each arm, in the
    // arms' order, goes to the bomb's explodeTileList.
    PerDirection<int> checkDirLenExplosion(Bomb* bomb);
    // The blast's first step and its end, told by the bomb.
    void handleBombExploding(Bomb* bomb);
    void handleBombExploded(Bomb* bomb);
    // Uncovers the items hidden under a broken tile's cell.
    void powerUpDetection(Cell cell);
    // Every blast on screen against the walkers, once a frame.
    void checkExplodeObject(float dt);
    void checkExplodeEnemy(const ArmRects& arms);
    // Slides kicked bombs, once a frame.
    void moveBomb(float dt);
    // On resume: every bomb runs again, and blasts asked for in the pause go off.
    void resumeBombs();

    // Requests from enemies and boss bullets, each naming a cell.
    void handleBombEatenByEnemy(Cell cell);
    void handleBombKickedByEnemy(Cell cell, Direction direction);
    void handleBombCollideEnemyBulletByIndex(Cell cell);
    // Whether the square meets an arm of a blast on screen.
    bool isInBlast(const engine::Rect& square) const;
    // Sets the last bomb laid on the cell sliding that way.
    void kickBombAt(Cell cell, Direction direction);

    int getActiveBombCount() const { return activeBombCount; }
    const std::vector<Bomb*>& getActiveBombs() const { return activeBombs; }
    const std::vector<Bomb*>& getExplodingBombs() const { return explodingBombs; }

private:
    void explodeTile(const std::vector<Environment*>& tiles);
    void explodeActivePowerUp(const ArmRects& arms);
    void explodeOtherBomb(Bomb* bomb, const ArmRects& arms);
    void checkExplodePlayer(const ArmRects& arms);
    // Closes the gap a bomb leaves in the numbering of the bombs on the board.
    void resetExplodePriorityByRemoveBomb(Bomb* bomb);
    Bomb* lastActiveBombAt(Cell cell) const;
    void removeActiveBomb(Bomb* bomb);
    // Number 1000, the cell's mark cleared: what every bomb leaving the board goes through.
    void takeBombOffBoard(Bomb* bomb);

    LevelState& state;
    std::function<void()> onPlayerHit;
    int activeBombCount = 0;
    // The bombs laid and not yet blasting, oldest first.
    std::vector<Bomb*> activeBombs;
    std::vector<Bomb*> explodingBombs;
};
