/*
 * Tells boss attacks and bullets by comparing the level with the snapshot in seen_. current()
 * collects the bosses with their active bullets, and the states of the pooled boss bullets.
 * eventsOf() passes one such snapshot to the bullet and attack passes, then keeps it for the next
 * frame. bulletsSnapshot() stands apart: it reads the level directly and neither uses nor changes
 * seen_.
 */
#include "tools/blastmaze-sim/BossEvents.h"

#include <algorithm>

#include "src/board/BoardGrid.h"
#include "src/enemies/BulletPools.h"
#include "src/enemies/EnemyBaseBoss.h"
#include "src/enemies/EnemyBaseBullet.h"
#include "src/level/GameScene.h"
#include "tools/blastmaze-sim/ScreenNames.h"
#include "tools/blastmaze-sim/TraceNames.h"

using json = nlohmann::ordered_json;

void BossEvents::startWatching() { seen_ = current(); }

// Without a built level the snapshot is empty. eventsOf() stores it all the same, so bosses and
// bullets met later count as new.
BossEvents::Seen BossEvents::current() const {
    Seen seen;
    const GameScene* level = ScreenNames::builtLevel(session_);
    if (!level) return seen;
    const BulletPools& pools = level->getBullets();
    for (const BaseEnemy* enemy : level->getState().enemies) {
        // The scene's list holds other enemies too; the cast gives null for those and they are
        // skipped.
        const auto* boss = dynamic_cast<const EnemyBaseBoss*>(enemy);
        if (!boss) continue;
        const std::vector<EnemyBaseBullet*>& active = boss->getActiveBullets();
        // The bullet list is copied into the snapshot, so a later change to the boss's own list
        // does not alter what hasFiredSince() compares with.
        seen.bosses.push_back({boss, {boss->getAttackingStatus(), active}});
    }
    // Boss kinds count from 1, and the last one is included.
    for (int kind = 1; kind <= BulletPools::kBossKinds; ++kind) {
        for (const EnemyBaseBullet* bullet : pools.getBossBulletPool(kind)) {
            seen.bullets.push_back({bullet, {bullet->isVisible(), bullet->getRunStatus()}});
        }
    }
    return seen;
}

json BossEvents::bulletEvent(int frame, const char* name, const EnemyBaseBullet& bullet) {
    return {{"frame", frame},
            {"event", name},
            {"kind", bullet.getBulletKind()},
            {"col", BoardGrid::indexOf(bullet.getPositionX())},
            {"row", BoardGrid::indexOf(bullet.getPositionY())}};
}

std::vector<json> BossEvents::eventsOf(int frame) {
    const Seen now = current();
    std::vector<json> events;
    // Both passes compare with the old seen_, so it may be replaced only after the two have run.
    bulletEvents(frame, now, events);
    attackEvents(frame, now, events);
    seen_ = now;
    return events;
}

// A bullet not in the last snapshot comes back as neither visible nor flying, so it counts as
// fired once it shows.
BossEvents::SeenBullet BossEvents::lastSeen(const EnemyBaseBullet* bullet) const {
    for (const auto& [seen, state] : seen_.bullets) {
        if (seen == bullet) return state;
    }
    return {};
}

// A bullet fired next to a tile bursts in the frame it leaves, and is never
// seen in flight: it is told as fired and burst at once.
void BossEvents::bulletEvents(int frame, const Seen& now, std::vector<json>& events) const {
    for (const auto& [bullet, after] : now.bullets) {
        // A hidden bullet gives no event, even if it was flying in the last frame.
        if (!after.visible) continue;
        const SeenBullet was = lastSeen(bullet);
        // The second half catches a bullet that was reused without being seen hidden: visible but
        // not flying last time, flying now.
        const bool fresh = !was.visible || (after.flying && !was.flying);
        if (fresh) {
            json fired = bulletEvent(frame, "bullet_fired", *bullet);
            fired["dir"] = TraceNames::direction(bullet->getBulletDirection());
            events.push_back(fired);
        }
        // A bullet that appears already stopped is fresh, so it gets both events, fired first. One
        // that had stopped by the last frame is neither flying then nor fresh now, so its burst is
        // not repeated.
        if (!after.flying && (was.flying || fresh)) events.push_back(bulletEvent(frame, "bullet_burst", *bullet));
    }
}

bool BossEvents::hasFiredSince(const EnemyBaseBoss* boss, const SeenBoss& now) const {
    for (const auto& [seen, before] : seen_.bosses) {
        if (seen != boss) continue;
        // C++17 lets no lambda capture a structured binding (clang refuses it).
        const auto& earlier = before.bullets;
        // One active bullet that was not in the boss's earlier list is enough; bullets that have
        // left the list play no part. With an earlier list of A and B, a list of B and C means a
        // shot, B alone does not.
        return std::any_of(now.bullets.begin(), now.bullets.end(), [&earlier](const EnemyBaseBullet* bullet) {
            return std::find(earlier.begin(), earlier.end(), bullet) == earlier.end();
        });
    }
    return false;
}

// A boss that fires and at once winds up again is attacking before and
// after; the new bullet tells the new attack.
void BossEvents::attackEvents(int frame, const Seen& now, std::vector<json>& events) const {
    for (const auto& [boss, after] : now.bosses) {
        if (!after.attacking) continue;
        const auto before = std::find_if(seen_.bosses.begin(), seen_.bosses.end(),
                                         [boss = boss](const auto& seen) { return seen.first == boss; });
        const bool wasAttacking = before != seen_.bosses.end() && before->second.attacking;
        // Still attacking with no new bullet is the same wind-up going on, which has been told
        // already or was under way when watching started.
        if (wasAttacking && !hasFiredSince(boss, after)) continue;
        events.push_back({{"frame", frame},
                          {"event", "boss_attack"},
                          {"type", boss->getEnemyType()},
                          {"col", BoardGrid::indexOf(boss->getPositionX())},
                          {"row", BoardGrid::indexOf(boss->getPositionY())}});
    }
}

json BossEvents::bulletsSnapshot() const {
    // Starts as an array, since a default json is null: with no level or no visible bullet the
    // snapshot shows an empty list.
    json bullets = json::array();
    const GameScene* level = ScreenNames::builtLevel(session_);
    if (!level) return bullets;
    for (int kind = 1; kind <= BulletPools::kBossKinds; ++kind) {
        for (const EnemyBaseBullet* bullet : level->getBullets().getBossBulletPool(kind)) {
            if (!bullet->isVisible()) continue;
            bullets.push_back({{"kind", kind},
                               {"x", bullet->getPositionX()},
                               {"y", bullet->getPositionY()},
                               {"dir", TraceNames::direction(bullet->getBulletDirection())},
                               {"flying", bullet->getRunStatus()}});
        }
    }
    return bullets;
}
