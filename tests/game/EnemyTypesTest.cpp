/*
 * Checks the enemy types against two tables, one for ordinary enemies and one for bosses: their
 * abilities and size, the way they move, and the timing of their walk pictures. The table tests
 * place one enemy per row, compare it with the row and remove it again, so that one level serves
 * them all. How an enemy moves is judged from outside, by whether its chase flag is up after a
 * single frame with the player at a chosen spot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "src/enemies/BaseEnemy.h"
#include "tests/game/EnemyTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;

// Crossing never raises the chase flag in these tests. Straight raises it for a player on the
// enemy's row or column, Route also for one off both lines. Distance appears in the boss table
// alone, where the test expects no chase from it.
enum class Mode { Crossing, Distance, Straight, Route };

// The type is the number given to the factory, one below the number in an ordinary enemy's name.
// The width is the one on screen, after scaling, and the speed is in units per second. A chase
// radius of 0 goes with the modes that do not chase. The through codes are the tile codes that the
// enemy may walk over besides open floor.
struct TypeRow {
    int type;
    const char* name;
    float pictureWidth;
    float anchorY;
    float speed;
    float chaseRadius;
    bool eats;
    bool kicks;
    std::vector<int> throughCodes;
    Mode mode;
};

const std::vector<TypeRow> kTypes = {
    {0, "Enemy1", 68, 0.16f, 70, 0, false, false, {}, Mode::Crossing},
    {1, "Enemy2", 60, 0.16f, 75, 0, true, false, {}, Mode::Crossing},
    {2, "Enemy3", 72, 0.25f, 80, 0, false, true, {2}, Mode::Crossing},
    {3, "Enemy4", 68, 0.16f, 100, 320, false, false, {}, Mode::Straight},
    {4, "Enemy5", 72, 0.16f, 110, 320, true, false, {}, Mode::Straight},
    {5, "Enemy6", 68, 0.16f, 60, 120, false, false, {}, Mode::Route},
    {6, "Enemy7", 60, 0.16f, 100, 320, false, false, {}, Mode::Straight},
    {7, "Enemy8", 72, 0.25f, 105, 320, true, false, {}, Mode::Straight},
    {8, "Enemy9", 72, 0.25f, 80, 200, false, false, {}, Mode::Route},
    {9, "Enemy10", 80, 0.22f, 90, 200, false, true, {}, Mode::Route},
    {10, "Enemy11", 72, 0.25f, 75, 200, false, false, {}, Mode::Route},
    {11, "Enemy12", 56, 0.25f, 80, 200, false, true, {}, Mode::Route},
    {12, "Enemy13", 60, 0.16f, 85, 200, false, true, {}, Mode::Route},
    {13, "Enemy14", 60, 0.16f, 90, 200, false, true, {}, Mode::Route},
    {14, "Enemy15", 72, 0.22f, 95, 200, false, false, {1}, Mode::Route},
    {15, "Enemy16", 88, 0.16f, 85, 200, false, true, {}, Mode::Route},
    {16, "Enemy17", 80, 0.25f, 80, 120, false, false, {1}, Mode::Route},
    {17, "Enemy18", 72, 0.16f, 85, 160, false, false, {1}, Mode::Route},
    {18, "Enemy19", 68, 0.2f, 90, 160, false, true, {1}, Mode::Route},
    {19, "Enemy20", 88, 0.22f, 60, 200, true, false, {1}, Mode::Route},
};

const std::vector<TypeRow> kBosses = {
    {20, "EnemyBoss1", 100, 0.16f, 60, 0, false, false, {}, Mode::Distance},
    {21, "EnemyBoss2", 100, 0.22f, 60, 0, false, false, {}, Mode::Crossing},
    {22, "EnemyBoss3", 100, 0.22f, 60, 400, false, false, {}, Mode::Route},
    {23, "EnemyBoss4", 100, 0.16f, 60, 400, false, false, {}, Mode::Route},
    {24, "EnemyBoss5", 104, 0.22f, 60, 400, false, false, {1}, Mode::Route},
};

class EnemyTypes : public EnemyTestBed {
protected:
    // Returns the cache's own entry, so a test can compare it by pointer with the picture an enemy
    // is showing.
    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }
};

TEST_F(EnemyTypes, EachTypeHasItsAbilitiesPictureAndSize) {
    buildMaze(kRoom);
    std::vector<TypeRow> rows = kTypes;
    rows.insert(rows.end(), kBosses.begin(), kBosses.end());
    for (const TypeRow& row : rows) {
        BaseEnemy* enemy = placeEnemy(row.type, 3, 3, Direction::Right);
        ASSERT_NE(enemy, nullptr) << row.name;
        EXPECT_EQ(enemy->getEnemyType(), row.type);
        EXPECT_EQ(enemy->getEnemySpeed(), row.speed) << row.name;
        EXPECT_EQ(enemy->getChaseRadius(), row.chaseRadius) << row.name;
        EXPECT_EQ(enemy->getCanEatBomb(), row.eats) << row.name;
        EXPECT_EQ(enemy->getCanKickBomb(), row.kicks) << row.name;
        EXPECT_EQ(enemy->getEnableThroughCodes(), row.throughCodes) << row.name;
        EXPECT_EQ(enemy->getRandomDistance(), 40) << row.name;
        EXPECT_EQ(enemy->getEnemySize(), engine::Size(40, 40)) << row.name;
        const engine::SpriteFrame* first = frame(std::string(row.name) + "_Down_1.png");
        ASSERT_NE(first, nullptr) << row.name;
        // The picture is scaled to the width in the table, and the equal vertical scale checked
        // next keeps its proportions.
        EXPECT_FLOAT_EQ(enemy->getScaleX() * enemy->getContentSize().width, row.pictureWidth) << row.name;
        EXPECT_FLOAT_EQ(enemy->getScaleY(), enemy->getScaleX()) << row.name;
        EXPECT_EQ(enemy->getAnchorPoint(), Vec2(0.5f, row.anchorY)) << row.name;
        // Bosses have no lives indicator, so the loop must go on to the next row before the heart
        // is read through a null pointer. The boss is removed first, as the end of the loop would
        // not be reached.
        if (row.type >= BaseEnemy::kBossTypeFirst) {
            EXPECT_EQ(enemy->getRemainLivesIndicator(), nullptr) << row.name << " shows a health bar instead";
            enemy->removeFromParent();
            continue;
        }
        const float heartScale = enemy->getRemainLivesIndicator()->getScaleX();
        const float heartWidth = enemy->getRemainLivesIndicator()->getContentSize().width;
        if (row.type == 5) {
            EXPECT_FLOAT_EQ(heartScale, 2.0f / 3) << "Enemy6 draws its heart smaller";
        } else {
            // The heart is made two thirds as wide as the unscaled picture. A picture 120 wide
            // with a heart 40 wide would give 120 / 1.5 / 40 = 2.
            EXPECT_FLOAT_EQ(heartScale, enemy->getContentSize().width / 1.5f / heartWidth) << row.name;
        }
        enemy->removeFromParent();
    }
}

// A player two tiles along the row draws every chaser; one a tile off both
// lines only the route hunters.
TEST_F(EnemyTypes, EachTypeMovesInItsOwnMode) {
    buildMaze(kRoom);
    for (const TypeRow& row : kTypes) {
        BaseEnemy* enemy = placeEnemy(row.type, 3, 3, Direction::Up);
        ASSERT_NE(enemy, nullptr) << row.name;
        // The player is 80 units away, inside the smallest chase radius in the table, 120. A type
        // that does not chase here is therefore held back by its mode and not by the distance.
        putPlayerAt(5, 3);
        runFrames(enemy, 1);
        EXPECT_EQ(enemy->getChasePlayerActive(), row.mode != Mode::Crossing) << row.name;
        // The first frame has moved the enemy, so it goes back to the centre. The chase flag stays
        // as it was, which means that a Straight type must drop the chase it has just begun.
        enemy->setPosition(centre(3, 3));
        putPlayerAt(4, 4);
        runFrames(enemy, 1);
        EXPECT_EQ(enemy->getChasePlayerActive(), row.mode == Mode::Route) << row.name;
        enemy->removeFromParent();
    }
}

// A player 400 units along the corridor is beyond every gun's reach and just
// within the hunting bosses' chase radius.
TEST_F(EnemyTypes, OnlyTheHuntingBossesGoAfterAPlayerFourHundredUnitsAway) {
    buildMaze(kCorridors);
    // Columns 1 and 11 are ten tiles apart, exactly 400 units, so the limit itself counts as
    // within the radius. Nothing in the loop moves the player, so it is placed once.
    putPlayerAt(11, 1);
    for (const TypeRow& row : kBosses) {
        BaseEnemy* boss = placeEnemy(row.type, 1, 1, Direction::Right);
        ASSERT_NE(boss, nullptr) << row.name;
        runFrames(boss, 1);
        EXPECT_EQ(boss->getChasePlayerActive(), row.mode == Mode::Route) << row.name;
        boss->removeFromParent();
    }
}

TEST_F(EnemyTypes, WalkAnimationsCycleTheirFramesAtTheTypesFrameTime) {
    buildMaze(kRoom);
    struct Case {
        int type;
        Direction direction;
        const char* frames;
        int count;
        float frameTime;
    };
    const Case cases[] = {
        {10, Direction::Down, "Enemy11_Down_", 8, 0.1f},  {10, Direction::Left, "Enemy11_Left_", 12, 0.1f},
        {10, Direction::Up, "Enemy11_Up_", 12, 0.1f},     {0, Direction::Down, "Enemy1_Down_", 12, 0.06f},
        {6, Direction::Right, "Enemy7_Left_", 12, 0.07f}, {1, Direction::Up, "Enemy2_Up_", 12, 0.08f},
    };
    for (const Case& c : cases) {
        BaseEnemy* enemy = placeEnemy(c.type, 3, 3, c.direction);
        ASSERT_NE(enemy, nullptr);
        // The walk is started directly and enemyMove is not called, so no decision can change the
        // direction while the pictures are being counted.
        enemy->enemyMovingByCommand(0);
        // Walking right has no pictures of its own: it shows the left ones mirrored, as the Enemy7
        // case names them.
        EXPECT_EQ(enemy->isFlippedX(), c.direction == Direction::Right);
        // Each picture is looked at in the middle of its time; the last look
        // falls on the first picture of the second cycle.
        int stepped = 0;
        for (int picture = 0; picture <= c.count; ++picture) {
            // With 0.1 s per picture a picture lasts 6 frames, so the looks fall on frames 3, 9,
            // 15 and so on. With 0.06 s it lasts 3.6 frames and the looks fall on 1, 5, 9. Each is
            // worked out from the start, so the rounding does not add up.
            const int due = static_cast<int>((picture + 0.5f) * c.frameTime * 60);
            step(due - stepped);
            stepped = due;
            // The file names count from 1. With 8 pictures, look 7 expects picture 8 and look 8
            // wraps round to picture 1.
            const std::string name = c.frames + std::to_string(picture % c.count + 1) + ".png";
            EXPECT_EQ(enemy->getSpriteFrame(), frame(name)) << name << " at frame " << stepped;
        }
        enemy->removeFromParent();
    }
}

}  // namespace
}  // namespace gametest
