// Url::parse in the browser: the page's own URL parser, the one fetch uses.
#include <string>

#include "engine/backends/web/WebJavaScript.h"
#include "engine/net/Url.h"

namespace engine {

namespace {

// bm_url_parts writes the scheme, host, port and whether there is user
// info, a line each, into a buffer of this size.
constexpr int kPartsSize = 2048;

std::string nextLine(const std::string& text, std::size_t& at) {
    const std::size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    return line;
}

}  // namespace

std::optional<Url> Url::parse(const std::string& text) {
    char parts[kPartsSize] = {};
    if (!bm_url_parts(text.c_str(), parts, kPartsSize)) return std::nullopt;
    const std::string lines = parts;
    std::size_t at = 0;
    std::string scheme = nextLine(lines, at);
    std::string host = nextLine(lines, at);
    std::string port = nextLine(lines, at);
    const bool hasUserInfo = nextLine(lines, at) == "1";
    return Url(std::move(scheme), std::move(host), std::move(port), hasUserInfo);
}

}  // namespace engine
