#pragma once

#include <string>

#include "engine/net/HttpTransport.h"

namespace engine {

// HttpClient's requests through the browser's fetch: the same body caps and
// total time limit as on desktop, redirects to http and https only (the
// browser sets their number and the time to connect). The browser checks
// certificates itself and answers on the page's one thread, so every answer
// reaches the client at the event step of a later frame.
class FetchTransport : public HttpTransport {
public:
    FetchTransport(const HttpClientOptions& options, Finished finished);
    ~FetchTransport() override;
    FetchTransport(const FetchTransport&) = delete;
    FetchTransport& operator=(const FetchTransport&) = delete;

    void submit(unsigned long id, const HttpRequest& request) override;

    // From the page: the request of `ticket` is over, with a body or a
    // reason.
    static void deliver(unsigned long ticket, long status, const char* body, std::size_t length, const char* error,
                        bool completed);

private:
    const HttpClientOptions options_;
    const Finished finished_;
};

}  // namespace engine
