#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "src/board/PositionTable.h"

class EnemyBaseBullet;

// The level's book of board facts: where every tile and every walker stands,
// each row's draw order, which tiles hold a bomb, and the pools of boss
// bullets, kept on the board node it is handed. It lives as long as the
// level holds it.
class GameUtility : public engine::Node {
public:
    static constexpr int kTileSize = 40;
    static constexpr int kBossKinds = 5;

    // Its pooled objects go on `board`.
    static GameUtility* create(engine::Node* board);
    // The board of the level built last, for the enemies until they are
    // handed theirs; nothing once it is gone.
    static GameUtility* getInstance() { return inPlay; }

    void initEntity();
    void initTilePosArr();
    void initBomberPlayerPosArr();
    void initActiveBombIndicator();
    void initTileGlobalZOrder();
    // kind is the boss number, 1 to 5.
    void initBossBullets(int kind, int count);

    // An idle bullet of the pool; an exhausted pool grows by one.
    EnemyBaseBullet* getBossBullet(int kind);

    // Rows outside the board read as the nearest board row.
    int getTileGlobalZOrderByRowIndex(int row) const;
    // Cells outside the board never hold a bomb.
    void setPosBombAlreadyUsedByIndex(int column, int row, bool used);
    bool isPosBombAlreadyUsedByIndex(int column, int row) const;
    virtual int getTileSize() const { return tileSize; }

    const PositionTable& getTilePosArr() const { return tilePosArr; }
    const PositionTable& getBomberPlayerPosArr() const { return bomberPlayerPosArr; }
    // kind is the boss number, 1 to 5.
    const std::vector<EnemyBaseBullet*>& getBossBulletPool(int kind) const;
    int getBossBulletCount(int kind) const;

protected:
    GameUtility() = default;
    ~GameUtility() override;

private:
    static GameUtility* inPlay;

    EnemyBaseBullet* addBossBullet(int kind);

    int tileSize = kTileSize;
    PositionTable tilePosArr{};
    PositionTable bomberPlayerPosArr{};
    engine::Node* board = nullptr;
    std::array<std::vector<EnemyBaseBullet*>, kBossKinds> bossBulletPools;
    std::array<std::array<unsigned char, kBoardRowCount>, kBoardColumnCount> posBombAlreadyUsed{};
    std::array<int, kBoardRowCount> tileGlobalZOrder{};
    int columnCount = kBoardColumnCount;
    int rowCount = kBoardRowCount;
    std::array<int, kBossKinds> bossBulletCounts{};
};
