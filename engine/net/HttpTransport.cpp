/*
 * Settles a request's body cap: 0 takes the client's, and a larger one is cut to it.
 */
#include "engine/net/HttpTransport.h"

#include <algorithm>

namespace engine {

std::size_t HttpTransport::capFor(const HttpRequest& request, const HttpClientOptions& options) {
    if (request.maxBodyBytes == HttpRequest::kClientCap) return options.maxBodyBytes;
    return std::min(request.maxBodyBytes, options.maxBodyBytes);
}

}  // namespace engine
