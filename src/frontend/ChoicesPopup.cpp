/*
 * Builds the sound, music and control choices on a popup's panel and keeps their pictures in step
 * with the audio engine and the store. A variant calls addChoices once its panel exists, then
 * showChoices to bring the pictures up to date. A touch on a volume button changes the engine, the
 * picture and the stored mute together. A touch on a control button is just passed to the
 * variant's own function, which has to store the method and move the indicator.
 */
#include "src/frontend/ChoicesPopup.h"

#include "engine/audio/AudioEngine.h"
#include "engine/store/KeyValueStore.h"
#include "src/controls/MButton.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

// The two picture buttons of a volume that is either on or off, and where
// the volume and its mute are kept.
struct Toggle {
    const char* onFrame;
    const char* offFrame;
    const char* muteKey;
    // Member pointers let the same functions serve effects and music; they are called on the one
    // AudioEngine instance.
    float (AudioEngine::*volume)() const;
    void (AudioEngine::*setVolume)(float);
};
const Toggle kSoundToggle{"pause_sound.png", "pause_sound_off.png", SavedKeys::SOUND_EFFECT_MUTE,
                          &AudioEngine::getEffectsVolume, &AudioEngine::setEffectsVolume};
const Toggle kMusicToggle{"pause_music.png", "pause_music_off.png", SavedKeys::BACKGROUND_MUSIC_MUTE,
                          &AudioEngine::getBackgroundMusicVolume, &AudioEngine::setBackgroundMusicVolume};

// The stored control methods the indicator can mark.
constexpr int kDpadMethod = 0;
// These numbers are what the store holds under CONTROL_METHOD, so changing them would misread
// choices already saved.
constexpr int kJoystickMethod = 1;

// Exactly 0 counts as off; a faint volume such as 0.1 still shows the on picture.
void showToggle(MButton* button, const Toggle& toggle, float volume) {
    if (!button) return;
    const char* frame = volume == 0 ? toggle.offFrame : toggle.onFrame;
    button->setFileImageTouch(frame, frame);
}

void showVolume(MButton* button, const Toggle& toggle) {
    showToggle(button, toggle, (AudioEngine::getInstance().*toggle.volume)());
}

// A silent volume comes back full; any other is silenced. The button shows
// it and the store keeps its mute.
void flipVolume(MButton* button, const Toggle& toggle) {
    AudioEngine& audio = AudioEngine::getInstance();
    // The old level is not remembered: 0.4 goes to 0 with mute 1 stored, and the next touch gives
    // 1.0 with mute 0.
    const float volume = (audio.*toggle.volume)() == 0 ? 1.0f : 0.0f;
    (audio.*toggle.setVolume)(volume);
    showToggle(button, toggle, volume);
    SavedKeys::writeAndFlush(toggle.muteKey, volume == 0 ? 1 : 0);
}

}  // namespace

// The indicator gets no position here, so showChoices or placeControlIndicator must follow.
void ChoicesPopup::addChoices(const Layout& layout, const std::function<void(int)>& choose) {
    const float normal = layout.scaleNormal;
    const float touch = layout.scaleTouch;
    // The on picture is a starting value that showChoices corrects. The lambda reads soundButton
    // when touched, by which time the field is set.
    soundButton = addPanelButton(kSoundToggle.onFrame, layout.sound, normal, touch,
                                 [this] { flipVolume(soundButton, kSoundToggle); }, kDefaultLocalZ, layout.buttonZ);
    musicButton = addPanelButton(kMusicToggle.onFrame, layout.music, normal, touch,
                                 [this] { flipVolume(musicButton, kMusicToggle); }, kDefaultLocalZ, layout.buttonZ);
    // The function is captured by copy, since the reference handed in may be gone by the time of a
    // touch.
    dpadButton = addPanelButton("dpadControl.png", layout.dpad, normal, touch, [choose] { choose(kDpadMethod); },
                                kDefaultLocalZ, layout.buttonZ);
    dpadBox = addControlBox(layout.dpadBox, layout.boxWidth, kDefaultLocalZ, layout.buttonZ);
    joystickButton = addPanelButton("joystickControl.png", layout.joystick, normal, touch,
                                    [choose] { choose(kJoystickMethod); }, kDefaultLocalZ, layout.buttonZ);
    joystickBox = addControlBox(layout.joystickBox, layout.boxWidth, kDefaultLocalZ, layout.buttonZ);
    controlIndicator = Sprite::createWithSpriteFrameName("selectIndicator.png");
    if (!controlIndicator) return;
    // One factor for both directions keeps the picture's shape: a box width of 60 and a picture
    // 120 wide give 0.5.
    controlIndicator->setScale(layout.boxWidth / controlIndicator->getContentSize().width);
    controlIndicator->setGlobalZOrder(layout.indicatorZ);
    getPanel()->addChild(controlIndicator);
}

// Returns null when the picture's frame is not loaded; the popup then goes without that box, and
// placeControlIndicator skips it.
Sprite* ChoicesPopup::addControlBox(const Vec2& position, float width, int localZOrder, float globalZOrder) {
    Sprite* box = Sprite::createWithSpriteFrameName("selectedBox.png");
    if (!box) return nullptr;
    box->setScale(width / box->getContentSize().width);
    box->setPosition(position);
    box->setGlobalZOrder(globalZOrder);
    getPanel()->addChild(box, localZOrder);
    return box;
}

void ChoicesPopup::showChoices() {
    showVolume(soundButton, kSoundToggle);
    showVolume(musicButton, kMusicToggle);
    placeControlIndicator(KeyValueStore::getInstance().getIntegerForKey(SavedKeys::CONTROL_METHOD));
}

// A method other than these two, or one whose box is missing, leaves the indicator where it was.
void ChoicesPopup::placeControlIndicator(int method) {
    if (!controlIndicator) return;
    // Box and indicator are children of the same panel, so the position can be copied without
    // conversion.
    if (method == kJoystickMethod && joystickBox) controlIndicator->setPosition(joystickBox->getPosition());
    if (method == kDpadMethod && dpadBox) controlIndicator->setPosition(dpadBox->getPosition());
}
