/*
 * Collects events under a mutex and runs them in posting order.
 */
#include "engine/core/EventQueue.h"

namespace engine {

EventQueue& EventQueue::main() {
    static EventQueue queue;
    return queue;
}

void EventQueue::post(Event event) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(event));
}

void EventQueue::deliverAll() {
    std::vector<Event> delivering;
    {
        // The lock covers only the swap, so an event may itself call post() without deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        delivering.swap(pending_);
    }
    for (Event& event : delivering) event();
}

bool EventQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.empty();
}

}  // namespace engine
