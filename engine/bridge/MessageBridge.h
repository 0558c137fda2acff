#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"

namespace engine {

class PlatformPart;

// Named messages between the game and the app's platform part. Requests go
// out at once; answers come back through invoke() from any thread and reach
// the callbacks registered under their name on the main thread, at the
// event step of the next frame. A callback is bound to a target and is
// skipped once the target is gone; callbacks are removed by group.
class MessageBridge {
public:
    using Callback = std::function<void(const ValueMap&)>;

    MessageBridge();
    ~MessageBridge();
    MessageBridge(const MessageBridge&) = delete;
    MessageBridge& operator=(const MessageBridge&) = delete;

    static MessageBridge& getInstance();

    // Not owned. Without a platform part requests are dropped.
    void setPlatformPart(PlatformPart* part) { platformPart_ = part; }
    PlatformPart* getPlatformPart() const { return platformPart_; }

    void send(const std::string& name, const ValueMap& params);

    // A null target means the callback is never skipped.
    void addCallback(const std::string& name, const std::string& group, Ref* target, Callback callback);
    // Safe from inside a callback: removed callbacks not yet run are skipped.
    void removeGroup(const std::string& group);
    bool hasCallback(const std::string& name) const;

    // Called by the platform part, from any thread.
    void invoke(const std::string& name, const ValueMap& value);

private:
    struct Registration {
        unsigned long id = 0;
        std::string name;
        std::string group;
        bool hasTarget = false;
        WeakRef<Ref> target;
        Callback callback;
    };

    void deliver(const std::string& name, const ValueMap& value);
    bool isLive(const Registration& registration) const;
    void forgetDeadTargets();

    PlatformPart* platformPart_ = nullptr;
    std::vector<Registration> registrations_;
    unsigned long nextId_ = 1;
    // Deliveries already queued check it, so a bridge destroyed before they
    // run is never touched.
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
