/*
 * Serves four notice files from a local HTTP server and checks what the simulator makes of them
 * when it starts in the menu. A NoticeFolder sets up the routes, its base address goes in through
 * --notice-url, and the link, picture and update answers come back as trace events on fixed
 * frames. The tests cover an update answer of "false" and of "true", a run without an address, and
 * addresses that are refused. Each test has its own server, so the request counts start at zero.
 */
#include <gtest/gtest.h>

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

// The bytes are read unchanged in binary mode; a file that does not open gives an empty body.
std::string contentPicture() {
    std::ifstream file(std::string(BLASTMAZE_CONTENT_DIR) + "/Images/BgArea1.jpg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The four files on a local server, the update switch as the test says.
class NoticeFolder {
public:
    explicit NoticeFolder(const char* update) {
        server.setRoute(target("LinkGame.txt"), "https://more.example/games");
        server.setRoute(target("EnableDownload.txt"), "true");
        server.setRoute(target("Image_Game.jpg"), contentPicture());
        server.setRoute(target("checkUpdateGame.txt"), update);
    }

    // Static, so the constructor can build its routes from it; the query is part of each target.
    static std::string target(const char* file) { return std::string(kFolder) + file + "?dl=1"; }
    std::string base() const { return server.url(kFolder); }

    TestHttpServer server;
};

// Sixty frames are one second. With an interval of 1000 the snapshots stay out of the way, while
// events are still traced on their own frames.
std::vector<std::string> menuRun(const std::string& base) {
    return {"--start", "menu", "--frames", "60", "--notice-url", base, "--trace", "-", "--trace-every", "1000"};
}

TEST(RemoteNoticeScenario, NoticesArriveOnFixedFramesAndAreTraced) {
    NoticeFolder folder("false");
    ASSERT_TRUE(folder.server.isRunning());
    const SimResult run = runSim(menuRun(folder.base()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> lines = run.lines();

    EXPECT_EQ(eventsNamed(lines, "notice_link"),
              (std::vector<json>{{{"frame", 1}, {"event", "notice_link"}, {"link", "https://more.example/games"}}}));
    const std::vector<json> pictures = eventsNamed(lines, "notice_picture");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]["frame"], 2) << "asked for when the switch answered at frame 1";
    EXPECT_GT(pictures[0]["width"].get<double>(), 0);
    EXPECT_TRUE(eventsNamed(lines, "notice_update").empty());
    // One request for each of the four files. The count has to be read before the second run
    // below, which asks the same server again.
    EXPECT_EQ(folder.server.requestsSeen(), 4);

    const SimResult again = runSim(menuRun(folder.base()));
    // Compares the whole output byte for byte, so a notice that came even one frame later would
    // fail. Both runs use the same server and therefore the same address.
    EXPECT_EQ(again.out, run.out) << "the same trace every run";
}

TEST(RemoteNoticeScenario, AnUpdateAnswerTakesOverFromTheLoadingScreen) {
    NoticeFolder folder("true");
    ASSERT_TRUE(folder.server.isRunning());
    const SimResult run = runSim(menuRun(folder.base()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> lines = run.lines();

    EXPECT_EQ(eventsNamed(lines, "notice_update"), (std::vector<json>{{{"frame", 1}, {"event", "notice_update"}}}));
    const std::vector<json> scenes = eventsNamed(lines, "scene");
    ASSERT_GE(scenes.size(), 1u);
    EXPECT_EQ(scenes[0], (json{{"frame", 1}, {"event", "scene"}, {"scene", "menu"}})) << "the loading screen went";
    const std::vector<json> popups = eventsNamed(lines, "popup");
    ASSERT_GE(popups.size(), 1u);
    EXPECT_EQ(popups[0], (json{{"frame", 1}, {"event", "popup"}, {"type", "update"}, {"open", true}}));
    // A normal start asks for this ad when the menu comes, 0.8 s or 48 frames in, so a run of 60
    // frames is long enough to show that it stays away.
    for (const json& request : eventsNamed(lines, "bridge_request")) {
        EXPECT_NE(request["name"], "showAdFullScreenWithNoCallBack") << "the main menu was never built";
    }
}

TEST(RemoteNoticeScenario, WithoutAFolderNothingIsFetchedAndABadFolderIsRefused) {
    NoticeFolder folder("true");
    ASSERT_TRUE(folder.server.isRunning());
    const SimResult run = runSim({"--start", "menu", "--frames", "60", "--trace", "-", "--trace-every", "1000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(folder.server.requestsSeen(), 0);
    for (const char* event : {"notice_link", "notice_picture", "notice_update"}) {
        EXPECT_TRUE(eventsNamed(run.lines(), event).empty()) << event;
    }

    // Plain http to a host other than this machine, a scheme that is not http, and https without a
    // host.
    for (const char* bad : {"http://example.com/", "ftp://127.0.0.1/", "https://"}) {
        const SimResult refused = runSim({"--start", "menu", "--notice-url", bad});
        EXPECT_EQ(refused.exitCode, 2) << bad;
        EXPECT_NE(refused.err.find("--notice-url"), std::string::npos) << refused.err;
        EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
    }
}

}  // namespace
}  // namespace scenariotest
