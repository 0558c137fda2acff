#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "src/board/PositionTable.h"

class Bomb;
class EnemyBaseBullet;
class ExplosionPool;

// The level's book of board facts and reusable objects: where every tile and
// every walker stands, each row's draw order, the pools of bombs, blast
// pieces and boss bullets, and which tiles hold a bomb. A singleton that
// lives as long as the level scene holds it; its pooled objects belong to the
// scene's board layer.
class GameUtility : public engine::Node {
public:
    static constexpr int kTileSize = 40;
    static constexpr int kBossKinds = 5;

    // The singleton, created (and its pools filled) on first use; the level
    // scene and its board layer must exist by then.
    static GameUtility* getInstance();
    // A new object with its tables and pools, leaving the singleton alone.
    static GameUtility* create();
    static void clearInstance();
    static GameUtility* peekInstance() { return instance; }

    void initEntity();
    void initTilePosArr();
    void initBomberPlayerPosArr();
    void initActiveBombIndicator();
    void initTileGlobalZOrder();
    void initBomb(int count);
    void initExplosionPool();
    // kind is the boss number, 1 to 5.
    void initBossBullets(int kind, int count);

    // An idle object of the pool; an exhausted pool grows by one.
    Bomb* getBomb();
    EnemyBaseBullet* getBossBullet(int kind);
    ExplosionPool* getExplosionPool() const { return explosionPool; }

    // Rows outside the board read as the nearest board row.
    int getTileGlobalZOrderByRowIndex(int row) const;
    void activateBombPosByIndex(Bomb* bomb, int column, int row);
    // Cells outside the board never hold a bomb.
    void setPosBombAlreadyUsedByIndex(int column, int row, bool used);
    bool isPosBombAlreadyUsedByIndex(int column, int row) const;
    virtual int getTileSize() const { return tileSize; }

    const PositionTable& getTilePosArr() const { return tilePosArr; }
    const PositionTable& getBomberPlayerPosArr() const { return bomberPlayerPosArr; }
    const std::vector<Bomb*>& getBombPool() const { return bombPool; }
    int getBombCount() const { return bombCount; }
    // kind is the boss number, 1 to 5.
    const std::vector<EnemyBaseBullet*>& getBossBulletPool(int kind) const;
    int getBossBulletCount(int kind) const;

protected:
    GameUtility() = default;
    ~GameUtility() override;

private:
    static GameUtility* instance;

    Bomb* addBomb();
    EnemyBaseBullet* addBossBullet(int kind);

    int tileSize = kTileSize;
    PositionTable tilePosArr{};
    PositionTable bomberPlayerPosArr{};
    std::vector<Bomb*> bombPool;
    std::array<std::vector<EnemyBaseBullet*>, kBossKinds> bossBulletPools;
    std::array<std::array<unsigned char, kBoardRowCount>, kBoardColumnCount> posBombAlreadyUsed{};
    std::array<int, kBoardRowCount> tileGlobalZOrder{};
    ExplosionPool* explosionPool = nullptr;
    int columnCount = kBoardColumnCount;
    int rowCount = kBoardRowCount;
    int bombCount = 0;
    std::array<int, kBossKinds> bossBulletCounts{};
};
