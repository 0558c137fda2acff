#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/board/BoardGrid.h"

class Bomb;
class LevelSession;
class PlayerPowerUp;

// The trace's bomb, blast, tile and item events, told by comparing the
// level's bombs and revealed items with how they stood after the last frame:
// bomb_laid, blast (with its four arm lengths), tile_broken, blast_over,
// bomb_eaten, item_revealed, item_destroyed (by a blast) and item_taken.
class BlastEvents {
public:
    // The events of the session's levels.
    explicit BlastEvents(const LevelSession& session) : session_(session) {}

    // What is on the board now is the starting point.
    void startWatching();
    std::vector<nlohmann::ordered_json> eventsOf(int frame);

private:
    struct BombSeen {
        bool laid = false;
        bool exploding = false;
        Cell cell;
    };
    struct ItemSeen {
        int type = 0;
        Cell cell;
    };

    void bombEvents(int frame, std::vector<nlohmann::ordered_json>& events);
    void itemEvents(int frame, std::vector<nlohmann::ordered_json>& events);
    // Whether a blast that started this frame reached the cell.
    bool isBlastedNow(Cell cell) const;
    // In pool order and in the order the items were revealed, so that the
    // events of one frame come out the same way in every run.
    using Bombs = std::vector<std::pair<Bomb*, BombSeen>>;
    using Items = std::vector<std::pair<const PlayerPowerUp*, ItemSeen>>;
    Bombs currentBombs() const;
    Items currentItems() const;
    static BombSeen lastSeen(const Bombs& bombs, const Bomb* bomb);
    static bool isAmong(const Items& items, const PlayerPowerUp* item);

    const LevelSession& session_;
    Bombs bombs_;
    Items items_;
    std::vector<Bomb*> newBlasts_;
};
