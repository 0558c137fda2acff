#pragma once

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/bridge/RecordingPlatformPart.h"
#include "engine/core/TemporaryFolder.h"
#include "src/level/LevelSession.h"
#include "tools/blastmaze-sim/FrameDriver.h"
#include "tools/blastmaze-sim/FrameProfile.h"
#include "tools/blastmaze-sim/SimOptions.h"
#include "tools/blastmaze-sim/SimScript.h"

class SimTrace;

// One run of blastmaze-sim: it sets up the headless engine, the content and
// the store, builds the level, writes the dump, then runs the frames with the
// script's commands and writes the trace.
class SimRunner {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitCannotRun = 1;
    static constexpr int kExitBadInput = 2;

    // Errors go to `errors` as one line each, without a program name.
    static int run(const SimOptions& options, std::ostream& errors);
    // The same run, with the driver's commands applied along with the
    // script's; the driver may end it early.
    static int run(const SimOptions& options, FrameDriver& driver, std::ostream& errors);

private:
    SimRunner(const SimOptions& options, FrameDriver* driver, std::ostream& errors)
        : options_(options), driver_(driver), errors_(errors) {}
    ~SimRunner();

    int execute();
    bool readScript();
    void warnOfLinesAfterTheRun();
    // The last frame, drawn with the software renderer into the PNG asked for.
    bool writeScreenshot();
    bool openOutputs();
    bool openStore();
    bool openSoftwareRenderer();
    bool loadContent();
    bool buildLevel(int level);
    // The level before goes first: a level expects to be the only one.
    bool buildNextLevel(int level);
    // The frames of one level, or of the menus, with the whole script; the
    // last frame stepped (a frame driver may end the run early).
    int runFrames(SimTrace& trace, FrameProfile* profile);
    // The app's first scene, which loads the content itself.
    bool startMenu();
    bool startsAtMenu() const { return options_.start == SimOptions::kStartMenu; }
    void awaitNoticeAnswers();
    void applyOrHold(const ScriptCommand& command, std::vector<const ScriptCommand*>& held);
    void apply(const ScriptCommand& command);
    // touch down|move|up ID X Y, through the dispatcher as a finger's would.
    void applyTouch(const std::vector<std::string>& arguments);
    // bomb or detonate: the bomb button or the explode button pressed.
    void applyBombButton(const std::string& button);
    // Writes the message; always false.
    bool complain(const std::string& message);
    std::ostream* openOutput(const std::string& target, std::ofstream& file);

    const SimOptions& options_;
    FrameDriver* driver_;
    // The run's levels, menus and popups; the trace and the driver read the
    // level through it.
    LevelSession session_;
    std::ostream& errors_;
    std::vector<ScriptCommand> script_;
    std::ofstream traceFile_;
    std::ofstream dumpFile_;
    std::ofstream profileFile_;
    std::ostream* profile_ = nullptr;
    std::ostream* trace_ = nullptr;
    std::ostream* dump_ = nullptr;
    // The store's folder when no --store is given; it goes after the store closes.
    std::unique_ptr<engine::TemporaryFolder> temporaryFolder_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
    // With --renderer software: draws every frame in place of the headless
    // renderer; the headless backend still measures text, so play is the same.
    std::unique_ptr<engine::SdlBackend> drawing_;
    engine::RecordingPlatformPart platform_;
};
