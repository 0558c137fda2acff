#pragma once

#include <cstddef>
#include <string>

namespace engine {

// One GET to make. A request may cap its body below the client's cap (a
// small text file needs far less room than a picture); it never raises it.
struct HttpRequest {
    // Left at this, the client's own cap applies.
    static constexpr std::size_t kClientCap = 0;

    std::string url;
    std::size_t maxBodyBytes = kClientCap;
};

}  // namespace engine
