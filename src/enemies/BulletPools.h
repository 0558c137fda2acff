#pragma once

#include <array>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

class BoardRequests;
class EnemyBaseBullet;
class GameUtility;

// The bosses' bullets, one pool per kind (the boss number, 1 to 5), kept
// hidden on the board node the pools are handed until a boss fires them.
// Each boss makes its worst case at the level's build, so that firing makes
// nothing.
class BulletPools {
public:
    static constexpr int kBossKinds = 5;

    // Every bullet reads `facts` and posts its requests to `requests`.
    BulletPools(engine::Node& board, const GameUtility& facts, BoardRequests& requests);

    void initBossBullets(int kind, int count);
    // Makes `count` bullets of the kind that wait off the board: the first
    // that is needed goes at the end of the board's children, where a bullet
    // made then would go, so the draw order is that of a pool that grows.
    void reserveBossBullets(int kind, int count);
    // Every bullet of the kind made, on the board or waiting.
    int getMadeBulletCount(int kind) const;
    // An idle bullet of the kind; a waiting bullet goes on the board when none
    // is idle, and an exhausted pool grows by one.
    EnemyBaseBullet* getBossBullet(int kind);
    const std::vector<EnemyBaseBullet*>& getBossBulletPool(int kind) const;
    int getBossBulletCount(int kind) const;

private:
    EnemyBaseBullet* addBossBullet(int kind);
    void putOnBoard(EnemyBaseBullet* bullet, int kind);

    engine::Node& board;
    const GameUtility& facts;
    BoardRequests& requests;
    std::array<std::vector<EnemyBaseBullet*>, kBossKinds> pools;
    std::array<int, kBossKinds> counts{};
    std::array<std::vector<engine::RefPtr<EnemyBaseBullet>>, kBossKinds> waiting;
};
