/*
 * Tests the application object at the edges of its life: going to the background and back, and
 * launching into a level that can or cannot be read. The results are read from the director, the
 * recorded audio calls and the session.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/TextLabel.h"
#include "src/app/GameApplication.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using Application = LevelTestBed;

TEST_F(Application, BackgroundStopsTheFrameLoopAndTheMusicAndForegroundBringsThemBack) {
    GameApplication application(1, session);
    // Drops whatever was recorded before, so that the two calls counted below come from the two
    // switches alone.
    backend->getAudio().clearCalls();
    application.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance().isAnimating());
    application.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance().isAnimating());
    const auto& calls = backend->getAudio().getCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "pauseBackgroundMusic");
    EXPECT_EQ(calls[1].name, "resumeBackgroundMusic");
}

TEST_F(Application, TheFirstLevelRunsAndABrokenOneIsExplainedOnScreen) {
    LevelFixture fixture = levelFromDrawing(kOpenRoom);
    fixture.values.randomTileCount = 2;
    writeLevel(3, fixture);
    GameApplication playable(3, session);
    ASSERT_TRUE(playable.applicationDidFinishLaunching());
    step();
    EXPECT_TRUE(session.isPlaying());
    leaveLevel();

    // Nothing in this test writes a level 4. Launching still succeeds, and the failure shows as a
    // text in the running scene.
    GameApplication broken(4, session);
    ASSERT_TRUE(broken.applicationDidFinishLaunching());
    step();
    EXPECT_FALSE(session.isPlaying());
    bool explained = false;
    for (const engine::Node* child : engine::Director::getInstance().getRunningScene()->getChildren()) {
        const auto* text = dynamic_cast<const engine::TextLabel*>(child);
        // Children that are not labels give a null cast, so text is tested first.
        explained |= text && text->getString().find("Property_Level_4.plist:\nunreadable file") != std::string::npos;
    }
    EXPECT_TRUE(explained);
}

}  // namespace
}  // namespace gametest
