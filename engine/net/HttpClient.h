#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/WeakRef.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class HttpTransport;

struct HttpClientOptions {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    // The game fetches a few small text files and one picture.
    std::size_t maxBodyBytes = std::size_t{4} * 1024 * 1024;
    long maxRedirects = 5;
};

// Asynchronous GET requests. Transfers run on the client's own worker
// thread; each handler runs later on the main thread, at the event step of a
// frame. HTTPS certificates and host names are always checked (a failed
// check is logged at debug level), redirects are followed only on the same
// host over http or https and never from https to http, and a body over the
// size cap (the client's, or a lower one of the request's) fails the request.
class HttpClient {
public:
    using Handler = std::function<void(HttpClient* client, const HttpResponse& response)>;

    explicit HttpClient(const HttpClientOptions& options = HttpClientOptions());
    // Abandons what is still in flight, without waiting for slow servers.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& getInstance();

    // The handler is dropped, not called, if `target` is gone by the time
    // the answer arrives; a null target never is.
    void get(const std::string& url, Ref* target, Handler handler);
    void get(const HttpRequest& request, Ref* target, Handler handler);

    const HttpClientOptions& getOptions() const { return options_; }
    // Requests whose answer has not reached the main queue yet; a headless
    // run waits for none before its next step, so answers land on the same
    // frame every run.
    std::size_t transfersInFlight() const { return inFlight_; }

private:
    struct Pending {
        Handler handler;
        bool hasTarget = false;
        WeakRef<Ref> target;
    };

    void complete(unsigned long id, const HttpResponse& response);

    HttpClientOptions options_;
    // Handlers stay on the main thread; the worker only sees ids and URLs.
    std::map<unsigned long, Pending> pending_;
    unsigned long nextId_ = 1;
    std::atomic<std::size_t> inFlight_{0};
    std::shared_ptr<bool> alive_;
    std::unique_ptr<HttpTransport> transport_;
};

}  // namespace engine
