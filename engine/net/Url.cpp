/*
 * Keeps a URL's parts and judges redirects between two of them. Scheme and host are lowered when
 * stored, so the comparisons can be exact.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

constexpr const char* kSecure = "https";
constexpr const char* kPlain = "http";

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

Url::Url(std::string scheme, std::string host, std::string port, bool hasUserInfo)
    : scheme_(lowerCase(std::move(scheme))),
      host_(lowerCase(std::move(host))),
      port_(std::move(port)),
      hasUserInfo_(hasUserInfo) {}

// Ports are not compared. On one host http to https passes, https to http does not, and a target
// with user info is refused.
bool Url::allowsRedirectTo(const Url& next) const {
    const bool webScheme = next.scheme_ == kSecure || next.scheme_ == kPlain;
    const bool downgrade = scheme_ == kSecure && next.scheme_ == kPlain;
    return webScheme && !downgrade && !next.hasUserInfo_ && next.host_ == host_;
}

}  // namespace engine
