#pragma once

#include <iterator>
#include <map>
#include <string>

#include "engine/backends/AppBackground.h"
#include "engine/backends/GameKeys.h"
#include "engine/backends/StretchViewport.h"
#include "engine/backends/TouchPoints.h"
#include "engine/input/KeyCode.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenVisibilityChangeEvent;

namespace engine {

class Director;

// Turns the page's events into the engine's, as the desktop does: the left
// mouse button is touch 0, each finger on the canvas a touch with its own
// small id from 1 up (start, move, end and cancel); Escape and Backspace are
// the back key, and so is the browser's back navigation; the arrows, W, A,
// S, D, Space, E and Left Ctrl come as themselves; a gamepad's d-pad is the
// arrows, its A and B buttons Space and E, its left stick the arrow of the
// quarter it points into. Hiding the page sends the app to the background,
// showing it brings it back. Positions become design units through the
// canvas's stretch. Events the game takes are kept from the page, so the
// canvas never scrolls, zooms or opens a menu under a finger.
class WebEventTranslator {
public:
    // Stick travel, of 1, that still counts as the stick at rest (the
    // desktop's 8000 of 32767).
    static constexpr double kStickDeadZone = 8000.0 / 32767.0;

    WebEventTranslator(Director& director, std::string canvas);
    ~WebEventTranslator();
    WebEventTranslator(const WebEventTranslator&) = delete;
    WebEventTranslator& operator=(const WebEventTranslator&) = delete;

    // The canvas's size in CSS pixels, the units of event positions.
    void setCanvasSize(double width, double height);
    // Gamepads are read, not heard: once per animation frame.
    void pollGamepads();
    // The browser's back navigation, caught by the page.
    void pressBack();

private:
    struct Pad {
        bool buttons[std::size(GameKeys::kPadButtons)] = {};
        KeyCode stickKey = KeyCode::Unknown;
    };

    static int onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static int onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

    bool translateTouch(int type, const EmscriptenTouchEvent& event);
    bool translateMouse(int type, const EmscriptenMouseEvent& event);
    bool translateKey(int type, const EmscriptenKeyboardEvent& event);
    void press(KeyCode key, bool down);

    Director& director_;
    const std::string canvas_;
    StretchViewport viewport_;
    TouchPoints touches_;
    std::map<long, int> fingers_;  // the browser's touch identifier to ours
    std::map<int, Pad> pads_;
    AppBackground background_;
};

}  // namespace engine
