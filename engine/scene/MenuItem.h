#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A menu entry drawn with sprites: the normal picture, the selected (pressed)
// picture and optionally a disabled one; exactly one of them shows. Its
// content size is the normal picture's and its anchor the centre. The item
// handles no touches itself: whoever holds it selects, unselects and
// activates it.
class MenuItem : public Node {
public:
    // Receives the item.
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create(Sprite* normal, Sprite* selected, Callback callback);
    // `disabled` may be null: a disabled item then shows its normal picture.
    static MenuItem* create(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);
    bool initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);

    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    // Runs the callback, if the item is enabled and has one.
    virtual void activate();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    Sprite* getDisabledImage() const { return disabled_; }

protected:
    MenuItem();

private:
    void showCurrentImage();

    Sprite* normal_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    Sprite* disabled_ = nullptr;
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
