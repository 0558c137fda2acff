#pragma once

#include <string>

#include "src/controls/MButton.h"

// The store's push button: an MButton with a second callback that fires as
// soon as the button is touched, before any release.
class NButton : public MButton {
public:
    static NButton* createButtonWithFrameName(const std::string& normalFrame, const std::string& touchFrame,
                                              Callback callback, Callback touchCallback, float scaleNormal,
                                              float scaleTouch, int priority);
    static NButton* createButtonWithFrameName(const std::string& normalFrame, const std::string& touchFrame,
                                              Callback callback, Callback touchCallback, float scaleNormalX,
                                              float scaleNormalY, float scaleTouchX, float scaleTouchY,
                                              int priority);
    bool initWithCallback(Callback callback, Callback touchCallback);

    void setCallback(Callback callback, Callback touchCallback);
    // What a touch on the button does.
    void actionOntouch();
    // Another picture on the button picture, at `position` in its space.
    void setMoreImage(engine::Sprite* sprite, const engine::Vec2& position, float scaleX, float scaleY);
    // The unscaled frame size of the picture.
    engine::Size getOriginalSize() const;
    void setLabel(engine::TextLabel* label, float scaleX, float scaleY);

protected:
    NButton() = default;

    bool onTouchBegan(engine::Touch* touch) override;

private:
    Callback touchCallback;
};
