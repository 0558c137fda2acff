/*
 * Taps on the pause popup of level 1 at scripted frames and checks in the trace which button or
 * picture answered. The first test runs one script twice, with a more-games picture fetched from a
 * local HTTP server and without it, to show that the picture moves the panel. The second follows
 * the replay button through the scenes to a fresh level. Both go through pauseRun, so seed, length
 * and snapshot interval are the same, and the frames in the scripts must stay below its 130.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/net/TestHttpServer.h"
#include "tests/scenario/SimProcess.h"

namespace scenariotest {
namespace {

using nlohmann::json;

constexpr const char* kFolder = "/notices/";

std::string target(const char* file) { return std::string(kFolder) + file + "?dl=1"; }

// Reads in binary mode, so the served bytes are exactly those of the file. A file that does not
// open gives an empty string, not an error.
std::string contentPicture() {
    std::ifstream file(std::string(BLASTMAZE_CONTENT_DIR) + "/Images/BgArea1.jpg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Named after the process: two runs of the suite at once share the
// temporary folder, and one must not rewrite the other's script under it.
std::string writeScript(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + "blastmaze-popups-" + std::to_string(getpid()) + "-" + name;
    std::ofstream(path) << text;
    return path;
}

// Leaves the requests in trace order, and gives an empty list if the name was never asked for.
std::vector<json> requestsNamed(const std::vector<json>& lines, const std::string& name) {
    std::vector<json> found;
    for (const json& request : eventsNamed(lines, "bridge_request")) {
        if (request["name"] == name) found.push_back(request);
    }
    return found;
}

// Builds the whole event, so comparing with it also fails on a wrong type or an extra field.
json popupEvent(int frame, bool open) {
    return {{"frame", frame}, {"event", "popup"}, {"type", "pause"}, {"open", open}};
}

// The level starts without the downloader; the first pause makes it, and
// the picture it fetches is there for the second pause. Then a tap on the
// picture and one on where the resume button sits.
const char* const kTwoPauses =
    "1 pause\n"
    "40 back\n"
    "60 pause\n"
    "100 touch down 0 400 390\n"
    "101 touch up 0 400 390\n"
    "110 touch down 1 520 102\n"
    "111 touch up 1 520 102\n"
    "120 touch down 2 520 190\n"
    "121 touch up 2 520 190\n";

// An interval of 65 over 130 frames gives snapshots at 0, 65 and 130. The middle one falls two
// frames after the replayed level enters at 63.
std::vector<json> pauseRun(const std::string& script, const std::vector<std::string>& extra) {
    std::vector<std::string> arguments = {"--level", "1", "--seed", "3", "--frames", "130", "--script", script,
                                          "--trace", "-", "--trace-every", "65"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const SimResult run = runSim(arguments);
    // An ASSERT macro returns without a value and so does not compile in a function that returns a
    // vector; after a failure here the caller still gets whatever lines there are.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.lines();
}

TEST(PopupScenario, TheMoreGamesPictureLiftsThePausePanelAndATapOnItAsksForMoreGames) {
    TestHttpServer server;
    ASSERT_TRUE(server.isRunning());
    server.setRoute(target("LinkGame.txt"), "https://more.example/games");
    server.setRoute(target("EnableDownload.txt"), "true");
    server.setRoute(target("Image_Game.jpg"), contentPicture());
    server.setRoute(target("checkUpdateGame.txt"), "false");
    const std::string script = writeScript("two_pauses.txt", kTwoPauses);

    const std::vector<json> pictured = pauseRun(script, {"--notice-url", server.url(kFolder)});
    ASSERT_EQ(eventsNamed(pictured, "notice_picture").size(), 1u);
    const std::vector<json> moreGames = requestsNamed(pictured, "moreGame");
    // The picture is missing at the first pause, and of the three taps in the second pause one
    // lands on it, so there is a single request.
    ASSERT_EQ(moreGames.size(), 1u);
    EXPECT_EQ(moreGames[0]["frame"], 100) << "the picture answers as the finger comes down";
    EXPECT_EQ(moreGames[0]["params"], (json{{"IdMoreGame", "https://more.example/games"}}));
    const std::vector<json> popups = eventsNamed(pictured, "popup");
    ASSERT_EQ(popups.size(), 4u);
    EXPECT_EQ(popups[2], popupEvent(60, true));
    // Resume is normally at height 190 and sits at 190 - 88 = 102 with the picture, where the
    // second tap lifts at frame 111. In the plain run that tap misses and the third, at 190,
    // closes the popup at 121.
    EXPECT_EQ(popups[3], popupEvent(111, false)) << "resume sits 88 units lower, under the picture";

    // Without the picture the same taps find the dim and the panel where it
    // always is.
    const std::vector<json> plain = pauseRun(script, {});
    EXPECT_TRUE(requestsNamed(plain, "moreGame").empty());
    const std::vector<json> plainPopups = eventsNamed(plain, "popup");
    ASSERT_EQ(plainPopups.size(), 4u);
    EXPECT_EQ(plainPopups[3], popupEvent(121, false));
}

TEST(PopupScenario, ReplayGoesThroughTheTransitionSceneAndFadesToTheLevelAgain) {
    // Both taps hit the same spot. The one at frame 20 comes while the popup is still popping in
    // and does nothing; the one lifted at 51 starts the replay, and 12 frames later, at 63, the
    // level is back.
    const std::string script = writeScript("replay.txt",
                                           "1 pause\n"
                                           "20 touch down 0 400 190\n"
                                           "21 touch up 0 400 190\n"
                                           "50 touch down 1 400 190\n"
                                           "51 touch up 1 400 190\n");
    const std::vector<json> lines = pauseRun(script, {});
    EXPECT_EQ(eventsNamed(lines, "scene"), (std::vector<json>{
                                               {{"frame", 1}, {"event", "scene"}, {"scene", "level"}},
                                               {{"frame", 51}, {"event", "scene"}, {"scene", "other"}},
                                               {{"frame", 63}, {"event", "scene"}, {"scene", "level"}},
                                               {{"frame", 130}, {"event", "scene"}, {"scene", "none"}},
                                           }))
        << "replay acts only once the popup has shown, then 0.2 s on the transition scene";
    const std::vector<json> states = snapshots(lines);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[1]["state"], "playing") << "the new level, frame 65";
    // A clock still at the full 240 after 65 frames shows that the level was built anew: the old
    // one would have counted down by now, paused time aside.
    EXPECT_EQ(states[1]["hud"]["time"], 240);
}

}  // namespace
}  // namespace scenariotest
