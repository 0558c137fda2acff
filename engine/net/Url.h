#pragma once

#include <optional>
#include <string>

namespace engine {

// An absolute URL taken apart by the parser of what fetches it (libcurl's on
// desktop, the browser's own on the web), so that the host a rule checks is
// the host that is reached. A parser of our own would have to agree with the
// fetcher's on every odd case (user info, a port in odd places, percent
// escapes); this one cannot disagree. Each build links one parse().
class Url {
public:
    // Nothing if the fetcher does not take `text` as an absolute URL.
    static std::optional<Url> parse(const std::string& text);

    // Scheme and host are kept in lower case.
    Url(std::string scheme, std::string host, std::string port, bool hasUserInfo);

    const std::string& scheme() const { return scheme_; }
    const std::string& host() const { return host_; }
    // Empty when the URL names none.
    const std::string& port() const { return port_; }
    bool hasUserInfo() const { return hasUserInfo_; }

    // A redirect from here may go to `next` only on the same host, over
    // http or https, and never from https down to http: anything else would
    // let the server we asked hand us someone else's answers.
    bool allowsRedirectTo(const Url& next) const;

private:
    std::string scheme_;
    std::string host_;
    std::string port_;
    bool hasUserInfo_;
};

}  // namespace engine
