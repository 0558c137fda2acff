#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

// The thread behind HttpClient: runs every transfer at once on one libcurl
// multi handle and reports each finished one through `Finished`, on its own
// thread. Private to the net folder; nothing outside includes it.
class HttpWorker : public HttpTransport {
public:
    HttpWorker(const HttpClientOptions& options, Finished finished);
    // Wakes the thread, abandons transfers in flight and joins.
    ~HttpWorker() override;
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Any thread.
    void submit(unsigned long id, const HttpRequest& request) override;

private:
    struct Job {
        unsigned long id = 0;
        std::string url;
        std::size_t maxBodyBytes = 0;
    };
    struct Transfer {
        unsigned long id = 0;
        // As asked for, which the response reports; `currentUrl` is where
        // the redirects followed so far lead.
        std::string url;
        std::string currentUrl;
        long redirects = 0;
        CURL* easy = nullptr;
        std::vector<char> body;
        std::size_t maxBodyBytes = 0;
        bool tooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    void run();
    bool takeJobs(std::vector<Job>& jobs);
    void start(const Job& job);
    void collectFinished();
    void finish(CURL* easy, CURLcode result);
    // Sends the transfer on to where its 3xx answer points, if that is
    // allowed; false leaves the refusal in `error`.
    bool followRedirect(Transfer& transfer, std::string& error);
    void abandonAll();
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* transfer);

    const HttpClientOptions options_;
    const Finished finished_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Job> queued_;
    bool stopping_ = false;
    std::map<CURL*, std::unique_ptr<Transfer>> active_;
    std::thread thread_;
};

}  // namespace engine
