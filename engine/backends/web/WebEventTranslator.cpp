/*
 * Takes the browser's touch, mouse, key and visibility callbacks and the polled gamepads, and
 * hands them to the engine as touches and key events. The touch, mouse and key callbacks get the
 * object back through their user pointer and forward to a translate method, whose answer tells the
 * browser whether to suppress its own handling. Positions pass through viewport_, which has to
 * follow the canvas's size. Keyboard, gamepad and back navigation meet in press(). While
 * background_ says the app is hidden, new presses are not passed on.
 */
#include "engine/backends/web/WebEventTranslator.h"

#include <emscripten/html5.h>

#include <cstring>

#include "engine/backends/StickArrow.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

constexpr int kStickX = 0;
constexpr int kStickY = 1;  // positive is down

// By the key's place on the keyboard, whatever its layout prints on it.
KeyCode keyOf(const char* code) {
    for (const GameKeys::Key& row : GameKeys::kKeys) {
        if (row.browserCode && std::strcmp(row.browserCode, code) == 0) return row.key;
    }
    return KeyCode::Unknown;
}

}  // namespace

// The viewport starts at the design size, a scale of 1, until setCanvasSize is called. The
// function given to background_ empties fingers_, so a later move or end of a finger from before
// is ignored as unknown.
WebEventTranslator::WebEventTranslator(Director& director, std::string canvas)
    : director_(director),
      canvas_(std::move(canvas)),
      viewport_(director.getDesignSize(), static_cast<int>(director.getDesignSize().width),
                static_cast<int>(director.getDesignSize().height)),
      background_(director, touches_, [this] { fingers_.clear(); }) {
    const char* target = canvas_.c_str();
    // The browser keeps `this` from here on, so the object must stay at its address until the
    // destructor takes the callbacks back.
    emscripten_set_touchstart_callback(target, this, true, &WebEventTranslator::onTouch);
    emscripten_set_touchmove_callback(target, this, true, &WebEventTranslator::onTouch);
    emscripten_set_touchend_callback(target, this, true, &WebEventTranslator::onTouch);
    emscripten_set_touchcancel_callback(target, this, true, &WebEventTranslator::onTouch);
    emscripten_set_mousedown_callback(target, this, true, &WebEventTranslator::onMouse);
    // Moves and the release count wherever the pointer has gone meanwhile.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, &WebEventTranslator::onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, &WebEventTranslator::onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebEventTranslator::onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebEventTranslator::onKey);
    emscripten_set_visibilitychange_callback(this, true, &WebEventTranslator::onVisibility);
}

WebEventTranslator::~WebEventTranslator() {
    // A null callback unregisters the handler. Each call names the same target as in the
    // constructor; a handler left behind would be called with a destroyed object.
    const char* target = canvas_.c_str();
    emscripten_set_touchstart_callback(target, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, true, nullptr);
    emscripten_set_touchend_callback(target, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, true, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
}

void WebEventTranslator::setCanvasSize(double width, double height) {
    viewport_ = StretchViewport(director_.getDesignSize(), static_cast<int>(width), static_cast<int>(height));
}

int WebEventTranslator::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    return static_cast<WebEventTranslator*>(self)->translateTouch(type, *event) ? EM_TRUE : EM_FALSE;
}

int WebEventTranslator::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    return static_cast<WebEventTranslator*>(self)->translateMouse(type, *event) ? EM_TRUE : EM_FALSE;
}

int WebEventTranslator::onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    return static_cast<WebEventTranslator*>(self)->translateKey(type, *event) ? EM_TRUE : EM_FALSE;
}

int WebEventTranslator::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto* translator = static_cast<WebEventTranslator*>(self);
    if (event->hidden) {
        translator->background_.enter();
    } else {
        translator->background_.leave();
    }
    return EM_FALSE;
}

// Every touch on the canvas is the game's: none may scroll, zoom or become
// a mouse click.
bool WebEventTranslator::translateTouch(int type, const EmscriptenTouchEvent& event) {
    if (background_.isInBackground()) return true;
    EventDispatcher& dispatcher = director_.getEventDispatcher();
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event.touches[i];
        // An event also lists fingers that did not change. With two down, lifting one lists the
        // other too, and without this test both would be lifted.
        if (!touch.isChanged) continue;
        const Vec2 point = viewport_.toDesign(static_cast<float>(touch.targetX), static_cast<float>(touch.targetY));
        const auto known = fingers_.find(touch.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // A second start for a finger already down keeps its first id.
            if (known == fingers_.end()) fingers_[touch.identifier] = touches_.pressFinger(dispatcher, point);
            continue;
        }
        if (known == fingers_.end()) continue;
        const int id = known->second;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            touches_.moveFinger(dispatcher, id, point);
            continue;
        }
        // The id was copied out above because erasing invalidates `known`; the entry is gone
        // before the game hears of the lift.
        fingers_.erase(known);
        touches_.liftFinger(dispatcher, id, point, type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
    }
    return true;
}

bool WebEventTranslator::translateMouse(int type, const EmscriptenMouseEvent& event) {
    if (background_.isInBackground()) return false;
    const Vec2 point = viewport_.toDesign(static_cast<float>(event.targetX), static_cast<float>(event.targetY));
    EventDispatcher& dispatcher = director_.getEventDispatcher();
    // A move is handled before the button test, because `button` names the button that changed and
    // means nothing for a move.
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) return touches_.moveMouse(dispatcher, point);
    if (event.button != 0) return false;
    return touches_.pressMouse(dispatcher, type == EMSCRIPTEN_EVENT_MOUSEDOWN, point);
}

bool WebEventTranslator::translateKey(int type, const EmscriptenKeyboardEvent& event) {
    const KeyCode key = keyOf(event.code);
    if (key == KeyCode::Unknown) return false;
    // A repeat is kept from the page but not dispatched, so a key held down gives one press
    // however long it is held.
    if (event.repeat || background_.isInBackground()) return true;
    press(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return true;
}

void WebEventTranslator::press(KeyCode key, bool down) {
    if (down) {
        director_.getEventDispatcher().dispatchKeyPressed(key);
    } else {
        director_.getEventDispatcher().dispatchKeyReleased(key);
    }
}

// Navigation has no release of its own, so both halves are sent at once and the key is not left
// held.
void WebEventTranslator::pressBack() {
    if (background_.isInBackground()) return;
    press(KeyCode::Back, true);
    press(KeyCode::Back, false);
}

void WebEventTranslator::pollGamepads() {
    // The sample is the snapshot the calls below read from, so it has to be taken first.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = emscripten_get_num_gamepads();
    for (int index = 0; index < count; ++index) {
        EmscriptenGamepadEvent state;
        Pad& pad = pads_[index];
        // A pad that is gone, unreadable or polled in the background counts as fully released, so
        // the code below releases whatever it still held. The order of the tests matters: `state`
        // is not filled in when the status call fails.
        const bool present = emscripten_get_gamepad_status(index, &state) == EMSCRIPTEN_RESULT_SUCCESS &&
                             state.connected && !background_.isInBackground();
        for (std::size_t b = 0; b < std::size(GameKeys::kPadButtons); ++b) {
            const int button = GameKeys::kPadButtons[b].browserIndex;
            const bool down = present && button < state.numButtons && state.digitalButton[button];
            // Dispatches changes alone: a button held for 60 polls gives one press.
            if (down == pad.buttons[b]) continue;
            pad.buttons[b] = down;
            press(GameKeys::kPadButtons[b].key, down);
        }
        const bool hasStick = present && state.numAxes > kStickY;
        // The browser's y grows downwards and is negated: a stick pushed fully up reads -1 and
        // goes in as 1.
        const KeyCode stick = hasStick ? StickArrow::of(state.axis[kStickX], -state.axis[kStickY], kStickDeadZone)
                                       : KeyCode::Unknown;
        if (stick == pad.stickKey) continue;
        // The old arrow is released before the new one is pressed: a swing from right to up sends
        // right released, then up pressed, so the stick never holds two arrows.
        if (pad.stickKey != KeyCode::Unknown) press(pad.stickKey, false);
        pad.stickKey = stick;
        if (stick != KeyCode::Unknown) press(stick, true);
    }
}

}  // namespace engine
