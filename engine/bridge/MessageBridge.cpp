/*
 * Passes requests straight to the platform part and brings its answers back to registered
 * callbacks. An answer enters through invoke(), waits in the main event queue, and deliver() then
 * calls the live registrations of that name. The registration list has no lock, so it belongs to
 * the main thread; invoke() does not touch it.
 */
#include "engine/bridge/MessageBridge.h"

#include <algorithm>

#include "engine/bridge/PlatformPart.h"
#include "engine/core/EventQueue.h"
#include "engine/core/Log.h"

namespace engine {

MessageBridge::MessageBridge() : alive_(std::make_shared<bool>(true)) {}

MessageBridge::~MessageBridge() { *alive_ = false; }

MessageBridge& MessageBridge::getInstance() {
    static MessageBridge bridge;
    return bridge;
}

void MessageBridge::send(const std::string& name, const ValueMap& params) {
    if (!platformPart_) {
        Log::debug("bridge: no platform part for request \"" + name + "\"");
        return;
    }
    platformPart_->onRequest(name, params);
}

void MessageBridge::addCallback(const std::string& name, const std::string& group, Ref* target,
                                Callback callback) {
    // Registrations whose targets are gone are dropped here, so the list does not keep growing as
    // targets come and go.
    forgetDeadTargets();
    Registration registration;
    // Ids are not reused, so an id collected by deliver() cannot match a later registration.
    registration.id = nextId_++;
    registration.name = name;
    registration.group = group;
    // Kept apart from the weak reference so that isLive() can tell "no target given" from "target
    // gone".
    registration.hasTarget = target != nullptr;
    registration.target = WeakRef<Ref>(target);
    registration.callback = std::move(callback);
    registrations_.push_back(std::move(registration));
}

void MessageBridge::removeGroup(const std::string& group) {
    registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                        [&](const Registration& r) { return r.group == group; }),
                         registrations_.end());
}

bool MessageBridge::hasCallback(const std::string& name) const {
    return std::any_of(registrations_.begin(), registrations_.end(),
                       [&](const Registration& r) { return r.name == name && isLive(r); });
}

void MessageBridge::invoke(const std::string& name, const ValueMap& value) {
    // The event holds its own share of the flag, which therefore outlives the bridge and can still
    // be read after the destructor has set it to false.
    std::shared_ptr<bool> alive = alive_;
    EventQueue::main().post([this, alive, name, value] {
        if (*alive) deliver(name, value);
    });
}

void MessageBridge::deliver(const std::string& name, const ValueMap& value) {
    // Callbacks may add or remove registrations while they run, so walk a
    // list of ids and look each one up again just before calling it.
    std::vector<unsigned long> ids;
    // The ids are gathered before any callback runs, so a callback registered during delivery
    // first hears the next message of this name.
    for (const Registration& registration : registrations_) {
        if (registration.name == name) ids.push_back(registration.id);
    }
    for (unsigned long id : ids) {
        auto found = std::find_if(registrations_.begin(), registrations_.end(),
                                  [id](const Registration& r) { return r.id == id; });
        if (found == registrations_.end() || !isLive(*found)) continue;
        // The copy keeps the function alive while it runs: the callback may remove its own
        // registration, or add one and make the vector move its elements.
        Callback callback = found->callback;
        callback(value);
    }
}

bool MessageBridge::isLive(const Registration& registration) const {
    return !registration.hasTarget || !registration.target.expired();
}

void MessageBridge::forgetDeadTargets() {
    registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                        [this](const Registration& r) { return !isLive(r); }),
                         registrations_.end());
}

}  // namespace engine
