/*
 * Plays bombs on small drawn levels, frame by frame, and checks fuses, blasts, crates, items,
 * enemies and pauses. A test stores the player's quantities, builds a level from a drawing, lays
 * bombs by placing the player and giving the lay command, then steps the level and reads its
 * state. Blasts are started by the fuse, by the explode button or directly through
 * explodingCommand, which spares the wait for the fuse. The order matters: quantities are stored
 * before the build, and a command's effects on the board are mostly seen only after a step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "src/board/BoardGrid.h"
#include "src/board/Environment.h"
#include "src/bombs/Bomb.h"
#include "src/enemies/BaseEnemy.h"
#include "src/player/BomberPlayer.h"
#include "src/player/PlayerPowerUp.h"
#include "src/services/SavedKeys.h"
#include "tests/game/LevelTestBed.h"
#include "tools/blastmaze-sim/HitEvents.h"

namespace gametest {
namespace {

using engine::Vec2;

// A laid bomb's fuse and its blast, in 1/60 s frames.
constexpr int kFuseFrames = 192;
// At 60 frames a second the fuse's 192 frames are 3.2 s and these 24 are 0.4 s.
constexpr int kBlastFrames = 24;

// The open room of columns 1 to 7 and rows 1 to 9, its one crate (the key's)
// in the top right corner.
const std::vector<std::string> kRoom = {
    "#########", "#......+#", "#.......#", "#.......#", "#.......#", "#.......#",
    "#.......#", "#.......#", "#.......#", "#S......#", "#########",
};

// Row 5: a fence at (1, 5), the bomb's place at (2, 5), floor, then two
// crates side by side at (4, 5) and (5, 5).
const std::vector<std::string> kCrateRow = {
    "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#~..++..#",
    "#.......#", "#.......#", "#.......#", "#S......#", "#########",
};

// Two crates at (3, 5) and (5, 5), one on either side of (4, 5).
const std::vector<std::string> kTwoCrates = {
    "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#..+.+..#",
    "#.......#", "#.......#", "#.......#", "#S......#", "#########",
};

// One crate at (4, 5) between the bomb places (3, 5) and (5, 5).
const std::vector<std::string> kCrateBetween = {
    "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#...+...#",
    "#.......#", "#.......#", "#.......#", "#S......#", "#########",
};

// Fixture that keeps the level under test and wraps the usual moves and queries, so a test can
// speak in cells of (column, row). Row 0 is the bottom wall and column 0 the left one.
class SceneBombs : public LevelTestBed {
protected:
    // Stored quantities are written before the build, as the store would hold them.
    GameScene* build(const std::vector<std::string>& drawing,
                     const std::vector<std::pair<const char*, int>>& stored = {}, int bombItems = 0) {
        for (const auto& [key, value] : stored) engine::KeyValueStore::getInstance().setIntegerForKey(key, value);
        engine::KeyValueStore::getInstance().flush();
        // A drawing's first string is the top row: of eleven strings the first is row 10 and the
        // last row 0. The place in the string is the column, so the '+' in kRoom's second string
        // is cell (7, 9) and the 'S' is (1, 1).
        LevelFixture fixture = levelFromDrawing(drawing);
        // Asks for this many extra-bomb items. The key needs a crate too, which is why the test
        // that asks for one uses a drawing with two crates.
        fixture.values.powerUpCounts[PU_BOMB] = bombItems;
        level = buildFixture(fixture);
        return level;
    }

    // Puts the player there directly, without walking, so walls and bombs on the way play no part.
    // With tiles of 40 units the centre of (7, 5) is (300, 220).
    void standAt(int column, int row) { level->getState().bomberPlayer->setPosition(BoardGrid::centreOf({column, row})); }

    // The bomb laid where the player stands, or null when laying was refused.
    Bomb* layAt(int column, int row) {
        standAt(column, row);
        // A refusal gives no return value, so it is recognised by the list not growing. A new bomb
        // is added at the back of the list within the command itself, so no step is needed.
        const std::size_t before = level->getBlasts().getActiveBombs().size();
        level->putBombCommand();
        if (level->getBlasts().getActiveBombs().size() == before) return nullptr;
        return level->getBlasts().getActiveBombs().back();
    }

    bool marked(int column, int row) const {
        return level->getGameUtility()->isPosBombAlreadyUsedByIndex({column, row});
    }

    // The grid is indexed by column first, then row.
    int tileType(int column, int row) const { return level->getState().tileGrid[column][row]->getEnvironmentType(); }

    // A bomb still on its fuse has not exploded, and one whose blast is over is no longer shown,
    // so both conditions are needed.
    static bool blastOnScreen(const Bomb* bomb) { return bomb->isVisible() && bomb->getAlreadyExploded(); }

    // Uncovered items are in activePowerUps; powerUps also holds the ones still hidden under
    // crates, so being found there would prove nothing.
    bool isRevealed(const PlayerPowerUp* item) const {
        const std::vector<PlayerPowerUp*>& lying = level->getState().activePowerUps;
        return std::find(lying.begin(), lying.end(), item) != lying.end();
    }

    // Gives the first item of the type, hidden or not, or null when the level has none.
    PlayerPowerUp* itemOfType(PowerUpType type) const {
        for (PlayerPowerUp* item : level->getState().powerUps) {
            if (item->getPowerUpType() == type) return item;
        }
        return nullptr;
    }

    // Set by build, or by the test itself when it needs enemies and calls buildFixture. It must be
    // set again after leaveLevel before it is used.
    GameScene* level = nullptr;
};

TEST_F(SceneBombs, WithOneBombTheNextIsLaidOnlyWhenTheFirstBlastHasEnded) {
    ASSERT_NE(build(kRoom), nullptr);
    ASSERT_EQ(level->getState().bombQuantity, 1);
    Bomb* first = layAt(2, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(marked(2, 2));
    EXPECT_EQ(first->getExplodingPriority(), 1);
    EXPECT_EQ(layAt(5, 5), nullptr) << "one bomb on the board is the limit";

    // Frames count from 1, so 0 means "not seen yet"; the check on blastStart below keeps the
    // first frame of the blast rather than the latest.
    int blastStart = 0;
    int laidAgain = 0;
    Bomb* second = nullptr;
    // Tries to lay a bomb after each frame, so laidAgain is the first frame that allows it: about
    // 192 + 24 = 216. The five spare frames end the loop if no bomb is ever allowed.
    for (int frame = 1; frame <= kFuseFrames + kBlastFrames + 5 && !second; ++frame) {
        step();
        if (!blastStart && blastOnScreen(first)) blastStart = frame;
        second = layAt(5, 5);
        if (second) laidAgain = frame;
    }
    EXPECT_NEAR(blastStart, kFuseFrames, 1) << "3.2 s after it was laid";
    EXPECT_EQ(laidAgain - blastStart, kBlastFrames) << "0.4 s after the blast started, not when it started";
    EXPECT_FALSE(marked(2, 2));
    // Both pointers are the same object, so from here on first no longer describes the old bomb.
    EXPECT_EQ(second, first) << "the idle bomb comes back from the pool";
    EXPECT_EQ(second->getExplodingPriority(), 1);
    EXPECT_EQ(level->getBlasts().getActiveBombCount(), 1);
    EXPECT_TRUE(level->getBlasts().getExplodingBombs().empty());
}

TEST_F(SceneBombs, LayingIsRefusedOnABombOrATileOrWhileStopped) {
    // Three bombs are allowed and at most two lie on the board, so no refusal here can come from
    // the limit.
    ASSERT_NE(build(kCrateRow, {{SavedKeys::BOMB_QUANTITY, 3}}), nullptr);
    ASSERT_NE(layAt(2, 2), nullptr);
    EXPECT_EQ(layAt(2, 2), nullptr) << "a cell holds one bomb";
    EXPECT_EQ(layAt(1, 5), nullptr) << "the fence's cell is not empty";
    level->handlePauseGame();
    EXPECT_EQ(layAt(3, 3), nullptr);
    level->handleUnpauseGame();
    // The same cell that was refused during the pause, so the pause alone was the reason.
    EXPECT_NE(layAt(3, 3), nullptr);
    EXPECT_EQ(level->getBlasts().getActiveBombCount(), 2);
}

TEST_F(SceneBombs, AnArmStopsAtTheFirstTileBreakingOnlyTheFirstCrateAndPassesFences) {
    // Power 3 would carry the right arm from column 2 to column 5, so the second crate is within
    // reach and is spared only because the first one stops the arm.
    ASSERT_NE(build(kCrateRow, {{SavedKeys::POWER_QUANTITY, 3}}), nullptr);
    ASSERT_EQ(tileType(1, 5), 21);
    // The crate's type is noted while it is whole, to compare with its neighbour after the blast.
    const int crate = tileType(4, 5);
    Bomb* bomb = layAt(2, 5);
    ASSERT_NE(bomb, nullptr);

    const PerDirection<int> lengths = level->getBlasts().checkDirLenExplosion(bomb);
    // Left over the fence to the wall, right one cell to the crate, up three
    // cells of floor, down three to the wall.
    EXPECT_EQ(lengths.values, perArm(1, 1, 3, 3).values);
    // The crate's own cell is not part of the arm's length: the right arm covers column 3 only,
    // and the crate at column 4 goes into this list of tiles to break.
    ASSERT_EQ(bomb->getExplodeTileList().size(), 1u);
    EXPECT_EQ(bomb->getExplodeTileList()[0], level->getState().tileGrid[4][5]);

    level->getBlasts().explodingCommand(bomb);
    // One second, past the 0.75 s (45 frames) that a crate takes to break.
    step(60);
    EXPECT_EQ(tileType(4, 5), ENV_EMPTY) << "broken 0.75 s after the blast";
    EXPECT_EQ(tileType(5, 5), crate) << "behind the first crate nothing breaks";
    EXPECT_EQ(tileType(1, 5), 21) << "the fence is passed, not broken";
}

TEST_F(SceneBombs, ACrateReachedAgainWhileBreakingStaysCentredOnItsCell) {
    // Two bombs must lie at once. The crate between them stops the left blast, so the right bomb
    // is still there to be set off by hand.
    ASSERT_NE(build(kCrateBetween, {{SavedKeys::BOMB_QUANTITY, 2}}), nullptr);
    const Environment* crate = level->getState().tileGrid[4][5];
    // Cell (4, 5) with 40-unit tiles starts at x = 4 * 40 and y = 5 * 40. Half a tile up from 200
    // is the 220 expected below; raising it twice would give 240.
    const engine::Rect cell(160, 200, 40, 40);
    Bomb* left = layAt(3, 5);
    Bomb* right = layAt(5, 5);
    ASSERT_NE(right, nullptr);

    level->getBlasts().explodingCommand(left);
    step();
    EXPECT_FLOAT_EQ(crate->getPositionY(), 220) << "centred: raised by half a tile";
    EXPECT_EQ(crate->getEnvRect(), cell);

    // The second blast finds the crate still breaking and breaks it again.
    level->getBlasts().explodingCommand(right);
    EXPECT_EQ(right->getExplodeTileList(), std::vector<Environment*>{level->getState().tileGrid[4][5]});
    step();
    EXPECT_FLOAT_EQ(crate->getPositionY(), 220) << "not raised a second time";
    EXPECT_EQ(crate->getEnvRect(), cell) << "it still blocks its own cell only";
    EXPECT_FLOAT_EQ(crate->getGlobalZOrder(), 99);
    // Brings the second blast to 51 frames, past the 45 that breaking takes even if it had started
    // afresh.
    step(50);
    EXPECT_EQ(tileType(4, 5), ENV_EMPTY);
}

TEST_F(SceneBombs, AnUncoveredItemSurvivesItsBlastAndDiesInTheNextButTheKeyNever) {
    // Two crates hold two items, the key and one extra bomb. Which crate hides which does not
    // matter, because a bomb at (4, 5) reaches both.
    ASSERT_NE(build(kTwoCrates, {}, 1), nullptr);
    PlayerPowerUp* key = itemOfType(PU_KEY);
    PlayerPowerUp* extraBomb = itemOfType(PU_BOMB);
    ASSERT_NE(key, nullptr);
    ASSERT_NE(extraBomb, nullptr);
    EXPECT_FALSE(key->isVisible());

    level->getBlasts().explodingCommand(layAt(4, 5));
    step(2);
    EXPECT_TRUE(isRevealed(key));
    EXPECT_TRUE(isRevealed(extraBomb)) << "uncovered while the crate is still breaking";
    EXPECT_TRUE(extraBomb->isVisible());
    // Until the crates have broken (0.75 s) they still stop the arms.
    step(60);
    EXPECT_TRUE(isRevealed(extraBomb)) << "the blast that uncovered it left it";

    // The one allowed bomb is free again, since the first blast ended long before these 62 frames
    // were over. With the crates gone, its arms now reach the cells where the items lie.
    level->getBlasts().explodingCommand(layAt(4, 5));
    step(2);
    EXPECT_FALSE(isRevealed(extraBomb));
    EXPECT_FALSE(extraBomb->isVisible());
    // A destroyed item is moved to a cell far off the board, so no cell of the level can match it.
    EXPECT_EQ(extraBomb->getIndexInBoard(), (Cell{-2000, -2000}));
    EXPECT_TRUE(isRevealed(key));
    EXPECT_TRUE(key->isVisible());
}

TEST_F(SceneBombs, ABombInAnArmGoesOffAtOnceWhateverItsFuse) {
    ASSERT_NE(build(kRoom, {{SavedKeys::BOMB_QUANTITY, 2}}), nullptr);
    Bomb* first = layAt(3, 4);
    step(60);
    Bomb* second = layAt(4, 4);
    ASSERT_NE(second, nullptr);
    // Brings the first bomb to frame 194, just past its fuse. The second is then only 134 frames
    // old and would have had 58 to go, so only the neighbour's arm can have set it off.
    step(kFuseFrames - 60 + 2);
    EXPECT_TRUE(blastOnScreen(first));
    EXPECT_TRUE(blastOnScreen(second)) << "a second early";
    EXPECT_EQ(level->getBlasts().getExplodingBombs().size(), 2u);
    EXPECT_TRUE(level->getBlasts().getActiveBombs().empty());
    // Long enough for both blasts, which started within a frame or two of each other, to end and
    // give their cells back.
    step(kBlastFrames);
    EXPECT_EQ(level->getBlasts().getActiveBombCount(), 0);
    EXPECT_FALSE(marked(3, 4));
    EXPECT_FALSE(marked(4, 4));
}

TEST_F(SceneBombs, RemoteDetonationSetsOffTheOldestAndTheRestCloseUp) {
    // The three cells share no row or column, so no blast can set off another bomb and each
    // explosion must come from the button.
    ASSERT_NE(build(kRoom, {{SavedKeys::BOMB_QUANTITY, 3}, {SavedKeys::CONTROL_BOMB_ENABLE, 1}}), nullptr);
    Bomb* oldest = layAt(2, 2);
    Bomb* middle = layAt(4, 4);
    Bomb* youngest = layAt(6, 6);
    ASSERT_NE(youngest, nullptr);
    EXPECT_EQ(middle->getExplodingPriority(), 2);
    EXPECT_EQ(youngest->getExplodingPriority(), 3);

    level->explodeCommand();
    step();
    EXPECT_TRUE(blastOnScreen(oldest));
    EXPECT_FALSE(middle->getAlreadyExploded());
    // Pressed while the first blast still runs: the button goes to number 1, which is still the
    // exploding bomb, so the press is spent without reaching the middle one.
    level->explodeCommand();
    step();
    EXPECT_FALSE(middle->getAlreadyExploded()) << "the oldest keeps number 1 while its blast is on screen";

    step(kBlastFrames);
    // A bomb that has left the board gets 1000, out of the way of the numbers in use, while the
    // others move down from 2 and 3 to 1 and 2.
    EXPECT_EQ(oldest->getExplodingPriority(), 1000);
    EXPECT_EQ(middle->getExplodingPriority(), 1);
    EXPECT_EQ(youngest->getExplodingPriority(), 2);
    level->explodeCommand();
    step();
    EXPECT_TRUE(blastOnScreen(middle));
    EXPECT_FALSE(youngest->getAlreadyExploded());
}

TEST_F(SceneBombs, WithoutTheControlItemTheExplodeButtonDoesNothing) {
    ASSERT_NE(build(kRoom), nullptr);
    Bomb* bomb = layAt(2, 2);
    level->explodeCommand();
    step();
    EXPECT_FALSE(bomb->getAlreadyExploded());
}

// No step is taken in this test, so the mark, the numbers, the count and the list must all be put
// right inside the call itself.
TEST_F(SceneBombs, AnEatenBombFreesItsCellAndNumberAtOnce) {
    ASSERT_NE(build(kRoom, {{SavedKeys::BOMB_QUANTITY, 3}}), nullptr);
    Bomb* oldest = layAt(2, 2);
    Bomb* eaten = layAt(4, 4);
    Bomb* youngest = layAt(6, 6);
    level->getBlasts().handleBombEatenByEnemy(Cell{5, 5});
    EXPECT_EQ(level->getBlasts().getActiveBombCount(), 3) << "no bomb there, nothing eaten";

    level->getBlasts().handleBombEatenByEnemy(Cell{4, 4});
    EXPECT_FALSE(eaten->isVisible());
    EXPECT_FALSE(marked(4, 4));
    EXPECT_EQ(eaten->getExplodingPriority(), 1000);
    EXPECT_EQ(oldest->getExplodingPriority(), 1);
    EXPECT_EQ(youngest->getExplodingPriority(), 2);
    EXPECT_EQ(level->getBlasts().getActiveBombCount(), 2);
    EXPECT_EQ(level->getBlasts().getActiveBombs(), (std::vector<Bomb*>{oldest, youngest}));
    EXPECT_NE(layAt(4, 4), nullptr) << "laid again at once";
}

TEST_F(SceneBombs, AKickedBombSlidesTakingItsMarkAndStopsInFrontOfTheWall) {
    ASSERT_NE(build(kRoom), nullptr);
    Bomb* bomb = layAt(2, 5);
    // Laying leaves the player in the bomb's cell; this takes him out of row 5, along which the
    // bomb will slide.
    standAt(1, 1);
    level->getBlasts().handleBombKickedByEnemy(Cell{2, 5}, Direction::Right);
    EXPECT_TRUE(bomb->getRunStatus());

    // 250 units a second: past the edge of (2, 5) after five frames.
    step(6);
    EXPECT_EQ(bomb->getIndexPos(), (Cell{3, 5}));
    EXPECT_TRUE(marked(3, 5));
    EXPECT_FALSE(marked(2, 5)) << "the cell it left is free at once";

    // From x = 100 to the centre of column 7 at 300 is 200 units, 48 frames at 250 units a second.
    // The 66 frames so far would have carried it to 375, into the wall, had it not stopped.
    step(60);
    EXPECT_FALSE(bomb->getRunStatus());
    EXPECT_EQ(bomb->getPosition(), Vec2(300, 220)) << "the middle of column 7, before the wall";
    EXPECT_EQ(bomb->getIndexPos(), (Cell{7, 5}));
    EXPECT_TRUE(marked(7, 5));
    EXPECT_FALSE(marked(6, 5));
}

TEST_F(SceneBombs, ABlastKillsTheEnemyInItsArmAndTheListLosesItAfterThePass) {
    LevelFixture fixture = levelFromDrawing(kRoom);
    // 505 puts the enemy at (5, 5), beside the bomb at (4, 5) and inside its arm of power 1; 707
    // puts the other at (7, 7), in neither the bomb's row nor its column.
    fixture.values.slots[0] = {0, 1, 1, 505};
    fixture.values.slots[1] = {0, 1, 1, 707};
    level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->getState().enemies.size(), 2u);
    // Only the survivor is kept: after the blast the list is compared with this one pointer, and
    // nothing reads the enemy that was removed.
    BaseEnemy* farAway = level->getState().enemies[1];

    level->getBlasts().explodingCommand(layAt(4, 5));
    step(2);
    EXPECT_EQ(level->getState().enemies, std::vector<BaseEnemy*>{farAway});
    EXPECT_FALSE(farAway->getEnemyDeadStatus());
}

// Runs one blast beside an enemy of health 1 and one beside an enemy of health 2. The first must
// report a hit down to 0 and then a death, the second a hit down to 1 and nothing more.
TEST_F(SceneBombs, TheRunnerTellsEachEnemyHitAndDeath) {
    struct Case {
        int health;
        int healthAfter;
        bool dies;
    };
    for (const Case& c : {Case{1, 0, true}, Case{2, 1, false}}) {
        SCOPED_TRACE(c.health);
        LevelFixture fixture = levelFromDrawing(kRoom);
        fixture.values.slots[0] = {0, c.health, 1, 505};
        level = buildFixture(fixture);
        ASSERT_NE(level, nullptr);
        HitEvents hits(session);
        // Started before the blast, so that frame 1 of the loop below is the first frame after it
        // was set off.
        hits.startWatching();
        level->getBlasts().explodingCommand(layAt(4, 5));
        std::vector<nlohmann::ordered_json> events;
        // Thirty frames cover the whole blast of 24, so a single hit event also shows that one
        // blast hurts an enemy only once.
        for (int frame = 1; frame <= 30; ++frame) {
            step();
            for (const nlohmann::ordered_json& event : hits.eventsOf(frame)) {
                // rfind with position 0 can match only at the very start, so this keeps events
                // whose name begins with "enemy_" and leaves out the rest.
                if (event["event"].get<std::string>().rfind("enemy_", 0) == 0) events.push_back(event);
            }
        }
        ASSERT_EQ(events.size(), c.dies ? 2u : 1u) << nlohmann::ordered_json(events).dump();
        EXPECT_EQ(events[0]["event"], "enemy_hit");
        EXPECT_EQ(events[0]["type"], 0);
        EXPECT_EQ(events[0]["col"], 5);
        EXPECT_EQ(events[0]["row"], 5);
        EXPECT_EQ(events[0]["health"], c.healthAfter);
        if (c.dies) {
            EXPECT_EQ(events[1]["event"], "enemy_dead");
        }
        // The next pass builds a level of its own, so this one is left first.
        leaveLevel();
    }
}

TEST_F(SceneBombs, ABlastHurtsThePlayerOnlyInsideAnArm) {
    struct Case {
        int column;
        int row;
        int livesLost;
    };
    // The bomb at (4, 3) with power 1 reaches (3 to 5, 3) and (4, 2 to 4).
    for (const Case& c : {Case{5, 3, 1}, Case{4, 4, 1}, Case{5, 4, 0}, Case{6, 3, 0}}) {
        ASSERT_NE(build(kRoom), nullptr);
        const int lives = level->getState().lifeQuantity;
        level->getBlasts().explodingCommand(layAt(4, 3));
        // Laying put the player on the bomb, so he is moved before the first step; the blast then
        // finds him in the case's cell. (5, 4) is diagonal to the bomb and (6, 3) one cell past
        // the arm, so neither costs a life.
        standAt(c.column, c.row);
        step(3);
        EXPECT_EQ(lives - level->getState().lifeQuantity, c.livesLost) << c.column << ", " << c.row;
        leaveLevel();
    }
}

TEST_F(SceneBombs, ABlastAskedForDuringAPauseGoesOffOnResume) {
    ASSERT_NE(build(kRoom), nullptr);
    Bomb* bomb = layAt(3, 3);
    level->handlePauseGame();
    // A bullet hitting the bomb would set it off at once; in a pause the request is only noted on
    // the bomb.
    level->getBlasts().handleBombCollideEnemyBulletByIndex(Cell{3, 3});
    EXPECT_TRUE(bomb->getPauseExploding());
    // Ten frames more than the whole fuse, so a fuse that ran on during the pause would show.
    step(kFuseFrames + 10);
    EXPECT_FALSE(bomb->getAlreadyExploded()) << "neither the request nor the fuse sets it off in the pause";

    level->handleUnpauseGame();
    EXPECT_FALSE(bomb->getPauseExploding());
    // Read before any step: resuming carries out the noted request itself, and the steps that
    // follow only bring the blast to the screen.
    EXPECT_TRUE(bomb->getAlreadyExploded());
    step(2);
    EXPECT_TRUE(blastOnScreen(bomb));
    EXPECT_EQ(level->getBlasts().getExplodingBombs(), std::vector<Bomb*>{bomb});
}

TEST_F(SceneBombs, ABombSetOffByABlastRunningThroughAPauseWaitsForTheResume) {
    ASSERT_NE(build(kRoom, {{SavedKeys::BOMB_QUANTITY, 2}}), nullptr);
    // Next to each other, so the second lies in the first one's arm of power 1.
    Bomb* first = layAt(3, 3);
    Bomb* second = layAt(4, 3);
    // The blast's first step comes with the next frame, inside the pause.
    level->getBlasts().explodingCommand(first);
    level->handlePauseGame();
    step(3);
    EXPECT_TRUE(blastOnScreen(first)) << "a blast under way runs on in the pause";
    EXPECT_TRUE(second->getPauseExploding());
    EXPECT_FALSE(second->getAlreadyExploded());

    // The chain reaction noted during the pause is made up for here, again without a step.
    level->handleUnpauseGame();
    EXPECT_TRUE(second->getAlreadyExploded());
    EXPECT_FALSE(second->getPauseExploding());
}

}  // namespace
}  // namespace gametest
