#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/backends/AppBackground.h"
#include "engine/backends/StretchViewport.h"
#include "engine/backends/TouchPoints.h"
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace engine {

class Director;

// Turns SDL's events into the engine's: the left mouse button is touch 0,
// each finger on a touch screen a touch with its own small id from 1 up;
// Escape, Backspace and the Android back key are the back key, and the
// arrows and W, A, S, D come as themselves; a gamepad's d-pad is the arrow
// keys, and its left stick, pushed past a dead zone, the arrow of the
// quarter it points into (right from -45 to 45 degrees, left from 135 to
// -135, as the game turns angles into ways); minimising or
// losing focus sends the app to the background, and restoring or regaining
// focus brings it back, each once. Positions become design units through
// the window's stretch.
class SdlEventTranslator {
public:
    // What the window itself has to do about an event.
    enum class WindowRequest { None, ToggleFullscreen, ToggleStatistics, Quit };

    // Stick travel, of 32767, that still counts as the stick at rest.
    static constexpr int kStickDeadZone = 8000;

    SdlEventTranslator(Director& director, int windowWidth, int windowHeight);
    ~SdlEventTranslator();
    SdlEventTranslator(const SdlEventTranslator&) = delete;
    SdlEventTranslator& operator=(const SdlEventTranslator&) = delete;

    // Starts SDL's gamepad support, if the system has any; gamepads plugged
    // in then or later are opened as they arrive.
    void openGamepads();

    WindowRequest translate(const SDL_Event& event);
    // The window's size in the units of mouse positions (points).
    void setWindowSize(int width, int height);
    bool isInBackground() const { return background_.isInBackground(); }

private:
    using FingerKey = std::pair<std::int64_t, std::int64_t>;

    void translateMouseButton(const SDL_Event& event);
    void translateMouseMotion(const SDL_Event& event);
    void translateFinger(const SDL_Event& event);
    WindowRequest translateKey(const SDL_Event& event);
    void translateWindow(const SDL_Event& event);
    void translateGamepadDevice(const SDL_Event& event);
    void translateGamepadButton(const SDL_Event& event);
    void translateGamepadStick(const SDL_Event& event);
    void pressStickKey(KeyCode key);

    Director& director_;
    StretchViewport window_;
    TouchPoints touches_;
    std::map<FingerKey, int> fingers_;
    AppBackground background_;
    bool gamepadsStarted_ = false;
    std::map<std::int32_t, void*> gamepads_;  // SDL_GameController by instance id
    int stickX_ = 0;
    int stickY_ = 0;  // SDL's: positive is down
    KeyCode stickKey_ = KeyCode::Unknown;
};

}  // namespace engine
