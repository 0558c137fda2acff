#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/net/HttpClient.h"

namespace engine {

// What carries HttpClient's requests: libcurl on its own thread on desktop,
// the browser's fetch on the web. Each build links one, which supplies
// create(). Private to the client; game code never sees it.
class HttpTransport {
public:
    using Finished = std::function<void(unsigned long id, HttpResponse response)>;

    static std::unique_ptr<HttpTransport> create(const HttpClientOptions& options, Finished finished);

    virtual ~HttpTransport() = default;
    // `finished` hears of the request once, from whatever thread the
    // transport runs on.
    virtual void submit(unsigned long id, const HttpRequest& request) = 0;

protected:
    // The lower of the request's cap and the client's.
    static std::size_t capFor(const HttpRequest& request, const HttpClientOptions& options);
};

}  // namespace engine
