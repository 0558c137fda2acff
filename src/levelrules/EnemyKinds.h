#pragma once

namespace levelrules {

// The enemy kind numbers of the level files: 0 to 19 the ordinary enemies,
// 20 to 24 the bosses, -1 an empty slot.
class EnemyKinds {
public:
    static constexpr int kEmptySlot = -1;
    static constexpr int kFirst = 0;
    static constexpr int kOrdinaryCount = 20;
    static constexpr int kFirstBoss = kOrdinaryCount;
    static constexpr int kBossCount = 5;
    static constexpr int kLast = kFirstBoss + kBossCount - 1;
    static constexpr int kCount = kLast + 1;

    static bool isKind(int kind) { return kind >= kFirst && kind <= kLast; }
    static bool isBoss(int kind) { return kind >= kFirstBoss && kind <= kLast; }
};

}  // namespace levelrules
