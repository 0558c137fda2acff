/*
 * Drives sprite buttons through simulated touches and checks their scale, their callbacks and
 * which of several buttons gets a touch. The fixture runs a fresh scene, puts each MButton it
 * makes at one shared centre, and has its callback append a line to calls, which the tests then
 * compare. Touches go into the backend and take effect at the next step, so press and lift each
 * run a frame before anything is checked. The NButton test wires its own two callbacks into the
 * same list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/controls/MButton.h"
#include "src/controls/NButton.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;

constexpr const char* kFrame = "bomb_button.png";
const Vec2 kCentre(400, 240);

class SpriteButtons : public LevelTestBed {
protected:
    void SetUp() override {
        LevelTestBed::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        step();
    }

    // The callback captures name by value, because it runs long after this argument has gone. All
    // buttons share one position, so two of them in a test overlap completely.
    MButton* add(MButton* button, const std::string& name) {
        button->setCallback([this, name](engine::Ref*) { calls.push_back(name + " released"); });
        button->setPosition(kCentre);
        scene->addChild(button);
        return button;
    }
    MButton* button(const std::string& name, int priority) {
        return add(MButton::createButtonWithFrameName(kFrame, "", nullptr, 0.75f, 0.85f, priority), name);
    }

    void press(const Vec2& point) {
        backend->touchDown(0, point);
        step();
    }
    void lift(const Vec2& point) {
        backend->touchUp(0, point);
        step();
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SpriteButtons, APressGrowsTheButtonAndALiftOverItCallsBack) {
    MButton* bomb = button("bomb", -1000);
    ASSERT_NE(bomb, nullptr);
    press(kCentre);
    EXPECT_FLOAT_EQ(bomb->getButtonSprite()->getScaleX(), 0.85f);
    lift(kCentre);
    EXPECT_FLOAT_EQ(bomb->getButtonSprite()->getScaleX(), 0.75f);
    EXPECT_EQ(calls, std::vector<std::string>{"bomb released"});

    // Sliding off before the lift must leave calls at the single entry from the first press.
    press(kCentre);
    lift({5, 5});
    EXPECT_FLOAT_EQ(bomb->getButtonSprite()->getScaleX(), 0.75f) << "released outside: the resting picture";
    EXPECT_EQ(calls.size(), 1u) << "and no call";

    press(kCentre);
    backend->touchCancel(0, kCentre);
    step();
    EXPECT_FLOAT_EQ(bomb->getButtonSprite()->getScaleX(), 0.75f) << "a touch taken away undoes the press";
    EXPECT_FALSE(bomb->isSelected());
    EXPECT_EQ(calls.size(), 1u) << "and calls nothing";

    bomb->setEnabled(false);
    press(kCentre);
    EXPECT_FLOAT_EQ(bomb->getButtonSprite()->getScaleX(), 0.85f) << "a disabled button still shows the press";
    lift(kCentre);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SpriteButtons, OfTwoOverlappingButtonsTheLowerPriorityTakesTheTouch) {
    // The winner is added first, so the result comes from -2000 being below -1000 and not from the
    // order of adding.
    button("pause", -2000);
    button("bomb", -1000);
    press(kCentre);
    lift(kCentre);
    EXPECT_EQ(calls, std::vector<std::string>{"pause released"});
}

TEST_F(SpriteButtons, AHiddenButtonLeavesTheTouchToTheOneUnderIt) {
    button("bomb", -1000);
    // At -2000 this button would win the touch if it were visible, as the overlap test shows.
    MButton* hidden = button("pause", -2000);
    hidden->setVisible(false);
    press(kCentre);
    lift(kCentre);
    EXPECT_EQ(calls, std::vector<std::string>{"bomb released"});
}

TEST_F(SpriteButtons, AButtonShownAgainIsServedAgain) {
    MButton* bomb = button("bomb", -1000);
    // The extra reference keeps the button alive while it has no parent. It is given back only
    // after the scene holds the button again.
    bomb->retain();
    bomb->removeFromParent();
    press(kCentre);
    lift(kCentre);
    EXPECT_TRUE(calls.empty()) << "off screen: no listener";
    scene->addChild(bomb);
    bomb->release();
    press(kCentre);
    lift(kCentre);
    EXPECT_EQ(calls, std::vector<std::string>{"bomb released"});
}

TEST_F(SpriteButtons, TheStoreButtonCallsBackAtTheTouchAndAgainAtTheLift) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        // The list is shared by both passes, so entries from the enabled pass would spoil the
        // disabled one.
        calls.clear();
        NButton* item = NButton::createButtonWithFrameName(kFrame, "", nullptr, nullptr, 1.0f, 1.1f, -3001);
        ASSERT_NE(item, nullptr);
        item->setCallback([this](engine::Ref*) { calls.push_back("released"); },
                          [this](engine::Ref*) { calls.push_back("touched"); });
        item->setPosition(kCentre);
        item->setEnabled(enabled);
        scene->addChild(item);
        press(kCentre);
        lift(kCentre);
        const std::vector<std::string> expected = enabled ? std::vector<std::string>{"touched", "released"}
                                                          : std::vector<std::string>{};
        EXPECT_EQ(calls, expected);
        // Without the removal, the first item would still sit at the same spot and priority during
        // the second pass.
        item->removeFromParent();
    }
}

TEST_F(SpriteButtons, AMissingFrameMakesNoButton) {
    EXPECT_EQ(MButton::createButtonWithFrameName("no_such_frame.png", "", nullptr, 1, 1, -1000), nullptr);
    EXPECT_EQ(NButton::createButtonWithFrameName("no_such_frame.png", "", nullptr, nullptr, 1, 1, -1000), nullptr);
}

}  // namespace
}  // namespace gametest
