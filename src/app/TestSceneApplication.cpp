/*
 * Builds one scene out of small helpers, each adding a piece that exercises a part of the engine,
 * then runs it and starts the music. Helpers add their nodes to the scene they are given, and
 * several leave their piece out when its picture, font or sheet cannot be loaded. What changes
 * over time is driven by actions and scheduled callbacks that keep their counters inside the
 * lambda. The level number only changes the subtitle; no level is loaded.
 */
#include "src/app/TestSceneApplication.h"

#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "src/app/ColorRect.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/HoboStd.ttf";
constexpr const char* kBackground = "Images/MenuBg.jpg";
constexpr const char* kMusic = "Audio/bg_music_main.mp3";
constexpr const char* kHealthBar = "Images/healthBar.png";
const Size kScreen(Director::kDesignWidth, Director::kDesignHeight);
constexpr float kTile = 40;
constexpr float kWalkSeconds = 4;
constexpr int kWalkFrames = 12;
constexpr float kWalkFrameDelay = 0.06f;

// The plain rectangle goes in first, so the scene has a backdrop even when the picture is missing;
// otherwise it shows through the picture, which is partly transparent.
void addBackground(Scene* scene) {
    scene->addChild(ColorRect::create(Color3B{28, 52, 96}, kScreen));
    Sprite* picture = Sprite::create(kBackground);
    if (!picture) return;
    picture->setAnchorPoint(Vec2(0, 0));
    // Each axis has its own scale, so the picture fills the screen without keeping its
    // proportions: one half as wide as the screen gets an x scale of 2.
    picture->setScale(kScreen.width / picture->getContentSize().width,
                      kScreen.height / picture->getContentSize().height);
    picture->setOpacity(160);
    scene->addChild(picture);
}

// Marks at the corners show the stretch reaches every edge of the window.
void addCornersAndTiles(Scene* scene) {
    // Marks are 20 units square, so those on the far edges are set back by 20 to end flush with
    // the edge.
    const Vec2 corners[] = {{0, 0}, {kScreen.width - kTile / 2, 0}, {0, kScreen.height - kTile / 2},
                            {kScreen.width - kTile / 2, kScreen.height - kTile / 2}};
    for (const Vec2& corner : corners) {
        ColorRect* mark = ColorRect::create(Color3B{255, 255, 255}, Size(kTile / 2, kTile / 2));
        mark->setPosition(corner);
        scene->addChild(mark);
    }
    const Color3B colors[] = {{230, 60, 50}, {60, 200, 80}, {60, 120, 240}, {250, 210, 40}};
    // Tiles are 80 wide but only 60 apart, at x 40, 100, 160 and 220, so neighbours overlap by 20.
    // Even ones are translucent, odd ones opaque, and the z orders 4, 3, 2, 1 run against the
    // order of adding.
    for (int i = 0; i < 4; ++i) {
        ColorRect* tile = ColorRect::create(colors[i], Size(2 * kTile, 2 * kTile));
        tile->setPosition(kTile + i * 1.5f * kTile, kTile);
        tile->setOpacity(i % 2 ? 255 : 170);
        tile->setGlobalZOrder(static_cast<float>(4 - i));
        scene->addChild(tile);
    }
}

// Returns null when the label cannot be made, so a caller that uses the result has to test it
// first.
TextLabel* addLabel(Scene* scene, const std::string& text, float size, const Vec2& position) {
    TextLabel* label = TextLabel::createWithTTF(text, kFont, size);
    if (!label) return nullptr;
    label->setPosition(position);
    scene->addChild(label);
    return label;
}

// Frames "<prefix>_Left_1.png" ... of a loaded sheet; empty if any is missing.
std::vector<SpriteFrame*> walkFrames(const std::string& prefix) {
    std::vector<SpriteFrame*> frames;
    // Frame names count from 1 to 12, not from 0.
    for (int i = 1; i <= kWalkFrames; ++i) {
        SpriteFrame* frame =
            SpriteFrameCache::getInstance().getSpriteFrameByName(prefix + "_Left_" + std::to_string(i) + ".png");
        if (!frame) return {};
        frames.push_back(frame);
    }
    return frames;
}

// Walks left across the screen and back, mirrored on the way right.
void addWalker(Scene* scene, const std::string& sheet, const std::string& prefix, float y, float scale) {
    // The sheet has to be in the cache before walkFrames looks its frames up by name.
    if (!SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) return;
    const std::vector<SpriteFrame*> frames = walkFrames(prefix);
    if (frames.empty()) return;
    Sprite* walker = Sprite::createWithSpriteFrame(frames.front());
    walker->setPosition(700, y);
    walker->setScale(scale);
    walker->setGlobalZOrder(10);
    scene->addChild(walker);
    // Two endless actions run side by side: this one turns the frames, 12 of 0.06 s or 0.72 s a
    // cycle, while the next moves the sprite over an 8 s round trip.
    walker->runAction(RepeatForever::create(Animate::create(Animation::create(frames, kWalkFrameDelay))));
    // The path ends at x 700, where the walker started, so the repeat does not jump. The last call
    // undoes the mirroring; without it the second trip left would be walked facing right.
    walker->runAction(RepeatForever::create(Sequence::create({
        MoveTo::create(kWalkSeconds, Vec2(100, y)),
        CallFunc::create([walker] { walker->setFlippedX(true); }),
        MoveTo::create(kWalkSeconds, Vec2(700, y)),
        CallFunc::create([walker] { walker->setFlippedX(false); }),
    })));
}

void addBar(Scene* scene) {
    ProgressBar* bar = ProgressBar::create(Sprite::create(kHealthBar));
    if (!bar) return;
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPosition(400, 320);
    bar->setScale(2);
    scene->addChild(bar);
    // Copied into the lambda, which is mutable so that its own copy can add up from call to call;
    // this local stays 0.
    float elapsed = 0;
    bar->schedule([bar, elapsed](float dt) mutable {
        elapsed += dt;
        // Climbs 25 points a second and wraps after 100: 2 s gives 50, 4 s gives 100, and just
        // past 4.04 s the product reaches 101 and the bar is back at 0. A modulus of 100 would
        // never show it full.
        bar->setPercentage(static_cast<float>(static_cast<int>(elapsed * 25) % 101));
    }, 0, "fill");
}

// A square follows the mouse or finger; the back key leaves.
void addInput(Scene* scene) {
    ColorRect* marker = ColorRect::create(Color3B{255, 80, 200}, Size(kTile / 2, kTile / 2));
    // Anchored at its middle, the square is centred on the pointer. It stays hidden except between
    // the start and the end of a touch.
    marker->setAnchorPoint(Vec2(0.5f, 0.5f));
    marker->setVisible(false);
    marker->setGlobalZOrder(50);
    scene->addChild(marker);
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [marker](Touch* touch) {
        marker->setPosition(touch->getLocation());
        marker->setVisible(true);
        return true;
    };
    touches->onTouchMoved = [marker](Touch* touch) { marker->setPosition(touch->getLocation()); };
    touches->onTouchEnded = [marker](Touch*) { marker->setVisible(false); };
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [](KeyCode key) {
        if (key == KeyCode::Back) Director::getInstance().end();
    };
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    dispatcher.addEventListenerWithFixedPriority(touches, -1);
    dispatcher.addEventListenerWithFixedPriority(keys, -20);
}

void addClock(Scene* scene) {
    TextLabel* clock = addLabel(scene, "0 s", 28, Vec2(700, 440));
    if (!clock) return;
    int seconds = 0;
    // Counts calls, not measured time, so it is only as exact as the one-second interval. The
    // increment comes first, so the first call shows 1 s after the initial 0 s.
    clock->schedule([clock, seconds](float) mutable { clock->setString(std::to_string(++seconds) + " s"); }, 1.0f,
                    "clock");
}

}  // namespace

bool TestSceneApplication::applicationDidFinishLaunching() {
    // The scene is filled completely before the director is asked to run it.
    Scene* scene = Scene::create();
    addBackground(scene);
    addCornersAndTiles(scene);
    addLabel(scene, "Blastmaze", 56, Vec2(400, 420));
    const std::string subtitle = level_ > 0 ? "Level " + std::to_string(level_) : "First scene";
    // The label is null when the font cannot be loaded, and then there is nothing to colour.
    if (TextLabel* label = addLabel(scene, subtitle, 30, Vec2(400, 365))) label->setColor(Color3B{255, 210, 60});
    addClock(scene);
    addBar(scene);
    addWalker(scene, "BomberPlayer.plist", "Player", 230, 0.8f);
    addWalker(scene, "Enemy3.plist", "Enemy3", 150, 0.7f);
    addInput(scene);
    Director::getInstance().runWithScene(scene);
    // Music is optional: without the file the scene runs silent and the start still counts as a
    // success.
    if (FileUtils::getInstance().isFileExist(kMusic)) AudioEngine::getInstance().playBackgroundMusic(kMusic, true);
    return true;
}

void TestSceneApplication::applicationDidEnterBackground() {
    Director::getInstance().stopAnimation();
    AudioEngine::getInstance().pauseBackgroundMusic();
}

void TestSceneApplication::applicationWillEnterForeground() {
    Director::getInstance().startAnimation();
    AudioEngine::getInstance().resumeBackgroundMusic();
}
