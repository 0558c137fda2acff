#include "src/services/NoticeUrl.h"

#include <algorithm>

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

// The host part: up to the port or the path.
std::string hostOf(const std::string& base, std::size_t schemeLength) {
    const std::size_t end = base.find_first_of(":/", schemeLength);
    return base.substr(schemeLength, end == std::string::npos ? std::string::npos : end - schemeLength);
}

bool isLocalHost(const std::string& host) {
    return std::any_of(std::begin(kLocalHosts), std::end(kLocalHosts),
                       [&host](const char* local) { return host == local; });
}

}  // namespace

const char* NoticeUrl::builtIn() { return BLASTMAZE_NOTICE_URL; }

bool NoticeUrl::isAcceptable(const std::string& base) {
    if (!isPlainUrlText(base)) return false;
    if (startsWith(base, kSecureScheme)) return !hostOf(base, std::char_traits<char>::length(kSecureScheme)).empty();
    if (startsWith(base, kPlainScheme)) return isLocalHost(hostOf(base, std::char_traits<char>::length(kPlainScheme)));
    return false;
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
