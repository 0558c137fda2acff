#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class EnemyBaseBoss;
class EnemyBaseBullet;
class LevelSession;

// The trace's boss events, told by comparing the bosses and the bullet pools
// with how they stood after the last frame: bullet_fired (with its kind,
// cell and direction), bullet_burst (where it met something), and
// boss_attack (with the boss's type and cell) when a wind-up begins, also in
// the frame a boss fires and at once winds up again. Bullets are listed in
// the snapshots too.
class BossEvents {
public:
    // The events of the session's levels.
    explicit BossEvents(const LevelSession& session) : session_(session) {}

    // The level as it stands now is the starting point.
    void startWatching();
    std::vector<nlohmann::ordered_json> eventsOf(int frame);

    // Every bullet out of the pool: flying, bursting, or left where its dead
    // boss stopped it.
    nlohmann::ordered_json bulletsSnapshot() const;

private:
    struct SeenBoss {
        bool attacking = false;
        std::vector<EnemyBaseBullet*> bullets;
    };
    struct SeenBullet {
        bool visible = false;
        bool flying = false;
    };
    // In the scene's order and in pool order, so that the events of one
    // frame come out the same way in every run.
    struct Seen {
        std::vector<std::pair<const EnemyBaseBoss*, SeenBoss>> bosses;
        std::vector<std::pair<const EnemyBaseBullet*, SeenBullet>> bullets;
    };
    Seen current() const;
    static nlohmann::ordered_json bulletEvent(int frame, const char* name, const EnemyBaseBullet& bullet);
    void bulletEvents(int frame, const Seen& now, std::vector<nlohmann::ordered_json>& events) const;
    void attackEvents(int frame, const Seen& now, std::vector<nlohmann::ordered_json>& events) const;
    SeenBullet lastSeen(const EnemyBaseBullet* bullet) const;
    // Whether the boss fired since the last frame; a boss not seen then fired nothing.
    bool hasFiredSince(const EnemyBaseBoss* boss, const SeenBoss& now) const;

    const LevelSession& session_;
    Seen seen_;
};
