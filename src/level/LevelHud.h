#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"

struct LevelState;

// The status bar across the top of a level: lives, bombs, power, speed, the
// four power-up icons (lit while the player has the power) and the clock.
// It shows the level's state when told to; it changes nothing itself.
class LevelHud {
public:
    enum class Icon { Key, Control, Kick, Armor };

    explicit LevelHud(const LevelState& state);

    // The bar and its contents on `layer`, showing the state as it is.
    void build(engine::Node& layer);

    void showLives();
    void showBombs();
    void showPower();
    void showSpeed();
    void showTime();
    void showIcon(Icon icon, bool lit);

    engine::Sprite* getHudBar() const { return hudBar; }
    engine::TextLabel* getLivesLabel() const { return livesLabel; }
    engine::TextLabel* getBombLabel() const { return bombLabel; }
    engine::TextLabel* getPowerLabel() const { return powerLabel; }
    engine::TextLabel* getSpeedLabel() const { return speedLabel; }
    engine::TextLabel* getTimeLabel() const { return timeLabel; }
    engine::Sprite* getIcon(Icon icon) const { return icons[static_cast<std::size_t>(icon)]; }

private:
    // `x` is a share of the bar's width.
    void addLabelToBar(engine::TextLabel*& label, int value, const engine::Vec2& anchor, float x);
    void addClockToBar();
    // `x` in the bar picture's units.
    void placeOnBar(engine::TextLabel& label, const engine::Vec2& anchor, float x);
    void addIconToBar(Icon icon, bool lit, float x);

    const LevelState& state;
    engine::Sprite* hudBar = nullptr;
    engine::TextLabel* livesLabel = nullptr;
    engine::TextLabel* bombLabel = nullptr;
    engine::TextLabel* powerLabel = nullptr;
    engine::TextLabel* speedLabel = nullptr;
    engine::TextLabel* timeLabel = nullptr;
    std::array<engine::Sprite*, 4> icons{};
};
