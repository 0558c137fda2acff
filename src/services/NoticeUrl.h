#pragma once

#include <string>

// Where the remote notice files live: a folder URL the four file names are
// put under. The game's own server is https; plain http is let through only
// for a server on this machine (127.0.0.1 or localhost), which is how the
// fetches are tried out against a local server.
class NoticeUrl {
public:
    // The folder fixed when the game was built.
    static const char* builtIn();
    // An https URL with a host, or http on 127.0.0.1 / localhost (any port),
    // the host as the fetch itself reads it. Schemes are lower case; no user
    // info, spaces, control characters, query or fragment, since the file
    // name and its query are put after it.
    static bool isAcceptable(const std::string& base);
    // The file's URL under `base`, with the "?dl=1" query the files are
    // asked for with.
    static std::string fileUrl(const std::string& base, const std::string& fileName);
    // The one-line complaint about a base that is not acceptable.
    static std::string refusal(const std::string& base);
};
