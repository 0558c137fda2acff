/*
 * Draws a centred card over a dimmed backdrop and turns touches and keys into button presses. A
 * subclass calls initWithCard() first, since the button row is placed from cardRect_, then
 * addButton(), then enableKeyboardChoice() if Enter and the arrows should work. Touches go through
 * pressed_, which links a touch's start to its end; keys go through highlighted_, an index into
 * buttons_. Either way the button's own action runs, and that action may close the panel.
 */
#include "platform/desktop/OverlayPanel.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/TextLabel.h"
#include "platform/desktop/FilledRect.h"
#include "platform/desktop/PanelStyle.h"

namespace desktop {

namespace {

constexpr engine::Color3B kBackdropColor{0, 0, 0};
constexpr unsigned char kBackdropOpacity = 160;
constexpr engine::Color3B kCardColor{36, 44, 72};
constexpr engine::Color3B kCardEdgeColor{120, 150, 210};
constexpr float kCardEdge = 3;

constexpr float kTitleFontSize = 30;
constexpr float kBodyFontSize = 20;
constexpr float kTitleBand = 64;
constexpr float kButtonBand = 84;
constexpr float kTextMargin = 24;

constexpr engine::Size kButtonSize{150, 48};
constexpr float kButtonGap = 18;

}  // namespace

bool OverlayPanel::initWithCard(const engine::Size& cardSize, const std::string& title, const std::string& body) {
    if (!init()) return false;
    const engine::Size screen = engine::Director::getInstance().getDesignSize();
    setContentSize(screen);
    // Centres the card: on an 800 x 480 screen, a 540 x 250 card has its origin at (130, 115).
    cardRect_ = engine::Rect((screen.width - cardSize.width) / 2, (screen.height - cardSize.height) / 2,
                             cardSize.width, cardSize.height);

    addChild(FilledRect::create(screen, kBackdropColor, kBackdropOpacity));
    // A rectangle larger than the card by kCardEdge on each side; the card is added after it and
    // covers all but that rim.
    FilledRect* edge = FilledRect::create({cardSize.width + 2 * kCardEdge, cardSize.height + 2 * kCardEdge},
                                          kCardEdgeColor);
    edge->setPosition(cardRect_.origin.x - kCardEdge, cardRect_.origin.y - kCardEdge);
    addChild(edge);
    FilledRect* card = FilledRect::create(cardSize, kCardColor);
    card->setPosition(cardRect_.origin);
    addChild(card);

    const float textWidth = cardSize.width - 2 * kTextMargin;
    engine::TextLabel* titleLabel =
        engine::TextLabel::createWithTTF(title, PanelStyle::kFont, kTitleFontSize, {textWidth, kTitleBand},
                                         engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    titleLabel->setColor(PanelStyle::kAccentColor);
    titleLabel->setPosition(cardRect_.getMidX(), cardRect_.getMaxY() - kTitleBand / 2);
    addChild(titleLabel);

    // The body gets what the title and button bands leave: a card 250 high gives 250 - 64 - 84 =
    // 102.
    const float bodyHeight = cardSize.height - kTitleBand - kButtonBand;
    body_ = engine::TextLabel::createWithTTF(body, PanelStyle::kFont, kBodyFontSize, {textWidth, bodyHeight},
                                             engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    body_->setColor(PanelStyle::kTextColor);
    body_->setPosition(cardRect_.getMidX(), cardRect_.getMinY() + kButtonBand + bodyHeight / 2);
    addChild(body_);
    return true;
}

void OverlayPanel::addButton(const std::string& text, PanelButton::Action action) {
    PanelButton* button = PanelButton::create(text, kButtonSize, std::move(action));
    addChild(button);
    buttons_.push_back(button);
    layOutButtons();
}

void OverlayPanel::layOutButtons() {
    const float count = static_cast<float>(buttons_.size());
    // Three buttons take 3 * 150 + 2 * 18 = 486, so their centres lie at -168, 0 and +168 from the
    // card's middle. The whole row is placed again after each added button, which keeps it
    // centred.
    const float rowWidth = count * kButtonSize.width + (count - 1) * kButtonGap;
    float x = cardRect_.getMidX() - rowWidth / 2 + kButtonSize.width / 2;
    for (PanelButton* button : buttons_) {
        button->setPosition(x, cardRect_.getMinY() + kButtonBand / 2);
        x += kButtonSize.width + kButtonGap;
    }
}

void OverlayPanel::enableKeyboardChoice() {
    if (buttons_.empty()) return;
    highlighted_ = 0;
    buttons_.front()->setHighlighted(true);
}

void OverlayPanel::touchBegan(const engine::Vec2& point) { pressed_ = buttonAt(point); }

void OverlayPanel::touchEnded(const engine::Vec2& point) {
    const PanelButton* pressed = pressed_;
    // Cleared before the press, so the action runs with no touch pending and a second end without
    // a new start does nothing.
    pressed_ = nullptr;
    if (!pressed || buttonAt(point) != pressed) return;
    pressed->press();
}

PanelButton* OverlayPanel::buttonAt(const engine::Vec2& point) const {
    const auto found = std::find_if(buttons_.begin(), buttons_.end(),
                                    [&point](const PanelButton* button) { return button->contains(point); });
    return found == buttons_.end() ? nullptr : *found;
}

void OverlayPanel::keyPressed(engine::KeyCode key) {
    switch (key) {
    case engine::KeyCode::Back: onBackKey(); break;
    case engine::KeyCode::LeftArrow:
    case engine::KeyCode::UpArrow: moveHighlight(-1); break;
    case engine::KeyCode::RightArrow:
    case engine::KeyCode::DownArrow: moveHighlight(1); break;
    case engine::KeyCode::Enter:
        // Without keyboard choice the index is still -1, and Enter is ignored.
        if (highlighted_ >= 0) buttons_[static_cast<std::size_t>(highlighted_)]->press();
        break;
    default: break;
    }
}

void OverlayPanel::moveHighlight(int step) {
    if (highlighted_ < 0) return;
    const int count = static_cast<int>(buttons_.size());
    buttons_[static_cast<std::size_t>(highlighted_)]->setHighlighted(false);
    // The highlight stops at the ends instead of wrapping: with three buttons, a step right from
    // index 2 stays at 2, and the next line lights the same button again.
    highlighted_ = std::clamp(highlighted_ + step, 0, count - 1);
    buttons_[static_cast<std::size_t>(highlighted_)]->setHighlighted(true);
}

void OverlayPanel::close() {
    // A second call finds no parent and does nothing, for instance when a timer fires after a
    // button has already closed the panel.
    if (!getParent()) return;
    // Leaving the parent gives up the parent's reference. The extra one taken here is handed to
    // the autorelease pool, so the handler that called close() can still use the panel's members.
    retain();
    autorelease();
    removeFromParent();
}

}  // namespace desktop
