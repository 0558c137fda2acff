#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

class BoardRequests;
class EnemyBaseBullet;
class GameUtility;

// The bosses' bullets, one pool per kind (the boss number, 1 to 5), kept
// hidden on the board node the pools are handed until a boss fires them.
class BulletPools {
public:
    static constexpr int kBossKinds = 5;

    // Every bullet reads `facts` and posts its requests to `requests`.
    BulletPools(engine::Node& board, const GameUtility& facts, BoardRequests& requests);

    void initBossBullets(int kind, int count);
    // An idle bullet of the kind; an exhausted pool grows by one.
    EnemyBaseBullet* getBossBullet(int kind);
    const std::vector<EnemyBaseBullet*>& getBossBulletPool(int kind) const;
    int getBossBulletCount(int kind) const;

private:
    EnemyBaseBullet* addBossBullet(int kind);

    engine::Node& board;
    const GameUtility& facts;
    BoardRequests& requests;
    std::array<std::vector<EnemyBaseBullet*>, kBossKinds> pools;
    std::array<int, kBossKinds> counts{};
};
