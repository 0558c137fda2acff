#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// A fresh director with the headless backend installed, torn down after the
// test so that LeakSanitizer sees every node die.
class DirectorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance().reset();
        backend = std::make_unique<engine::HeadlessBackend>();
    }
    void TearDown() override {
        engine::Director::getInstance().reset();
        backend.reset();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }

    // Runs a new empty scene and steps once so that it has entered.
    engine::Scene* runNewScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        step();
        return scene;
    }
    void step(int frames = 1) { backend->stepFrames(frames); }
    const std::vector<engine::DrawCommand>& lastFrame() const { return backend->getRenderer().getLastFrame(); }

    std::unique_ptr<engine::HeadlessBackend> backend;
    // For nodes that report their life: it outlives the tear-down.
    std::vector<std::string> history;
};

}  // namespace enginetest
