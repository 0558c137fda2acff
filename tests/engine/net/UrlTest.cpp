#include <gtest/gtest.h>

#include <optional>

#include "engine/net/Url.h"

using engine::Url;

namespace {

TEST(Url, TheHostIsTheOneCurlReachesNotTheUserInfoBeforeIt) {
    const struct {
        const char* text;
        const char* host;
        bool userInfo;
    } cases[] = {
        {"http://localhost:1@127.0.0.2:18932/", "127.0.0.2", true},
        {"https://Notices.Example:8443/a/", "notices.example", false},
        {"http://[::1]:80/", "[::1]", false},
        {"https://user:secret@notices.example/", "notices.example", true},
    };
    for (const auto& c : cases) {
        const std::optional<Url> url = Url::parse(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->host(), c.host) << c.text;
        EXPECT_EQ(url->hasUserInfo(), c.userInfo) << c.text;
    }
    EXPECT_FALSE(Url::parse("no scheme or host"));
    EXPECT_FALSE(Url::parse(""));
}

TEST(Url, ARedirectStaysOnItsHostAndNeverStepsDownToPlainHttp) {
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"https://notices.example/a", "https://notices.example/b?dl=1", true},
        {"https://notices.example/a", "https://NOTICES.example:8443/b", true},
        {"http://127.0.0.1:8080/a", "https://127.0.0.1/a", true},
        {"https://notices.example/a", "http://notices.example/a", false},
        {"https://notices.example/a", "https://elsewhere.example/a", false},
        {"http://127.0.0.1:8080/a", "http://localhost:8080/a", false},
        {"https://notices.example/a", "https://x@notices.example/a", false},
        {"https://notices.example/a", "file:///etc/hostname", false},
        {"https://notices.example/a", "ftp://notices.example/a", false},
    };
    for (const auto& c : cases) {
        const std::optional<Url> from = Url::parse(c.from);
        const std::optional<Url> to = Url::parse(c.to);
        ASSERT_TRUE(from && to) << c.from << " -> " << c.to;
        EXPECT_EQ(from->allowsRedirectTo(*to), c.allowed) << c.from << " -> " << c.to;
    }
}

}  // namespace
