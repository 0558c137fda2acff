#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "src/board/Direction.h"
#include "src/board/TileGrid.h"

class BoardRequests;
class BomberPlayer;
class GameUtility;

// A boss's bullet: it flies along a row or a column until something stops it,
// then plays a short explosion. Its kind, the number of the boss that fires
// it (1 to 5), gives its pictures. Bullets are pooled by kind in BulletPools;
// a bullet is in use while visible. The boss that fired it moves it; what it
// meets is posted to the level's requests.
class EnemyBaseBullet : public engine::Sprite {
public:
    // Nothing for another kind, or when the kind's picture is not loaded.
    static EnemyBaseBullet* create(int kind, const GameUtility& board, BoardRequests& requests);
    // The frame a bullet of the kind flies as; its sheet holds its blast too.
    static std::string frameOf(int kind);

    virtual float getBulletSpeed() const { return bulletSpeed; }
    virtual void setBulletSpeed(float speed) { bulletSpeed = speed; }
    virtual bool getRunStatus() const { return runStatus; }
    virtual void setRunStatus(bool running) { runStatus = running; }
    virtual Direction getBulletDirection() const { return bulletDirection; }
    virtual void setBulletDirection(Direction direction) { bulletDirection = direction; }
    virtual engine::Size getBulletSize() const { return bulletSize; }
    // Speed, size and explosion, once the kind is set.
    virtual void initEntity();
    // Its own picture again, then back into the pool once the explosion has played.
    virtual void finishExplode();

    // The logical size becomes one tile; the picture is scaled as given.
    void setBulletSize(float scale);
    void setBulletSize(float scaleX, float scaleY);
    // The tile-sized square centred on the bullet.
    engine::Rect getBulletRect() const;
    void updateGlobalZOrder();

    // The impact tests, each against the tile ahead in `direction` once the
    // bullet has reached the centre of its own tile; the player test is by
    // rectangles alone. A bomb ahead is set off, the player is hit.
    bool isEnemyBulletCollidedTile(Direction direction, const TileGrid& tiles) const;
    bool isEnemyBulletCollidedBomb(Direction direction) const;
    bool isEnemyBulletCollidedPlayer(Direction direction, const BomberPlayer* player) const;
    // Stops the flight and plays the explosion; the bullet stays visible,
    // and so out of the pool, until it is over.
    void bulletExplode();

    // Boss number 1 to 5 whose bullet this is.
    int getBulletKind() const { return bulletKind; }

private:
    EnemyBaseBullet(const GameUtility& boardFacts, BoardRequests& boardRequests)
        : board(boardFacts), requests(boardRequests) {}

    bool initWithKindPicture(int kind);
    void initAnimation();
    // The tile ahead in `direction`, when the bullet is no more than a tile
    // from its centre.
    bool isTileAheadReached(Direction direction, Cell& ahead) const;

    const GameUtility& board;
    BoardRequests& requests;
    int bulletKind = 0;
    float bulletSpeed = 0;
    bool runStatus = false;
    Direction bulletDirection = Direction::None;
    engine::Size bulletSize;
    engine::RefPtr<engine::Animate> explodeAnimation;
    engine::RefPtr<engine::Action> burstSteps;
};
