#include "src/services/NoticeUrl.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/net/Url.h"

#ifndef BLASTMAZE_NOTICE_URL
#error "BLASTMAZE_NOTICE_URL names the folder of the remote notice files"
#endif

namespace {

constexpr const char* kSecureScheme = "https://";
constexpr const char* kPlainScheme = "http://";
constexpr const char* kLocalHosts[] = {"127.0.0.1", "localhost"};
constexpr const char* kFileQuery = "?dl=1";

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// Printable ASCII without space, and nothing that would end the path early.
bool isPlainUrlText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const unsigned char byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte < 0x7f && c != '?' && c != '#' && c != '\\';
    });
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isLocalHost(const std::string& host) {
    return std::any_of(std::begin(kLocalHosts), std::end(kLocalHosts),
                       [&host](const char* local) { return host == local; });
}

}  // namespace

const char* NoticeUrl::builtIn() { return BLASTMAZE_NOTICE_URL; }

bool NoticeUrl::isAcceptable(const std::string& base) {
    if (!isPlainUrlText(base)) return false;
    const bool secure = startsWith(base, kSecureScheme);
    if (!secure && !startsWith(base, kPlainScheme)) return false;
    // The host as the fetch will see it: read by hand, "localhost:1@" in
    // front of another host's address passed for this machine.
    const std::optional<engine::Url> url = engine::Url::parse(base);
    if (!url || url->hasUserInfo() || url->host().empty()) return false;
    // curl forgives what a reader would not ("https:///path" has the host
    // "path"); the host must stand where anybody would look for it.
    const std::size_t hostAt = std::char_traits<char>::length(secure ? kSecureScheme : kPlainScheme);
    if (lowerCase(base.substr(hostAt, url->host().size())) != url->host()) return false;
    return secure || isLocalHost(url->host());
}

std::string NoticeUrl::fileUrl(const std::string& base, const std::string& fileName) {
    const bool hasSlash = !base.empty() && base.back() == '/';
    return base + (hasSlash ? "" : "/") + fileName + kFileQuery;
}

std::string NoticeUrl::refusal(const std::string& base) {
    std::string shown = base;
    std::replace_if(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }, '?');
    return "--notice-url wants an https URL (or http on 127.0.0.1 or localhost), not '" + shown + "'";
}
