#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "src/board/PositionTable.h"

// The level's book of board facts: where every tile and every walker stands,
// each row's draw order, and which tiles hold a bomb. It lives as long as
// the level holds it.
class GameUtility : public engine::Node {
public:
    static constexpr int kTileSize = 40;

    static GameUtility* create();

    void initEntity();
    void initTilePosArr();
    void initBomberPlayerPosArr();
    void initActiveBombIndicator();
    void initTileGlobalZOrder();

    // Rows outside the board read as the nearest board row.
    int getTileGlobalZOrderByRowIndex(int row) const;
    // Cells outside the board never hold a bomb.
    void setPosBombAlreadyUsedByIndex(int column, int row, bool used);
    bool isPosBombAlreadyUsedByIndex(int column, int row) const;
    virtual int getTileSize() const { return tileSize; }

    const PositionTable& getTilePosArr() const { return tilePosArr; }
    const PositionTable& getBomberPlayerPosArr() const { return bomberPlayerPosArr; }

protected:
    GameUtility() = default;

private:
    int tileSize = kTileSize;
    PositionTable tilePosArr{};
    PositionTable bomberPlayerPosArr{};
    std::array<std::array<unsigned char, kBoardRowCount>, kBoardColumnCount> posBombAlreadyUsed{};
    std::array<int, kBoardRowCount> tileGlobalZOrder{};
    int columnCount = kBoardColumnCount;
    int rowCount = kBoardRowCount;
};
