/*
 * Runs the downloader of remote notices against a local HTTP server and checks what its answers
 * change: the picture, the link, and the screen shown when a newer version is announced. A fixture
 * test sets routes, starts a downloader directly or through a menu or popup, and calls settle
 * before reading results. Transfers run outside the game's frames, while their answers are handled
 * within one. The server's list of requests grows through a whole test, so repeated cases compare
 * counts or use separate folders. The last test needs no server and hands over its answer itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/MessageBridge.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/EventQueue.h"
#include "engine/core/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "src/app/FrontEndWiring.h"
#include "src/frontend/MenuScene.h"
#include "src/frontend/PopupGame.h"
#include "src/frontend/PopupFactory.h"
#include "src/level/LevelSession.h"
#include "src/services/CallBackNativeAd.h"
#include "src/services/DownloadLinkImageGame.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::RefPtr;

// The targets below include their query, because timesAsked compares the whole string the server
// saw.
constexpr const char* kFolder = "/notices/";
const std::string kLinkTarget = std::string(kFolder) + "LinkGame.txt?dl=1";
const std::string kUpdateTarget = std::string(kFolder) + "checkUpdateGame.txt?dl=1";
const std::string kEnableTarget = std::string(kFolder) + "EnableDownload.txt?dl=1";
const std::string kImageTarget = std::string(kFolder) + "Image_Game.jpg?dl=1";

// Long enough for any loopback transfer; only a broken fetch waits this long.
constexpr auto kPatience = std::chrono::seconds(20);

// Gives an empty string when the file cannot be read, which SetUp reports before a test relies on
// the picture.
std::string contentPicture() {
    std::ifstream file(std::string(BLASTMAZE_CONTENT_DIR) + "/Images/BgArea1.jpg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The JPEG with its frame header claiming `side` pixels each way.
std::string claimingSide(std::string jpeg, unsigned int side) {
    // Starts past the two-byte start marker. Each segment from there has a two-byte marker and a
    // big-endian length, so the walk hops from header to header and is not misled by similar bytes
    // in the data.
    std::size_t at = 2;
    while (at + 9 < jpeg.size()) {
        // Goes through unsigned char because plain char may be signed, and 0xc0 would then not
        // compare as 192.
        const auto byte = [&jpeg](std::size_t i) {
            return static_cast<unsigned int>(static_cast<unsigned char>(jpeg[i]));
        };
        if (byte(at + 1) >= 0xc0 && byte(at + 1) <= 0xc3) {
            // After the marker, the length and one precision byte come the height at offset 5 and
            // the width at 7, high byte first. A side of 20000 is written as 0x4e, 0x20. The
            // loop's bound keeps the last byte, at offset 8, inside the string.
            for (const std::size_t field : {at + 5, at + 7}) {
                jpeg[field] = static_cast<char>(side >> 8);
                jpeg[field + 1] = static_cast<char>(side & 0xff);
            }
            return jpeg;
        }
        // The length counts its own two bytes but not the marker's: a segment of length 16 at
        // offset 2 is followed by one at 2 + 2 + 16 = 20.
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    }
    ADD_FAILURE() << "no frame header in the picture";
    return jpeg;
}

// Downloaders against a local server, which answers what each test puts on
// it: the session's own, and fresh ones for the cases of a table.
class RemoteNotices : public LevelTestBed {
protected:
    // The address is set before a test builds a menu or pause popup, since those start the
    // session's notices.
    void SetUp() override {
        LevelTestBed::SetUp();
        ASSERT_TRUE(server.isRunning());
        ASSERT_FALSE(picture.empty());
        session.getNotices().setBaseUrl(server.url(kFolder));
    }

    // Until every answer has arrived and been handled, including the
    // fetches those answers start. No frame runs while an answer is on its
    // way, so the game's clock has moved as far on a slow machine as on a
    // fast one: a frame for each round of answers.
    void settle() {
        // One deadline covers all rounds. Missing it ends only this function, as ASSERT returns
        // from where it stands, and the test runs on with the failure recorded.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        const engine::HttpClient& client = engine::HttpClient::getInstance();
        do {
            while (client.transfersInFlight() > 0) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the fetches never finished";
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Handling an answer can start another fetch: a body of true for the switch leads to
            // the picture's request. So transfers and queue are both looked at again after the
            // frame.
            step();
        } while (client.transfersInFlight() > 0 || !engine::EventQueue::main().empty());
    }

    // A fresh downloader of no session, its start-up fetches answered.
    RefPtr<DownloadLinkImageGame> fetchAll(const std::string& folder = kFolder) {
        RefPtr<DownloadLinkImageGame> downloader = DownloadLinkImageGame::create();
        // Has to come before start, which sends requests to this address.
        downloader->setBaseUrl(server.url(folder));
        downloader->start();
        settle();
        return downloader;
    }

    // Counts over the server's whole life, so a loop that reuses a target has to take a
    // difference.
    int timesAsked(const std::string& target) const {
        const std::vector<std::string> seen = server.targetsSeen();
        return static_cast<int>(std::count(seen.begin(), seen.end(), target));
    }

    static MenuScene* runningMenu() {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<MenuScene*>(scene->getChildren().front());
    }

    // A session of the test's own, wired as the app wires its one; it lasts
    // until the test's scenes are gone.
    LevelSession& connectedSession() {
        // A list leaves its elements in place as it grows, so references handed out earlier stay
        // valid.
        LevelSession& made = caseSessions.emplace_back();
        FrontEndWiring::connect(made);
        made.getNotices().setBaseUrl(server.url(kFolder));
        return made;
    }

    // Members are destroyed in reverse order, so the sessions below end before the server does.
    TestHttpServer server;
    const std::string picture = contentPicture();
    std::list<LevelSession> caseSessions;
};

TEST_F(RemoteNotices, TheStartUpFetchesAskForTheirFilesAndTheSwitchOnlyTakesExactlyTrue) {
    server.setRoute(kImageTarget, picture);
    const struct {
        const char* body;
        bool fetchesThePicture;
    } cases[] = {
        {"true", true}, {"true\n", false}, {"True", false}, {" true", false}, {"", false},
    };
    for (const auto& entry : cases) {
        server.setRoute(kEnableTarget, entry.body);
        const int picturesBefore = timesAsked(kImageTarget);
        RefPtr<DownloadLinkImageGame> downloader = fetchAll();
        EXPECT_EQ(timesAsked(kImageTarget) - picturesBefore, entry.fetchesThePicture ? 1 : 0) << '"' << entry.body << '"';
        EXPECT_EQ(downloader->getImageGame() != nullptr, entry.fetchesThePicture) << '"' << entry.body << '"';
    }
    // The three start-up fetches go out together, so the server may see the
    // picture's request before the last of them: only the counts are fixed.
    for (const std::string& target : {kEnableTarget, kLinkTarget, kUpdateTarget}) {
        // Five cases with one downloader each, so each start-up file is asked for five times.
        EXPECT_EQ(timesAsked(target), static_cast<int>(std::size(cases))) << target;
    }
}

TEST_F(RemoteNotices, ThePictureArrivesAsASpriteOfItsOwnSize) {
    server.setRoute(kEnableTarget, "true");
    server.setRoute(kImageTarget, picture);
    RefPtr<DownloadLinkImageGame> downloader = fetchAll();
    engine::Sprite* sprite = downloader->getImageGame();
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(sprite->getContentSize().width, 0);
    EXPECT_GT(sprite->getContentSize().height, 0);
    EXPECT_EQ(sprite->getParent(), nullptr) << "the pause popup adds it where it wants it";

    // Asks for the picture again; the same pointer afterwards shows that the sprite was not
    // replaced.
    downloader->initDownloadImage();
    settle();
    EXPECT_EQ(downloader->getImageGame(), sprite) << "a picture is held once and kept";
}

TEST_F(RemoteNotices, TheLinkIsTakenAsItComesAndASecondArrivalKeepsTheFirst) {
    // The leading space and the line end belong to the expected result, as nothing is trimmed.
    const std::string link = " https://more.example/games?id=7\r\n";
    server.setRoute(kLinkTarget, link);
    RefPtr<DownloadLinkImageGame> downloader = fetchAll();
    EXPECT_EQ(downloader->getLinkGame(), link);

    server.setRoute(kLinkTarget, "https://other.example/");
    downloader->initDownloadFileTxt();
    settle();
    // Two requests prove that the second body was really asked for, so it is the downloader that
    // kept the first.
    EXPECT_EQ(timesAsked(kLinkTarget), 2);
    EXPECT_EQ(downloader->getLinkGame(), link);
}

TEST_F(RemoteNotices, ABodyOverItsCapFailsAndOneAtTheCapArrives) {
    server.setRoute(kEnableTarget, "true");
    const struct {
        std::size_t linkSize;
        std::size_t pictureSize;
        bool linkArrives;
        bool pictureArrives;
    } cases[] = {
        {DownloadLinkImageGame::TEXT_BODY_CAP, DownloadLinkImageGame::PICTURE_BODY_CAP, true, true},
        {DownloadLinkImageGame::TEXT_BODY_CAP + 1, DownloadLinkImageGame::PICTURE_BODY_CAP + 1, false, false},
    };
    for (const auto& entry : cases) {
        std::string paddedPicture = picture;
        // Zero bytes after the end of the JPEG do not stop it from decoding, so size alone decides
        // between the cases.
        paddedPicture.resize(entry.pictureSize, '\0');
        server.setRoute(kLinkTarget, std::string(entry.linkSize, 'l'));
        server.setRoute(kImageTarget, paddedPicture);
        RefPtr<DownloadLinkImageGame> downloader = fetchAll();
        EXPECT_EQ(downloader->getLinkGame().size(), entry.linkArrives ? entry.linkSize : 0u) << entry.linkSize;
        EXPECT_EQ(downloader->getImageGame() != nullptr, entry.pictureArrives) << entry.pictureSize;
    }
}

TEST_F(RemoteNotices, APictureThatDoesNotDecodeOrDoesNotComeLeavesNone) {
    // The huge case claims 20000 by 20000, or 400 million pixels, in a file of ordinary length.
    // The missing case sets no picture route, so its body goes unused.
    const struct {
        const char* name;
        bool served;
        std::string body;
    } cases[] = {
        {"junk", true, "\xff\xd8 not really a JPEG"},
        {"empty", true, ""},
        {"huge", true, claimingSide(picture, 20000)},
        {"missing", false, ""},
    };
    for (const auto& entry : cases) {
        // A folder for each case keeps the counts apart, so exactly one request can be expected
        // without taking a difference.
        const std::string folder = std::string("/") + entry.name + "/";
        server.setRoute(folder + "EnableDownload.txt?dl=1", "true");
        if (entry.served) server.setRoute(folder + "Image_Game.jpg?dl=1", entry.body);
        RefPtr<DownloadLinkImageGame> downloader = fetchAll(folder);
        EXPECT_EQ(timesAsked(folder + "Image_Game.jpg?dl=1"), 1) << entry.name;
        EXPECT_EQ(downloader->getImageGame(), nullptr) << entry.name;
    }
}

TEST_F(RemoteNotices, WithNoNetworkNothingChanges) {
    std::string refusing;
    {
        // Lives just long enough to give out an address at which nothing answers afterwards.
        TestHttpServer gone;
        refusing = gone.url(kFolder);
    }
    session.getNotices().setBaseUrl(refusing);
    engine::Director::getInstance().runWithScene(MenuScene::scene(MENU_WITHOUT_LOADING, session));
    step();
    engine::Scene* menuScene = engine::Director::getInstance().getRunningScene();
    ASSERT_TRUE(session.getNotices().hasStarted()) << "the menu starts the session's notices";
    settle();
    EXPECT_EQ(session.getNotices().getLinkGame(), "");
    EXPECT_EQ(session.getNotices().getImageGame(), nullptr);
    EXPECT_FALSE(session.getNotices().hasNewerVersion());
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), menuScene);
    ASSERT_NE(runningMenu(), nullptr);
    EXPECT_FALSE(runningMenu()->isShowingUpdate());

    GameScene* level = buildFixture(levelFromDrawing(kTwoCrateRoom));
    ASSERT_NE(level, nullptr);
    PopupGame* pause = PopupFactory::create(POPUP_PAUSE, session);
    ASSERT_NE(pause, nullptr);
    level->addChild(pause);
    // Sixty frames outlast the show animation, after which the panel must rest at the centre even
    // with no picture to show.
    step(60);
    ASSERT_NE(pause->getPanel(), nullptr);
    EXPECT_EQ(pause->getPanel()->getPosition(), engine::Vec2(400, 240));
}

TEST_F(RemoteNotices, AnUpdateAnswerReplacesTheLoadingScreenWhichNeverFinishes) {
    const struct {
        const char* body;
        bool replaces;
    } cases[] = {{"true", true}, {"true\n", false}};
    for (const auto& entry : cases) {
        server.setRoute(kUpdateTarget, entry.body);
        // A session for each case, so the newer-version flag set by the first answer cannot carry
        // over to the second.
        LevelSession& caseSession = connectedSession();
        // Held until the loading screen is up, or a quick answer would
        // replace the menu in the very frame that was to show it.
        server.holdAnswers();
        engine::Director::getInstance().runWithScene(MenuScene::scene(MENU_WITH_LOADING, caseSession));
        step();
        server.releaseAnswers();
        ASSERT_NE(runningMenu(), nullptr);
        ASSERT_NE(runningMenu()->getLoadingLayer(), nullptr);
        settle();
        // Gives the loading phase time to finish in the case where no answer replaces the screen.
        step(60);
        MenuScene* menu = runningMenu();
        ASSERT_NE(menu, nullptr) << entry.body;
        EXPECT_EQ(menu->isShowingUpdate(), entry.replaces) << entry.body;
        EXPECT_EQ(caseSession.getNotices().hasNewerVersion(), entry.replaces) << entry.body;
        if (entry.replaces) {
            EXPECT_EQ(menu->getLoadingLayer(), nullptr) << "the loading phase is gone with its scene";
        } else {
            ASSERT_NE(menu->getLoadingLayer(), nullptr);
            EXPECT_FALSE(menu->getLoadingLayer()->isVisible()) << "the loading phase ran on into the menu";
        }
    }
}

TEST_F(RemoteNotices, AnUpdateAnswerReplacesALevelToo) {
    server.setRoute(kUpdateTarget, "true");
    ASSERT_NE(buildFixture(levelFromDrawing(kTwoCrateRoom)), nullptr);
    // No menu has run here to start the notices, so the test does it.
    session.getNotices().start();
    settle();
    step();
    EXPECT_FALSE(session.hasLevel());
    ASSERT_NE(runningMenu(), nullptr);
    EXPECT_TRUE(runningMenu()->isShowingUpdate());
}

// A pause popup keeps the notices it was handed; their news must not reach
// a session that has ended before it arrives.
TEST_F(RemoteNotices, AnUpdateAnswerAfterItsSessionEndedChangesNothing) {
    server.setRoute(kUpdateTarget, "true");
    ASSERT_NE(buildFixture(levelFromDrawing(kTwoCrateRoom)), nullptr);
    // Outlives the session made in the block below and keeps its notices alive while their answers
    // are on the way.
    RefPtr<PopupGame> pause;
    {
        LevelSession ended;
        FrontEndWiring::connect(ended);
        ended.getNotices().setBaseUrl(server.url(kFolder));
        pause = PopupFactory::create(POPUP_PAUSE, ended);
        ASSERT_NE(pause.get(), nullptr);
        ASSERT_TRUE(ended.getNotices().hasStarted());
    }
    engine::Scene* levelScene = engine::Director::getInstance().getRunningScene();
    settle();
    step();
    // The request did go out, so the unchanged scene is not down to a fetch that never happened.
    EXPECT_EQ(timesAsked(kUpdateTarget), 1);
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), levelScene);
    EXPECT_TRUE(session.hasLevel());
}

// The downloader here has no folder, so only the test hands it an answer.
TEST(MoreGames, TheRequestCarriesTheLinkAsTextEmptyBeforeItArrives) {
    engine::RecordingPlatformPart platform;
    // The bridge is given the address of a local, so it has to be cleared again before the test
    // returns.
    engine::MessageBridge::getInstance().setPlatformPart(&platform);
    RefPtr<DownloadLinkImageGame> downloader = DownloadLinkImageGame::create();
    CallBackNativeAd().moreGame(*downloader);
    engine::HttpResponse answer;
    answer.succeeded = true;
    const std::string link = "https://more.example/list";
    answer.body.assign(link.begin(), link.end());
    downloader->onFileTxtDownLoaded(nullptr, answer);
    CallBackNativeAd().moreGame(*downloader);
    engine::MessageBridge::getInstance().setPlatformPart(nullptr);
    // No frame runs here to let go of what create() handed the pool.
    engine::AutoreleasePool::instance().drain();

    // Checked after the clean-up, since a failing ASSERT returns at once and would skip it.
    ASSERT_EQ(platform.getRequests().size(), 2u);
    for (const engine::PlatformRequest& request : platform.getRequests()) {
        EXPECT_EQ(request.name, "moreGame");
        EXPECT_EQ(request.params.size(), 1u);
    }
    // Before the link arrives the parameter is present and empty, not left out.
    EXPECT_EQ(platform.getRequests()[0].params.at("IdMoreGame"), engine::Value(""));
    EXPECT_EQ(platform.getRequests()[1].params.at("IdMoreGame"), engine::Value(link));
}

}  // namespace
}  // namespace gametest
