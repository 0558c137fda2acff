#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/app/LaunchOptionsParser.h"
#include "src/services/NoticeUrl.h"

namespace {

TEST(NoticeUrl, HttpsAnywhereAndPlainHttpOnlyOnThisMachine) {
    const struct {
        const char* base;
        bool acceptable;
    } cases[] = {
        {"https://notices.example/blastmaze/", true},
        {"https://notices.example:8443", true},
        {"http://127.0.0.1:8080/notices/", true},
        {"http://localhost/", true},
        {"http://localhost", true},
        {"http://example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost.example/", false},
        {"https://", false},
        {"https:///path", false},
        {"HTTPS://notices.example/", false},
        {"ftp://notices.example/", false},
        {"file:///etc/", false},
        {"notices.example/", false},
        {"", false},
        {"https://notices.example/a b/", false},
        {"https://notices.example/\n", false},
        {"https://notices.example/?x=1", false},
        {"https://notices.example/#top", false},
        // User info in front of the host must not pass for the host.
        {"http://localhost:1@127.0.0.2:18932/", false},
        {"http://127.0.0.1@notices.example/", false},
        {"http://localhost@localhost/", false},
        {"https://player:secret@notices.example/", false},
    };
    for (const auto& entry : cases) EXPECT_EQ(NoticeUrl::isAcceptable(entry.base), entry.acceptable) << entry.base;
    EXPECT_TRUE(NoticeUrl::isAcceptable(NoticeUrl::builtIn())) << NoticeUrl::builtIn();
}

TEST(NoticeUrl, FilesGoUnderTheFolderWithTheirQuery) {
    EXPECT_EQ(NoticeUrl::fileUrl("https://n.example/x/", "LinkGame.txt"), "https://n.example/x/LinkGame.txt?dl=1");
    EXPECT_EQ(NoticeUrl::fileUrl("https://n.example/x", "Image_Game.jpg"), "https://n.example/x/Image_Game.jpg?dl=1");
}

LaunchOptionsParser::Outcome parse(std::vector<const char*> args, LaunchOptions& options, std::string& message) {
    args.insert(args.begin(), "blastmaze");
    return LaunchOptionsParser::parse(static_cast<int>(args.size()), args.data(), options, message);
}

TEST(NoticeUrl, TheGameTakesAFolderOnItsCommandLineAndRefusesABadOneInOneLine) {
    LaunchOptions options;
    std::string message;
    ASSERT_EQ(parse({}, options, message), LaunchOptionsParser::Outcome::Run);
    EXPECT_EQ(options.noticeUrl, "") << "the built-in folder";
    ASSERT_EQ(parse({"--notice-url", "http://127.0.0.1:9/n/"}, options, message), LaunchOptionsParser::Outcome::Run)
        << message;
    EXPECT_EQ(options.noticeUrl, "http://127.0.0.1:9/n/");
    for (const char* bad : {"http://example.com/", "", "https://a.example/\nmore"}) {
        LaunchOptions refused;
        EXPECT_EQ(parse({"--notice-url", bad}, refused, message), LaunchOptionsParser::Outcome::Error) << bad;
        EXPECT_NE(message.find("--notice-url"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
