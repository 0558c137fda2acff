#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.1 server on 127.0.0.1 for the client's tests. Routes:
//   /text           200 with kText
//   /missing        404
//   /redirect-text  302 to /text
//   /redirect-file  302 to a file:// URL
//   /redirect-elsewhere  302 to /text on this server, named localhost
//   /slow           accepts the request and never answers
//   /big            200 with a declared body of kBigBody bytes
//   /big-unsized    200 streaming kBigBody bytes with no length, then closing
// and any route a test adds, which comes before these. While answers are
// held, a request is read and counted but waits for its answer, so a test
// can look at a client with its transfers surely still in flight.
class TestHttpServer {
public:
    static constexpr const char* kText = "hello from the test server";
    static constexpr std::size_t kBigBody = 64 * 1024;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    bool isRunning() const { return listener_ >= 0; }
    std::string url(const std::string& path) const;
    int requestsSeen() const { return requestsSeen_; }
    // 200 with `body` for this path and query, exactly as requested; a
    // later call for the same target replaces the answer.
    void setRoute(const std::string& target, const std::string& body);
    // Every request's path and query so far, in arrival order.
    std::vector<std::string> targetsSeen() const;
    void holdAnswers();
    void releaseAnswers();

private:
    void acceptLoop();
    void serve(int connection);
    void answer(int connection, const std::string& path);
    bool sendAll(int connection, const std::string& bytes);
    bool answerAdded(int connection, const std::string& target);
    void waitWhileHeld();

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requestsSeen_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
    mutable std::mutex routesMutex_;
    std::map<std::string, std::string> routes_;
    std::vector<std::string> targetsSeen_;
    std::mutex holdMutex_;
    std::condition_variable holdChanged_;
    bool holding_ = false;
};
