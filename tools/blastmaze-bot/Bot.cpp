#include "tools/blastmaze-bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>

#include "tools/blastmaze-bot/SlideStops.h"
#include "tools/blastmaze-bot/SlipAway.h"

namespace {

using Cell = BoardPicture::Cell;

constexpr int kKeyItem = 8;
constexpr int kGoldItem = 9;
constexpr int kGoldSteps = 2;
// A bullet flies 300 units a second; it leaves the centre of the boss's
// cell a second's wind-up and the attack's 12 frames of 0.04 s after the
// wind-up began, one frame's move already made when it is first seen. A
// player still in a line then is aimed at in the same frame: the boss
// winds up again without a frame between.
constexpr float kBulletUnitsPerFrame = 5.0f;
constexpr int kAttackFrames = 89;
// The bullet's square (40 wide) and the player's (a third of a cell)
// overlap within this distance of their centres; a player anywhere in a
// cell is that plus half a cell from the cell's centre.
constexpr float kBulletReach = 20.0f + 40.0f / 6.0f + BoardPicture::kCell / 2.0f;
// An enemy that could be in the player's cell this soon is a threat; a
// refuge is a cell the player holds this long before any enemy could come.
constexpr int kThreatFrames = 45;
// An enemy this near gets a bomb in its way: it walks into the blast, or
// turns back from the bomb beside it.
constexpr int kAmbushFrames = 90;
constexpr int kRefugeFrames = 60;
// After a hit the player is frozen, then cannot be hurt until 0.5 s have
// passed; a frame less for rounding.
constexpr int kProtectedFrames = 29;
// The shield lasts 15 ticks of a second from its pick-up; it must outlast
// a bomb's fuse and blast, and a way out of them.
constexpr int kShieldFrames = 15 * 60;
constexpr int kShieldMarginFrames = BlastForecast::kFuseFrames + BlastForecast::kBlastFrames + 60;
// How far an enemy's reach is followed, in cells: a wanderer goes where it
// likes only so far, a hunter comes all the way within its sight.
constexpr int kWandererDepth = 3;
constexpr float kStillFrames = 30.0f;
constexpr int kMostHunterDepth = 10;
int reachDepth(const BoardPicture::Enemy& enemy) {
    if (enemy.chaseRadius <= 0 || enemy.charges()) return kWandererDepth;
    return std::min(kMostHunterDepth, static_cast<int>(enemy.chaseRadius / BoardPicture::kCell) + 2);
}
// Close enough to a cell's centre to lay a bomb there or call it reached.
constexpr float kCentred = 6.0f;
// Off a corridor's centre line by more than this, the player first steps
// back onto it.
constexpr float kOffLine = 3.0f;
// How far ahead a bomb's way out may lie.
constexpr int kEscapeFrames = BlastForecast::kFuseFrames - 12;

int colOf(int cell) { return cell % BoardPicture::kColumns; }
int rowOf(int cell) { return cell / BoardPicture::kColumns; }

int playerStepFrames(const BoardPicture& picture) {
    const float speed = 120.0f + 10.0f * (std::max(1, picture.hud.speed) - 1);
    return static_cast<int>(std::ceil(BoardPicture::kCell * 60.0f / speed));
}

bool bombAt(const BoardPicture& picture, int cell) {
    return std::any_of(picture.bombs.begin(), picture.bombs.end(), [cell](const BoardPicture::Bomb& bomb) {
        return BoardPicture::indexOf(bomb.col, bomb.row) == cell;
    });
}

bool enemyMayEnter(const BoardPicture& picture, const BoardPicture::Enemy& enemy, int cell, int laidAt) {
    const Cell kind = picture.at(colOf(cell), rowOf(cell));
    const bool open = kind == Cell::Floor || (kind == Cell::Crate && enemy.throughCrates) ||
                      (kind == Cell::Low && enemy.throughLow);
    // A kicker sends the bomb in its way sliding on and walks after it.
    return open && (enemy.eatsBombs || enemy.kicksBombs || (cell != laidAt && !bombAt(picture, cell)));
}

// The cells an enemy's small square may overlap: its own and the one it is
// walking into.
std::vector<int> cellsUnder(float x, float y) {
    std::vector<int> cells;
    constexpr float kReach = 14.0f;
    for (float dx : {-kReach, kReach}) {
        for (float dy : {-kReach, kReach}) {
            const int col = BoardPicture::cellOf(x + dx);
            const int row = BoardPicture::cellOf(y + dy);
            if (!BoardPicture::inside(col, row)) continue;
            const int cell = BoardPicture::indexOf(col, row);
            if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
        }
    }
    return cells;
}

// Whether the player stands on the way from the centre of one cell to the
// centre of the next.
bool isBetween(const BoardPicture& picture, int from, int to) {
    const float fromX = BoardPicture::centreOf(colOf(from));
    const float fromY = BoardPicture::centreOf(rowOf(from));
    const float toX = BoardPicture::centreOf(colOf(to));
    const float toY = BoardPicture::centreOf(rowOf(to));
    const float dx = picture.player.x - fromX;
    const float dy = picture.player.y - fromY;
    const float along = dx * (toX - fromX) + dy * (toY - fromY);
    const float across = colOf(from) != colOf(to) ? dy : dx;
    const float span = BoardPicture::kCell * BoardPicture::kCell;
    return std::abs(colOf(from) - colOf(to)) + std::abs(rowOf(from) - rowOf(to)) == 1 && along > 0 &&
           along <= span && std::fabs(across) <= kOffLine;
}

// The way (an index into BoardPicture::kSteps) from one cell to another on its row or
// column, -1 when they share neither or are the same cell: the way a boss
// aims at a player in its line.
int wayAlongLine(int fromCol, int fromRow, int toCol, int toRow) {
    if ((fromCol != toCol) == (fromRow != toRow)) return -1;
    if (fromCol != toCol) return toCol > fromCol ? 0 : 2;
    return toRow > fromRow ? 1 : 3;
}

// Whether a boss beside the cell stands winding up: it walks into nothing.
bool bossWindingUp(const BoardPicture& picture, int cell) {
    return std::any_of(picture.enemies.begin(), picture.enemies.end(), [cell](const BoardPicture::Enemy& enemy) {
        const int col = BoardPicture::cellOf(enemy.x);
        const int row = BoardPicture::cellOf(enemy.y);
        return enemy.boss && enemy.attacking && std::abs(col - colOf(cell)) + std::abs(row - rowOf(cell)) == 1;
    });
}

BotIntent planned(const char* plan, BotIntent intent) {
    intent.plan = plan;
    return intent;
}

}  // namespace

void Bot::remember(const BoardPicture& picture, int frame) {
    std::map<int, int> laid;
    std::map<int, int> blasts;
    for (const BoardPicture::Bomb& bomb : picture.bombs) {
        const auto seen = laidAt_.find(bomb.id);
        laid[bomb.id] = seen == laidAt_.end() ? frame : seen->second;
        if (!bomb.exploding) continue;
        const auto burst = blastAt_.find(bomb.id);
        blasts[bomb.id] = burst == blastAt_.end() ? frame : burst->second;
    }
    laidAt_ = std::move(laid);
    blastAt_ = std::move(blasts);
}

std::vector<BlastForecast::Pending> Bot::pendingBlasts(const BoardPicture& picture, int frame) const {
    std::vector<BlastForecast::Pending> pending;
    for (const BoardPicture::Bomb& bomb : picture.bombs) {
        BlastForecast::Pending blast;
        blast.col = bomb.col;
        blast.row = bomb.row;
        if (bomb.exploding) {
            blast.exploding = true;
            blast.blastLeft = BlastForecast::kBlastFrames - (frame - blastAt_.at(bomb.id));
            blast.arms.assign(bomb.arms.begin(), bomb.arms.end());
            pending.push_back(blast);
            continue;
        }
        // Seen the frame after it was laid.
        blast.fuseLeft = BlastForecast::kFuseFrames - (frame - laidAt_.at(bomb.id)) - 1;
        pending.push_back(blast);
        // A kicked bomb goes off wherever it comes to rest.
        for (int stop : SlideStops::of(picture, bomb)) {
            blast.col = colOf(stop);
            blast.row = rowOf(stop);
            if (blast.col != bomb.col || blast.row != bomb.row) pending.push_back(blast);
        }
    }
    addBossFire(picture, frame, pending);
    return pending;
}

void Bot::rememberBossAttacks(const BoardPicture& picture, int frame) {
    std::map<int, BossAttack> attacks;
    const int playerCol = BoardPicture::cellOf(picture.player.x);
    const int playerRow = BoardPicture::cellOf(picture.player.y);
    for (const BoardPicture::Enemy& enemy : picture.enemies) {
        if (!enemy.boss || !enemy.attacking) continue;
        const int col = BoardPicture::cellOf(enemy.x);
        const int row = BoardPicture::cellOf(enemy.y);
        const auto seen = bossAttacks_.find(BoardPicture::indexOf(col, row));
        if (seen != bossAttacks_.end() && frame - seen->second.seenAt < kAttackFrames) {
            attacks[BoardPicture::indexOf(col, row)] = seen->second;
            continue;
        }
        BossAttack attack;
        attack.seenAt = seen == bossAttacks_.end() ? frame : seen->second.seenAt + kAttackFrames;
        attack.dir = wayAlongLine(col, row, playerCol, playerRow);
        attacks[BoardPicture::indexOf(col, row)] = attack;
    }
    bossAttacks_ = std::move(attacks);
}

namespace {

// A bullet sweeps its row or column cell by cell until a tile stops it or
// it meets a bomb, which it sets off; each cell is told as a blast while the
// bullet passes it. The bullet is at (x, y) `at` frames from now.
void addBulletPath(const BoardPicture& picture, float x, float y, int dir, int at,
                   std::vector<BlastForecast::Pending>& blasts) {
    const int col = BoardPicture::cellOf(x);
    const int row = BoardPicture::cellOf(y);
    const float along = dir == 0 || dir == 2 ? x : y;
    const float sign = dir == 0 || dir == 1 ? 1.0f : -1.0f;
    for (int i = 0;; ++i) {
        const int c = col + BoardPicture::kSteps[dir][0] * i;
        const int r = row + BoardPicture::kSteps[dir][1] * i;
        const Cell kind = picture.at(c, r);
        if (i > 0 && (kind == Cell::Wall || kind == Cell::Crate)) return;
        const float centre = BoardPicture::centreOf(dir == 0 || dir == 2 ? c : r);
        const float ahead = sign * (centre - along);
        if (i > 0 && bombAt(picture, BoardPicture::indexOf(c, r))) {
            // Stopped at the centre of the cell before, it sets the bomb off.
            const int burst = at + static_cast<int>((ahead - BoardPicture::kCell) / kBulletUnitsPerFrame);
            for (BlastForecast::Pending& bomb : blasts) {
                if (!bomb.exploding && bomb.col == c && bomb.row == r) bomb.fuseLeft = std::min(bomb.fuseLeft, burst);
            }
            return;
        }
        const int from = at + static_cast<int>(std::floor((ahead - kBulletReach) / kBulletUnitsPerFrame));
        const int to = at + static_cast<int>(std::ceil((ahead + kBulletReach) / kBulletUnitsPerFrame));
        if (to < 0) continue;
        BlastForecast::Pending shot;
        shot.col = c;
        shot.row = r;
        shot.exploding = true;
        shot.breaks = false;
        shot.fuseLeft = std::max(0, from);
        shot.blastLeft = to - shot.fuseLeft;
        shot.arms.assign(4, 0);
        blasts.push_back(shot);
    }
}

}  // namespace

// A boss winding up fires the way it aims once its wind-up ends; a bullet
// in flight goes on the way it flies.
void Bot::addBossFire(const BoardPicture& picture, int frame, std::vector<BlastForecast::Pending>& blasts) const {
    for (const BoardPicture::Enemy& enemy : picture.enemies) {
        if (!enemy.boss || !enemy.attacking) continue;
        const int col = BoardPicture::cellOf(enemy.x);
        const int row = BoardPicture::cellOf(enemy.y);
        const auto attack = bossAttacks_.find(BoardPicture::indexOf(col, row));
        const int seenAt = attack == bossAttacks_.end() ? frame : attack->second.seenAt;
        const int dir = attack == bossAttacks_.end() ? -1 : attack->second.dir;
        const int release = std::max(0, seenAt + kAttackFrames - 1 - frame);
        for (int way = 0; way < 4; ++way) {
            if (dir >= 0 && way != dir) continue;
            addBulletPath(picture, BoardPicture::centreOf(col), BoardPicture::centreOf(row), way, release, blasts);
        }
    }
    for (const BoardPicture::Bullet& bullet : picture.bullets) {
        if (bullet.dir > 3) continue;
        addBulletPath(picture, bullet.x, bullet.y, bullet.dir, 0, blasts);
    }
}

void Bot::reckonEnemies(Reckoning& reckoning, int laidAt) const {
    const BoardPicture& picture = *reckoning.picture;
    reckoning.enemyFrames.assign(kCells, kFar);
    for (const BoardPicture::Enemy& enemy : picture.enemies) {
        // Winding up or frozen by a hit, it walks nowhere for a while.
        const bool still = enemy.frozen || enemy.attacking;
        const float framesPerCell =
            BoardPicture::kCell * 60.0f / std::max(1.0f, enemy.speed) + (still ? kStillFrames : 0.0f);
        std::vector<int> depth(kCells, kFar);
        std::deque<int> queue;
        for (int cell : cellsUnder(enemy.x, enemy.y)) {
            depth[cell] = 0;
            queue.push_back(cell);
        }
        if (enemy.boss) {
            reckonBoss(reckoning, enemy, framesPerCell, queue);
            continue;
        }
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            const int frames = static_cast<int>(depth[cell] * framesPerCell);
            reckoning.enemyFrames[cell] = std::min(reckoning.enemyFrames[cell], frames);
            if (depth[cell] >= reachDepth(enemy)) continue;
            for (const auto& step : BoardPicture::kSteps) {
                const int col = colOf(cell) + step[0];
                const int row = rowOf(cell) + step[1];
                if (!BoardPicture::inside(col, row)) continue;
                const int next = BoardPicture::indexOf(col, row);
                if (depth[next] != kFar || !enemyMayEnter(picture, enemy, next, laidAt)) continue;
                depth[next] = depth[cell] + 1;
                queue.push_back(next);
            }
        }
        if (enemy.charges()) reckonCharge(reckoning, enemy, framesPerCell, laidAt);
    }
}

// A boss is slow and must be met beside it: it closes only the cells it
// stands on and the one it walks into.
void Bot::reckonBoss(Reckoning& reckoning, const BoardPicture::Enemy& enemy, float framesPerCell,
                     const std::deque<int>& under) const {
    for (int cell : under) reckoning.enemyFrames[cell] = 0;
    if (enemy.dir > 3 || enemy.attacking) return;
    const int col = BoardPicture::cellOf(enemy.x) + BoardPicture::kSteps[enemy.dir][0];
    const int row = BoardPicture::cellOf(enemy.y) + BoardPicture::kSteps[enemy.dir][1];
    if (!BoardPicture::inside(col, row)) return;
    const int ahead = BoardPicture::indexOf(col, row);
    reckoning.enemyFrames[ahead] = std::min(reckoning.enemyFrames[ahead], static_cast<int>(framesPerCell / 2));
}

// A charger runs straight down an open line at a player it sees there.
void Bot::reckonCharge(Reckoning& reckoning, const BoardPicture::Enemy& enemy, float framesPerCell,
                       int laidAt) const {
    const BoardPicture& picture = *reckoning.picture;
    const int col = BoardPicture::cellOf(enemy.x);
    const int row = BoardPicture::cellOf(enemy.y);
    const int sight = static_cast<int>(enemy.chaseRadius / BoardPicture::kCell);
    for (const auto& step : BoardPicture::kSteps) {
        for (int i = 1; i <= sight; ++i) {
            const int cell = BoardPicture::indexOf(col + step[0] * i, row + step[1] * i);
            if (!BoardPicture::inside(col + step[0] * i, row + step[1] * i) ||
                !enemyMayEnter(picture, enemy, cell, laidAt)) {
                break;
            }
            reckoning.enemyFrames[cell] = std::min(reckoning.enemyFrames[cell], static_cast<int>(i * framesPerCell));
        }
    }
}

void Bot::reckonFireLines(Reckoning& reckoning) const {
    const BoardPicture& picture = *reckoning.picture;
    reckoning.inFire.assign(kCells, false);
    for (const BoardPicture::Enemy& enemy : picture.enemies) {
        if (!enemy.boss) continue;
        const int col = BoardPicture::cellOf(enemy.x);
        const int row = BoardPicture::cellOf(enemy.y);
        // One cell more than its reach: it walks while the player stands.
        const int reach = static_cast<int>(enemy.fireRange / BoardPicture::kCell) + 1;
        for (const auto& step : BoardPicture::kSteps) {
            for (int i = 1; i <= reach; ++i) {
                const int c = col + step[0] * i;
                const int r = row + step[1] * i;
                const Cell kind = picture.at(c, r);
                if (kind == Cell::Wall || kind == Cell::Crate) break;
                reckoning.inFire[BoardPicture::indexOf(c, r)] = true;
                if (bombAt(picture, BoardPicture::indexOf(c, r))) break;
            }
        }
    }
}

void Bot::reckonBlocked(Reckoning& reckoning) const {
    const BoardPicture& picture = *reckoning.picture;
    reckoning.blocked.assign(kCells, true);
    for (int cell = 0; cell < kCells; ++cell) {
        if (picture.at(colOf(cell), rowOf(cell)) != Cell::Floor) continue;
        reckoning.blocked[cell] = false;
    }
    for (const BoardPicture::Bomb& bomb : picture.bombs)
        reckoning.blocked[BoardPicture::indexOf(bomb.col, bomb.row)] = true;
}

bool Bot::isRefuge(const Reckoning& reckoning, const BlastForecast& blasts, int cell, int arrival) const {
    return blasts.lastHit(cell) < arrival && reckoning.enemyFrames[cell] - arrival >= kRefugeFrames &&
           !reckoning.inFire[cell];
}

// Cells the player can still go on to from a refuge ahead of every enemy:
// a refuge with none is a pocket it may be trapped in.
int Bot::roomAround(const Reckoning& reckoning, const BlastForecast& blasts, int refuge, int arrival) const {
    constexpr int kMostRoom = 8;
    constexpr int kAheadFrames = 30;
    std::vector<int> depth(kCells, -1);
    std::deque<int> queue = {refuge};
    depth[refuge] = 0;
    int room = 0;
    while (!queue.empty() && room < kMostRoom) {
        const int cell = queue.front();
        queue.pop_front();
        for (const auto& step : BoardPicture::kSteps) {
            const int col = colOf(cell) + step[0];
            const int row = rowOf(cell) + step[1];
            if (!BoardPicture::inside(col, row)) continue;
            const int next = BoardPicture::indexOf(col, row);
            if (depth[next] >= 0 || reckoning.blocked[next] || blasts.covered(next)) continue;
            depth[next] = depth[cell] + 1;
            const int there = arrival + depth[next] * reckoning.stepFrames;
            if (reckoning.enemyFrames[next] - there < kAheadFrames) continue;
            ++room;
            queue.push_back(next);
        }
    }
    return room;
}

int Bot::nearestRefuge(const Reckoning& reckoning, const BlastForecast& blasts, const RouteSearch& search) const {
    // A refuge near at hand may be a pocket the enemies close: the farther
    // ahead of them, and the more room around it, the better.
    constexpr int kComfortFrames = 180;
    constexpr int kRoomWorth = 15;
    constexpr std::size_t kWeighed = 8;
    std::vector<std::pair<int, int>> refuges;
    int widest = -1;
    int widestLead = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const int arrival = search.arrival(cell);
        if (arrival == RouteSearch::kUnreached || blasts.lastHit(cell) >= arrival) continue;
        const int lead = reckoning.enemyFrames[cell] - arrival - (reckoning.inFire[cell] ? kRefugeFrames : 0);
        if (widest < 0 || lead > widestLead) {
            widest = cell;
            widestLead = lead;
        }
        if (!isRefuge(reckoning, blasts, cell, arrival)) continue;
        refuges.push_back({2 * std::min(lead, kComfortFrames) - arrival, cell});
    }
    if (refuges.empty()) return widest;
    std::sort(refuges.rbegin(), refuges.rend());
    int best = -1;
    int bestScore = 0;
    for (std::size_t i = 0; i < refuges.size() && i < kWeighed; ++i) {
        const int cell = refuges[i].second;
        const int score = refuges[i].first + kRoomWorth * roomAround(reckoning, blasts, cell, search.arrival(cell));
        if (best < 0 || score > bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    return best;
}

// The reckoning is the soonest any enemy could be in each cell, and the
// search asks to be in and out of a cell before that: with an enemy at hand
// every way may close so, and the player would stand where the enemy comes.
// A step into a cell before the enemy could be there is a chance where
// standing is none.
std::vector<int> Bot::dodgeRoute(const Reckoning& reckoning, const BlastForecast& blasts) const {
    std::vector<int> entered(kCells);
    for (int cell = 0; cell < kCells; ++cell) entered[cell] = reckoning.enemyFrames[cell] + reckoning.stepFrames;
    const RouteSearch loose(blasts, reckoning.blocked, entered, reckoning.start, reckoning.stepFrames);
    const int way = nearestRefuge(reckoning, blasts, loose);
    if (way < 0 || way == reckoning.start) return {};
    return loose.routeTo(way);
}

bool Bot::canEscapeBombAt(const Reckoning& reckoning, const BlastForecast& blasts, int cell, int leastRoom) const {
    return canEscapeBombFrom(reckoning, blasts, cell, cell, leastRoom);
}

bool Bot::canEscapeBombFrom(const Reckoning& reckoning, const BlastForecast& blasts, int cell, int from,
                            int leastRoom) const {
    return escapesLaidBomb(reckoning, blasts.withBomb(colOf(cell), rowOf(cell), BlastForecast::kFuseFrames), cell,
                           from, leastRoom);
}

bool Bot::escapesLaidBomb(const Reckoning& reckoning, const BlastForecast& after, int cell, int from,
                          int leastRoom) const {
    // The bomb stands in the way of every enemy that does not eat it.
    Reckoning laid = reckoning;
    laid.blocked[cell] = true;
    reckonEnemies(laid, cell);
    const RouteSearch search(after, laid.blocked, laid.enemyFrames, from, laid.stepFrames);
    const int refuge = nearestRefuge(laid, after, search);
    return refuge >= 0 && search.arrival(refuge) <= kEscapeFrames &&
           isRefuge(laid, after, refuge, search.arrival(refuge)) &&
           roomAround(laid, after, refuge, search.arrival(refuge)) >= leastRoom;
}

bool Bot::canEscapeBossBomb(const Reckoning& reckoning, int frame, int cell) const {
    const BoardPicture& picture = *reckoning.picture;
    BoardPicture laidPicture = picture;
    BoardPicture::Bomb bomb;
    bomb.col = colOf(cell);
    bomb.row = rowOf(cell);
    laidPicture.bombs.push_back(bomb);
    // The shots are told again with the bomb in their way.
    std::vector<BlastForecast::Pending> pending = pendingBlasts(picture, frame);
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [](const BlastForecast::Pending& blast) { return !blast.breaks; }),
                  pending.end());
    BlastForecast::Pending laid;
    laid.col = bomb.col;
    laid.row = bomb.row;
    laid.fuseLeft = BlastForecast::kFuseFrames;
    pending.push_back(laid);
    // The bullet as many frames early as a step planned from a cell's
    // centre may be late.
    constexpr int kSpareFrames = 8;
    addBossFire(laidPicture, frame + kSpareFrames, pending);
    // A boss that is not winding up yet begins now: the player stands in
    // its line, on the bomb.
    for (const BoardPicture::Enemy& enemy : picture.enemies) {
        if (!enemy.boss || enemy.attacking) continue;
        const int col = BoardPicture::cellOf(enemy.x);
        const int row = BoardPicture::cellOf(enemy.y);
        const int dir = wayAlongLine(col, row, bomb.col, bomb.row);
        if (dir < 0) continue;
        const float dx = BoardPicture::centreOf(bomb.col) - enemy.x;
        const float dy = BoardPicture::centreOf(bomb.row) - enemy.y;
        if (std::hypot(dx, dy) > enemy.fireRange) continue;
        bool clear = true;
        for (int c = col + BoardPicture::kSteps[dir][0], r = row + BoardPicture::kSteps[dir][1];
             c != bomb.col || r != bomb.row; c += BoardPicture::kSteps[dir][0], r += BoardPicture::kSteps[dir][1]) {
            const Cell kind = picture.at(c, r);
            clear = clear && kind != Cell::Wall && kind != Cell::Crate && !bombAt(picture, BoardPicture::indexOf(c, r));
        }
        if (clear) {
            addBulletPath(laidPicture, BoardPicture::centreOf(col), BoardPicture::centreOf(row), dir,
                          kAttackFrames - 1 - kSpareFrames, pending);
        }
    }
    const BlastForecast after(laidPicture, std::move(pending));
    return escapesLaidBomb(reckoning, after, cell, cell, 0);
}

// A way no enemy comes near while the player walks it, to a refuge with
// room around it: with a bomb burning behind, the player has no bomb's
// width of margin to spare.
bool Bot::isQuietWay(const Reckoning& reckoning, const BlastForecast& blasts, const std::vector<int>& route) const {
    constexpr int kQuietFrames = 180;
    constexpr int kQuietRoom = 3;
    if (route.size() < 2) return false;
    for (std::size_t step = 0; step < route.size(); ++step) {
        const int at = static_cast<int>(step) * reckoning.stepFrames;
        if (reckoning.enemyFrames[route[step]] - at < kQuietFrames) return false;
    }
    const int end = route.back();
    const int arrival = static_cast<int>(route.size() - 1) * reckoning.stepFrames;
    return isRefuge(reckoning, blasts, end, arrival) && roomAround(reckoning, blasts, end, arrival) >= kQuietRoom;
}

bool Bot::enemyWithinBlast(const Reckoning& reckoning, int cell) const {
    const BoardPicture& picture = *reckoning.picture;
    const int col = colOf(cell);
    const int row = rowOf(cell);
    for (const BoardPicture::Enemy& enemy : picture.enemies) {
        const int ec = BoardPicture::cellOf(enemy.x);
        const int er = BoardPicture::cellOf(enemy.y);
        if (ec != col && er != row) continue;
        if (std::abs(ec - col) + std::abs(er - row) > picture.hud.power + 1) continue;
        return true;
    }
    return false;
}

int Bot::bombWorth(const Reckoning& reckoning, const BlastForecast& blasts, int cell) const {
    const BoardPicture& picture = *reckoning.picture;
    const std::vector<int>& doomed = blasts.doomedCrates();
    int worth = 0;
    for (const auto& step : BoardPicture::kSteps) {
        for (int i = 1; i <= picture.hud.power; ++i) {
            const int col = colOf(cell) + step[0] * i;
            const int row = rowOf(cell) + step[1] * i;
            const Cell kind = picture.at(col, row);
            if (kind == Cell::Crate) {
                if (!std::binary_search(doomed.begin(), doomed.end(), BoardPicture::indexOf(col, row))) ++worth;
                break;
            }
            if (kind == Cell::Wall) break;
        }
    }
    constexpr int kEnemyWorth = 2;
    if (enemyWithinBlast(reckoning, cell)) worth += kEnemyWorth;
    return worth;
}

int Bot::chooseBombSpot(const Reckoning& reckoning, const BlastForecast& blasts, const RouteSearch& search) const {
    struct Spot {
        int cell;
        double score;
    };
    std::vector<Spot> spots;
    for (int cell = 0; cell < kCells; ++cell) {
        const int arrival = search.arrival(cell);
        if (arrival == RouteSearch::kUnreached || blasts.covered(cell) || reckoning.inFire[cell]) continue;
        if (reckoning.enemyFrames[cell] - arrival < kThreatFrames) continue;
        const int worth = bombWorth(reckoning, blasts, cell);
        if (worth == 0) continue;
        double score = worth / (arrival / static_cast<double>(reckoning.stepFrames) + 2.0);
        // Keep to the spot chosen before unless another is clearly better.
        if (cell == target_) score *= 1.5;
        spots.push_back({cell, score});
    }
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.score > b.score; });
    constexpr std::size_t kTried = 6;
    for (std::size_t i = 0; i < spots.size() && i < kTried; ++i) {
        if (canEscapeBombAt(reckoning, blasts, spots[i].cell, 0)) return spots[i].cell;
    }
    return -1;
}

int Bot::chooseItem(const Reckoning& reckoning, const BlastForecast& blasts, const RouteSearch& search) const {
    int best = -1;
    int bestArrival = 0;
    for (const BoardPicture::Item& item : reckoning.picture->items) {
        const int cell = BoardPicture::indexOf(item.col, item.row);
        const int arrival = search.arrival(cell);
        if (arrival == RouteSearch::kUnreached || blasts.lastHit(cell) >= arrival) continue;
        if (reckoning.inFire[cell] && item.type != kKeyItem) continue;
        // Gold buys in the store but wins nothing here: worth a step aside only.
        if (item.type == kGoldItem && arrival > kGoldSteps * reckoning.stepFrames) continue;
        if (best < 0 || arrival < bestArrival) {
            best = cell;
            bestArrival = arrival;
        }
    }
    return best;
}

bool Bot::bossAbout(const BoardPicture& picture) {
    return std::any_of(picture.enemies.begin(), picture.enemies.end(),
                       [](const BoardPicture::Enemy& enemy) { return enemy.boss; });
}

// Beside a boss the player waits where its line of fire and its sides
// allow, dead end or not.
bool Bot::huntersAbout(const BoardPicture& picture) {
    const auto& enemies = picture.enemies;
    return !bossAbout(picture) && std::any_of(enemies.begin(), enemies.end(), [](const BoardPicture::Enemy& enemy) {
               return enemy.chaseRadius > 0 && !enemy.charges();
           });
}

// The sides of a cell from which the player can run on ahead of every
// enemy, each side on its own: a dead end has one, so a hunter coming in
// by it leaves the player nowhere to go.
int Bot::waysOut(const Reckoning& reckoning, const BlastForecast& blasts, int cell, int arrival) const {
    constexpr int kWayCells = 4;
    constexpr int kAheadFrames = 30;
    int ways = 0;
    for (const auto& first : BoardPicture::kSteps) {
        const int col = colOf(cell) + first[0];
        const int row = rowOf(cell) + first[1];
        if (!BoardPicture::inside(col, row)) continue;
        std::vector<int> depth(kCells, -1);
        depth[cell] = 0;
        std::deque<int> queue;
        const auto reach = [&](int next, int steps) {
            if (depth[next] >= 0 || reckoning.blocked[next] || blasts.covered(next)) return;
            if (reckoning.enemyFrames[next] - (arrival + steps * reckoning.stepFrames) < kAheadFrames) return;
            depth[next] = steps;
            queue.push_back(next);
        };
        reach(BoardPicture::indexOf(col, row), 1);
        int cells = 0;
        while (!queue.empty() && cells < kWayCells) {
            const int here = queue.front();
            queue.pop_front();
            ++cells;
            for (const auto& step : BoardPicture::kSteps) {
                const int c = colOf(here) + step[0];
                const int r = rowOf(here) + step[1];
                if (BoardPicture::inside(c, r)) reach(BoardPicture::indexOf(c, r), depth[here] + 1);
            }
        }
        if (cells >= kWayCells) ++ways;
    }
    return ways;
}

// The nearest refuge with more than one way out, -1 for none.
int Bot::openRefuge(const Reckoning& reckoning, const BlastForecast& blasts, const RouteSearch& search) const {
    int best = -1;
    for (int cell = 0; cell < kCells; ++cell) {
        const int arrival = search.arrival(cell);
        if (arrival == RouteSearch::kUnreached || (best >= 0 && arrival >= search.arrival(best))) continue;
        if (!isRefuge(reckoning, blasts, cell, arrival) || waysOut(reckoning, blasts, cell, arrival) < kWaysOut) {
            continue;
        }
        best = cell;
    }
    return best;
}

// With nothing to open and no bomb in hand, wait where it is safe, as near
// the enemies as a refuge allows, so they come within reach.
// The lookout chosen before is kept unless another is two cells nearer the
// enemies: as they walk, the ranks of cells about as near change from frame
// to frame, and the player would turn back and forth between them while a
// hunter closes in.
int Bot::chooseLookout(const Reckoning& reckoning, const BlastForecast& blasts, const RouteSearch& search) {
    const BoardPicture& picture = *reckoning.picture;
    // A boss's aim moves the safe places as the boss walks and turns: there
    // the lookout is chosen afresh every frame.
    const bool boss = bossAbout(picture);
    std::vector<std::pair<int, int>> ranked;
    for (int cell = 0; cell < kCells; ++cell) {
        const int arrival = search.arrival(cell);
        if (arrival == RouteSearch::kUnreached || !isRefuge(reckoning, blasts, cell, arrival)) continue;
        int nearest = kFar;
        for (const BoardPicture::Enemy& enemy : picture.enemies) {
            nearest = std::min(nearest, std::abs(BoardPicture::cellOf(enemy.x) - colOf(cell)) +
                                            std::abs(BoardPicture::cellOf(enemy.y) - rowOf(cell)));
        }
        constexpr int kCellRank = 4;
        constexpr int kKeptCells = 2;
        const int kept = cell == lookout_ && !boss ? kKeptCells * kCellRank : 0;
        ranked.push_back({nearest * kCellRank + arrival / reckoning.stepFrames - kept, cell});
    }
    std::sort(ranked.begin(), ranked.end());
    // Not through a cell a blast will cover: there the bot would turn to
    // flee, and back again once out. Nor into a dead end while a hunter is
    // about: it walks in after the player.
    constexpr std::size_t kTried = 10;
    const bool hunted = huntersAbout(picture);
    std::size_t tried = 0;
    lookout_ = -1;
    for (std::size_t i = 0; i < ranked.size() && tried < kTried; ++i) {
        const int cell = ranked[i].second;
        if (hunted && waysOut(reckoning, blasts, cell, search.arrival(cell)) < kWaysOut) continue;
        ++tried;
        const std::vector<int> route = search.routeTo(cell);
        if (std::none_of(route.begin() + 1, route.end(), [&blasts](int at) { return blasts.covered(at); })) {
            lookout_ = cell;
            return lookout_;
        }
    }
    return -1;
}

// Beside a boss on its line, a bomb is what its own shot sets off at once,
// while the boss still stands winding up.
// The side chosen before is kept unless another is two steps nearer: with
// two sides about as near, the player would otherwise turn back and forth
// on the border between two cells, the nearer side changing each frame.
int Bot::chooseBossSide(const Reckoning& reckoning, const RouteSearch& search) {
    const BoardPicture& picture = *reckoning.picture;
    constexpr int kKeptSteps = 2;
    int best = -1;
    int bestArrival = 0;
    for (const BoardPicture::Enemy& enemy : picture.enemies) {
        if (!enemy.boss) continue;
        const int col = BoardPicture::cellOf(enemy.x);
        const int row = BoardPicture::cellOf(enemy.y);
        for (const auto& step : BoardPicture::kSteps) {
            for (int i = 1; i <= picture.hud.power; ++i) {
                const int c = col + step[0] * i;
                const int r = row + step[1] * i;
                if (picture.at(c, r) != Cell::Floor) break;
                const int cell = BoardPicture::indexOf(c, r);
                const int arrival = search.arrival(cell);
                if (arrival == RouteSearch::kUnreached || bombAt(picture, cell)) break;
                const int weighed = cell == bossSide_ ? arrival - kKeptSteps * reckoning.stepFrames : arrival;
                if (best < 0 || weighed < bestArrival) {
                    best = cell;
                    bestArrival = weighed;
                }
            }
        }
    }
    bossSide_ = best;
    return best;
}

// Where a hunter walks while it follows the player along a route: a step
// at a time down the shortest way to the player's cell, as long as the
// player is within its sight. Whether it stands in a blast of the
// forecast while it does.
bool Bot::hunterWalksIntoBlast(const Reckoning& reckoning, const BlastForecast& blasts,
                               const BoardPicture::Enemy& hunter, const std::vector<int>& route, int laidAt) const {
    const BoardPicture& picture = *reckoning.picture;
    const int framesPerCell = static_cast<int>(BoardPicture::kCell * 60.0f / std::max(1.0f, hunter.speed));
    int cell = BoardPicture::cellUnder(hunter.x, hunter.y);
    const int until = BlastForecast::kFuseFrames + BlastForecast::kBlastFrames;
    for (int at = hunter.frozen ? static_cast<int>(kStillFrames) : 0; at < until; at += framesPerCell) {
        if (blasts.hitBetween(cell, at, at + framesPerCell)) return true;
        const int onRoute = std::min(static_cast<int>(route.size()) - 1, at / reckoning.stepFrames);
        const int player = route[onRoute];
        const float dx = BoardPicture::centreOf(colOf(player)) - BoardPicture::centreOf(colOf(cell));
        const float dy = BoardPicture::centreOf(rowOf(player)) - BoardPicture::centreOf(rowOf(cell));
        // Caught before its blast goes off, the player is what the trap catches.
        if (player == cell) return false;
        if (std::hypot(dx, dy) > hunter.chaseRadius) continue;
        // One step down the shortest way, found from the player's end.
        std::vector<int> depth(kCells, kFar);
        std::deque<int> queue = {player};
        depth[player] = 0;
        while (!queue.empty() && depth[cell] == kFar) {
            const int here = queue.front();
            queue.pop_front();
            for (const auto& step : BoardPicture::kSteps) {
                const int col = colOf(here) + step[0];
                const int row = rowOf(here) + step[1];
                if (!BoardPicture::inside(col, row)) continue;
                const int next = BoardPicture::indexOf(col, row);
                if (depth[next] != kFar || (next != cell && !enemyMayEnter(picture, hunter, next, laidAt))) continue;
                depth[next] = depth[here] + 1;
                queue.push_back(next);
            }
        }
        // Past its search's reach it gives up the chase.
        constexpr int kMostChase = 10;
        if (depth[cell] == kFar || depth[cell] > kMostChase) continue;
        for (const auto& step : BoardPicture::kSteps) {
            const int col = colOf(cell) + step[0];
            const int row = rowOf(cell) + step[1];
            if (BoardPicture::inside(col, row) && depth[BoardPicture::indexOf(col, row)] == depth[cell] - 1) {
                cell = BoardPicture::indexOf(col, row);
                break;
            }
        }
    }
    return false;
}

// A bomb laid here, and a way to a refuge along which a hunter that
// follows the player walks into the blast: the refuge, or -1.
int Bot::trapRefuge(const Reckoning& reckoning, const BlastForecast& blasts, int cell) const {
    const BoardPicture& picture = *reckoning.picture;
    const BlastForecast after = blasts.withBomb(colOf(cell), rowOf(cell), BlastForecast::kFuseFrames);
    Reckoning laid = reckoning;
    laid.blocked[cell] = true;
    reckonEnemies(laid, cell);
    const RouteSearch search(after, laid.blocked, laid.enemyFrames, cell, laid.stepFrames);
    std::vector<std::pair<int, int>> refuges;
    for (int refuge = 0; refuge < kCells; ++refuge) {
        const int arrival = search.arrival(refuge);
        if (arrival == RouteSearch::kUnreached || arrival > kEscapeFrames) continue;
        if (!isRefuge(laid, after, refuge, arrival)) continue;
        refuges.push_back({arrival, refuge});
    }
    std::sort(refuges.begin(), refuges.end());
    constexpr std::size_t kTried = 12;
    constexpr int kTrapRoom = 2;
    for (std::size_t i = 0; i < refuges.size() && i < kTried; ++i) {
        const int refuge = refuges[i].second;
        if (roomAround(laid, after, refuge, refuges[i].first) < kTrapRoom) continue;
        const std::vector<int> route = search.routeTo(refuge);
        for (const BoardPicture::Enemy& enemy : picture.enemies) {
            if (enemy.boss || enemy.chaseRadius <= 0 || enemy.charges()) continue;
            if (hunterWalksIntoBlast(laid, after, enemy, route, cell)) return refuge;
        }
    }
    return -1;
}

int Bot::nearestEnemyCell(const Reckoning& reckoning, const RouteSearch& search) const {
    int best = -1;
    for (const BoardPicture::Enemy& enemy : reckoning.picture->enemies) {
        const int cell = BoardPicture::cellUnder(enemy.x, enemy.y);
        const int arrival = search.arrival(cell);
        if (arrival != RouteSearch::kUnreached && (best < 0 || arrival < search.arrival(best))) best = cell;
    }
    return best;
}

BotIntent Bot::centreOn(const Reckoning& reckoning, int cell) {
    heading_ = cell;
    const BoardPicture& picture = *reckoning.picture;
    const float tolerance = 60.0f / static_cast<float>(reckoning.stepFrames);
    const float dx = BoardPicture::centreOf(colOf(cell)) - picture.player.x;
    const float dy = BoardPicture::centreOf(rowOf(cell)) - picture.player.y;
    BotIntent intent;
    if (std::fabs(dx) > tolerance) {
        intent.dir = dx > 0 ? 0 : 2;
    } else if (std::fabs(dy) > tolerance) {
        intent.dir = dy > 0 ? 1 : 3;
    }
    return intent;
}

BotIntent Bot::walk(const Reckoning& reckoning, const std::vector<int>& route) {
    if (route.size() < 2 || route[1] == route[0]) return centreOn(reckoning, reckoning.start);
    heading_ = route[1];
    const BoardPicture& picture = *reckoning.picture;
    const int from = route[0];
    const int to = route[1];
    const bool across = colOf(to) != colOf(from);
    const float offLine = across ? picture.player.y - BoardPicture::centreOf(rowOf(from))
                                 : picture.player.x - BoardPicture::centreOf(colOf(from));
    BotIntent intent;
    if (std::fabs(offLine) > kOffLine) {
        intent.dir = across ? (offLine > 0 ? 3 : 1) : (offLine > 0 ? 2 : 0);
        return intent;
    }
    if (across) {
        intent.dir = colOf(to) > colOf(from) ? 0 : 2;
    } else {
        intent.dir = rowOf(to) > rowOf(from) ? 1 : 3;
    }
    return intent;
}

// With the explode button, the oldest bomb goes off the moment an enemy
// stands in its blast, or at once when no enemy could walk into it before
// its fuse ends; never while its blast or a chain of it would catch the
// player.
bool Bot::worthDetonating(const BoardPicture& picture, int frame) const {
    const auto oldest = std::find_if(picture.bombs.begin(), picture.bombs.end(), [](const BoardPicture::Bomb& bomb) {
        return bomb.priority == 1 && !bomb.exploding && !bomb.sliding;
    });
    if (oldest == picture.bombs.end()) return false;
    std::vector<BlastForecast::Pending> pending = pendingBlasts(picture, frame);
    const auto fuse = std::find_if(pending.begin(), pending.end(), [&oldest](const BlastForecast::Pending& blast) {
        return !blast.exploding && blast.col == oldest->col && blast.row == oldest->row;
    });
    if (fuse == pending.end()) return false;
    const int fuseLeft = fuse->fuseLeft;
    fuse->fuseLeft = 0;
    const BlastForecast now(picture, std::move(pending));
    const int burst = BlastForecast::kBlastFrames + BlastForecast::kMarginFrames;
    std::vector<int> near = cellsUnder(picture.player.x, picture.player.y);
    if (heading_ >= 0) near.push_back(heading_);
    if (std::any_of(near.begin(), near.end(), [&now, burst](int cell) { return now.hitBetween(cell, 0, burst); })) {
        return false;
    }
    for (const BoardPicture::Enemy& enemy : picture.enemies) {
        const int cell = BoardPicture::cellUnder(enemy.x, enemy.y);
        if (!enemy.frozen && now.hitBetween(cell, 0, BlastForecast::kMarginFrames)) return true;
    }
    Reckoning reckoning;
    reckoning.picture = &picture;
    reckonEnemies(reckoning, -1);
    for (int cell = 0; cell < kCells; ++cell) {
        if (now.hitBetween(cell, 0, burst) && reckoning.enemyFrames[cell] < fuseLeft + burst) return false;
    }
    return true;
}

BotIntent Bot::decide(const BoardPicture& picture, int frame) {
    BotIntent intent = act(picture, frame);
    intent.detonate = picture.hud.control && picture.playing && !picture.player.hit && worthDetonating(picture, frame);
    return intent;
}

BotIntent Bot::act(const BoardPicture& picture, int frame) {
    remember(picture, frame);
    rememberBossAttacks(picture, frame);
    if (picture.hud.armor && !wasArmored_) armoredAt_ = frame;
    wasArmored_ = picture.hud.armor;
    if (picture.player.hit && !wasHit_) hitAt_ = frame;
    wasHit_ = picture.player.hit;
    if (!picture.playing || picture.player.dead || picture.player.hit) {
        heading_ = -1;
        return {};
    }
    Reckoning reckoning;
    reckoning.picture = &picture;
    reckoning.start = BoardPicture::cellUnder(picture.player.x, picture.player.y);
    // Between two cells, the player plans from the one it is walking into:
    // planning from whichever it happens to be in sends it back and forth
    // across their border.
    if (heading_ >= 0 && isBetween(picture, reckoning.start, heading_)) reckoning.start = heading_;
    reckoning.stepFrames = playerStepFrames(picture);
    reckonEnemies(reckoning, -1);
    reckonFireLines(reckoning);
    reckonBlocked(reckoning);
    const BlastForecast blasts(picture, pendingBlasts(picture, frame));
    const RouteSearch search(blasts, reckoning.blocked, reckoning.enemyFrames, reckoning.start, reckoning.stepFrames);
    const int start = reckoning.start;
    const int bombsInHand = picture.hud.bombs - static_cast<int>(picture.bombs.size());
    const float dx = picture.player.x - BoardPicture::centreOf(colOf(start));
    const float dy = picture.player.y - BoardPicture::centreOf(rowOf(start));
    const bool centred = std::fabs(dx) <= kCentred && std::fabs(dy) <= kCentred;

    // An enemy near, or a boss in line: a bomb now, if there is a way out
    // of it. It may catch the enemy, and bars the way to all but eaters.
    const bool threatened = reckoning.enemyFrames[start] < kThreatFrames || reckoning.inFire[start];
    const int bossSide = bombsInHand > 0 ? chooseBossSide(reckoning, search) : -1;
    constexpr int kBossSideSteps = 2;
    // In the boss's aim the player steps on to the side beside it only while
    // it stands winding up, for a bomb it can lay there before the bullet
    // comes and get away from.
    const bool closingOnBoss =
        bossSide >= 0 && search.arrival(bossSide) <= kBossSideSteps * reckoning.stepFrames &&
        reckoning.enemyFrames[start] >= kThreatFrames &&
        (!blasts.covered(start) ||
         (bossWindingUp(picture, bossSide) && canEscapeBossBomb(reckoning, frame + search.arrival(bossSide), bossSide)));
    // Just hit: away from under the enemy before the player can be hurt again.
    const int protectedLeft = kProtectedFrames - (frame - hitAt_);
    if (protectedLeft > 0) {
        // From the cell it is in: a step planned from the one it is walking
        // into would be undone by the next.
        const int here = BoardPicture::cellUnder(picture.player.x, picture.player.y);
        const std::vector<int> unwatched(kCells, kFar);
        for (int slip : SlipAway::rank(picture, blasts, reckoning.blocked, here, reckoning.stepFrames, protectedLeft)) {
            // Not into a pocket the blasts to come close.
            const RouteSearch onward(blasts, reckoning.blocked, unwatched, slip, reckoning.stepFrames);
            if (nearestRefuge(reckoning, blasts, onward) < 0) continue;
            heading_ = -1;
            if (slip == here) return planned("slip", BotIntent{});
            Reckoning fromHere = reckoning;
            fromHere.start = here;
            return planned("slip", walk(fromHere, {here, slip}));
        }
    }
    // Under the shield nothing hurts: at the enemies, bombs laid on them,
    // while the shield outlasts a bomb laid now.
    if (picture.hud.armor && !picture.enemies.empty() && frame - armoredAt_ < kShieldFrames - kShieldMarginFrames) {
        if (bombsInHand > 0 && centred && enemyWithinBlast(reckoning, start)) {
            BotIntent intent = centreOn(reckoning, start);
            intent.bomb = true;
            return planned("shield-bomb", intent);
        }
        const std::vector<int> unwatched(kCells, kFar);
        const BlastForecast harmless(picture, {});
        const RouteSearch free(harmless, reckoning.blocked, unwatched, start, reckoning.stepFrames);
        const int prey = nearestEnemyCell(reckoning, free);
        if (prey >= 0) return planned("shield-chase", walk(reckoning, free.routeTo(prey)));
    }
    // A hunter near: a bomb here if the way out leads it into the blast.
    constexpr int kTrapFrames = 320;
    if (bombsInHand > 0 && centred && !blasts.covered(start) && reckoning.enemyFrames[start] < kTrapFrames) {
        const int refuge = trapRefuge(reckoning, blasts, start);
        if (refuge >= 0) {
            trap_ = refuge;
            BotIntent intent = centreOn(reckoning, start);
            intent.bomb = true;
            return planned("trap", intent);
        }
    }
    // On the way to a trap's refuge while it still is one.
    if (trap_ >= 0 && !picture.bombs.empty() && trap_ != start && search.arrival(trap_) != RouteSearch::kUnreached &&
        isRefuge(reckoning, blasts, trap_, search.arrival(trap_))) {
        return planned("trap-refuge", walk(reckoning, search.routeTo(trap_)));
    }
    trap_ = -1;
    const bool comingNear = reckoning.enemyFrames[start] < kAmbushFrames || reckoning.inFire[start];
    // With an enemy at hand, the way out must leave room to run on.
    constexpr int kAmbushRoom = 3;
    // The bomb falls in the cell under the player's centre: on the border,
    // the one it is leaving, while the way out starts from the one ahead.
    const int dropCell = BoardPicture::cellUnder(picture.player.x, picture.player.y);
    if (comingNear && bombsInHand > 0 && !blasts.covered(dropCell) &&
        canEscapeBombFrom(reckoning, blasts, dropCell, start, kAmbushRoom)) {
        BotIntent intent = centreOn(reckoning, start);
        intent.bomb = true;
        return planned("ambush", intent);
    }
    // Beside the boss in its aim the bomb is laid though the bullet comes:
    // the bomb is what the bullet meets.
    const bool besideBoss = bossSide >= 0 && bossSide == start && reckoning.enemyFrames[start] >= kThreatFrames;
    if (closingOnBoss || besideBoss) {
        if (bossSide != start) return planned("boss-side", walk(reckoning, search.routeTo(bossSide)));
        // The bullet leaves little time: the way out is planned from the
        // cell's centre, where the player stands first.
        if (dropCell == start && canEscapeBossBomb(reckoning, frame, start)) {
            BotIntent intent = centreOn(reckoning, start);
            intent.bomb = centred;
            return planned(centred ? "boss-bomb" : "boss-side", intent);
        }
    }
    // Out of a fuse's way the work goes on: the route search keeps off every
    // cell while a blast covers it, so the next bomb spot beyond the blast is
    // as good a way out as a refuge, and the bombs in hand are not left
    // idle while the first one burns.
    if (!threatened && blasts.covered(start) && bombsInHand > 0 && frame - hitAt_ >= kProtectedFrames) {
        const int next = chooseBombSpot(reckoning, blasts, search);
        if (next >= 0 && next != start && isQuietWay(reckoning, blasts, search.routeTo(next))) {
            target_ = next;
            return planned("bomb-next", walk(reckoning, search.routeTo(next)));
        }
    }
    if (threatened || blasts.covered(start)) {
        const int refuge = nearestRefuge(reckoning, blasts, search);
        if (refuge == start && reckoning.enemyFrames[start] < kThreatFrames) {
            const std::vector<int> dodge = dodgeRoute(reckoning, blasts);
            if (!dodge.empty()) return planned("dodge", walk(reckoning, dodge));
        }
        if (refuge >= 0) return planned("flee", walk(reckoning, search.routeTo(refuge)));
        // Hemmed in: a blast is sure, an enemy only may come. Out of the
        // blast's way past them, then.
        const std::vector<int> unwatched(kCells, kFar);
        const RouteSearch bold(blasts, reckoning.blocked, unwatched, start, reckoning.stepFrames);
        const int way = nearestRefuge(reckoning, blasts, bold);
        if (way >= 0) return planned("bolt", walk(reckoning, bold.routeTo(way)));
    }
    if (picture.hud.key && picture.enemies.empty()) {
        const int door = BoardPicture::indexOf(picture.doorCol, picture.doorRow);
        if (search.arrival(door) != RouteSearch::kUnreached) return planned("door", walk(reckoning, search.routeTo(door)));
    }
    const int item = chooseItem(reckoning, blasts, search);
    if (item >= 0) return planned("item", walk(reckoning, search.routeTo(item)));
    if (bossSide >= 0) return planned("boss-side", walk(reckoning, search.routeTo(bossSide)));
    if (bombsInHand > 0) {
        target_ = chooseBombSpot(reckoning, blasts, search);
        if (target_ == start && centred) {
            BotIntent intent;
            intent.bomb = true;
            return planned("bomb", intent);
        }
        if (target_ >= 0) return planned("bomb-spot", walk(reckoning, search.routeTo(target_)));
    }
    const int lookout = chooseLookout(reckoning, blasts, search);
    if (lookout >= 0) return planned("lookout", walk(reckoning, search.routeTo(lookout)));
    // Nothing to do, but not in a dead end a hunter may come into.
    if (huntersAbout(picture) && waysOut(reckoning, blasts, start, 0) < kWaysOut) {
        const int refuge = openRefuge(reckoning, blasts, search);
        if (refuge >= 0 && refuge != start) return planned("way-out", walk(reckoning, search.routeTo(refuge)));
    }
    return planned("stand", centreOn(reckoning, start));
}
