#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Key presses and releases, heard by the enabled key listeners in priority
// order. A listener keeps a key from the ones after it when its swallowsKey
// answers true for it, which it is asked after its own callback ran.
class EventListenerKeyboard : public EventListener {
public:
    using Callback = std::function<void(KeyCode)>;
    using SwallowTest = std::function<bool(KeyCode, bool pressed)>;

    static EventListenerKeyboard* create();

    Callback onKeyPressed;
    Callback onKeyReleased;
    SwallowTest swallowsKey;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
