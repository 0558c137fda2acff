#pragma once

#include <array>
#include <string>
#include <vector>

#include "src/levelrules/LevelKeys.h"

namespace levelgen {

// One enemy slot as the campaign table asks for it.
struct EnemyPlan {
    int kind = 0;
    int quantity = 1;
    int health = 1;
    int position = 0;  // column × 100 + row, or 0 for a random cell per enemy
};

// One level as the campaign table describes it, every range resolved.
struct LevelPlan {
    int level = 0;
    int line = 0;  // the campaign line it comes from
    std::string layout;
    int crates = 0;
    std::array<int, levelrules::LevelKeys::kPowerUpKinds> powerUps{};
    int gold = 0;
    std::vector<EnemyPlan> enemies;
};

}  // namespace levelgen
