#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Key presses and releases. Every enabled key listener hears every key, in
// priority order; none can keep a key from the others.
class EventListenerKeyboard : public EventListener {
public:
    using Callback = std::function<void(KeyCode)>;

    static EventListenerKeyboard* create();

    Callback onKeyPressed;
    Callback onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
