/*
 * Checks where a layer is put when it follows a player inside a bounded world. The player is a
 * child of the layer, so a test places the player, steps the manager once and reads the layer's
 * position. The expected values follow from a screen of 800 x 480 whose centre, (400, 240), the
 * player is held at until a world edge would come into view.
 */
#include "engine/actions/Follow.h"
#include "tests/engine/actions/ActionTest.h"

namespace {

using engine::Follow;
using engine::Rect;
using engine::Vec2;

class FollowTest : public ActionTest {
protected:
    FollowTest() : player_(engine::Node::create()) { node_->addChild(player_.get()); }

    // The board of a level with the given number of used columns: 180 units
    // to spare at either end.
    static Rect worldOfColumns(int columns) { return Rect(-180, 0, columns * 40.0f + 360, 480); }

    Vec2 layerWithPlayerAt(const Vec2& position) {
        player_->setPosition(position);
        stepFrames(1);
        return node_->getPosition();
    }

    engine::RefPtr<engine::Node> player_;
};

// Eleven columns make 11 * 40 + 360 = 800 units, so the layer has one possible place: x = 180,
// which brings the world's left edge at -180 to the screen's.
TEST_F(FollowTest, WorldOneScreenWideNeverScrolls) {
    run(Follow::create(player_.get(), worldOfColumns(11)));
    for (float x : {-180.0f, 20.0f, 220.0f, 400.0f, 600.0f, 620.0f}) {
        for (float y : {20.0f, 240.0f, 460.0f}) {
            EXPECT_EQ(layerWithPlayerAt(Vec2(x, y)), Vec2(180, 0)) << x << ", " << y;
        }
    }
}

TEST_F(FollowTest, WideWorldScrollsAndClampsAtBothEnds) {
    run(Follow::create(player_.get(), worldOfColumns(50)));
    // Fifty columns span -180 to 2180. In between, the layer is at 400 - playerX, so 1000 gives
    // -600; at the right end it stops at 800 - 2180 = -1380.
    const struct {
        float playerX;
        float layerX;
    } cases[] = {{20, 180}, {220, 180}, {400, 0}, {1000, -600}, {1780, -1380}, {1980, -1380}};
    for (const auto& c : cases) {
        EXPECT_EQ(layerWithPlayerAt(Vec2(c.playerX, 140)), Vec2(c.layerX, 0)) << c.playerX;
    }
    EXPECT_EQ(running(node_.get()), 1u);
}

TEST_F(FollowTest, WorldNarrowerThanTheScreenIsCentred) {
    run(Follow::create(player_.get(), Rect(-180, 100, 400, 200)));
    // The world's centre is (20, 200), and 400 - 20 = 380 and 240 - 200 = 40, wherever the player
    // is.
    EXPECT_EQ(layerWithPlayerAt(Vec2(0, 0)), Vec2(380, 40));
    EXPECT_EQ(layerWithPlayerAt(Vec2(200, 300)), Vec2(380, 40));
}

TEST_F(FollowTest, RunsUntilStoppedAndNeedsSomethingToFollow) {
    Follow* follow = Follow::create(player_.get(), worldOfColumns(50));
    run(follow);
    layerWithPlayerAt(Vec2(1000, 0));
    node_->stopAction(follow);
    // Still following, the layer would have moved to x = 0.
    EXPECT_EQ(layerWithPlayerAt(Vec2(400, 0)), Vec2(-600, 0));
    EXPECT_EQ(Follow::create(nullptr, worldOfColumns(11)), nullptr);
}

}  // namespace
