#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "TestNodes.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::DrawCommand;
using enginetest::LoggedNode;
using Log = std::vector<std::string>;
using DirectorOverlayTest = enginetest::DirectorFixture;

engine::Sprite* picture(const std::string& name, float globalZOrder) {
    engine::Sprite* sprite =
        engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(name, {0, 0, 8, 8}, false, {}, {8, 8}));
    sprite->setGlobalZOrder(globalZOrder);
    return sprite;
}

std::vector<std::string> drawn(const std::vector<DrawCommand>& frame) {
    std::vector<std::string> names;
    names.reserve(frame.size());
    for (const DrawCommand& command : frame) {
        names.push_back(command.kind == DrawCommand::Kind::FadeRect ? "fade" : command.texture);
    }
    return names;
}

TEST_F(DirectorOverlayTest, DrawsOverTheSceneAndItsFadeAndOutlivesSceneChanges) {
    engine::Scene* scene = runNewScene();
    scene->addChild(picture("high.png", 200));
    scene->addChild(picture("low.png", -5));
    LoggedNode* overlay = LoggedNode::create("overlay", &history);
    overlay->addChild(picture("over-b.png", 2));
    overlay->addChild(picture("over-a.png", -1));
    int ticks = 0;
    overlay->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    director().setOverlay(overlay);
    EXPECT_EQ(history, (Log{"overlay enter"})) << "it enters at once";
    step();
    EXPECT_EQ(drawn(lastFrame()), (Log{"low.png", "high.png", "over-a.png", "over-b.png"}))
        << "sorted among itself, after every order of the scene";

    engine::Scene* next = engine::Scene::create();
    next->addChild(picture("next.png", 0));
    director().replaceSceneWithFade(0.5f, next);
    step(2);
    EXPECT_EQ(drawn(lastFrame()), (Log{"low.png", "high.png", "fade", "over-a.png", "over-b.png"}));
    step(30);
    EXPECT_EQ(drawn(lastFrame()), (Log{"next.png", "over-a.png", "over-b.png"}));
    EXPECT_EQ(ticks, 33) << "its timers run whatever the scene does";
    EXPECT_EQ(history, (Log{"overlay enter"}));

    director().end();
    EXPECT_EQ(history, (Log{"overlay enter", "overlay exit", "overlay destroyed"}));
    EXPECT_EQ(director().getOverlay(), nullptr);
}

TEST_F(DirectorOverlayTest, AReplacedOrClearedOverlayExits) {
    runNewScene();
    engine::RefPtr<LoggedNode> first(LoggedNode::create("first", &history));
    first->addChild(picture("first.png", 0));
    director().setOverlay(first.get());
    director().setOverlay(first.get());
    director().setOverlay(LoggedNode::create("second", &history));
    EXPECT_FALSE(first->isRunning());
    director().setOverlay(nullptr);
    step();
    EXPECT_TRUE(lastFrame().empty());
    EXPECT_EQ(history, (Log{"first enter", "first exit", "second enter", "second exit", "second destroyed"}));
}

}  // namespace
