#pragma once

#include <deque>
#include <map>
#include <vector>

#include "tools/blastmaze-bot/BlastForecast.h"
#include "tools/blastmaze-bot/BoardPicture.h"
#include "tools/blastmaze-bot/BotIntent.h"
#include "tools/blastmaze-bot/RouteSearch.h"

// The player bot's mind: from what it sees in a frame, and what it remembers
// of earlier frames (when each bomb was laid, when each blast began), it
// chooses where to walk and when to lay a bomb. It keeps out of blasts to
// come and away from enemies and a boss's line of fire, opens crates,
// bombs enemies that come near, takes what crates give up, and leaves by
// the door once the key is found and every enemy is dead.
class Bot {
public:
    BotIntent decide(const BoardPicture& picture, int frame);

private:
    static constexpr int kCells = BoardPicture::kColumns * BoardPicture::kRows;
    static constexpr int kFar = 1000000;
    // The sides a waiting place needs to run on from while hunters are about.
    static constexpr int kWaysOut = 2;

    // One frame's reckoning, shared by the choices below.
    struct Reckoning {
        const BoardPicture* picture = nullptr;
        int start = 0;
        int stepFrames = 20;
        std::vector<int> enemyFrames;  // the soonest an enemy may be in each cell, kFar when out of reach
        std::vector<bool> inFire;     // on a boss's line of fire
        std::vector<bool> blocked;    // closed to the player
    };

    BotIntent act(const BoardPicture& picture, int frame);
    bool worthDetonating(const BoardPicture& picture, int frame) const;
    void remember(const BoardPicture& picture, int frame);
    std::vector<BlastForecast::Pending> pendingBlasts(const BoardPicture& picture, int frame) const;
    void addBossFire(const BoardPicture& picture, int frame, std::vector<BlastForecast::Pending>& blasts) const;
    // Each boss's wind-up: when it was first seen, and which way it aims.
    void rememberBossAttacks(const BoardPicture& picture, int frame);
    // laidAt: a bomb about to be laid there, -1 for none.
    void reckonEnemies(Reckoning& reckoning, int laidAt) const;
    void reckonCharge(Reckoning& reckoning, const BoardPicture::Enemy& enemy, float framesPerCell, int laidAt) const;
    void reckonBoss(Reckoning& reckoning, const BoardPicture::Enemy& enemy, float framesPerCell,
                    const std::deque<int>& under) const;
    void reckonFireLines(Reckoning& reckoning) const;
    void reckonBlocked(Reckoning& reckoning) const;

    int roomAround(const Reckoning& reckoning, const BlastForecast& blasts, int refuge, int arrival) const;
    bool isRefuge(const Reckoning& reckoning, const BlastForecast& blasts, int cell, int arrival) const;
    // The nearest refuge the search reaches; without one, the cell that
    // keeps the enemies farthest; -1 when nothing is reached.
    int nearestRefuge(const Reckoning& reckoning, const BlastForecast& blasts, const RouteSearch& search) const;
    // Cornered, the way to the cell that keeps the enemies farthest, through
    // cells the player is only in before any enemy could be; empty when
    // standing is as good.
    std::vector<int> dodgeRoute(const Reckoning& reckoning, const BlastForecast& blasts) const;
    // Whether a bomb laid at the cell now leaves a way to a refuge with at
    // least leastRoom cells to go on to.
    bool canEscapeBombAt(const Reckoning& reckoning, const BlastForecast& blasts, int cell, int leastRoom) const;
    // The same for a bomb falling at the cell while the player sets out from
    // another: on the border it plans from the cell it walks into.
    bool canEscapeBombFrom(const Reckoning& reckoning, const BlastForecast& blasts, int cell, int from,
                           int leastRoom) const;
    // The same with the forecast that has the bomb in it.
    bool escapesLaidBomb(const Reckoning& reckoning, const BlastForecast& after, int cell, int from,
                         int leastRoom) const;
    // A bomb beside a boss in its aim goes off when the bullet meets it, at
    // the end of the wind-up, and the bullet goes no farther: whether a way
    // out of that blast is left.
    bool canEscapeBossBomb(const Reckoning& reckoning, int frame, int cell) const;
    // How much a bomb at the cell would do: crates it opens, enemies near its arms.
    int bombWorth(const Reckoning& reckoning, const BlastForecast& blasts, int cell) const;
    int chooseBombSpot(const Reckoning& reckoning, const BlastForecast& blasts, const RouteSearch& search) const;
    int chooseItem(const Reckoning& reckoning, const BlastForecast& blasts, const RouteSearch& search) const;
    static bool bossAbout(const BoardPicture& picture);
    static bool huntersAbout(const BoardPicture& picture);
    int waysOut(const Reckoning& reckoning, const BlastForecast& blasts, int cell, int arrival) const;
    int openRefuge(const Reckoning& reckoning, const BlastForecast& blasts, const RouteSearch& search) const;
    int chooseLookout(const Reckoning& reckoning, const BlastForecast& blasts, const RouteSearch& search);
    int chooseBossSide(const Reckoning& reckoning, const RouteSearch& search);
    bool hunterWalksIntoBlast(const Reckoning& reckoning, const BlastForecast& blasts,
                              const BoardPicture::Enemy& hunter, const std::vector<int>& route, int laidAt) const;
    int trapRefuge(const Reckoning& reckoning, const BlastForecast& blasts, int cell) const;
    // The cell of the enemy the search reaches soonest, -1 for none.
    int nearestEnemyCell(const Reckoning& reckoning, const RouteSearch& search) const;
    bool enemyWithinBlast(const Reckoning& reckoning, int cell) const;
    bool isQuietWay(const Reckoning& reckoning, const BlastForecast& blasts, const std::vector<int>& route) const;

    // Both keep the cell the player walks to.
    BotIntent walk(const Reckoning& reckoning, const std::vector<int>& route);
    BotIntent centreOn(const Reckoning& reckoning, int cell);

    std::map<int, int> laidAt_;      // bomb id: the frame it was first seen
    std::map<int, int> blastAt_;     // bomb id: the frame its blast was first seen
    struct BossAttack {
        int seenAt = 0;
        int dir = -1;  // towards the player's cell when it began, -1 when the player stood in no line
    };
    std::map<int, BossAttack> bossAttacks_;  // by the cell the boss stands on while it winds up
    int target_ = -1;
    int bossSide_ = -1;
    int lookout_ = -1;  // the waiting place chosen last
    int heading_ = -1;
    int trap_ = -1;  // the refuge a trap's bomb was laid for
    int hitAt_ = -1000;  // the frame the player was last seen hit
    bool wasHit_ = false;
    int armoredAt_ = -100000;  // the frame the shield was last seen coming on
    bool wasArmored_ = false;
};
