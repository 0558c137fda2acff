/*
 * Builds a one-button card on OverlayPanel; the button, Enter, the inherited back key and an
 * optional one-shot timer all end in close().
 */
#include "platform/desktop/MessagePanel.h"

namespace desktop {

MessagePanel* MessagePanel::create(const engine::Size& cardSize, const std::string& title, const std::string& text,
                                   float lifetime) {
    auto* panel = new MessagePanel();
    return engine::createdIfInitialised(panel, panel->initWithMessage(cardSize, title, text, lifetime));
}

bool MessagePanel::initWithMessage(const engine::Size& cardSize, const std::string& title, const std::string& text,
                                   float lifetime) {
    if (!initWithCard(cardSize, title, text)) return false;
    addButton("OK", [this] { close(); });
    // Has to follow addButton(): keyboard choice stays off on a panel that has no buttons yet.
    enableKeyboardChoice();
    if (lifetime > 0) scheduleOnce([this](float) { close(); }, lifetime, "lifetime");
    return true;
}

}  // namespace desktop
