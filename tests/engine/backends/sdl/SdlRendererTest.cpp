/*
 * Draws small scenes offscreen through the SDL renderer and compares pixels read back with the
 * expected colours. Design y counts up from the bottom and pixel rows count down from the top, so
 * in the 800 by 480 window design y becomes row 480 - y. Other tests follow a picture's life in
 * the renderer: prepare() starts it, draw() or waitUntilPictureReady() brings it on,
 * isPictureReady() reports it and releasePicturesNotIn() lets it go. Texture names, byte counts
 * and counts of textures made show work that pixels alone would not.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <fstream>
#include <vector>

#include "SdlDrawFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

// Also the colour a pixel has where nothing was drawn, so the tests use it to find a picture's
// edges.
const Color4B kBlack = {0, 0, 0, 255};
const Color4B kRed = {255, 0, 0, 255};
const Color4B kGreen = {0, 255, 0, 255};
const Color4B kBlue = {0, 0, 255, 255};
const Color4B kWhite = {255, 255, 255, 255};

using SdlRendererTest = SdlDrawFixture;

TEST_F(SdlRendererTest, ScreenshotOfATestSceneHasTheExpectedColours) {
    addSprite("red.png", 100, 100);
    addSprite("blue.png", 400, 200);
    draw();
    const std::string file = content.fullPath("shot.png");
    std::string error;
    ASSERT_TRUE(backend->saveScreenshot(file, error)) << error;

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the order of the bytes in memory as red, green, blue, alpha on any machine,
    // which is what lets at() read them by index whatever format the file was loaded in.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, 800);
    ASSERT_EQ(shot->h, 480);
    auto at = [shot](int x, int y) {
        // Rows lie pitch bytes apart, which may be more than 4 bytes times the width.
        const Uint8* p =
            static_cast<const Uint8*>(shot->pixels) + std::ptrdiff_t{y} * shot->pitch + std::ptrdiff_t{x} * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    // The red square covers design x 100..200, y 100..200: pixel rows 280..379.
    EXPECT_TRUE(colorNear(at(150, 330), kRed));
    // The first and last pixel of the square, then the nearest pixel beyond each of its four
    // sides. A square shifted by a single pixel, or one whose y was not turned over, fails at
    // least one of these.
    EXPECT_TRUE(colorNear(at(100, 280), kRed));
    EXPECT_TRUE(colorNear(at(199, 379), kRed));
    EXPECT_TRUE(colorNear(at(99, 330), kBlack));
    EXPECT_TRUE(colorNear(at(200, 330), kBlack));
    EXPECT_TRUE(colorNear(at(150, 279), kBlack));
    EXPECT_TRUE(colorNear(at(150, 380), kBlack));
    // The blue square covers design x 400..500 and y 200..300, so rows 180..279.
    EXPECT_TRUE(colorNear(at(450, 230), kBlue));
    EXPECT_TRUE(colorNear(at(10, 10), kBlack));
    SDL_FreeSurface(shot);
}

// A sheet's texture may be a JPEG, and a downloaded picture lives in memory.
TEST_F(SdlRendererTest, DrawsJpegFilesAndInMemoryPictures) {
    content.writeJpeg("photo.jpg", 100, 100, {{0, 0, 100, 100, kBlue}});
    std::string bytes;
    std::string error;
    ASSERT_TRUE(FileUtils::readFile(content.fullPath("red.png"), bytes, error)) << error;
    RefPtr<Texture> downloaded = Texture::createWithData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                         bytes.size(), error);
    ASSERT_TRUE(downloaded) << error;
    addSprite("photo.jpg", 100, 100);
    // This sprite is built by hand from the texture, so the anchor is set to the bottom left
    // corner here to make it cover design x 300..400, y 100..200.
    Sprite* fromMemory = Sprite::createWithTexture(downloaded.get());
    ASSERT_NE(fromMemory, nullptr);
    fromMemory->setAnchorPoint(Vec2(0, 0));
    fromMemory->setPosition(300, 100);
    scene->addChild(fromMemory);
    draw();
    // JPEG is lossy, so the blue may come back a few steps off; the PNG bytes below need no such
    // allowance.
    EXPECT_TRUE(colorNear(pixel(150, 330), kBlue, 4));
    EXPECT_TRUE(colorNear(pixel(350, 330), kRed));
}

// A picture whose header reads well but whose pixels do not decode is left
// out, with one warning however often it is drawn.
TEST_F(SdlRendererTest, UndecodablePictureIsLeftOutWithOneWarning) {
    std::string bytes;
    std::string error;
    ASSERT_TRUE(FileUtils::readFile(content.fullPath("red.png"), bytes, error)) << error;
    // A PNG's signature takes 8 bytes and its header chunk 25, so 40 bytes hold the picture's size
    // but none of its pixels. The temporary stream closes at the end of this statement, so the
    // file is complete before the sprite reads it.
    std::ofstream(content.fullPath("broken.png"), std::ios::binary).write(bytes.data(), 40);
    std::vector<std::string> warnings;
    // The sink holds a reference to a local vector, so the previous sink must be back in place
    // before this test returns.
    const Log::Sink previous = Log::setSink([&warnings](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    addSprite("broken.png", 100, 100);
    addSprite("blue.png", 300, 100);
    draw();
    draw();
    // Put back before the ASSERT below, which would leave the test early on failure.
    Log::setSink(previous);
    EXPECT_TRUE(colorNear(pixel(150, 330), kBlack));
    // The picture added after the broken one is still drawn.
    EXPECT_TRUE(colorNear(pixel(350, 330), kBlue));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("broken.png"), std::string::npos);
}

// Both axes stretch on their own: a window twice as wide and half as tall
// makes the square a wide, flat rectangle.
TEST_F(SdlRendererTest, StretchesTheDesignScreenOverAnyWindow) {
    // Design x is doubled and design y halved: x 100..200 becomes columns 200..399, and y 100..200
    // becomes rows 140..189. The probes keep at least a pixel away from those edges.
    openOffscreen(1600, 240);
    addSprite("red.png", 100, 100);
    draw();
    EXPECT_TRUE(colorNear(pixel(201, 141), kRed));
    EXPECT_TRUE(colorNear(pixel(398, 188), kRed));
    EXPECT_TRUE(colorNear(pixel(197, 165), kBlack));
    EXPECT_TRUE(colorNear(pixel(402, 165), kBlack));
    EXPECT_TRUE(colorNear(pixel(300, 137), kBlack));
    EXPECT_TRUE(colorNear(pixel(300, 192), kBlack));
}

// Red covers design 100..200 and blue 150..250 on both axes. Pixel (175, 305) is design (175,
// 175), inside both; (120, 360) lies in red alone and (230, 250) in blue alone, which shows that
// the covered picture is still drawn.
TEST_F(SdlRendererTest, HigherGlobalDrawOrderCoversLower) {
    struct Case {
        float redOrder;
        float blueOrder;
        Color4B overlap;
    };
    const Case cases[] = {
        {5, 1, kRed},   // red added first but drawn last
        {1, 5, kBlue},
        {0, 0, kBlue},  // equal orders: the later child on top
        {-3, -3, kBlue},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        addSprite("red.png", 100, 100)->setGlobalZOrder(c.redOrder);
        addSprite("blue.png", 150, 150)->setGlobalZOrder(c.blueOrder);
        draw();
        EXPECT_TRUE(colorNear(pixel(175, 305), c.overlap)) << c.redOrder << " vs " << c.blueOrder;
        EXPECT_TRUE(colorNear(pixel(120, 360), kRed));
        EXPECT_TRUE(colorNear(pixel(230, 250), kBlue));
    }
}

// The sprite's own flag and a negative scale both mirror; together they cancel.
TEST_F(SdlRendererTest, FlippedSpriteIsMirrored) {
    content.writePng("halves.png", 100, 100, {{0, 0, 50, 100, kRed}, {50, 0, 50, 100, kGreen}});
    struct Case {
        bool flipped;
        float scaleX;
        Color4B left;
        Color4B right;
    };
    const Case cases[] = {
        {false, 1, kRed, kGreen},
        {true, 1, kGreen, kRed},
        {false, -1, kGreen, kRed},
        {true, -1, kRed, kGreen},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        Sprite* sprite = addSprite("halves.png", 150, 100);
        // The anchor sits on the middle of the width, so a scale of -1 mirrors the picture in
        // place over x 100..200. With the anchor at the left edge it would swing over to x 50..150
        // and the probes would miss it.
        sprite->setAnchorPoint(Vec2(0.5f, 0));
        sprite->setFlippedX(c.flipped);
        sprite->setScaleX(c.scaleX);
        draw();
        EXPECT_TRUE(colorNear(pixel(110, 330), c.left)) << c.flipped << " " << c.scaleX;
        EXPECT_TRUE(colorNear(pixel(190, 330), c.right)) << c.flipped << " " << c.scaleX;
    }
}

// A sheet stores this frame turned a quarter clockwise; it must come out
// upright, and mirrored when flipped. Upright its quarters are red, green
// (top) and blue, white (bottom).
TEST_F(SdlRendererTest, RotatedSheetFrameComesOutUpright) {
    content.writePng("sheet.png", 60, 100,
                     {{0, 0, 30, 50, kBlue}, {30, 0, 30, 50, kRed}, {30, 50, 30, 50, kGreen},
                      {0, 50, 30, 50, kWhite}});
    // The rectangle gives the upright size, 100 by 60, while the sheet holds it 60 wide and 100
    // high. A clockwise turn carries the upright top left quarter to the top right, so red is
    // stored at (30, 0) and blue, the bottom left, at (0, 0).
    RefPtr<SpriteFrame> frame = SpriteFrame::create("sheet.png", Rect(0, 0, 100, 60), true, Vec2(), Size(100, 60));
    for (const bool flipped : {false, true}) {
        scene->removeAllChildren();
        Sprite* sprite = Sprite::createWithSpriteFrame(frame.get());
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(100, 100);
        sprite->setFlippedX(flipped);
        scene->addChild(sprite);
        draw();
        // Design x 100..200, y 100..160: pixel rows 320..379.
        const Color4B topLeft = flipped ? kGreen : kRed;
        const Color4B topRight = flipped ? kRed : kGreen;
        const Color4B bottomLeft = flipped ? kWhite : kBlue;
        const Color4B bottomRight = flipped ? kBlue : kWhite;
        EXPECT_TRUE(colorNear(pixel(120, 330), topLeft)) << flipped;
        EXPECT_TRUE(colorNear(pixel(180, 330), topRight)) << flipped;
        EXPECT_TRUE(colorNear(pixel(120, 370), bottomLeft)) << flipped;
        EXPECT_TRUE(colorNear(pixel(180, 370), bottomRight)) << flipped;
        // Drawn in its stored shape, 60 wide and 100 high, the frame would cover rows 280..379 and
        // light this pixel; the next probe looks just beyond the right edge.
        EXPECT_TRUE(colorNear(pixel(150, 318), kBlack)) << flipped;
        EXPECT_TRUE(colorNear(pixel(202, 350), kBlack)) << flipped;
    }
}

// Over white: straight alpha weighs the colour by alpha; premultiplied
// pictures already carry it, and opacity scales both the colour and alpha.
TEST_F(SdlRendererTest, TranslucentAndPremultipliedPicturesBlend) {
    // The software renderer has no such blend mode: this covers the straight-alpha copies.
    EXPECT_FALSE(backend->getRenderer().blendsPremultipliedInOnePass());
    content.writePng("half-red.png", 100, 100, {{0, 0, 100, 100, {255, 0, 0, 128}}});
    // The same half-transparent red as above with the colour already weighed by alpha: 255 * 128 /
    // 255 = 128. Dividing by alpha gives the straight colour back.
    content.writePng("premultiplied-red.png", 100, 100, {{0, 0, 100, 100, {128, 0, 0, 128}}});
    // Little alpha makes that division coarse: 10 * 255 / 20 is 127.5, which no byte can hold, yet
    // the blended result must still come out near 245.
    content.writePng("faint-premultiplied-red.png", 100, 100, {{0, 0, 100, 100, {10, 0, 0, 20}}});
    struct Case {
        const char* picture;
        bool premultiplied;
        unsigned char opacity;
        Color3B color;
        Color4B expected;
    };
    // Over white, half-red gives red 128 + 127 = 255 and green 0 + 127 = 127. The premultiplied
    // picture drawn as straight is weighed twice: 128 * 128 / 255 is about 64, and 64 + 127 = 191.
    // Drawn properly at opacity 128, its colour and alpha both fall to about 64, so 191 of the
    // white shows through: red 255, green 191. The faint one gives 10 + 235 = 245 and 235.
    const Case cases[] = {
        {"half-red.png", false, 255, {255, 255, 255}, {255, 127, 127, 255}},
        {"red.png", false, 128, {255, 255, 255}, {255, 127, 127, 255}},
        {"premultiplied-red.png", true, 255, {255, 255, 255}, {255, 127, 127, 255}},
        {"premultiplied-red.png", false, 255, {255, 255, 255}, {191, 127, 127, 255}},
        {"premultiplied-red.png", true, 128, {255, 255, 255}, {255, 191, 191, 255}},
        {"faint-premultiplied-red.png", true, 255, {255, 255, 255}, {245, 235, 235, 255}},
        {"red.png", true, 128, {255, 255, 255}, {255, 127, 127, 255}},
        {"white.png", true, 255, {0, 255, 0}, kGreen},
        {"white.png", false, 128, {0, 0, 0}, {127, 127, 127, 255}},
    };
    SdlRenderer& renderer = backend->getRenderer();
    // Decoded when drawn, or readied ahead on the loader threads.
    for (const bool readiedAhead : {false, true}) {
        for (const Case& c : cases) {
            // Empties the renderer before each case; otherwise a copy left by an earlier case
            // would be drawn, and the two ways of getting a picture ready would not both be tried.
            renderer.releasePicturesNotIn({});
            if (readiedAhead) {
                renderer.prepare("white.png", false, false);
                renderer.prepare(c.picture, c.premultiplied, false);
            }
            scene->removeAllChildren();
            // Stretches the 100 by 100 white picture over the whole 800 by 480 screen as the
            // background to blend with.
            addSprite("white.png", 0, 0)->setScale(8, 4.8f);
            Sprite* sprite = addSprite(c.picture, 100, 100);
            sprite->setBlendPremultiplied(c.premultiplied);
            sprite->setOpacity(c.opacity);
            sprite->setColor(c.color);
            draw();
            EXPECT_TRUE(colorNear(pixel(150, 330), c.expected, 3))
                << c.picture << (c.premultiplied ? " premultiplied" : "") << " opacity " << int(c.opacity)
                << (readiedAhead ? " readied ahead" : "");
            // A pixel beside the sprite must stay white, so the sprite's opacity and tint did not
            // reach the background.
            EXPECT_TRUE(colorNear(pixel(50, 50), kWhite)) << c.picture;
        }
    }
}

// A sheet kept ready for plain drawing that a scene then draws
// premultiplied has its straight-alpha copy readied ahead too.
TEST_F(SdlRendererTest, AReadyPictureAskedForPremultipliedGetsItsStraightCopyAhead) {
    content.writePng("premultiplied-red.png", 100, 100, {{0, 0, 100, 100, {128, 0, 0, 128}}});
    SdlRenderer& renderer = backend->getRenderer();
    renderer.prepare("premultiplied-red.png", false, true);
    while (!renderer.isPictureReady("premultiplied-red.png")) draw();
    // The texture for plain drawing is there already, but premultiplied drawing needs a
    // straight-alpha copy as well. Asking for it turns the same name back to not ready until the
    // copy is done too.
    renderer.prepare("premultiplied-red.png", true, false);
    EXPECT_FALSE(renderer.isPictureReady("premultiplied-red.png")) << "its straight copy is under way";
    renderer.waitUntilPictureReady("premultiplied-red.png");
    EXPECT_TRUE(renderer.isPictureReady("premultiplied-red.png")) << "waiting for it waits for the copy too";
    addSprite("white.png", 0, 0)->setScale(8, 4.8f);
    addSprite("premultiplied-red.png", 100, 100)->setBlendPremultiplied(true);
    draw();
    EXPECT_TRUE(colorNear(pixel(150, 330), {255, 127, 127, 255}, 3));
}

// A picture drawn only premultiplied is kept once, as its straight copy;
// drawn plainly after that it is made again and looks as it should.
TEST_F(SdlRendererTest, APictureDrawnOnlyPremultipliedIsKeptOnce) {
    content.writePng("premultiplied-red.png", 100, 100, {{0, 0, 100, 100, {128, 0, 0, 128}}});
    // Four bytes a pixel: 100 * 100 * 4 = 40000 bytes for each copy held.
    constexpr std::size_t kPictureBytes = std::size_t{100} * 100 * 4;
    SdlRenderer& renderer = backend->getRenderer();
    addSprite("white.png", 0, 0)->setScale(8, 4.8f);
    draw();
    // Measured with the white background alone, so that whatever is added later belongs to the red
    // picture.
    const std::size_t backgroundBytes = renderer.pictureBytes();
    Sprite* red = addSprite("premultiplied-red.png", 100, 100);
    red->setBlendPremultiplied(true);
    draw();
    EXPECT_TRUE(colorNear(pixel(150, 330), {255, 127, 127, 255}, 3));
    // One copy, 40000 bytes more. Holding the original beside its straight copy would add 80000.
    EXPECT_EQ(renderer.pictureBytes(), backgroundBytes + kPictureBytes);
    red->setBlendPremultiplied(false);
    draw();
    // Plain drawing weighs the stored 128 by alpha again, which leaves about 64 of red over 127 of
    // white: 191.
    EXPECT_TRUE(colorNear(pixel(150, 330), {191, 127, 127, 255}, 3));
    // The original pixels had to be made again for plain drawing, and the straight copy stays
    // beside them: two copies, 80000 bytes.
    EXPECT_EQ(renderer.pictureBytes(), backgroundBytes + 2 * kPictureBytes);
}

// A large picture goes into its texture a band of rows a frame: drawn once
// all are in, every row is where it belongs.
TEST_F(SdlRendererTest, APictureUploadedOverFramesComesOutWhole) {
    content.writePng("tall.png", 200, 2000,
                     {{0, 0, 200, 1500, {255, 0, 0, 255}}, {0, 1500, 200, 500, {0, 0, 255, 255}}});
    SdlRenderer& renderer = backend->getRenderer();
    // The sprite joins the scene only after the picture is ready. A frame that had to draw it
    // sooner would make it at once, and the upload spread over several frames would go untested.
    renderer.prepare("tall.png", false, false);
    while (!renderer.isPictureReady("tall.png")) draw();
    // 2000 rows shrink to 480, so the change from red to blue at row 1500 lands on screen row 360.
    // The probes at 350 and 370 sit close on either side of it, and those at 10 and 470 near the
    // two ends.
    addSprite("tall.png", 0, 0)->setScale(1, 0.24f);
    draw();
    EXPECT_TRUE(colorNear(pixel(100, 10), kRed));
    EXPECT_TRUE(colorNear(pixel(100, 350), kRed));
    EXPECT_TRUE(colorNear(pixel(100, 370), kBlue));
    EXPECT_TRUE(colorNear(pixel(100, 470), kBlue));
}

// A sheet too big for one step is made as bands cut between its frames.
// Every way of drawing a part of it, a frame or rows across a cut, gives
// the pixels the same picture gives from one texture (whole.png: the same
// picture with no frames known, so never cut).
TEST_F(SdlRendererTest, ASheetMadeInBandsDrawsAsOneTextureWould) {
    constexpr int kWidth = 256;
    constexpr int kHeight = 2100;
    std::vector<TempContentRoot::Patch> stripes;
    for (int row = 0; row < kHeight; ++row) {
        // Each row gets a colour of its own. The steps are odd, so a channel runs through all 256
        // values before it repeats, and a row drawn one off shows up. Row 40 gets 280 % 256 = 24,
        // 520 % 256 = 8 and 1160 % 256 = 136. Every third row is opaque and the rest translucent,
        // so blending is compared as well.
        const auto channel = [row](int step) { return static_cast<unsigned char>((row * step) % 256); };
        stripes.push_back({0, row, kWidth, 1, {channel(7), channel(13), channel(29), static_cast<unsigned char>(row % 3 == 0 ? 255 : 96)}});
        // A white mark that moves 5 pixels to the right with each row, at x 200 in row 40. Without
        // it the rows would be plain across, and a sideways shift or a missing mirror would not be
        // seen.
        stripes.push_back({(row * 5) % kWidth, row, 9, 1, {255, 255, 255, 255}});
    }
    content.writePng("sheet.png", kWidth, kHeight, stripes);
    content.writePng("whole.png", kWidth, kHeight, stripes);
    // The frames lie across where full bands would end (row 1024), one of
    // them turned.
    const std::string frame = "<key>offset</key><string>{0,0}</string><key>sourceColorRect</key>"
                              "<string>{{0,0},{1,1}}</string><key>sourceSize</key><string>{1,1}</string>";
    // low.png takes rows 990..1059. turned.png is 90 by 50 upright and so 50 wide and 90 high in
    // the sheet, rows 1000..1089. Together they leave no gap from 990 to 1089, so a cut that
    // spares both frames cannot fall at row 1024. high.png takes rows 2000..2099, down to the
    // sheet's last row.
    std::ofstream(content.fullPath("sheet.plist"))
        << "<plist><dict><key>frames</key><dict>"
           "<key>low.png</key><dict><key>frame</key><string>{{10,990},{120,70}}</string><key>rotated</key><false/>"
        << frame
        << "</dict><key>turned.png</key><dict><key>frame</key><string>{{140,1000},{90,50}}</string>"
           "<key>rotated</key><true/>"
        << frame
        << "</dict><key>high.png</key><dict><key>frame</key><string>{{0,2000},{200,100}}</string>"
           "<key>rotated</key><false/>"
        << frame
        << "</dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
           "<string>sheet.png</string><key>size</key><string>{256,2100}</string></dict></dict></plist>";
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    // The frames must be known before prepare() is called, because they decide where the sheet may
    // be cut.
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist"));
    SdlRenderer& renderer = backend->getRenderer();
    renderer.prepare("sheet.png", true, false);
    while (!renderer.isPictureReady("sheet.png")) draw();

    struct Case {
        const char* what;
        Rect rect;
        bool rotated;
        float scale;
        bool flipped;
        bool premultiplied;
    };
    // The first six rectangles are frames of the sheet. The last two are not: rows 900..1099 reach
    // past both frames near row 1024, and the turned one, 100 wide and 200 high in the sheet,
    // takes rows 1850..2049 and so runs into high.png. Scales other than 1 bring in filtering,
    // where a seam between two bands would show.
    const Case cases[] = {
        {"a frame, as it is", {10, 990, 120, 70}, false, 1, false, false},
        {"a frame, stretched", {10, 990, 120, 70}, false, 2.3f, false, false},
        {"a frame, shrunk and mirrored", {10, 990, 120, 70}, false, 0.45f, true, false},
        {"a turned frame, stretched", {140, 1000, 90, 50}, true, 1.7f, false, false},
        {"a turned frame, premultiplied", {140, 1000, 90, 50}, true, 1, true, true},
        {"the last frame, premultiplied and stretched", {0, 2000, 200, 100}, false, 1.5f, false, true},
        {"rows across a cut", {0, 900, 256, 200}, false, 1.3f, false, false},
        {"rows across a cut, turned and premultiplied", {20, 1850, 200, 100}, true, 0.8f, true, true},
    };
    // Copies the pixels out, since the next draw() writes over the same surface.
    const auto screen = [this] {
        SDL_Surface* surface = backend->getOffscreenSurface();
        const auto* bytes = static_cast<const unsigned char*>(surface->pixels);
        return std::vector<unsigned char>(bytes, bytes + std::ptrdiff_t{surface->h} * surface->pitch);
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> drawn[2];
        for (const char* picture : {"sheet.png", "whole.png"}) {
            scene->removeAllChildren();
            addSprite("white.png", 0, 0)->setScale(8, 4.8f);
            RefPtr<SpriteFrame> part =
                SpriteFrame::create(picture, c.rect, c.rotated, Vec2(), c.rotated ? Size(c.rect.size.height, c.rect.size.width) : c.rect.size);
            Sprite* sprite = Sprite::createWithSpriteFrame(part.get());
            ASSERT_NE(sprite, nullptr);
            sprite->setPosition(400, 240);
            sprite->setScale(c.scale);
            sprite->setFlippedX(c.flipped);
            sprite->setBlendPremultiplied(c.premultiplied);
            scene->addChild(sprite);
            draw();
            // Slot 0 holds the screen drawn from sheet.png and slot 1 the one from whole.png.
            drawn[picture[0] == 's' ? 0 : 1] = screen();
        }
        // Every byte has to match, with no tolerance. Comparing inside EXPECT_TRUE keeps a failure
        // from printing two whole screens of bytes.
        EXPECT_TRUE(drawn[0] == drawn[1]) << c.what;
    }
    // The frame cache is a singleton that outlives this test, so frames left in it would still be
    // known for a later sheet.png.
    frames.removeSpriteFrames();
}

TEST_F(SdlRendererTest, LabelIsDrawnInsideItsBoxInItsColour) {
    TextLabel* label = TextLabel::createWithTTF("Blast", "fonts/test.ttf", 60);
    ASSERT_NE(label, nullptr);
    label->setPosition(400, 240);
    label->setColor(Color3B{255, 0, 0});
    scene->addChild(label);
    draw();
    const Rect box = label->getBoundingBox();
    // An empty or tiny box would make the check for stray pixels say little about the text.
    ASSERT_GT(box.size.width, 100);
    int lit = 0;
    int litOutside = 0;
    // Looks at every second pixel both ways, a quarter of the screen, which is plenty for letters
    // of size 60.
    for (int y = 0; y < 480; y += 2) {
        for (int x = 0; x < 800; x += 2) {
            const Color4B c = pixel(x, y);
            // Skips the background and the faint pixels on the letters' soft edges.
            if (c.r < 128) continue;
            EXPECT_LT(c.g, 64);
            // The box is in design coordinates, so the row is turned over first: row 200 is design
            // y 280.
            const bool inside = box.containsPoint(Vec2(static_cast<float>(x), static_cast<float>(480 - y)));
            (inside ? lit : litOutside) += 1;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(litOutside, 0);
}

// The F3 line: yellow on a dark strip along the top, over whatever the frame
// drew there, and gone again when its text is emptied.
TEST_F(SdlRendererTest, TheStatisticsLineIsDrawnOverTheFrame) {
    addSprite("white.png", 0, 0)->setScale(8, 4.8f);
    SdlRenderer& renderer = backend->getRenderer();
    renderer.setStatisticsText("60 fps   frame 1.00 ms", "fonts/test.ttf");
    draw();
    int yellow = 0;
    for (int y = 0; y < 22; ++y) {
        for (int x = 0; x < 400; ++x) {
            const Color4B c = pixel(x, y);
            // Strong red and green with little blue: neither the white picture nor the grey strip
            // over it passes.
            if (c.r > 200 && c.g > 200 && c.b < 120) ++yellow;
        }
    }
    EXPECT_GT(yellow, 50);
    // The strip lets a third of the frame through, 255 / 3 = 85. At x 790 the short text is far
    // away, so only the strip is measured.
    EXPECT_TRUE(colorNear(pixel(790, 10), {85, 85, 85, 255}, 3)) << "the strip darkens the frame under it";
    EXPECT_TRUE(colorNear(pixel(790, 30), kWhite)) << "only the strip";
    renderer.setStatisticsText("", "fonts/test.ttf");
    draw();
    EXPECT_TRUE(colorNear(pixel(790, 10), kWhite));
}

// The last argument of prepare() marks a picture to be kept. Red has it and outlives a release
// that does not name it; blue lacks it and goes; white stays because the list names it.
TEST_F(SdlRendererTest, PicturesReadiedAheadStayUntilLetGoUnlessKept) {
    SdlRenderer& renderer = backend->getRenderer();
    renderer.prepare("red.png", false, true);
    renderer.prepare("blue.png", false, false);
    renderer.prepare("white.png", false, false);
    // Names are listed as soon as prepare() was called, before any frame has been drawn.
    EXPECT_EQ(renderer.getTextures().names(), (std::set<std::string>{"blue.png", "red.png", "white.png"}));
    renderer.releasePicturesNotIn({"white.png"});
    EXPECT_EQ(renderer.getTextures().names(), (std::set<std::string>{"red.png", "white.png"}));
    addSprite("blue.png", 100, 100);
    draw();
    EXPECT_TRUE(colorNear(pixel(150, 330), kBlue)) << "a picture let go is decoded again when drawn";
}

// A picture no frame is about to draw waits until the others are done; one
// that a frame must have after all is made at once.
TEST_F(SdlRendererTest, APictureAskedForWhenIdleComesAfterTheOthers) {
    // With 2000 rows this picture takes several frames to upload, which gives the idle ones a
    // chance to come too early.
    content.writePng("tall.png", 200, 2000, {{0, 0, 200, 2000, {255, 0, 0, 255}}});
    SdlRenderer& renderer = backend->getRenderer();
    renderer.prepare("tall.png", false, false);
    renderer.prepareWhenIdle("blue.png", false);
    renderer.prepareWhenIdle("red.png", false);
    int frames = 0;
    // Both loops share one count of frames, so a picture that does not become ready fails the
    // checks below after 1000 frames at most.
    for (; frames < 1000 && !renderer.isPictureReady("tall.png"); ++frames) {
        EXPECT_FALSE(renderer.isPictureReady("blue.png")) << "not before the picture asked for first";
        draw();
    }
    for (; frames < 1000 && !renderer.isPictureReady("blue.png"); ++frames) draw();
    EXPECT_TRUE(renderer.isPictureReady("blue.png"));
    EXPECT_FALSE(renderer.isPictureReady("red.png")) << "one at a time";
    // Waiting for a picture by name takes it out of its turn: no further frame is drawn before it
    // is ready.
    renderer.waitUntilPictureReady("red.png");
    EXPECT_TRUE(renderer.isPictureReady("red.png"));

    renderer.prepareWhenIdle("white.png", false);
    // Nothing was marked to be kept, so an empty list must clear the finished pictures as well as
    // the one still waiting.
    renderer.releasePicturesNotIn({});
    EXPECT_TRUE(renderer.getTextures().names().empty()) << "let go before its turn";
}

// A picture let go while it is still decoding is made again, whole, by the
// frame that draws it.
TEST_F(SdlRendererTest, APictureLetGoBeforeItIsReadyIsDrawnWhole) {
    content.writePng("tall.png", 200, 2000,
                     {{0, 0, 200, 1500, {255, 0, 0, 255}}, {0, 1500, 200, 500, {0, 0, 255, 255}}});
    SdlRenderer& renderer = backend->getRenderer();
    renderer.prepare("tall.png", false, false);
    // Let go straight after being asked for, with no frame drawn in between, so the upload has not
    // been brought on by any draw().
    renderer.releasePicturesNotIn({});
    EXPECT_TRUE(renderer.getTextures().names().empty());
    addSprite("tall.png", 0, 0)->setScale(1, 0.24f);
    // A single frame has to show the whole picture, with no loop waiting for it. Its red part ends
    // at screen row 360, so the two probes check both ends.
    draw();
    EXPECT_TRUE(colorNear(pixel(100, 10), kRed));
    EXPECT_TRUE(colorNear(pixel(100, 470), kBlue));
}

// The count of textures made tells reuse from making anew. Colour, opacity, position and scale are
// applied to the same texture when it is drawn, so five changes of look and place cost nothing;
// new text or another font size needs new letter pixels and adds one each.
TEST_F(SdlRendererTest, LabelTextureIsMadeAgainOnlyWhenTheTextChanges) {
    TextLabel* label = TextLabel::createWithTTF("100", "fonts/test.ttf", 30);
    scene->addChild(label);
    const SdlTextCache& texts = backend->getRenderer().getTexts();
    draw();
    draw();
    label->setColor(Color3B{0, 255, 0});
    label->setOpacity(100);
    label->setPosition(300, 100);
    label->setScale(2);
    draw();
    EXPECT_EQ(texts.getTexturesMade(), 1u);
    label->setString("99");
    draw();
    EXPECT_EQ(texts.getTexturesMade(), 2u);
    label->setFontSize(20);
    draw();
    EXPECT_EQ(texts.getTexturesMade(), 3u);
}

// A held frame makes the coming scene's label textures; the frame that
// first shows them makes none.
TEST_F(SdlRendererTest, TextsPreparedAheadAreNotMadeAgainWhenDrawn) {
    // A frame of the still empty scene, so the count below starts from a renderer that has drawn
    // but made no label.
    draw();
    scene->addChild(TextLabel::createWithTTF("Ready", "fonts/test.ttf", 30));
    // Lists what the scene would draw without drawing it. The view has to be set to the design
    // screen before build().
    DrawList coming;
    coming.setView(Rect(Vec2(), Director::getInstance().getDesignSize()));
    coming.build(*scene);
    const SdlTextCache& texts = backend->getRenderer().getTexts();
    backend->getRenderer().prepareTexts(coming);
    EXPECT_EQ(texts.getTexturesMade(), 1u);
    // The count stays at 1, so the texture made ahead is the one the frame uses.
    draw();
    EXPECT_EQ(texts.getTexturesMade(), 1u);
}

// A bar with midpoint (0, y) and rate (1, 0) at 50 % shows the left half of
// its picture at full height.
TEST_F(SdlRendererTest, ProgressBarShowsItsShareOfThePicture) {
    Sprite* picture = Sprite::create("red.png");
    ProgressBar* bar = ProgressBar::create(picture);
    ASSERT_NE(bar, nullptr);
    // With the midpoint on the left edge and change along x alone, 50 % shows 100 * 0.5 = 50
    // columns, x 100..149, over all rows 280..379. The first two probes sit near opposite corners
    // of that part and the third just past its right edge.
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(100, 100);
    scene->addChild(bar);
    draw();
    EXPECT_TRUE(colorNear(pixel(102, 282), kRed));
    EXPECT_TRUE(colorNear(pixel(147, 377), kRed));
    EXPECT_TRUE(colorNear(pixel(153, 330), kBlack));
    bar->setPercentage(100);
    draw();
    EXPECT_TRUE(colorNear(pixel(195, 330), kRed));
}

// The old scene fades to black in the first half, the new one in from black
// in the second.
TEST_F(SdlRendererTest, SceneReplacementFadesThroughBlack) {
    Director& director = Director::getInstance();
    // This test draws through Director::step() instead of the fixture's draw(), so the director
    // needs the renderer before the first step.
    director.setRenderer(&backend->getRenderer());
    addSprite("white.png", 0, 0)->setScale(8, 4.8f);
    director.runWithScene(scene.get());
    director.step(Director::kFixedStep);
    EXPECT_TRUE(colorNear(pixel(400, 240), kWhite));

    Scene* next = Scene::create();
    Sprite* blue = Sprite::create("blue.png");
    blue->setAnchorPoint(Vec2(0, 0));
    blue->setScale(8, 4.8f);
    next->addChild(blue);
    director.replaceSceneWithFade(1.0f, next);
    int darkest = 255;
    bool sawHalfFaded = false;
    // The steps have to outlast the one second of fading, since the check after the loop expects
    // the new scene at full brightness.
    for (int frame = 0; frame < 75; ++frame) {
        director.step(Director::kFixedStep);
        const Color4B c = pixel(400, 240);
        // Takes the brightest channel of each frame, so that full blue, whose red and green are 0,
        // does not pass for dark.
        darkest = std::min<int>(darkest, std::max({c.r, c.g, c.b}));
        // Equal red and green at middling strength can only be the white picture partly faded,
        // because the blue one has no red. It rules out a hard cut from white to black.
        sawHalfFaded = sawHalfFaded || (c.r > 90 && c.r < 165 && c.g == c.r);
    }
    EXPECT_LT(darkest, 10);
    EXPECT_TRUE(sawHalfFaded);
    EXPECT_TRUE(colorNear(pixel(400, 240), kBlue));
}

}  // namespace
}  // namespace engine
