// Url::parse on desktop: libcurl's URL parser, the one its transfers use.
#include <curl/curl.h>

#include "engine/net/Url.h"

namespace engine {

namespace {

// The part's text, or empty if the URL has none.
std::string partOf(CURLU* handle, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, 0) != CURLUE_OK || !text) return "";
    std::string value = text;
    curl_free(text);
    return value;
}

}  // namespace

std::optional<Url> Url::parse(const std::string& text) {
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    std::optional<Url> url;
    if (curl_url_set(handle, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        const bool hasUserInfo = !partOf(handle, CURLUPART_USER).empty() ||
                                 !partOf(handle, CURLUPART_PASSWORD).empty() ||
                                 !partOf(handle, CURLUPART_OPTIONS).empty();
        url.emplace(partOf(handle, CURLUPART_SCHEME), partOf(handle, CURLUPART_HOST), partOf(handle, CURLUPART_PORT),
                    hasUserInfo);
    }
    curl_url_cleanup(handle);
    return url;
}

}  // namespace engine
