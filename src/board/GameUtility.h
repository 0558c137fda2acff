#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "src/board/BoardGrid.h"

// The level's book of what changes on the board: which cells hold a bomb.
// It lives as long as the level holds it.
class GameUtility : public engine::Node {
public:
    static GameUtility* create();

    void initActiveBombIndicator();

    // Cells outside the board never hold a bomb.
    void setPosBombAlreadyUsedByIndex(Cell cell, bool used);
    bool isPosBombAlreadyUsedByIndex(Cell cell) const;

protected:
    GameUtility() = default;

private:
    std::array<std::array<unsigned char, levelrules::kBoardRows>, levelrules::kBoardColumns> posBombAlreadyUsed{};
};
