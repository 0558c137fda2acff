#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/MessageBridge.h"
#include "engine/core/Log.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "platform/desktop/DesktopPlatformPart.h"
#include "platform/desktop/ProgramLauncher.h"
#include "tests/engine/scene/DirectorFixture.h"
#include "tests/engine/store/TempFolder.h"

namespace platformtest {

// Writes down what it would have started instead of starting it.
class RecordingLauncher : public desktop::ProgramLauncher {
public:
    // The list is borrowed and must outlive the launcher, which the platform part owns.
    explicit RecordingLauncher(std::vector<std::vector<std::string>>* launched) : launched_(launched) {}
    bool launch(const std::vector<std::string>& argv) override {
        launched_->push_back(argv);
        // Reports success, so the part carries on as if the program had started.
        return true;
    }

private:
    std::vector<std::vector<std::string>>* launched_;
};

struct LoggedLine {
    engine::Log::Level level;
    std::string text;
};

// A running scene with a game popup's listener under the platform part, the
// part on its own bridge with a recording launcher, every log line kept, and
// the answers the part gives collected as the game would receive them.
class PlatformFixture : public enginetest::DirectorFixture {
protected:
    // Priorities of the two listeners that stand for the game. What they count is what the
    // platform part let through.
    static constexpr int kGamePopupPriority = -4001;
    static constexpr int kGameBackKeyPriority = -20;

    void SetUp() override {
        enginetest::DirectorFixture::SetUp();
        // Installed before the part is built, so that lines logged during its construction are
        // kept too. The previous sink is saved for TearDown(), because this lambda holds a pointer
        // to the fixture.
        savedSink_ = engine::Log::setSink(
            [this](engine::Log::Level level, const std::string& line) { logged.push_back({level, line}); });
        engine::Log::setMinimumLevel(engine::Log::Level::Debug);
        desktop::DesktopPlatformSettings settings;
        // The leaderboard goes to the temporary folder, so a test leaves no scores elsewhere. The
        // opener need not exist, as the recording launcher starts nothing.
        settings.leaderboardFile = folder.file("leaderboard.txt");
        settings.openerProgram = "opener";
        part = std::make_unique<desktop::DesktopPlatformPart>(
            settings, std::make_unique<RecordingLauncher>(&launched), bridge);
        // The bridge gets a bare pointer, while the unique_ptr remains the owner.
        bridge.setPlatformPart(part.get());
        bridge.addCallback("getRewardFromAd", "callNativeFromPopupLayer", nullptr,
                           [this](const engine::ValueMap&) { ++rewards; });
        bridge.addCallback("callBackRequestGame", "RateGameSelectors", nullptr,
                           [this](const engine::ValueMap& value) { ratingAnswers.push_back(value); });
        runNewScene();
        auto* popup = engine::EventListenerTouchOneByOne::create();
        popup->setSwallowTouches(true);
        // Counts the touch and claims it in one expression: the counter starts at 0, so the result
        // is true from the first touch on.
        popup->onTouchBegan = [this](engine::Touch*) { return ++gameTouches > 0; };
        director().getEventDispatcher().addEventListenerWithFixedPriority(popup, kGamePopupPriority);
        // The level's back-key handler, which acts on the release.
        auto* backKey = engine::EventListenerKeyboard::create();
        backKey->onKeyReleased = [this](engine::KeyCode) { ++gameKeys; };
        director().getEventDispatcher().addEventListenerWithFixedPriority(backKey, kGameBackKeyPriority);
    }
    // The part goes first, while the Director and the bridge still exist. The log sink is restored
    // last, so lines written during the teardown still land in the fixture's list.
    void TearDown() override {
        part.reset();
        enginetest::DirectorFixture::TearDown();
        engine::Log::setMinimumLevel(engine::Log::Level::Info);
        engine::Log::setSink(savedSink_);
    }

    // The step lets a frame be drawn, so textOnScreen() sees what the request brought up.
    void request(const std::string& name, const engine::ValueMap& params = {}) {
        bridge.send(name, params);
        step();
    }
    // The text drawn this frame, or null.
    const engine::DrawCommand* textOnScreen(const std::string& text) const {
        for (const engine::DrawCommand& command : lastFrame()) {
            if (command.kind == engine::DrawCommand::Kind::Text && command.text == text) return &command;
        }
        return nullptr;
    }
    // Tells one dialog from two showing the same text, which textOnScreen() cannot, as it stops at
    // the first match.
    int countOnScreen(const std::string& text) const {
        int count = 0;
        for (const engine::DrawCommand& command : lastFrame()) {
            count += command.kind == engine::DrawCommand::Kind::Text && command.text == text;
        }
        return count;
    }
    // A missing text fails the test but does not stop it: ASSERT macros cannot be used in a
    // function that returns a value, so the caller goes on with a default point.
    engine::Vec2 centreOf(const std::string& text) const {
        const engine::DrawCommand* command = textOnScreen(text);
        if (!command) {
            ADD_FAILURE() << "\"" << text << "\" is not on screen";
            return {};
        }
        const engine::Rect rect = command->getScreenRect();
        return {rect.getMidX(), rect.getMidY()};
    }
    // Down and up are both queued before the one step, so the whole tap falls in a single frame.
    void tap(const engine::Vec2& point, int touchId = 0) {
        backend->touchDown(touchId, point);
        backend->touchUp(touchId, point);
        step();
    }
    void tapText(const std::string& text, int touchId = 0) { tap(centreOf(text), touchId); }
    void press(engine::KeyCode key) {
        backend->keyPress(key);
        backend->keyRelease(key);
        step();
    }
    // Matches part of a line, but the level has to be exactly the one given.
    bool wasLogged(engine::Log::Level level, const std::string& fragment) const {
        for (const LoggedLine& line : logged) {
            if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    // Members are destroyed in reverse order, so the folder, the bridge and the launch list
    // declared before the part outlive it.
    TempFolder folder;
    engine::MessageBridge bridge;
    std::vector<std::vector<std::string>> launched;
    std::unique_ptr<desktop::DesktopPlatformPart> part;
    std::vector<LoggedLine> logged;
    int rewards = 0;
    std::vector<engine::ValueMap> ratingAnswers;
    int gameTouches = 0;
    int gameKeys = 0;

private:
    engine::Log::Sink savedSink_;
};

}  // namespace platformtest
