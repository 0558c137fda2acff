#include "src/level/LevelHud.h"

#include <cstdio>
#include <string>

#include "engine/scene/Director.h"
#include "src/board/DrawOrder.h"
#include "src/level/FrameSprite.h"
#include "src/level/LevelState.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/HoboStd.ttf";
constexpr float kHudFontSize = 48;
constexpr float kHudHeight = 30;
constexpr float kHudY = 465;
// The labels sit this far below the bar's middle.
constexpr float kLabelDrop = 7;
// The clock's digits have the bar between the stopwatch drawn on it and its
// rounded end to themselves: the stopwatch's right edge lies at 0.9 of the
// bar's width, and the end closes in on a line of text from 0.2 of the bar's
// height before its edge. Its font leaves room on both sides of the widest
// time a level shows (four minutes bought up to six, and three time items).
constexpr float kClockFrom = 0.9f;
constexpr float kClockEndInset = 0.2f;
constexpr float kClockFontSize = 36;

// Each icon's frame while lit and while not, in the order of LevelHud::Icon.
struct IconFrames {
    const char* lit;
    const char* unlit;
};
const IconFrames kIconFrames[] = {
    {"power_up_key.png", "pu_key_label.png"},
    {"power_up_control.png", "pu_control_label.png"},
    {"power_up_kick.png", "pu_kick_label.png"},
    {"power_up_armor.png", "pu_armor_label.png"},
};

const char* frameOf(LevelHud::Icon icon, bool lit) {
    const IconFrames& frames = kIconFrames[static_cast<int>(icon)];
    return lit ? frames.lit : frames.unlit;
}

std::string clockText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%i:%02i", seconds / 60, seconds % 60);
    return text;
}

}  // namespace

LevelHud::LevelHud(const LevelState& levelState) : state(levelState) {}

void LevelHud::build(Node& layer) {
    hudBar = frameSprite("game_label_bg.png");
    const Size bar = hudBar->getContentSize();
    if (bar.height > 0) hudBar->setScale(kHudHeight / bar.height);
    hudBar->setAnchorPoint(Vec2(0, 0.5f));
    hudBar->setPosition((Director::kDesignWidth - bar.width * hudBar->getScale()) / 2, kHudY);
    hudBar->setGlobalZOrder(DrawOrder::kHud);
    layer.addChild(hudBar);

    const Vec2 left(0, 0.5f);
    addLabelToBar(livesLabel, state.lifeQuantity, left, 0.058f);
    addLabelToBar(bombLabel, state.bombQuantity, left, 0.189f);
    addLabelToBar(powerLabel, state.powerQuantity, left, 0.315f);
    addLabelToBar(speedLabel, state.speedQuantity, left, 0.445f);
    addClockToBar();

    addIconToBar(Icon::Key, false, 0.578f);
    addIconToBar(Icon::Control, state.controlBombEnable, 0.648f);
    addIconToBar(Icon::Kick, state.kickBombEnable, 0.719f);
    addIconToBar(Icon::Armor, state.armorEnable, 0.789f);
}

void LevelHud::addLabelToBar(TextLabel*& label, int value, const Vec2& anchor, float x) {
    label = TextLabel::createWithTTF(std::to_string(value), kFont, kHudFontSize);
    placeOnBar(*label, anchor, x * hudBar->getContentSize().width);
}

void LevelHud::addClockToBar() {
    const Size bar = hudBar->getContentSize();
    const float from = kClockFrom * bar.width;
    const float to = bar.width - kClockEndInset * bar.height;
    timeLabel = TextLabel::createWithTTF(clockText(state.timeLeft), kFont, kClockFontSize, Size(to - from, 0),
                                         TextHAlignment::Center, TextVAlignment::Center);
    placeOnBar(*timeLabel, Vec2(0.5f, 0.5f), (from + to) / 2);
}

void LevelHud::placeOnBar(TextLabel& label, const Vec2& anchor, float x) {
    label.setColor(Color3B{0, 0, 0});
    label.setAnchorPoint(anchor);
    label.setPosition(x, hudBar->getContentSize().height / 2 - kLabelDrop);
    label.setGlobalZOrder(DrawOrder::kHudContent);
    hudBar->addChild(&label);
}

void LevelHud::addIconToBar(Icon icon, bool lit, float x) {
    const Size bar = hudBar->getContentSize();
    Sprite*& sprite = icons[static_cast<std::size_t>(icon)];
    sprite = frameSprite(frameOf(icon, lit));
    const float height = sprite->getContentSize().height;
    if (height > 0) sprite->setScale(bar.height / height);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(x * bar.width, 0.5f * bar.height);
    sprite->setGlobalZOrder(DrawOrder::kHudContent);
    hudBar->addChild(sprite);
}

void LevelHud::showLives() { livesLabel->setString(std::to_string(state.lifeQuantity)); }

void LevelHud::showBombs() { bombLabel->setString(std::to_string(state.bombQuantity)); }

void LevelHud::showPower() { powerLabel->setString(std::to_string(state.powerQuantity)); }

void LevelHud::showSpeed() { speedLabel->setString(std::to_string(state.speedQuantity)); }

void LevelHud::showTime() { timeLabel->setString(clockText(state.timeLeft)); }

void LevelHud::showIcon(Icon icon, bool lit) { getIcon(icon)->setSpriteFrame(frameOf(icon, lit)); }
