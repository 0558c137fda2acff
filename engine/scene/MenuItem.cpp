/*
 * Keeps up to three sprites as overlapping children and picks the visible one from two flags,
 * enabled and selected. Each change of a flag goes through showCurrentImage(), while activate()
 * looks just at the enabled flag and the callback.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Sprite* normal, Sprite* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItem* MenuItem::create(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback) {
    auto* item = new MenuItem();
    return createdIfInitialised(item, item->initWithSprites(normal, selected, disabled, std::move(callback)));
}

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool MenuItem::initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback) {
    // The normal and selected pictures are required; without either, create() gives null.
    if (!normal || !selected || !Node::init()) return false;
    normal_ = normal;
    selectedImage_ = selected;
    disabled_ = disabled;
    callback_ = std::move(callback);
    setContentSize(normal->getContentSize());
    // The pictures fill the item from its lower-left corner.
    for (Sprite* image : {normal, selected, disabled}) {
        if (!image) continue;
        image->setAnchorPoint(Vec2());
        image->setPosition(Vec2());
        addChild(image);
    }
    showCurrentImage();
    return true;
}

void MenuItem::selected() {
    selected_ = true;
    showCurrentImage();
}

void MenuItem::unselected() {
    selected_ = false;
    showCurrentImage();
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showCurrentImage();
}

// The selected picture needs an enabled item, so a disabled, selected item without a disabled
// picture shows the normal one. selected_ is kept meanwhile, and enabling the item again brings
// the selected picture back.
void MenuItem::showCurrentImage() {
    Sprite* shown = normal_;
    if (!enabled_ && disabled_) shown = disabled_;
    if (enabled_ && selected_) shown = selectedImage_;
    for (Sprite* image : {normal_, selectedImage_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace engine
