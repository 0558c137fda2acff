#pragma once

#include "engine/core/Ref.h"

namespace engine {

class EventDispatcher;

// Something registered with the event dispatcher. A disabled listener stays
// registered and receives nothing.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;

    friend class EventDispatcher;
};

}  // namespace engine
