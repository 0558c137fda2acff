#pragma once

#include <functional>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "src/board/BoardGrid.h"
#include "src/board/Direction.h"

class Environment;
struct LevelState;

// The player walking the maze under the steering's last command, and its
// footsteps. Tiles and bombs stop the player in the middle of its cell, and
// a player a few units off the line of a single blocking tile or bomb slides
// round it; a player who kicks sets the bomb in its way sliding.
class PlayerMotion {
public:
    // `kick` sets the bomb on a cell sliding that way.
    using Kick = std::function<void(Cell cell, Direction direction)>;
    PlayerMotion(LevelState& state, Kick kick);

    // Angles are in degrees counter-clockwise from the right; the controls
    // send them while touched, `force` set when a touch begins, so that a
    // wobble of less than a degree is not a new command.
    void receiveJoystickCommand(float angle, bool force);
    void setPlayerDirection(float angle);
    // The touch ended: the player stands.
    void pausePlayerMove();

    // One frame's walk under the current command.
    void playerMove(float dt);
    // Footsteps loop while the player runs.
    void playerMoveSoundRun();
    void playerMoveSoundStop();

    Direction getPlayerDirection() const { return playerDirection; }
    float getLastJoystickAngle() const { return lastJoystickAngle; }

private:
    void movePlayerAlong(float dt, Direction direction);
    void slidePlayer(float dt, Direction direction, Cell blockingCell);
    bool isBombAt(Cell cell) const;
    // The tiles in the way of the next step, kept in collidedTiles.
    bool isBomberPlayerCollidedTile(Direction direction);
    // A bomb in the way of the next step, kept in blockingBombIndex.
    bool isBomberPlayerCollidedBomb(Direction direction);
    // Snaps x (horizontal) or y to the middle of the player's cell.
    void correctBomberPlayerPos(bool horizontal);

    LevelState& state;
    Kick kick;
    Direction playerDirection = Direction::None;
    float lastJoystickAngle = 0;
    Cell blockingBombIndex;
    std::vector<engine::RefPtr<Environment>> collidedTiles;
    unsigned int moveSoundId = static_cast<unsigned int>(-1);
    bool moveSoundPlaying = false;
};
