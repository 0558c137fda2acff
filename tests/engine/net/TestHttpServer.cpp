/*
 * Serves canned HTTP answers from one accepting thread plus one thread per connection, each
 * handling a single request and then closing. A request is read, recorded and counted, then waits
 * while answers are held, and is finally matched against added routes before the built-in ones.
 * Separate mutexes guard the thread list, the routes with the seen targets, and the hold flag.
 * Blocking waits also watch a stop flag, which lets the destructor join every thread.
 */
#include "tests/engine/net/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// How often blocked threads look at the stop flag.
constexpr int kPollMs = 50;

// False means stopping or a poll error. True can also mean the peer hung up, so the caller still
// has to check what accept or recv returns.
bool waitReadable(int socket, const std::atomic<bool>& stopping) {
    while (!stopping) {
        pollfd entry{socket, POLLIN, 0};
        const int ready = poll(&entry, 1, kPollMs);
        if (ready > 0) return true;
        if (ready < 0) return false;
    }
    return false;
}

// Each line in headers must bring its own CRLF, because Content-Length follows directly; an empty
// string adds none. The length is taken from the body, 26 for the short text.
std::string response(const char* status, const std::string& headers, const std::string& body) {
    return std::string("HTTP/1.1 ") + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, so the system picks a free one and getsockname reads it back for
    // url(). Servers in parallel test runs therefore don't collide.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    {
        // The flag is set under the hold mutex so that a thread between testing its condition and
        // going to sleep cannot miss the notification.
        std::lock_guard<std::mutex> lock(holdMutex_);
        stopping_ = true;
    }
    holdChanged_.notify_all();
    // The acceptor goes first because it alone adds connection threads; after that the list is
    // stable and can be walked without its mutex. The listener closes last, since the acceptor
    // polls it.
    if (acceptor_.joinable()) acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    if (listener_ >= 0) close(listener_);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpServer::acceptLoop() {
    while (waitReadable(listener_, stopping_)) {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        connections_.emplace_back([this, connection] { serve(connection); });
    }
}

void TestHttpServer::serve(int connection) {
    std::string request;
    char buffer[1024];
    // Reads until the blank line that ends the headers; a request body is not looked at.
    while (request.find("\r\n\r\n") == std::string::npos && waitReadable(connection, stopping_)) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // In "GET /text HTTP/1.1" the spaces are at 3 and 9, so five characters from position 4 give
    // "/text". A request cut off before its second space is closed unanswered and uncounted.
    const std::size_t pathStart = request.find(' ');
    const std::size_t pathEnd = request.find(' ', pathStart + 1);
    if (pathStart != std::string::npos && pathEnd != std::string::npos) {
        const std::string target = request.substr(pathStart + 1, pathEnd - pathStart - 1);
        {
            std::lock_guard<std::mutex> lock(routesMutex_);
            targetsSeen_.push_back(target);
        }
        // Counted after the target is recorded and before any hold, so a test that sees the count
        // also finds the target, even while the answer is held.
        ++requestsSeen_;
        waitWhileHeld();
        if (!answerAdded(connection, target)) answer(connection, target);
    }
    close(connection);
}

void TestHttpServer::setRoute(const std::string& target, const std::string& body) {
    std::lock_guard<std::mutex> lock(routesMutex_);
    routes_[target] = body;
}

std::vector<std::string> TestHttpServer::targetsSeen() const {
    std::lock_guard<std::mutex> lock(routesMutex_);
    return targetsSeen_;
}

void TestHttpServer::holdAnswers() {
    std::lock_guard<std::mutex> lock(holdMutex_);
    holding_ = true;
}

void TestHttpServer::releaseAnswers() {
    {
        std::lock_guard<std::mutex> lock(holdMutex_);
        holding_ = false;
    }
    holdChanged_.notify_all();
}

void TestHttpServer::waitWhileHeld() {
    std::unique_lock<std::mutex> lock(holdMutex_);
    // Testing the stop flag as well lets the destructor free held requests without
    // releaseAnswers().
    holdChanged_.wait(lock, [this] { return !holding_ || stopping_; });
}

bool TestHttpServer::answerAdded(int connection, const std::string& target) {
    std::string body;
    {
        std::lock_guard<std::mutex> lock(routesMutex_);
        const auto found = routes_.find(target);
        if (found == routes_.end()) return false;
        // Copied so that the lock is not held during a send that a slow reader could stretch.
        body = found->second;
    }
    sendAll(connection, response("200 OK", "", body));
    return true;
}

// The path still carries its query, so "/text?x=1" matches none of these and gets the 404.
void TestHttpServer::answer(int connection, const std::string& path) {
    if (path == "/text") {
        sendAll(connection, response("200 OK", "", kText));
    } else if (path == "/redirect-text") {
        sendAll(connection, response("302 Found", "Location: /text\r\n", ""));
    } else if (path == "/redirect-elsewhere") {
        // The same server under another name: following it would work, so
        // only the client's own refusal keeps /text from being fetched.
        const std::string location = "http://localhost:" + std::to_string(port_) + "/text";
        sendAll(connection, response("302 Found", "Location: " + location + "\r\n", ""));
    } else if (path == "/redirect-file") {
        sendAll(connection, response("302 Found", "Location: file:///etc/hostname\r\n", ""));
    } else if (path == "/slow") {
        while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    } else if (path == "/big") {
        sendAll(connection, response("200 OK", "", std::string(kBigBody, 'b')));
    } else if (path == "/big-unsized") {
        // With no Content-Length, only closing the connection marks the end of the body, so the
        // client cannot know the size beforehand.
        sendAll(connection, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        // Sends 64 blocks of 1024 bytes, stopping early when the client drops the connection or
        // the server shuts down.
        for (std::size_t sent = 0; sent < kBigBody && !stopping_; sent += 1024) {
            if (!sendAll(connection, std::string(1024, 'u'))) break;
        }
    } else {
        sendAll(connection, response("404 Not Found", "", "not here"));
    }
}

bool TestHttpServer::sendAll(int connection, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t wrote = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) return false;
        sent += static_cast<std::size_t>(wrote);
    }
    return true;
}
