#pragma once

#include <string>
#include <vector>

class GameScene;

namespace levelcheck {

// The door and the key's cell as the level opens, against the on-screen
// controls drawn over the board: a player must see where to go.
class ControlCover {
public:
    // One line per goal whose centre lies under a visible control, such as
    // "the door under the bomb button"; empty when none does.
    static std::vector<std::string> coveredGoals(const GameScene& level);
};

}  // namespace levelcheck
