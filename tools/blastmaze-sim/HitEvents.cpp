#include "tools/blastmaze-sim/HitEvents.h"

#include "src/level/GameScene.h"

using json = nlohmann::ordered_json;

void HitEvents::startWatching() { seen_ = current(); }

HitEvents::Seen HitEvents::current() {
    if (!GameScene::hasInstance() || !GameScene::getInstance()->getBomberPlayer()) return {};
    const GameScene& level = *GameScene::getInstance();
    return {true, level.getLifeQuantity(), level.getArmorEnable()};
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
    }
    seen_ = now;
    return events;
}
