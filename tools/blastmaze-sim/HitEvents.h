#pragma once

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

class BaseEnemy;
class LevelSession;

// The trace's hit events, told by comparing the player's lives and shield
// and the enemies' health with how they stood after the last frame:
// player_hit (with the lives left) for a life lost, shield_on and
// shield_off; enemy_hit (with the health left) and enemy_dead, each with the
// enemy's type and cell.
class HitEvents {
public:
    // The events of the session's levels.
    explicit HitEvents(const LevelSession& session) : session_(session) {}

    // The level as it stands now is the starting point.
    void startWatching();
    std::vector<nlohmann::ordered_json> eventsOf(int frame);

private:
    struct SeenEnemy {
        int type = 0;
        int column = 0;
        int row = 0;
        int health = 0;
        bool dead = false;
    };
    struct Seen {
        bool level = false;
        int lives = 0;
        bool shield = false;
        std::map<const BaseEnemy*, SeenEnemy> enemies;
    };
    Seen current() const;
    static nlohmann::ordered_json enemyEvent(int frame, const char* name, const SeenEnemy& enemy);

    const LevelSession& session_;
    Seen seen_;
};
