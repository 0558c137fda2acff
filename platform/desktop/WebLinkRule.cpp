#include "platform/desktop/WebLinkRule.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace desktop {

namespace {

constexpr const char* kSchemes[] = {"http://", "https://"};
// The characters of a URL (RFC 3986) less those a shell gives a meaning to.
// The query's ? stays, since more-games links are mostly store pages with one.
constexpr const char* kAllowedPunctuation = "-._~:/?#@+,=%";

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::size_t schemeLength(const std::string& link) {
    for (const std::string scheme : kSchemes) {
        if (startsWithIgnoringCase(link, scheme)) return scheme.size();
    }
    return 0;
}

bool isAllowed(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) return false;
    return std::isalnum(byte) != 0 || std::string(kAllowedPunctuation).find(c) != std::string::npos;
}

}  // namespace

bool WebLinkRule::isOpenable(const std::string& link, std::string& reason) {
    if (link.empty()) {
        reason = "the link is empty";
        return false;
    }
    if (link.size() > kMaxLength) {
        reason = "the link is longer than " + std::to_string(kMaxLength) + " characters";
        return false;
    }
    const auto bad = std::find_if(link.begin(), link.end(), [](char c) { return !isAllowed(c); });
    if (bad != link.end()) {
        const auto byte = static_cast<unsigned int>(static_cast<unsigned char>(*bad));
        reason = "the link carries a character outside the plain URL set (code " + std::to_string(byte) + " at " +
                 std::to_string(bad - link.begin()) + ")";
        return false;
    }
    const std::size_t hostStart = schemeLength(link);
    if (hostStart == 0) {
        reason = "the link is not an http or https URL";
        return false;
    }
    // A host name, or the user name before one, starts with a letter or a
    // digit; "http://:80", "http://@" and "http://./" name nothing to visit.
    if (hostStart == link.size() || std::isalnum(static_cast<unsigned char>(link[hostStart])) == 0) {
        reason = "the link names no host";
        return false;
    }
    return true;
}

}  // namespace desktop
