#pragma once

#include <vector>

#include <nlohmann/json.hpp>

// The trace's hit events, told by comparing the player's lives and shield
// with how they stood after the last frame: player_hit (with the lives left)
// for a life lost, shield_on and shield_off.
class HitEvents {
public:
    // The level as it stands now is the starting point.
    void startWatching();
    std::vector<nlohmann::ordered_json> eventsOf(int frame);

private:
    struct Seen {
        bool level = false;
        int lives = 0;
        bool shield = false;
    };
    static Seen current();

    Seen seen_;
};
