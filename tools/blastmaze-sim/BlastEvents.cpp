/*
 * Turns changes on the board into trace events by comparing two snapshots, the one kept from the
 * last look and one taken now. startWatching() sets the first snapshot, and eventsOf() then
 * compares, emits and replaces it. Bombs and items are matched by pointer between snapshots. The
 * bomb pass also leaves the blasts that began in this frame in newBlasts_, which the item pass
 * reads to tell a destroyed item from a taken one.
 */
#include "tools/blastmaze-sim/BlastEvents.h"

#include <algorithm>
#include <cmath>

#include "src/board/BoardGrid.h"
#include "src/board/Environment.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/BombPool.h"
#include "src/level/GameScene.h"
#include "src/player/PlayerPowerUp.h"
#include "tools/blastmaze-sim/ScreenNames.h"
#include "tools/blastmaze-sim/TraceNames.h"

using json = nlohmann::ordered_json;

namespace {

// An arm's hit rectangle reaches this far into the bomb's own cell besides
// its whole cells.
constexpr float kArmOwnReach = 18;

// Takes off the part inside the bomb's own cell and rounds to whole tiles: a reach of 18 plus two
// tiles gives 2, and 18 alone gives 0.
int armLength(float reach) { return static_cast<int>(std::lround((reach - kArmOwnReach) / BoardGrid::kTile)); }

json cellEvent(int frame, const char* name, Cell cell) {
    return {{"frame", frame}, {"event", name}, {"col", cell.column}, {"row", cell.row}};
}

}  // namespace

// Emits no events, so what already lies on the board is not told as laid or revealed.
void BlastEvents::startWatching() {
    bombs_ = currentBombs();
    items_ = currentItems();
}

std::vector<json> BlastEvents::eventsOf(int frame) {
    std::vector<json> events;
    // Without a built level the old snapshots stay as they are; they are not emptied.
    if (!ScreenNames::builtLevel(session_)) return events;
    // Bombs must come before items, because itemEvents() relies on the newBlasts_ filled here.
    bombEvents(frame, events);
    itemEvents(frame, events);
    return events;
}

BlastEvents::Bombs BlastEvents::currentBombs() const {
    Bombs seen;
    const GameScene* level = ScreenNames::builtLevel(session_);
    if (!level) return seen;
    const std::vector<Bomb*>& exploding = level->getBlasts().getExplodingBombs();
    for (Bomb* bomb : level->getBombs().getBombPool()) {
        // Being in a blast is read from the level's list of exploding bombs, apart from
        // visibility, so a bomb can be both laid and exploding.
        const bool inBlast = std::find(exploding.begin(), exploding.end(), bomb) != exploding.end();
        seen.emplace_back(bomb, BombSeen{bomb->isVisible(), inBlast, bomb->getIndexPos()});
    }
    return seen;
}

BlastEvents::Items BlastEvents::currentItems() const {
    Items seen;
    const GameScene* level = ScreenNames::builtLevel(session_);
    if (!level) return seen;
    for (const PlayerPowerUp* item : level->getState().activePowerUps) {
        seen.emplace_back(item, ItemSeen{item->getPowerUpType(), item->getIndexInBoard()});
    }
    return seen;
}

void BlastEvents::bombEvents(int frame, std::vector<json>& events) {
    const Bombs now = currentBombs();
    // Cleared each time, so a blast counts as new only in the frame it is first seen.
    newBlasts_.clear();
    for (const auto& [bomb, state] : now) {
        const BombSeen before = lastSeen(bombs_, bomb);
        // Only the change from hidden to visible counts, so a bomb that stays on the board is told
        // once.
        if (state.laid && !before.laid) {
            json line = cellEvent(frame, "bomb_laid", state.cell);
            line["priority"] = bomb->getExplodingPriority();
            events.push_back(line);
        }
        if (state.exploding && !before.exploding) {
            newBlasts_.push_back(bomb);
            json line = cellEvent(frame, "blast", state.cell);
            // Horizontal arms are measured by the width of their rectangle, vertical ones by the
            // height.
            line["left"] = armLength(bomb->getArmCheckRect(Direction::Left).size.width);
            line["right"] = armLength(bomb->getArmCheckRect(Direction::Right).size.width);
            line["up"] = armLength(bomb->getArmCheckRect(Direction::Up).size.height);
            line["down"] = armLength(bomb->getArmCheckRect(Direction::Down).size.height);
            events.push_back(line);
            for (const Environment* tile : bomb->getExplodeTileList()) {
                events.push_back(cellEvent(frame, "tile_broken", tile->getIndexInBoard()));
            }
        }
        // The cell comes from the earlier snapshot, since the bomb's present position need not be
        // where it blew up.
        if (before.exploding && !state.exploding) events.push_back(cellEvent(frame, "blast_over", before.cell));
        // Gone without having been seen in a blast, in either snapshot: laid turned false while
        // exploding was false both times.
        if (before.laid && !before.exploding && !state.laid && !state.exploding) {
            events.push_back(cellEvent(frame, "bomb_eaten", before.cell));
        }
    }
    // Replaced only after the loop, which needs the old states up to its last bomb.
    bombs_ = now;
}

void BlastEvents::itemEvents(int frame, std::vector<json>& events) {
    const Items now = currentItems();
    for (const auto& [item, state] : now) {
        if (isAmong(items_, item)) continue;
        json line = cellEvent(frame, "item_revealed", state.cell);
        line["type"] = TraceNames::item(state.type);
        events.push_back(line);
    }
    // Items that have gone are found in the old list, which still holds their type and cell.
    for (const auto& [item, state] : items_) {
        if (isAmong(now, item)) continue;
        // Only blasts that began in this frame count as the cause; an item that vanishes otherwise
        // is told as taken.
        json line = cellEvent(frame, isBlastedNow(state.cell) ? "item_destroyed" : "item_taken", state.cell);
        line["type"] = TraceNames::item(state.type);
        events.push_back(line);
    }
    items_ = now;
}

// Tests the centre of the cell, so an arm that only overlaps its edge does not count.
bool BlastEvents::isBlastedNow(Cell cell) const {
    const engine::Vec2 centre = BoardGrid::centreOf(cell);
    for (const Bomb* bomb : newBlasts_) {
        for (Direction arm : kBlastArms) {
            if (bomb->getArmCheckRect(arm).containsPoint(centre)) return true;
        }
    }
    return false;
}

BlastEvents::BombSeen BlastEvents::lastSeen(const Bombs& bombs, const Bomb* bomb) {
    for (const auto& [seen, state] : bombs) {
        if (seen == bomb) return state;
    }
    // A bomb the pool grew by this frame was idle before.
    return BombSeen{};
}

bool BlastEvents::isAmong(const Items& items, const PlayerPowerUp* item) {
    for (const auto& entry : items) {
        if (entry.first == item) return true;
    }
    return false;
}
