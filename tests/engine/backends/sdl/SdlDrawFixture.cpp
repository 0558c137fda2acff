/*
 * Sets up and takes down an offscreen SDL backend for drawing tests, and reads back what was
 * drawn. SetUp writes the pictures and the font, opens the backend and makes the scene; a test
 * then adds sprites, calls draw and looks at pixels. The backend has to outlive what is drawn with
 * it, which sets the order in TearDown.
 */
#include "SdlDrawFixture.h"

#include <SDL.h>

#include <cstddef>
#include <cstdlib>
#include <sstream>

#include "engine/core/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Sprite.h"

namespace engine {

void SdlDrawFixture::SetUp() {
    Director::getInstance().reset();
    content.writePng("red.png", kPatchSize, kPatchSize, {{0, 0, kPatchSize, kPatchSize, {255, 0, 0, 255}}});
    content.writePng("blue.png", kPatchSize, kPatchSize, {{0, 0, kPatchSize, kPatchSize, {0, 0, 255, 255}}});
    content.writePng("white.png", kPatchSize, kPatchSize, {{0, 0, kPatchSize, kPatchSize, {255, 255, 255, 255}}});
    content.copyFont("fonts/test.ttf");
    openOffscreen(800, 480);
    scene = Scene::create();
}

void SdlDrawFixture::TearDown() {
    // The fixture's scene, the director's state and the pooled objects are let go in turn while
    // the backend still exists.
    scene.reset();
    Director::getInstance().reset();
    AutoreleasePool::instance().drain();
    backend.reset();
}

void SdlDrawFixture::openOffscreen(int width, int height) {
    // The director points at the old backend's measurer, so the pointer is cleared before that
    // backend is destroyed.
    Director::getInstance().setTextMeasurer(nullptr);
    backend.reset();
    std::string error;
    backend = SdlBackend::openOffscreen(width, height, Director::getInstance(), error);
    // A failure returns from this function only, before the missing backend is used below.
    ASSERT_TRUE(backend) << error;
    Director::getInstance().setTextMeasurer(&backend->getTextMeasurer());
}

void SdlDrawFixture::draw() {
    DrawList list;
    list.build(*scene);
    backend->getRenderer().render(list);
}

Color4B SdlDrawFixture::pixel(int x, int y) const {
    SDL_Surface* surface = backend->getOffscreenSurface();
    // The pitch is a row's length in bytes and may include padding, so rows are found in bytes and
    // only then is x counted in pixels.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    // Reads four bytes a pixel, so the surface must have a 32-bit format.
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Color4B color;
    SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

Sprite* SdlDrawFixture::addSprite(const std::string& picture, float x, float y) {
    Sprite* sprite = Sprite::create(picture);
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is noted and the
    // caller gets null.
    EXPECT_NE(sprite, nullptr) << picture;
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(x, y);
    scene->addChild(sprite);
    return sprite;
}

::testing::AssertionResult colorNear(const Color4B& actual, const Color4B& expected, int tolerance) {
    // The channels widen to int before the subtraction, so 250 against 252 is -2 and passes at a
    // tolerance of 2 instead of wrapping round.
    const bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                      std::abs(actual.b - expected.b) <= tolerance;
    std::ostringstream text;
    text << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") against (" << int(expected.r)
         << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    return near ? ::testing::AssertionSuccess() << text.str() : ::testing::AssertionFailure() << text.str();
}

}  // namespace engine
