#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Decodes pictures on threads of its own, so that no frame waits for a
// decoder. A request names a picture and gives the work that decodes it;
// the work runs off the main thread and hands back what only the main
// thread may do with the pixels (make a texture of them), which runs when
// the main thread finishes the picture. Everything but the decode work is
// called on the main thread.
class PictureLoader {
public:
    // Runs on the main thread; a result dropped unfinished (its request let
    // go, or the loader destroyed) is destroyed without running, so what it
    // holds must free itself.
    using Finish = std::function<void()>;
    using Decode = std::function<Finish()>;

    explicit PictureLoader(unsigned threads);
    // Waits for the decodes under way and drops every result unfinished.
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Decodes are taken in the order asked. Asking again for a picture not
    // finished yet does nothing.
    void request(const std::string& name, Decode decode);
    // Asked for and not finished yet.
    bool isPending(const std::string& name) const;
    // Nothing asked for is left unfinished.
    bool isIdle() const;
    std::set<std::string> pendingNames() const;
    // Forgets the request; a decode under way is dropped when it is done.
    void cancel(const std::string& name);
    // Finishes the pictures decoded so far, in the order their decodes
    // ended. Never waits.
    void finishDecoded();
    // Finishes the picture now: decodes it on the calling thread if no
    // loader thread has started it, or waits for the one that has.
    void finishNow(const std::string& name);

private:
    enum class State { Queued, Decoding, Decoded };
    struct Entry {
        unsigned long long id = 0;
        State state = State::Queued;
        Decode decode;
        Finish result;
    };

    void work();
    // Takes a decoded entry out under the lock, to be finished outside it.
    Finish takeLocked(std::map<std::string, Entry>::iterator entry);

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable decoded_;
    std::map<std::string, Entry> entries_;
    std::deque<std::pair<std::string, unsigned long long>> queue_;
    std::deque<std::string> finishedOrder_;
    unsigned long long nextId_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
