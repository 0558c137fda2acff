/*
 * Hands HTTP requests to the page's fetch and turns each answer into an HttpResponse for the
 * transport that asked. submit() files the request under a ticket and starts the fetch; the page
 * later calls blastmaze_web_fetch_finished(), which goes through deliver() to that transport's
 * finished callback. The table of requests and the set of live transports are shared by all
 * transports and have no lock, so the calls must stay on one thread.
 */
#include "engine/backends/web/FetchTransport.h"

#include <emscripten/emscripten.h>

#include <map>
#include <set>

#include "engine/backends/web/WebJavaScript.h"

namespace engine {

namespace {

constexpr long kStatusOkFirst = 200;
constexpr long kStatusOkLast = 299;

// Which transport asked for each request in flight, under a ticket of the
// page's own (each client numbers its requests from 1): an answer for a
// transport that is gone is dropped.
struct Asked {
    FetchTransport* transport = nullptr;
    unsigned long id = 0;
    std::string url;
};
std::map<unsigned long, Asked>& requestsInFlight() {
    static std::map<unsigned long, Asked> requests;
    return requests;
}
// Shared by all transports, so two clients that both number a request 1 still get different
// tickets.
unsigned long nextTicket = 1;
std::set<FetchTransport*>& liveTransports() {
    static std::set<FetchTransport*> transports;
    return transports;
}

}  // namespace

std::unique_ptr<HttpTransport> HttpTransport::create(const HttpClientOptions& options, Finished finished) {
    return std::make_unique<FetchTransport>(options, std::move(finished));
}

FetchTransport::FetchTransport(const HttpClientOptions& options, Finished finished)
    : options_(options), finished_(std::move(finished)) {
    liveTransports().insert(this);
}

FetchTransport::~FetchTransport() { liveTransports().erase(this); }

void FetchTransport::submit(unsigned long id, const HttpRequest& request) {
    const unsigned long ticket = nextTicket++;
    // Filed before the fetch starts, so that its answer finds the entry however soon it comes.
    requestsInFlight()[ticket] = Asked{this, id, request.url};
    bm_fetch(ticket, request.url.c_str(), static_cast<double>(capFor(request, options_)),
             static_cast<double>(options_.totalTimeoutMs));
}

void FetchTransport::deliver(unsigned long ticket, long status, const char* body, std::size_t length,
                             const char* error, bool completed) {
    const auto asked = requestsInFlight().find(ticket);
    if (asked == requestsInFlight().end()) return;
    // Copied because the erase destroys the entry. Erasing before the callback also means that a
    // second answer for the same ticket finds nothing and is dropped.
    const Asked request = asked->second;
    requestsInFlight().erase(asked);
    if (liveTransports().count(request.transport) == 0) return;
    HttpResponse response;
    response.url = request.url;
    response.status = status;
    if (completed) {
        // A 204 succeeds; a 404 keeps its body too, but carries the error "HTTP status 404".
        response.succeeded = status >= kStatusOkFirst && status <= kStatusOkLast;
        response.body.assign(body, body + length);
        if (!response.succeeded) response.error = "HTTP status " + std::to_string(status);
    } else {
        // The page may give a null or an empty reason; the client gets a text either way.
        response.error = error && error[0] ? error : "the request failed";
    }
    request.transport->finished_(request.id, std::move(response));
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void blastmaze_web_fetch_finished(unsigned long ticket, long status,
                                                                  const char* body, std::size_t length,
                                                                  const char* error, int completed) {
    engine::FetchTransport::deliver(ticket, status, body, length, error, completed != 0);
}
