#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Events waiting for the main thread: touches, keys, background and
// foreground, finished HTTP requests, bridge callbacks. Any thread may post;
// the director delivers them in arrival order at the first step of a frame.
class EventQueue {
public:
    using Event = std::function<void()>;

    // The queue the director delivers on the main thread each frame.
    static EventQueue& main();

    void post(Event event);
    // Runs every event posted before the call; events posted while delivering
    // wait for the next frame.
    void deliverAll();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<Event> pending_;
};

}  // namespace engine
