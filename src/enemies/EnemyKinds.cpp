/*
 * Holds a fixed table with one row per enemy kind, and hands out a row by its number. A kind's
 * place in the table is its number, so the rows must stay in the order the level files count in.
 * The short constants above the table keep each row on one line. The parts of a row depend on each
 * other: the two wandering movements come with a chase radius of 0, while charging and route
 * hunting come with a positive one, and a gun appears from number 20 on.
 */
#include "src/enemies/EnemyKinds.h"

#include <array>

#include "src/board/Environment.h"

namespace {

// Frame count of the down walk for the rows that have no count of their own; Enemy11 gives 8
// instead.
constexpr int kWalk = EnemyKinds::kWalkFrames;

constexpr BombHandling kStops = BombHandling::Stops;
constexpr BombHandling kEats = BombHandling::Eats;
constexpr BombHandling kKicks = BombHandling::Kicks;

// What a kind walks through is compared with codes that tiles carry, so these come from
// Environment and are not numbered afresh here.
constexpr int kNone = Environment::THROUGH_NONE;
constexpr int kBreakables = Environment::THROUGH_BREAKING;
constexpr int kAddition = Environment::THROUGH_ADDITION;

constexpr EnemyMovement kCrossings = EnemyMovement::TurnAtCrossings;
constexpr EnemyMovement kDistance = EnemyMovement::TurnAfterDistance;
constexpr EnemyMovement kCharge = EnemyMovement::ChargeInLine;
constexpr EnemyMovement kHunt = EnemyMovement::HuntByRoute;

// An empty optional means no gun at all, which differs from a gun with range 0.
constexpr std::optional<EnemyGun> kNoGun;
constexpr std::optional<float> kUsualHeart;
// About 0.667, used by Enemy6 alone; the divisor is an int, but the float on the left keeps the
// division from rounding down to 0.
constexpr std::optional<float> kSmallHeart = 2.0f / 3;

// Look {frame prefix, picture width, anchor y, walk frame time, down walk frames}, speed, chase radius,
// bombs, walks through, movement, gun {range, bullet kind}, heart scale.
const std::array<EnemyKind, EnemyKinds::kTypeCount> kKinds = {{
    {{"Enemy1", 68, 0.16f, 0.06f, kWalk}, 70, 0, kStops, kNone, kCrossings, kNoGun, kUsualHeart},
    {{"Enemy2", 60, 0.16f, 0.08f, kWalk}, 75, 0, kEats, kNone, kCrossings, kNoGun, kUsualHeart},
    {{"Enemy3", 72, 0.25f, 0.08f, kWalk}, 80, 0, kKicks, kAddition, kCrossings, kNoGun, kUsualHeart},
    {{"Enemy4", 68, 0.16f, 0.06f, kWalk}, 100, 320, kStops, kNone, kCharge, kNoGun, kUsualHeart},
    {{"Enemy5", 72, 0.16f, 0.06f, kWalk}, 110, 320, kEats, kNone, kCharge, kNoGun, kUsualHeart},
    {{"Enemy6", 68, 0.16f, 0.06f, kWalk}, 60, 120, kStops, kNone, kHunt, kNoGun, kSmallHeart},
    {{"Enemy7", 60, 0.16f, 0.07f, kWalk}, 100, 320, kStops, kNone, kCharge, kNoGun, kUsualHeart},
    {{"Enemy8", 72, 0.25f, 0.06f, kWalk}, 105, 320, kEats, kNone, kCharge, kNoGun, kUsualHeart},
    {{"Enemy9", 72, 0.25f, 0.06f, kWalk}, 80, 200, kStops, kNone, kHunt, kNoGun, kUsualHeart},
    {{"Enemy10", 80, 0.22f, 0.06f, kWalk}, 90, 200, kKicks, kNone, kHunt, kNoGun, kUsualHeart},
    {{"Enemy11", 72, 0.25f, 0.1f, 8}, 75, 200, kStops, kNone, kHunt, kNoGun, kUsualHeart},
    {{"Enemy12", 56, 0.25f, 0.1f, kWalk}, 80, 200, kKicks, kNone, kHunt, kNoGun, kUsualHeart},
    {{"Enemy13", 60, 0.16f, 0.06f, kWalk}, 85, 200, kKicks, kNone, kHunt, kNoGun, kUsualHeart},
    {{"Enemy14", 60, 0.16f, 0.08f, kWalk}, 90, 200, kKicks, kNone, kHunt, kNoGun, kUsualHeart},
    {{"Enemy15", 72, 0.22f, 0.06f, kWalk}, 95, 200, kStops, kBreakables, kHunt, kNoGun, kUsualHeart},
    {{"Enemy16", 88, 0.16f, 0.06f, kWalk}, 85, 200, kKicks, kNone, kHunt, kNoGun, kUsualHeart},
    {{"Enemy17", 80, 0.25f, 0.06f, kWalk}, 80, 120, kStops, kBreakables, kHunt, kNoGun, kUsualHeart},
    {{"Enemy18", 72, 0.16f, 0.06f, kWalk}, 85, 160, kStops, kBreakables, kHunt, kNoGun, kUsualHeart},
    {{"Enemy19", 68, 0.2f, 0.06f, kWalk}, 90, 160, kKicks, kBreakables, kHunt, kNoGun, kUsualHeart},
    {{"Enemy20", 88, 0.22f, 0.06f, kWalk}, 60, 200, kEats, kBreakables, kHunt, kNoGun, kUsualHeart},
    // The bosses show a health bar in place of the heart.
    {{"EnemyBoss1", 100, 0.16f, 0.08f, kWalk}, 60, 0, kStops, kNone, kDistance, EnemyGun{280, 1}, kUsualHeart},
    {{"EnemyBoss2", 100, 0.22f, 0.08f, kWalk}, 60, 0, kStops, kNone, kCrossings, EnemyGun{320, 2}, kUsualHeart},
    {{"EnemyBoss3", 100, 0.22f, 0.06f, kWalk}, 60, 400, kStops, kNone, kHunt, EnemyGun{320, 3}, kUsualHeart},
    {{"EnemyBoss4", 100, 0.16f, 0.08f, kWalk}, 60, 400, kStops, kNone, kHunt, EnemyGun{360, 4}, kUsualHeart},
    {{"EnemyBoss5", 104, 0.22f, 0.06f, kWalk}, 60, 400, kStops, kBreakables, kHunt, EnemyGun{360, 5}, kUsualHeart},
}};

}  // namespace

// Numbers start at 0 while frame names start at 1: type 0 gives Enemy1, 19 gives Enemy20 and 20
// gives EnemyBoss1. Indexing does no range check, so a number from outside has to pass isType
// first. The reference points into the static table and stays valid after the call.
const EnemyKind& EnemyKinds::ofType(int type) { return kKinds[type]; }
