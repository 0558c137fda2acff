/*
 * Carries GET requests over libcurl on a thread of its own. submit() puts a job in queued_ and
 * wakes the thread; run() takes the jobs, starts an easy handle for each, drives them through the
 * multi handle and turns finished ones into responses. The mutex guards queued_ and stopping_,
 * while active_ belongs to the thread until the destructor has joined it. A redirect puts the same
 * handle back to work, so a request is reported once however many hops it takes.
 */
#include "engine/net/HttpWorker.h"


#include "engine/core/Log.h"
#include "engine/net/Url.h"

namespace engine {

namespace {

// How long the thread sleeps in curl when nothing happens; submit() and
// shutdown wake it at once, so this only bounds timer checks.
constexpr int kPollTimeoutMs = 1000;
constexpr const char* kAllowedProtocols = "http,https";
constexpr const char* kUserAgent = "Blastmaze";
constexpr long kStatusOkFirst = 200;
constexpr long kStatusOkLast = 299;
constexpr long kStatusRedirectFirst = 300;
constexpr long kStatusRedirectLast = 399;

// The static is set once per process; a failure is logged again for each worker made.
void initialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) Log::error("http: libcurl did not initialise; requests will fail");
}

HttpResponse failedResponse(const std::string& url, const std::string& error) {
    HttpResponse response;
    response.url = url;
    response.error = error;
    return response;
}

// curl may leave the buffer empty; the general text for the code then stands in.
std::string failureText(CURLcode result, const char* errorText) {
    if (errorText[0] != '\0') return errorText;
    return curl_easy_strerror(result);
}

}  // namespace

std::unique_ptr<HttpTransport> HttpTransport::create(const HttpClientOptions& options, Finished finished) {
    return std::make_unique<HttpWorker>(options, std::move(finished));
}

HttpWorker::HttpWorker(const HttpClientOptions& options, Finished finished)
    : options_(options), finished_(std::move(finished)) {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) {
        Log::error("http: no libcurl multi handle; requests will fail");
        return;
    }
    thread_ = std::thread([this] { run(); });
}

// Joining comes before abandonAll(), which touches active_ and queued_ without a lock. Without a
// multi handle no thread was started, so there is nothing to join.
HttpWorker::~HttpWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    if (!multi_) return;
    curl_multi_wakeup(multi_);
    thread_.join();
    abandonAll();
    curl_multi_cleanup(multi_);
}

// With no multi handle the failure is reported on the caller's thread, before submit() returns.
void HttpWorker::submit(unsigned long id, const HttpRequest& request) {
    if (!multi_) {
        finished_(id, failedResponse(request.url, "the HTTP client did not start"));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(Job{id, request.url, capFor(request, options_)});
    }
    curl_multi_wakeup(multi_);
}

// curl keeps a wakeup sent while the thread is busy and ends the next poll at once, so a job
// queued after takeJobs() does not wait out the timeout.
void HttpWorker::run() {
    std::vector<Job> jobs;
    while (takeJobs(jobs)) {
        for (const Job& job : jobs) start(job);
        jobs.clear();
        int running = 0;
        curl_multi_perform(multi_, &running);
        collectFinished();
        curl_multi_poll(multi_, nullptr, 0, kPollTimeoutMs, nullptr);
    }
}

// Swapping keeps the lock short. `jobs` must come in empty, or its old entries would go back into
// the queue.
bool HttpWorker::takeJobs(std::vector<Job>& jobs) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return false;
    jobs.swap(queued_);
    return true;
}

// curl keeps raw pointers to the Transfer, as write target and error buffer. It lives on the heap,
// so moving its unique_ptr in and out of active_ leaves them valid.
void HttpWorker::start(const Job& job) {
    CURL* easy = curl_easy_init();
    if (!easy) {
        finished_(job.id, failedResponse(job.url, "cannot start a transfer"));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = job.id;
    transfer->url = job.url;
    transfer->currentUrl = job.url;
    transfer->easy = easy;
    transfer->maxBodyBytes = job.maxBodyBytes;
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // Redirects are followed here, one hop at a time, so that each hop's
    // host and scheme can be checked (curl would follow any of them).
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    // Fails the transfer early when the server announces a length over the cap; onBody() counts
    // what really comes.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpWorker::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_multi_add_handle(multi_, easy);
    active_[easy] = std::move(transfer);
}

// Counts bytes as they come, so a server that sends no length (or lies about
// it) still cannot push more than the cap.
std::size_t HttpWorker::onBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    const std::size_t bytes = size * count;
    // The subtraction cannot wrap, as the body never grows past the cap. With a cap of 100 and 90
    // bytes held, 10 more fit and 11 are refused.
    if (bytes > transfer->maxBodyBytes - transfer->body.size()) {
        transfer->tooLarge = true;
        // Taking fewer bytes than offered makes curl fail the transfer; tooLarge tells finish()
        // why.
        return 0;
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

void HttpWorker::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        // The result goes by value, since removing the handle makes the message invalid.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
}

// Takes the transfer out of active_, then either puts it back for another hop or builds the
// response, frees the handle and reports. A refused redirect is named first, then the size cap,
// then curl's own failure; only a transfer that came through whole hands over its body.
void HttpWorker::finish(CURL* easy, CURLcode result) {
    auto found = active_.find(easy);
    if (found == active_.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    active_.erase(found);
    HttpResponse response;
    response.url = transfer->url;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    const bool redirected = result == CURLE_OK && response.status >= kStatusRedirectFirst &&
                            response.status <= kStatusRedirectLast;
    if (redirected && followRedirect(*transfer, response.error)) {
        active_[easy] = std::move(transfer);
        return;
    }
    if (result == CURLE_PEER_FAILED_VERIFICATION) {
        // Once per request, and only for whoever looks: a player cannot act
        // on it, but it tells a broken certificate from a missing server.
        Log::debug("http: the TLS check of " + transfer->currentUrl + " failed: " +
                   failureText(result, transfer->errorText));
    }
    if (!response.error.empty()) {
        // The redirect was refused; its 3xx status stays to say so.
    } else if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "body larger than " + std::to_string(transfer->maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = failureText(result, transfer->errorText);
    } else {
        response.succeeded = response.status >= kStatusOkFirst && response.status <= kStatusOkLast;
        if (!response.succeeded) response.error = "HTTP status " + std::to_string(response.status);
        response.body = std::move(transfer->body);
    }
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    finished_(transfer->id, std::move(response));
}

bool HttpWorker::followRedirect(Transfer& transfer, std::string& error) {
    char* location = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
    // A 3xx without a place to go is an answer like any other.
    if (!location) return false;
    // Copied, because curl owns the string and the handle is about to be used again.
    const std::string next = location;
    const std::optional<Url> from = Url::parse(transfer.currentUrl);
    const std::optional<Url> to = Url::parse(next);
    if (!from || !to || !from->allowsRedirectTo(*to)) {
        error = "redirect from " + transfer.currentUrl + " to " + next +
                " refused: only to the same host, and never from https to http";
        return false;
    }
    // With a limit of 5, the fifth hop is still followed and the sixth refused.
    if (transfer.redirects >= options_.maxRedirects) {
        error = "more than " + std::to_string(options_.maxRedirects) + " redirects";
        return false;
    }
    ++transfer.redirects;
    transfer.currentUrl = next;
    transfer.body.clear();
    transfer.errorText[0] = '\0';
    // A finished handle has to leave the multi handle and be added again to run once more.
    curl_multi_remove_handle(multi_, transfer.easy);
    curl_easy_setopt(transfer.easy, CURLOPT_URL, transfer.currentUrl.c_str());
    curl_multi_add_handle(multi_, transfer.easy);
    return true;
}

// Reports nothing to finished_, so the abandoned requests get no answer.
void HttpWorker::abandonAll() {
    for (auto& [easy, transfer] : active_) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }
    active_.clear();
    queued_.clear();
}

}  // namespace engine
