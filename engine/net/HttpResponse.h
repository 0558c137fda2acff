#pragma once

#include <string>
#include <vector>

namespace engine {

// The outcome of one GET: succeeded only for a complete transfer with a 2xx
// status. A failure says why in `error`; a refused or broken transfer has no
// body, an error status keeps the body the server sent.
struct HttpResponse {
    std::string url;
    bool succeeded = false;
    long status = 0;
    std::vector<char> body;
    std::string error;

    std::string bodyText() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine
