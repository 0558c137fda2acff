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
    bool isRegistered() const { return registration_ != 0; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    Type type_;
    bool enabled_ = true;
    // Which registration it is in, 0 for none: a listener taken out and put
    // back is a new registration, and the old one's place serves no more.
    unsigned long long registration_ = 0;

    friend class EventDispatcher;
};

}  // namespace engine
