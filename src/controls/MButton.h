#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"

// The game's push button: a sprite-sheet picture that changes scale (and
// maybe frame) while pressed and calls back when the finger is lifted over
// it. Each button owns a touch listener of its own fixed priority, which
// decides which of two overlapping buttons is served first.
class MButton : public engine::Node {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static MButton* createButtonWithFrameName(const std::string& normalFrame, const std::string& touchFrame,
                                              Callback callback, float scaleNormal, float scaleTouch, int priority);
    static MButton* createButtonWithFrameName(const std::string& normalFrame, const std::string& touchFrame,
                                              Callback callback, float scaleNormalX, float scaleNormalY,
                                              float scaleTouchX, float scaleTouchY, int priority);
    // The picture from an image file; no frame names and no scales.
    static MButton* create(const std::string& fileName, Callback callback, int priority);
    bool initWithCallback(Callback callback);

    // Registers a fresh listener at this priority in place of the old one.
    void setPriority(int priority);
    void setCallback(Callback newCallback) { callback = std::move(newCallback); }
    // What a release over the button does.
    void activate();
    void selected() { selectedState = true; }
    void unselected() { selectedState = false; }
    bool isSelected() const { return selectedState; }
    void setEnabled(bool flag) { enabled = flag; }
    bool isEnabled() const { return enabled; }
    // The touch area in the button's own space, centred on its position.
    engine::Rect rect() const;
    void setFileImageTouch(const std::string& normalFrame, const std::string& touchFrame);
    void setLabel(engine::TextLabel* label, float scaleX, float scaleY);
    void setScaleNormal(float scale);
    void setScaleTouch(float scale);
    void setOpacity(unsigned char opacity) override;
    void setButtonGlobalZOrder(float z);

    engine::Sprite* getButtonSprite() const { return buttonSprite; }
    int getPriority() const { return priority; }

    void onEnter() override;
    void onExit() override;

protected:
    MButton() = default;
    ~MButton() override;

    // The picture, the scales and the listener of a button made from frames;
    // false when the normal frame is missing.
    bool initWithFrames(const std::string& normalFrame, const std::string& touchFrame, float normalScaleX,
                        float normalScaleY, float touchScaleX, float touchScaleY, int touchPriority);
    // Shows the pressed picture of a touch that begins over the button and
    // claims it.
    virtual bool onTouchBegan(engine::Touch* touch);

    bool enabled = false;

private:
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled();
    bool isTouchInside(const engine::Touch* touch) const;
    void showRestingPicture();
    void makeListener();
    void removeListener();

    bool selectedState = false;
    Callback callback;
    int priority = -1000;
    float scaleNormalX = 1;
    float scaleNormalY = 1;
    float scaleTouchX = 1;
    float scaleTouchY = 1;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    std::string normalFrameName;
    std::string touchFrameName;
    engine::Sprite* buttonSprite = nullptr;
    engine::Size buttonSize;
};
