/*
 * Keeps one growing pool of boss bullets per kind, with kind 1 stored at index 0, so a kind must
 * be 1 to 5. A bullet is created either straight onto the board or into a waiting list, and joins
 * its pool only on reaching the board. Hidden bullets count as idle and are reused first.
 */
#include "src/enemies/BulletPools.h"

#include "src/board/ParkingPosition.h"
#include "src/enemies/EnemyBaseBullet.h"

using namespace engine;

BulletPools::BulletPools(Node& boardNode, const GameUtility& boardFacts, BoardRequests& boardRequests)
    : board(boardNode), facts(boardFacts), requests(boardRequests) {}

void BulletPools::initBossBullets(int kind, int count) {
    for (int i = 0; i < count; ++i) addBossBullet(kind);
}

void BulletPools::reserveBossBullets(int kind, int count) {
    for (int i = 0; i < count; ++i) {
        EnemyBaseBullet* bullet = EnemyBaseBullet::create(kind, facts, requests);
        if (!bullet) return;
        waiting[kind - 1].emplace_back(bullet);
    }
    // Room for both groups, so with 3 pooled and 5 waiting the pool takes 8 without reallocating
    // as bullets move over.
    pools[kind - 1].reserve(pools[kind - 1].size() + waiting[kind - 1].size());
}

int BulletPools::getMadeBulletCount(int kind) const {
    return static_cast<int>(pools[kind - 1].size() + waiting[kind - 1].size());
}

EnemyBaseBullet* BulletPools::addBossBullet(int kind) {
    EnemyBaseBullet* bullet = EnemyBaseBullet::create(kind, facts, requests);
    // A kind outside 1 to 5, or one whose picture is missing, cannot be made;
    // the pool stays as it is.
    if (!bullet) return nullptr;
    putOnBoard(bullet, kind);
    return bullet;
}

void BulletPools::putOnBoard(EnemyBaseBullet* bullet, int kind) {
    bullet->setVisible(false);
    bullet->setPosition(kParkingPosition);
    board.addChild(bullet);
    pools[kind - 1].push_back(bullet);
    ++counts[kind - 1];
}

// The bullet comes back still hidden, so a second call before it is shown returns the same one.
EnemyBaseBullet* BulletPools::getBossBullet(int kind) {
    const std::vector<EnemyBaseBullet*>& pool = pools[kind - 1];
    for (int i = 0; i < counts[kind - 1]; ++i) {
        if (!pool[i]->isVisible()) return pool[i];
    }
    std::vector<engine::RefPtr<EnemyBaseBullet>>& spare = waiting[kind - 1];
    if (spare.empty()) return addBossBullet(kind);
    EnemyBaseBullet* bullet = spare.back().get();
    putOnBoard(bullet, kind);
    // Dropped only after the board has the bullet, so it always has an owner.
    spare.pop_back();
    return bullet;
}

const std::vector<EnemyBaseBullet*>& BulletPools::getBossBulletPool(int kind) const { return pools[kind - 1]; }

int BulletPools::getBossBulletCount(int kind) const { return counts[kind - 1]; }
