/*
 * Runs an HTTP client against a loopback server and checks when callbacks fire, which failures are
 * reported, how size caps combine, and what happens to callbacks whose target or client has gone.
 * Completions pass through the main event queue, so handlers run only when a test delivers that
 * queue on its own thread. Tests therefore wait in two ways: watching the queue or a counter
 * without delivering, to catch the state before handlers run, or delivering repeatedly until the
 * handlers have left their results. Each plain HTTP test has its own server, but the queue is
 * shared by all of them and may need draining first.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <vector>
#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/EventQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/engine/store/TempFolder.h"

using engine::HttpClient;
using engine::HttpClientOptions;
using engine::HttpResponse;

namespace {

// Adds nothing to Ref; it only gives a test a reference-counted object to name as a request's
// target and then release.
class Target : public engine::Ref {};

// Long enough for any loopback transfer; only a broken client waits this long.
constexpr auto kPatience = std::chrono::seconds(20);

// Polls every 5 ms on the calling thread. The condition is tested before the clock, so one that
// already holds returns at once, and false means it still failed after 20 seconds.
bool waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Delivers the main queue until `done`, as frames would.
bool deliverUntil(const std::function<bool()>& done) {
    // Delivering before testing lets a handler's result count in the same round. Handlers run on
    // the waiting thread, so the locals they write need no lock.
    return waitFor([&] {
        engine::EventQueue::main().deliverAll();
        return done();
    });
}

// Runs whatever earlier tests left queued, so "the queue has something"
// means this test's answer has arrived.
void drainMainQueue() { engine::EventQueue::main().deliverAll(); }

// A loaded machine may take long over a loopback transfer, so only a
// server that never answers runs into these timeouts.
HttpClientOptions smallOptions() {
    HttpClientOptions options;
    options.connectTimeoutMs = 5000;
    options.totalTimeoutMs = static_cast<long>(std::chrono::milliseconds(kPatience).count());
    // Half of 65536 is 32768 bytes, so both big routes exceed the cap while the short text stays
    // far below it.
    options.maxBodyBytes = TestHttpServer::kBigBody / 2;
    return options;
}

// For the request that is never answered, which should not hold a test up.
HttpClientOptions hastyOptions() {
    HttpClientOptions options = smallOptions();
    // Half a second is far below the 20 seconds a wait allows, so the timeout answer arrives well
    // before the wait gives up.
    options.totalTimeoutMs = 500;
    return options;
}

TEST(HttpClient, BodyArrivesOnTheMainThreadAtDelivery) {
    TestHttpServer server;
    ASSERT_TRUE(server.isRunning());
    drainMainQueue();
    HttpClient client(smallOptions());
    std::map<std::string, HttpResponse> responses;
    std::thread::id ranOn;
    for (const char* path : {"/text", "/redirect-text"}) {
        // The path is captured by value because the loop variable is gone when the handler runs;
        // the other captures refer to locals that outlive the loop.
        client.get(server.url(path), nullptr, [&, path](HttpClient* from, const HttpResponse& response) {
            EXPECT_EQ(from, &client);
            ranOn = std::this_thread::get_id();
            responses[path] = response;
        });
    }
    // Waits without delivering. A non-empty queue shows that an answer has arrived, and the empty
    // map on the next line shows that its handler has not run yet.
    ASSERT_TRUE(waitFor([] { return !engine::EventQueue::main().empty(); }));
    EXPECT_TRUE(responses.empty());
    ASSERT_TRUE(deliverUntil([&] { return responses.size() == 2; }));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    for (const auto& [path, response] : responses) {
        EXPECT_TRUE(response.succeeded) << path << ": " << response.error;
        EXPECT_EQ(response.status, 200) << path;
        EXPECT_EQ(response.bodyText(), TestHttpServer::kText) << path;
    }
}

TEST(HttpClient, FailuresAreReportedAsFailures) {
    TestHttpServer server;
    ASSERT_TRUE(server.isRunning());
    HttpClient client(smallOptions());
    HttpClient hasty(hastyOptions());
    const struct {
        const char* path;
        // A fragment of the expected message, not the whole of it. Leaving the first letter off
        // "imed out" accepts either capitalisation.
        const char* errorPart;
    } cases[] = {
        {"/missing", "404"},
        {"/slow", "imed out"},
        {"/big", "larger than"},
        {"/big-unsized", "larger than"},
        {"/redirect-file", "refused"},
        {"/redirect-elsewhere", "refused"},
    };
    std::map<std::string, HttpResponse> responses;
    for (const auto& entry : cases) {
        const std::string path = entry.path;
        // Only the unanswered route uses the short timeout. With the ordinary client its 20
        // seconds would race the equally long wait below.
        HttpClient& asker = path == "/slow" ? hasty : client;
        asker.get(server.url(path), nullptr,
                   [&, path](HttpClient*, const HttpResponse& response) { responses[path] = response; });
    }
    client.get("ftp://127.0.0.1/file", nullptr,
               [&](HttpClient*, const HttpResponse& response) { responses["ftp"] = response; });
    // Six table entries plus the ftp request make seven answers, so every request must be
    // answered, even one whose scheme is refused.
    ASSERT_TRUE(deliverUntil([&] { return responses.size() == std::size(cases) + 1; }));
    for (const auto& [path, errorPart] : cases) {
        const HttpResponse& response = responses[path];
        EXPECT_FALSE(response.succeeded) << path;
        EXPECT_NE(response.error.find(errorPart), std::string::npos) << path << ": " << response.error;
        EXPECT_FALSE(response.error.empty()) << path;
        // The 404 is exempt because the server sends a short body with it; the other failures must
        // not hand over partial data.
        if (std::string(path) != "/missing") {
            EXPECT_TRUE(response.body.empty()) << path;
        }
    }
    EXPECT_EQ(responses["/missing"].status, 404);
    EXPECT_FALSE(responses["ftp"].succeeded);
    const std::vector<std::string> targets = server.targetsSeen();
    // No request here asks for /text directly, so seeing it would mean the client had followed the
    // redirect to localhost.
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "/text"), 0) << "a refused redirect was followed";
}

// The smaller of the two caps should win. The text is 26 bytes, so a cap of 26 passes and 25
// fails. A request cap of 131072 would admit the 65536-byte body, but the client's 32768 still
// refuses it. The unsized body announces no length, so its cap of 16384 can only be exceeded while
// data arrives.
TEST(HttpClient, ARequestsCapLowersTheClientsButNeverRaisesIt) {
    TestHttpServer server;
    ASSERT_TRUE(server.isRunning());
    HttpClient client(smallOptions());
    const std::size_t textSize = std::string(TestHttpServer::kText).size();
    const struct {
        const char* path;
        std::size_t cap;
        bool succeeds;
    } cases[] = {
        {"/text", textSize, true},
        {"/text", textSize - 1, false},
        {"/text", engine::HttpRequest::kClientCap, true},
        {"/big", TestHttpServer::kBigBody * 2, false},
        {"/big-unsized", TestHttpServer::kBigBody / 4, false},
    };
    // Keyed by case index because several cases share a path.
    std::map<std::size_t, HttpResponse> responses;
    // Held, so that none can be answered before they are counted.
    server.holdAnswers();
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        engine::HttpRequest request;
        request.url = server.url(cases[index].path);
        request.maxBodyBytes = cases[index].cap;
        client.get(request, nullptr,
                   [&, index](HttpClient*, const HttpResponse& response) { responses[index] = response; });
    }
    EXPECT_EQ(client.transfersInFlight(), std::size(cases));
    server.releaseAnswers();
    // Watches the counter without delivering, so reaching zero while the map is empty shows that a
    // transfer leaves the count before its handler runs. The single delivery that follows must
    // then produce all five answers.
    ASSERT_TRUE(waitFor([&] { return client.transfersInFlight() == 0; }));
    EXPECT_TRUE(responses.empty()) << "counted out only once queued, not yet handled";
    engine::EventQueue::main().deliverAll();
    ASSERT_EQ(responses.size(), std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const HttpResponse& response = responses[index];
        EXPECT_EQ(response.succeeded, cases[index].succeeds) << index << ": " << response.error;
        if (cases[index].succeeds) continue;
        EXPECT_TRUE(response.body.empty()) << index;
        EXPECT_NE(response.error.find("larger than"), std::string::npos) << index << ": " << response.error;
    }
    // The message must name the cap that applied: 25 here, and below 32768 from the client rather
    // than the 131072 requested.
    EXPECT_NE(responses[1].error.find(std::to_string(textSize - 1)), std::string::npos) << responses[1].error;
    EXPECT_NE(responses[3].error.find(std::to_string(TestHttpServer::kBigBody / 2)), std::string::npos)
        << "the client's cap stays the ceiling: " << responses[3].error;
}

TEST(HttpClient, CompletionForAGoneTargetIsDropped) {
    TestHttpServer server;
    ASSERT_TRUE(server.isRunning());
    drainMainQueue();
    HttpClient client(smallOptions());
    auto* target = new Target;
    bool called = false;
    client.get(server.url("/text"), target, [&](HttpClient*, const HttpResponse&) { called = true; });
    // Releases the target before anything is delivered, so the completion finds it gone whether
    // the transfer has finished or not.
    target->release();
    // An entry is still expected in the queue, so the drop has to happen at delivery. The drain at
    // the start matters here, since a leftover entry would end this wait too early.
    ASSERT_TRUE(waitFor([] { return !engine::EventQueue::main().empty(); }));
    engine::EventQueue::main().deliverAll();
    EXPECT_FALSE(called);
}

TEST(HttpClient, ShutdownDoesNotWaitForASlowServer) {
    TestHttpServer server;
    ASSERT_TRUE(server.isRunning());
    HttpClientOptions patient;
    // Ten minutes, so a shutdown that waited for the transfer to time out would visibly stall the
    // test.
    patient.totalTimeoutMs = 600000;
    auto client = std::make_unique<HttpClient>(patient);
    bool called = false;
    client->get(server.url("/slow"), nullptr, [&](HttpClient*, const HttpResponse&) { called = true; });
    // Destroying the client before the server has read the request might only cancel a connection
    // attempt; this makes sure a transfer is waiting for its answer.
    ASSERT_TRUE(waitFor([&] { return server.requestsSeen() == 1; }));
    client.reset();
    engine::EventQueue::main().deliverAll();
    EXPECT_FALSE(called);
}

// Starts the HTTPS test server with a fresh self-signed certificate and
// stops it at the end of the test.
class SelfSignedServer {
public:
    // Returns only once the child has printed its port or failed to. Any failure leaves the port
    // at 0, which is what the caller tests.
    explicit SelfSignedServer(const TempFolder& folder) {
        const std::string certificate = folder.file("certificate.pem");
        const std::string key = folder.file("key.pem");
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1"
                                 " -addext subjectAltName=IP:127.0.0.1 -keyout " +
                                 key + " -out " + certificate + " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        int output[2];
        if (pipe(output) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The child's standard output becomes the pipe, which is how the script's port number
            // reaches the parent.
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            close(output[1]);
            execlp("python3", "python3", BLASTMAZE_TEST_DATA_DIR "/engine/net/tls_server.py", certificate.c_str(),
                   key.c_str(), static_cast<char*>(nullptr));
            // Reached only if the program could not be started. _exit skips the exit handlers and
            // stdio buffers copied from the parent, which would otherwise run or flush twice.
            _exit(127);
        }
        // The parent must drop its own write end, or the read below would not see end of file when
        // the child exits without printing, and would block for good.
        close(output[1]);
        FILE* lines = fdopen(output[0], "r");
        if (lines && std::fscanf(lines, "%d", &port_) != 1) port_ = 0;
        if (lines) std::fclose(lines);
    }
    ~SelfSignedServer() {
        // Zero or less means no child was started. Passing -1 to kill would signal every process
        // the user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Reaps the child so that no zombie is left behind.
        waitpid(pid_, nullptr, 0);
    }

    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

TEST(HttpClient, HttpsWithAnUntrustedCertificateIsRefused) {
    TempFolder folder;
    SelfSignedServer server(folder);
    ASSERT_GT(server.port(), 0) << "the HTTPS test server did not start (needs openssl and python3)";
    // The worker logs from its own thread.
    std::mutex loggedMutex;
    std::vector<std::string> logged;
    // The previous sink is kept and put back before the test ends, because this one refers to
    // locals of the test.
    const engine::Log::Sink saved = engine::Log::setSink([&](engine::Log::Level level, const std::string& line) {
        std::lock_guard<std::mutex> hold(loggedMutex);
        if (level == engine::Log::Level::Debug) logged.push_back(line);
    });
    engine::Log::setMinimumLevel(engine::Log::Level::Debug);
    HttpClient client;
    bool done = false;
    HttpResponse answer;
    client.get("https://127.0.0.1:" + std::to_string(server.port()) + "/LinkGame.txt?dl=1", nullptr,
               [&](HttpClient*, const HttpResponse& response) {
                   answer = response;
                   done = true;
               });
    ASSERT_TRUE(deliverUntil([&] { return done; }));
    engine::Log::setMinimumLevel(engine::Log::Level::Info);
    engine::Log::setSink(saved);
    EXPECT_FALSE(answer.succeeded);
    EXPECT_TRUE(answer.body.empty());
    EXPECT_NE(answer.error.find("certificate"), std::string::npos) << answer.error;
    std::lock_guard<std::mutex> hold(loggedMutex);
    ASSERT_EQ(logged.size(), 1u) << "one debug line for the one request";
    EXPECT_NE(logged[0].find("TLS check"), std::string::npos) << logged[0];
}

}  // namespace
