/*
 * Gives each GET an id, keeps its handler under that id, and passes only id and request to the
 * transport. The answer is posted to the main event queue, where complete() finds the handler
 * again. The shared alive flag outlives the client, so answers still queued can tell that it is
 * gone.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/EventQueue.h"
#include "engine/net/HttpTransport.h"

namespace engine {

HttpClient::HttpClient(const HttpClientOptions& options)
    : options_(options), alive_(std::make_shared<bool>(true)) {
    std::shared_ptr<bool> alive = alive_;
    transport_ = HttpTransport::create(options_, [this, alive](unsigned long id, HttpResponse response) {
        EventQueue::main().post([this, alive, id, response = std::move(response)] {
            if (*alive) complete(id, response);
        });
        // Only once the answer is queued, so that none counts as neither.
        --inFlight_;
    });
}

// Clears the flag first, then stops the transport while inFlight_, which its callback counts down,
// still exists.
HttpClient::~HttpClient() {
    *alive_ = false;
    transport_.reset();
}

HttpClient& HttpClient::getInstance() {
    static HttpClient client;
    return client;
}

void HttpClient::get(const std::string& url, Ref* target, Handler handler) {
    HttpRequest request;
    request.url = url;
    get(request, target, std::move(handler));
}

void HttpClient::get(const HttpRequest& request, Ref* target, Handler handler) {
    const unsigned long id = nextId_++;
    Pending& pending = pending_[id];
    pending.handler = std::move(handler);
    pending.hasTarget = target != nullptr;
    pending.target = WeakRef<Ref>(target);
    // Stored and counted before submit(), which may answer at once.
    ++inFlight_;
    transport_->submit(id, request);
}

void HttpClient::complete(unsigned long id, const HttpResponse& response) {
    auto found = pending_.find(id);
    if (found == pending_.end()) return;
    // Taken out before the call, so a handler may call get() and change the map.
    Pending pending = std::move(found->second);
    pending_.erase(found);
    if (pending.hasTarget && pending.target.expired()) return;
    if (pending.handler) pending.handler(this, response);
}

}  // namespace engine
