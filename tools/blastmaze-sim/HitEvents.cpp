/*
 * Turns the running level into small snapshots and reports the differences between two of them as
 * JSON events. startWatching takes the first snapshot; after it, eventsOf compares the present
 * state with the stored one and then replaces it, so a change is reported once. Without
 * startWatching the first call finds no earlier level and reports nothing.
 */
#include "tools/blastmaze-sim/HitEvents.h"

#include "src/board/BoardGrid.h"
#include "src/enemies/BaseEnemy.h"
#include "src/level/GameScene.h"

using json = nlohmann::ordered_json;

void HitEvents::startWatching() { seen_ = current(); }

HitEvents::Seen HitEvents::current() const {
    // A level without its player counts as no level, so the comparison is skipped.
    if (!session_.hasLevel() || !session_.getLevel()->getState().bomberPlayer) return {};
    const GameScene& level = *session_.getLevel();
    Seen seen{true, level.getState().lifeQuantity, level.getState().armorEnable, {}};
    for (const BaseEnemy* enemy : level.getState().enemies) {
        const int column = BoardGrid::indexOf(enemy->getPositionX());
        const int row = BoardGrid::indexOf(enemy->getPositionY());
        seen.enemies[enemy] = {enemy->getEnemyType(), column, row, enemy->getHealthRemaining(),
                               enemy->getEnemyDeadStatus()};
    }
    return seen;
}

json HitEvents::enemyEvent(int frame, const char* name, const SeenEnemy& enemy) {
    return {{"frame", frame}, {"event", name}, {"type", enemy.type}, {"col", enemy.column}, {"row", enemy.row}};
}

std::vector<json> HitEvents::eventsOf(int frame) {
    const Seen now = current();
    std::vector<json> events;
    // A new level is a new starting point, not a change.
    if (now.level && seen_.level) {
        if (now.lives < seen_.lives) {
            events.push_back({{"frame", frame}, {"event", "player_hit"}, {"lives", now.lives}});
        }
        if (now.shield != seen_.shield) {
            events.push_back({{"frame", frame}, {"event", now.shield ? "shield_on" : "shield_off"}});
        }
        // The walk goes over the earlier enemies, so one that has just appeared gives no event.
        // Their pointers serve only as map keys here, because an enemy may have left the scene
        // since.
        for (const auto& [enemy, before] : seen_.enemies) {
            const auto after = now.enemies.find(enemy);
            // An enemy leaves the scene's list in the frame its last point goes.
            const SeenEnemy& latest = after == now.enemies.end() ? before : after->second;
            const bool dead = after == now.enemies.end() || latest.dead;
            // A death the health did not show yet is a hit of its own.
            if (latest.health < before.health || (dead && !before.dead && before.health > 0)) {
                // An enemy last seen with health 2 and now gone gives enemy_hit with health 0,
                // then enemy_dead, both at its last known cell.
                json hit = enemyEvent(frame, "enemy_hit", latest);
                hit["health"] = dead ? 0 : latest.health;
                events.push_back(hit);
            }
            if (dead && !before.dead) events.push_back(enemyEvent(frame, "enemy_dead", latest));
        }
    }
    seen_ = now;
    return events;
}
