#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr const char* kSecure = "https";
constexpr const char* kPlain = "http";

// The part's text, or empty if the URL has none.
std::string partOf(CURLU* handle, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, 0) != CURLUE_OK || !text) return "";
    std::string value = text;
    curl_free(text);
    return value;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::optional<Url> Url::parse(const std::string& text) {
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    std::optional<Url> url;
    if (curl_url_set(handle, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        url.emplace();
        url->scheme_ = lowerCase(partOf(handle, CURLUPART_SCHEME));
        url->host_ = lowerCase(partOf(handle, CURLUPART_HOST));
        url->port_ = partOf(handle, CURLUPART_PORT);
        url->hasUserInfo_ = !partOf(handle, CURLUPART_USER).empty() || !partOf(handle, CURLUPART_PASSWORD).empty() ||
                            !partOf(handle, CURLUPART_OPTIONS).empty();
    }
    curl_url_cleanup(handle);
    return url;
}

bool Url::allowsRedirectTo(const Url& next) const {
    const bool webScheme = next.scheme_ == kSecure || next.scheme_ == kPlain;
    const bool downgrade = scheme_ == kSecure && next.scheme_ == kPlain;
    return webScheme && !downgrade && !next.hasUserInfo_ && next.host_ == host_;
}

}  // namespace engine
