/*
 * Sorts each SDL event by type and turns it into a touch, a key press or release, a new window
 * size, or a move to or from the background. Touches and keys go to the director's event
 * dispatcher, while fullscreen, statistics and quit requests are returned to the caller. The last
 * window size sets how mouse and finger positions become design units, so a size change must be
 * translated before the positions that follow it. Mouse buttons, fingers, game keys and gamepad
 * input are held back while the app is in the background.
 */
#include "engine/backends/sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <map>

#include "engine/backends/GameKeys.h"
#include "engine/backends/StickArrow.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// The table is built once, on the first call, by asking SDL which key each desktop name stands
// for. Rows without a desktop name are skipped, and a key outside the table gives Unknown, which
// translateKey drops.
KeyCode keyCodeOf(SDL_Keycode key) {
    static const std::map<SDL_Keycode, KeyCode> keys = [] {
        std::map<SDL_Keycode, KeyCode> named;
        for (const GameKeys::Key& row : GameKeys::kKeys) {
            if (row.desktopName) named[SDL_GetKeyFromName(row.desktopName)] = row.key;
        }
        return named;
    }();
    const auto found = keys.find(key);
    return found == keys.end() ? KeyCode::Unknown : found->second;
}

KeyCode keyCodeOfPadButton(Uint8 button) {
    static const std::map<int, KeyCode> buttons = [] {
        std::map<int, KeyCode> named;
        for (const GameKeys::PadButton& row : GameKeys::kPadButtons) {
            // A name SDL does not know gives -1, which the Uint8 looked up below can never equal,
            // so such a row matches no button.
            named[SDL_GameControllerGetButtonFromString(row.desktopName)] = row.key;
        }
        return named;
    }();
    const auto found = buttons.find(button);
    return found == buttons.end() ? KeyCode::Unknown : found->second;
}

// Either Enter key counts when an Alt key is held; Enter without Alt is no toggle and goes on to
// the key table.
bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
    const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    return key.keysym.sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

// The callback given to background_ empties fingers_; after that, motion and lifts of the
// forgotten fingers are ignored until they press again.
SdlEventTranslator::SdlEventTranslator(Director& director, int windowWidth, int windowHeight)
    : director_(director),
      window_(director.getDesignSize(), windowWidth, windowHeight),
      background_(director, touches_, [this] { fingers_.clear(); }) {}

SdlEventTranslator::~SdlEventTranslator() {
    // Gamepads are closed before the subsystem they belong to is shut down.
    for (const auto& gamepad : gamepads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(gamepad.second));
    if (gamepadsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlEventTranslator::openGamepads() {
    if (gamepadsStarted_) return;
    // A failed start leaves the flag false, so a later call tries again and the destructor does
    // not shut down what never started.
    gamepadsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlEventTranslator::WindowRequest SdlEventTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return WindowRequest::Quit;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: translateMouseButton(event); break;
    case SDL_MOUSEMOTION: translateMouseMotion(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: translateFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translateKey(event);
    case SDL_WINDOWEVENT: translateWindow(event); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: translateGamepadDevice(event); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: translateGamepadButton(event); break;
    case SDL_CONTROLLERAXISMOTION: translateGamepadStick(event); break;
    case SDL_APP_WILLENTERBACKGROUND: background_.enter(); break;
    case SDL_APP_DIDENTERFOREGROUND: background_.leave(); break;
    default: break;
    }
    return WindowRequest::None;
}

// Mouse events SDL makes up from touches are left out: the fingers come on
// their own.
void SdlEventTranslator::setWindowSize(int width, int height) {
    window_ = StretchViewport(director_.getDesignSize(), width, height);
}

void SdlEventTranslator::translateMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || background_.isInBackground()) return;
    const Vec2 point = window_.toDesign(static_cast<float>(button.x), static_cast<float>(button.y));
    touches_.pressMouse(director_.getEventDispatcher(), event.type == SDL_MOUSEBUTTONDOWN, point);
}

void SdlEventTranslator::translateMouseMotion(const SDL_Event& event) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 point = window_.toDesign(static_cast<float>(motion.x), static_cast<float>(motion.y));
    touches_.moveMouse(director_.getEventDispatcher(), point);
}

void SdlEventTranslator::translateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Touches that SDL makes up from the mouse are skipped, or one click would count as both a
    // mouse press and a finger.
    if (finger.touchId == SDL_MOUSE_TOUCHID || background_.isInBackground()) return;
    // The device is part of the key because two touch devices may use the same finger id.
    const FingerKey key(finger.touchId, finger.fingerId);
    const Vec2 point = window_.fractionToDesign(finger.x, finger.y);
    EventDispatcher& dispatcher = director_.getEventDispatcher();
    const auto known = fingers_.find(key);
    if (event.type == SDL_FINGERDOWN) {
        // A second press of a finger already down is ignored, so the touch id its lift will need
        // is not replaced.
        if (known == fingers_.end()) fingers_[key] = touches_.pressFinger(dispatcher, point);
        return;
    }
    // Reached by a finger that went down in the background, or one forgotten since its press.
    if (known == fingers_.end()) return;
    const int id = known->second;
    if (event.type == SDL_FINGERMOTION) {
        touches_.moveFinger(dispatcher, id, point);
        return;
    }
    // The id was copied out above because erasing invalidates the iterator.
    fingers_.erase(known);
    touches_.liftFinger(dispatcher, id, point, false);
}

SdlEventTranslator::WindowRequest SdlEventTranslator::translateKey(const SDL_Event& event) {
    const SDL_KeyboardEvent& key = event.key;
    // The window's own keys are tested before the background check, so they work there too and do
    // not reach the game. Holding F11 gives one ToggleFullscreen, then None for each repeat and
    // for the release.
    if (isFullscreenToggle(key)) {
        return event.type == SDL_KEYDOWN && !key.repeat ? WindowRequest::ToggleFullscreen : WindowRequest::None;
    }
    if (key.keysym.sym == SDLK_F3) {
        return event.type == SDL_KEYDOWN && !key.repeat ? WindowRequest::ToggleStatistics : WindowRequest::None;
    }
    const KeyCode code = keyCodeOf(key.keysym.sym);
    if (code == KeyCode::Unknown || key.repeat || background_.isInBackground()) return WindowRequest::None;
    if (event.type == SDL_KEYDOWN) {
        director_.getEventDispatcher().dispatchKeyPressed(code);
    } else {
        director_.getEventDispatcher().dispatchKeyReleased(code);
    }
    return WindowRequest::None;
}

void SdlEventTranslator::translateGamepadDevice(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Added events name a device index; every later one an instance id.
        SDL_GameController* gamepad = SDL_GameControllerOpen(event.cdevice.which);
        if (!gamepad) return;
        gamepads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad))] = gamepad;
        return;
    }
    const auto known = gamepads_.find(event.cdevice.which);
    if (known == gamepads_.end()) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(known->second));
    gamepads_.erase(known);
    // The stick position is shared by all gamepads, and an unplugged one sends no more motion, so
    // it is centred here and its held arrow released.
    stickX_ = 0;
    stickY_ = 0;
    pressStickKey(KeyCode::Unknown);
}

void SdlEventTranslator::translateGamepadButton(const SDL_Event& event) {
    const KeyCode code = keyCodeOfPadButton(event.cbutton.button);
    if (code == KeyCode::Unknown || background_.isInBackground()) return;
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        director_.getEventDispatcher().dispatchKeyPressed(code);
    } else {
        director_.getEventDispatcher().dispatchKeyReleased(code);
    }
}

void SdlEventTranslator::translateGamepadStick(const SDL_Event& event) {
    const SDL_ControllerAxisEvent& axis = event.caxis;
    // An event carries one axis, so the other keeps its last value; both are recorded even in the
    // background.
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = axis.value;
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = axis.value;
    if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // SDL's y grows downwards, hence the minus: a stick at (0, -20000) is passed as (0, 20000),
    // pointing up. In the background Unknown releases whichever arrow was held.
    pressStickKey(background_.isInBackground() ? KeyCode::Unknown : StickArrow::of(stickX_, -stickY_, kStickDeadZone));
}

// Lets go of the stick's old arrow before pressing its new one.
void SdlEventTranslator::pressStickKey(KeyCode key) {
    // The stick sends a stream of motion events; one that stays within the same arrow stops here,
    // so the game sees a single press.
    if (key == stickKey_) return;
    EventDispatcher& dispatcher = director_.getEventDispatcher();
    if (stickKey_ != KeyCode::Unknown) dispatcher.dispatchKeyReleased(stickKey_);
    stickKey_ = key;
    if (stickKey_ != KeyCode::Unknown) dispatcher.dispatchKeyPressed(stickKey_);
}

void SdlEventTranslator::translateWindow(const SDL_Event& event) {
    switch (event.window.event) {
    // Sent for resizes by the user and by the program alike, with the new width and height as its
    // data.
    case SDL_WINDOWEVENT_SIZE_CHANGED: setWindowSize(event.window.data1, event.window.data2); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: background_.enter(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: background_.leave(); break;
    default: break;
    }
}

}  // namespace engine
