#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempContentRoot.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

class Sprite;

// An offscreen SDL backend installed on the director, a content folder of
// small test pictures and a scene to put them in. Pixels are read back from
// the offscreen picture: with the window the size of the design screen, the
// design point (x, y) is the pixel (x, 480 - y).
class SdlDrawFixture : public ::testing::Test {
protected:
    static constexpr int kPatchSize = 100;

    void SetUp() override;
    void TearDown() override;

    // Replaces the backend with one of another size.
    void openOffscreen(int width, int height);
    // Builds the scene's draw list and renders it.
    void draw();
    Color4B pixel(int x, int y) const;
    // A sprite of a picture from the content folder, anchored at its
    // lower-left corner at (x, y) and added to the scene.
    Sprite* addSprite(const std::string& picture, float x, float y);

    TempContentRoot content;
    std::unique_ptr<SdlBackend> backend;
    RefPtr<Scene> scene;
};

// Channels within `tolerance` of each other, alpha ignored: a screen has none.
::testing::AssertionResult colorNear(const Color4B& actual, const Color4B& expected, int tolerance = 2);

}  // namespace engine
