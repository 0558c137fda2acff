#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "TestNodes.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/core/EventQueue.h"
#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Application.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"

namespace {

using engine::DrawCommand;
using engine::Node;
using engine::Scene;
using enginetest::LoggedNode;
using enginetest::LoggedScene;
using enginetest::StepAction;
using Log = std::vector<std::string>;

using DirectorTest = enginetest::DirectorFixture;

class LoggingRenderer : public engine::Renderer {
public:
    explicit LoggingRenderer(Log* log) : log_(log) {}
    void render(const engine::DrawList&) override { log_->push_back("draw"); }

private:
    Log* log_;
};

// Says which pictures it was asked to ready and to keep, which it was made
// to wait for, and what it let go. A picture prepared is ready only once
// declared so or waited for, as with a renderer that decodes off the frame.
class PictureRenderer : public engine::Renderer {
public:
    explicit PictureRenderer(Log* log) : log_(log) {}
    void render(const engine::DrawList&) override { log_->push_back("draw"); }
    bool readiesPictures() const override { return true; }
    void prepare(const std::string& picture, bool premultiplied, bool keep) override {
        log_->push_back("prepare " + picture + (premultiplied ? " premultiplied" : "") + (keep ? " kept" : ""));
        if (ready_.count(picture) == 0) decoding_.insert(picture);
    }
    void prepareWhenIdle(const std::string& picture, bool premultiplied) override {
        log_->push_back("prepare " + picture + (premultiplied ? " premultiplied" : "") + " when idle");
        if (ready_.count(picture) == 0) decoding_.insert(picture);
    }
    bool isPictureReady(const std::string& picture) const override { return decoding_.count(picture) == 0; }
    void waitUntilPictureReady(const std::string& picture) override {
        if (decoding_.erase(picture) == 0) return;
        ready_.insert(picture);
        log_->push_back("wait for " + picture);
    }
    void decodeEverything() {
        ready_.insert(decoding_.begin(), decoding_.end());
        decoding_.clear();
    }
    void releasePicturesNotIn(const std::set<std::string>& inUse) override {
        std::string line = "release all but";
        for (const std::string& picture : inUse) line += " " + picture;
        log_->push_back(line);
    }

private:
    Log* log_;
    std::set<std::string> decoding_;
    std::set<std::string> ready_;
};

class UpdateLogger : public Node {
public:
    static UpdateLogger* create(Log* log) {
        auto* node = new UpdateLogger(log);
        return engine::createdIfInitialised(node, node->init());
    }
    void update(float) override { log_->push_back("update"); }

private:
    explicit UpdateLogger(Log* log) : log_(log) {}
    Log* log_;
};

class Dropped : public engine::Ref {
public:
    explicit Dropped(Log* log) : log_(log) {}
    ~Dropped() override { log_->push_back("drained"); }

private:
    Log* log_;
};

class FakeApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        engine::Director::getInstance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        engine::Director::getInstance().startAnimation();
    }
    Log calls;
};

// A scene whose only picture is named after it, to tell on screen which one shows.
LoggedScene* namedScene(const std::string& name, Log* log) {
    LoggedScene* scene = LoggedScene::create(name, log);
    scene->addChild(engine::Sprite::createWithSpriteFrame(
        engine::SpriteFrame::create(name + ".png", {0, 0, 8, 8}, false, {}, {8, 8})));
    return scene;
}

std::vector<std::string> texturesOnScreen(const std::vector<DrawCommand>& frame) {
    std::vector<std::string> textures;
    for (const DrawCommand& command : frame) {
        if (command.kind == DrawCommand::Kind::Picture) textures.push_back(command.texture);
    }
    return textures;
}

TEST_F(DirectorTest, OneFrameRunsItsStepsInOrder) {
    auto& log = history;
    director().runWithScene(LoggedScene::create("old", &log));
    step();
    LoggingRenderer renderer(&log);
    director().setRenderer(&renderer);
    log.clear();

    LoggedScene* next = LoggedScene::create("next", &log);
    UpdateLogger* node = UpdateLogger::create(&log);
    next->addChild(node);
    node->runAction(StepAction::create([&log] { log.push_back("action"); }));
    node->scheduleUpdate();
    node->schedule([&log](float) { log.push_back("timer"); }, 0, "timer");
    director().replaceScene(next);
    (new Dropped(&log))->autorelease();
    engine::EventQueue::main().post([&log] { log.push_back("event"); });
    step();
    // The old scene is gone before the new one enters, and so before any
    // action of the new frame runs.
    EXPECT_EQ(log, (Log{"event", "old exit", "old destroyed", "next enter", "action", "update", "timer", "drained",
                        "draw"}));
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_EQ(director().getFrameCount(), 2u);
}

TEST_F(DirectorTest, AReplacedSceneHeldElsewhereStopsButLives) {
    auto& log = history;
    engine::RefPtr<LoggedScene> old(LoggedScene::create("old", &log));
    int ticks = 0;
    old->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    director().runWithScene(old.get());
    step(2);
    director().replaceScene(Scene::create());
    step(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(old->isRunning());
    EXPECT_FALSE(old->isScheduled("tick")) << "a replaced scene is cleaned up";
    EXPECT_EQ(log, (Log{"old enter", "old exit"}));
    old.reset();
    EXPECT_EQ(log.back(), "old destroyed");
}

TEST_F(DirectorTest, FadeReplacementTimingAndInput) {
    auto& log = history;
    director().runWithScene(namedScene("old", &log));
    step();
    int oldCancelled = 0;
    auto* oldListener = engine::EventListenerTouchOneByOne::create();
    oldListener->onTouchBegan = [](engine::Touch*) { return true; };
    oldListener->onTouchCancelled = [&oldCancelled](engine::Touch*) { ++oldCancelled; };
    director().getEventDispatcher().addEventListenerWithFixedPriority(oldListener, -1);
    backend->touchDown(0, {10, 10});
    step();

    LoggedScene* next = namedScene("new", &log);
    int touchesInNew = 0;
    auto* newListener = engine::EventListenerTouchOneByOne::create();
    newListener->onTouchBegan = [&touchesInNew](engine::Touch*) { return ++touchesInNew > 0; };
    director().getEventDispatcher().addEventListenerWithFixedPriority(newListener, -2);

    director().replaceSceneWithFade(0.5f, next);
    step();  // the fade starts: 30 frames of 1/60 s
    EXPECT_EQ(log, (Log{"old enter", "new enter"}));
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_EQ(oldCancelled, 1) << "a touch in progress is cancelled when the fade starts";
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(director().isFading());
        ASSERT_FALSE(lastFrame().empty());
        const DrawCommand& fade = lastFrame().back();
        ASSERT_EQ(fade.kind, DrawCommand::Kind::FadeRect);
        EXPECT_EQ(fade.color, (engine::Color3B{0, 0, 0}));
        EXPECT_EQ(fade.getScreenRect(), engine::Rect(0, 0, 800, 480));
        const int expected = frame < 15 ? int(std::lround(255.0 * frame / 15)) : int(std::lround(255.0 * (30 - frame) / 15));
        EXPECT_EQ(fade.opacity, expected);
        EXPECT_EQ(texturesOnScreen(lastFrame()), (std::vector<std::string>{frame < 15 ? "old.png" : "new.png"}));
        if (frame == 10) backend->touchDown(1, {20, 20});
        step();
    }
    EXPECT_FALSE(director().isFading());
    EXPECT_EQ(log, (Log{"old enter", "new enter", "old exit", "old destroyed"}));
    EXPECT_EQ(texturesOnScreen(lastFrame()), (std::vector<std::string>{"new.png"}));
    EXPECT_EQ(lastFrame().back().kind, DrawCommand::Kind::Picture);
    EXPECT_EQ(touchesInNew, 0) << "no input during the fade";
    backend->touchDown(2, {20, 20});
    step();
    EXPECT_EQ(touchesInNew, 1);
}

TEST_F(DirectorTest, StoppedLoopRunsNothingUntilTheForegroundNoticeRestartsIt) {
    FakeApplication application;
    director().setApplication(&application);
    Scene* scene = runNewScene();
    int ticks = 0;
    scene->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    backend->enterBackground();
    step();
    EXPECT_EQ(application.calls, (Log{"background"}));
    const unsigned long long frames = director().getFrameCount();
    const int ticksBefore = ticks;
    backend->enterForeground();
    step(5);
    EXPECT_EQ(director().getFrameCount(), frames);
    EXPECT_EQ(ticks, ticksBefore);
    EXPECT_EQ(director().runFixedSteps(1.0), 0) << "a stopped loop only delivers events";
    EXPECT_EQ(application.calls, (Log{"background", "foreground"}));
    step();
    EXPECT_EQ(ticks, ticksBefore + 1);
}

TEST_F(DirectorTest, FixedStepsFollowWallTimeAndDrawOncePerTurn) {
    runNewScene();
    const std::size_t draws = backend->getRenderer().getRenderCount();
    EXPECT_EQ(director().runFixedSteps(0.05), 3);
    EXPECT_EQ(backend->getRenderer().getRenderCount(), draws + 1);
    EXPECT_EQ(director().runFixedSteps(0.01), 0);
    EXPECT_EQ(director().runFixedSteps(0.01), 1) << "the leftover of the last turn counts";
    EXPECT_EQ(director().runFixedSteps(1.0), engine::Director::kMaxStepsPerTurn);
    EXPECT_EQ(director().runFixedSteps(0.0), 0) << "a long stall is not caught up";
    EXPECT_EQ(director().getFrameCount(), 1u + 3 + 1 + engine::Director::kMaxStepsPerTurn);
}

TEST_F(DirectorTest, TheLastFrameSaysWhatItDrewOfTheScreen) {
    Scene* scene = runNewScene();
    auto* frame = engine::SpriteFrame::create("sheet.png", {0, 0, 32, 16}, false, {}, {32, 16});
    for (const float x : {100.0f, 900.0f, -50.0f}) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(x, 100);
        scene->addChild(sprite);
    }
    step();
    const engine::FrameStatistics& statistics = director().getLastFrameStatistics();
    EXPECT_EQ(statistics.frame, director().getFrameCount());
    EXPECT_TRUE(statistics.drawn);
    EXPECT_EQ(statistics.commandsBuilt, 3u);
    EXPECT_EQ(statistics.commandsDrawn, 1u) << "the view is the design screen";
    EXPECT_EQ(lastFrame().size(), 1u);
    director().setRenderer(nullptr);
    step();
    EXPECT_FALSE(director().getLastFrameStatistics().drawn) << "a frame without a renderer draws nothing";
}

// Whatever a frame makes counts, objects left to die in it too; what is made
// between frames belongs to none.
TEST_F(DirectorTest, TheLastFrameCountsTheObjectsItMade) {
    Scene* scene = runNewScene();
    step();
    int makeNext = 0;
    scene->schedule([&makeNext, scene](float) {
        for (; makeNext > 0; --makeNext) {
            Node* node = Node::create();
            if (makeNext % 2 == 0) scene->addChild(node);
        }
    }, 0, "maker");
    for (const int made : {3, 0, 1}) {
        makeNext = made;
        engine::RefPtr<Node> between(Node::create());
        step();
        EXPECT_EQ(director().getLastFrameStatistics().objectsMade, static_cast<unsigned long long>(made));
    }
}

// A scene's pictures, hidden ones too, are asked for as soon as the scene
// is, and step() waits for those still decoding when the scene is first
// drawn. The ones no scene uses go once the change is over.
TEST_F(DirectorTest, AScenesPicturesAreAskedForAtOnceAndReadyBeforeItIsDrawn) {
    Log log;
    PictureRenderer renderer(&log);
    director().setRenderer(&renderer);
    director().preparePicture("font.png", false, true);
    director().runWithScene(namedScene("old", &history));
    EXPECT_EQ(log, (Log{"prepare font.png kept", "prepare old.png"})) << "asked for with the scene";
    step();
    EXPECT_EQ(Log(log.begin() + 2, log.end()),
              (Log{"prepare old.png", "wait for old.png", "release all but old.png", "draw"}));

    LoggedScene* next = namedScene("new", &history);
    auto* hidden = engine::Sprite::createWithSpriteFrame(
        engine::SpriteFrame::create("blast.png", {0, 0, 8, 8}, false, {}, {8, 8}));
    hidden->setVisible(false);
    hidden->setBlendPremultiplied(true);
    next->addChild(hidden);
    log.clear();
    director().replaceSceneWithFade(0.5f, next);
    EXPECT_EQ(log, (Log{"prepare blast.png premultiplied", "prepare new.png"}));
    // The fade starts a frame after the request and lasts 30 frames; the
    // new scene is drawn from frame 16 of it.
    step(15);
    EXPECT_EQ(std::count(log.begin(), log.end(), "draw"), 15) << "nothing waited for before the middle";
    EXPECT_TRUE(std::find(log.begin(), log.end(), "wait for new.png") == log.end());
    step();
    EXPECT_EQ(Log(log.end() - 3, log.end()), (Log{"wait for blast.png", "wait for new.png", "draw"}));
    step(15);
    EXPECT_EQ(log[log.size() - 2], "release all but blast.png new.png") << "when the fade is over";
    director().setRenderer(nullptr);
}

// The wall-clock loop never waits for a decoder: the frame that would first
// show a scene with pictures still decoding is held, no step runs and the
// screen stays as it is, until they are ready.
TEST_F(DirectorTest, TheLoopHoldsTheFrameThatWouldShowPicturesStillDecoding) {
    Log log;
    PictureRenderer renderer(&log);
    director().setRenderer(&renderer);
    director().runWithScene(namedScene("old", &history));
    EXPECT_EQ(director().runFixedSteps(engine::Director::kFixedStep), 0) << "no scene switches in half ready";
    EXPECT_EQ(director().getRunningScene(), nullptr);
    renderer.decodeEverything();
    EXPECT_EQ(director().runFixedSteps(engine::Director::kFixedStep), 1);
    ASSERT_NE(director().getRunningScene(), nullptr);

    LoggedScene* next = namedScene("new", &history);
    director().replaceSceneWithFade(0.5f, next);
    for (int frame = 0; frame < 15; ++frame) director().runFixedSteps(engine::Director::kFixedStep);
    const unsigned long long framesAtTheMiddle = director().getFrameCount();
    log.clear();
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(director().runFixedSteps(engine::Director::kFixedStep), 0);
        EXPECT_EQ(director().getFrameCount(), framesAtTheMiddle);
    }
    EXPECT_EQ(log, (Log{"draw", "draw", "draw"})) << "the held screen is drawn, nothing is waited for";
    EXPECT_EQ(director().runFixedSteps(1.0), 0) << "and the time held is not caught up";
    renderer.decodeEverything();
    EXPECT_EQ(director().runFixedSteps(engine::Director::kFixedStep), 1);
    EXPECT_EQ(director().getFrameCount(), framesAtTheMiddle + 1);
    director().setRenderer(nullptr);
}

// Also says which texts it was asked to make ahead.
class TextPreparingRenderer : public PictureRenderer {
public:
    using PictureRenderer::PictureRenderer;
    void prepareTexts(const engine::DrawList& drawList) override {
        for (std::size_t i = 0; i < drawList.size(); ++i) {
            if (drawList[i].kind == DrawCommand::Kind::Text) prepared.push_back(drawList[i].text);
        }
    }
    std::vector<std::string> prepared;
};

// While the frame that would first show a scene is held, its labels are
// made ahead, once however long the hold; a scene shown at once is not.
TEST_F(DirectorTest, AHeldFrameMakesTheComingScenesTextsAheadOnce) {
    Log log;
    TextPreparingRenderer renderer(&log);
    director().setRenderer(&renderer);
    LoggedScene* first = namedScene("first", &history);
    first->addChild(engine::TextLabel::createWithTTF("Level 1", "f.ttf", 10));
    director().runWithScene(first);
    for (int turn = 0; turn < 3; ++turn) director().runFixedSteps(engine::Director::kFixedStep);
    EXPECT_EQ(renderer.prepared, (std::vector<std::string>{"Level 1"}));
    renderer.decodeEverything();
    EXPECT_EQ(director().runFixedSteps(engine::Director::kFixedStep), 1);

    renderer.prepared.clear();
    LoggedScene* second = namedScene("first", &history);
    second->addChild(engine::TextLabel::createWithTTF("Level 2", "f.ttf", 10));
    director().replaceScene(second);
    EXPECT_EQ(director().runFixedSteps(engine::Director::kFixedStep), 1);
    EXPECT_TRUE(renderer.prepared.empty()) << "its pictures were ready: nothing was held";
    director().setRenderer(nullptr);
}

// A scene shown over a renderer that readies pictures, its log cleared.
class ReadyingDirectorTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        director().setRenderer(&renderer);
        director().runWithScene(namedScene("old", &history));
        step();
        log.clear();
    }
    void TearDown() override {
        director().setRenderer(nullptr);
        DirectorTest::TearDown();
    }

    Log log;
    PictureRenderer renderer{&log};
};

TEST_F(ReadyingDirectorTest, PicturesToKeepAreAskedForAtOnceAndReadyBeforeTheNextScene) {
    director().keepPictureReady("a.png", false);
    director().keepPictureReady("b.png", true);
    EXPECT_EQ(log, (Log{"prepare a.png kept", "prepare b.png premultiplied kept"}));
    step();
    EXPECT_EQ(log.back(), "draw") << "a scene's own frames do not wait for them";
    log.clear();
    director().replaceScene(namedScene("new", &history));
    step();
    EXPECT_EQ(log, (Log{"prepare new.png", "prepare new.png", "wait for a.png", "wait for b.png", "wait for new.png",
                        "release all but new.png", "draw"}));
}

// A named set is held beside the scenes' pictures until it is replaced:
// nothing waits for it, scene changes keep it, and what a new set no longer
// names goes when the next change is over, unless the scene draws it.
TEST_F(ReadyingDirectorTest, APictureSetIsHeldUntilReplacedAndNeverWaitedFor) {
    director().keepPictureSet("area", {{"a.png", false}, {"blast.png", true}});
    director().keepPictureSet("menu", {{"m.png", false}});
    EXPECT_EQ(log, (Log{"prepare a.png when idle", "prepare blast.png premultiplied when idle", "prepare m.png when idle"}));
    log.clear();
    director().replaceScene(namedScene("new", &history));
    step();
    EXPECT_EQ(log, (Log{"prepare new.png", "prepare new.png", "wait for new.png",
                        "release all but a.png blast.png m.png new.png", "draw"}))
        << "the sets survive the change and its first frame does not wait for them";

    log.clear();
    director().keepPictureSet("area", {{"b.png", false}, {"new.png", false}});
    EXPECT_EQ(log, (Log{"prepare b.png when idle", "prepare new.png when idle"}));
    step();
    EXPECT_EQ(log.back(), "draw") << "nothing is let go outside a scene change";
    log.clear();
    director().replaceScene(namedScene("next", &history));
    step();
    EXPECT_EQ(log[log.size() - 2], "release all but b.png m.png new.png next.png")
        << "a.png and blast.png are no longer named; new.png is, though no scene draws it";

    log.clear();
    director().keepPictureSet("area", {});
    director().replaceScene(namedScene("last", &history));
    step();
    EXPECT_EQ(log[log.size() - 2], "release all but last.png m.png");
}

TEST_F(DirectorTest, EndInsideAFrameTearsDownWhenTheFrameEnds) {
    auto& log = history;
    LoggedScene* scene = LoggedScene::create("scene", &log);
    scene->addChild(LoggedNode::create("child", &log));
    director().runWithScene(scene);
    scene->scheduleOnce([&log](float) {
        engine::Director::getInstance().end();
        log.push_back("end asked");
    }, 0.05f, "end");
    step(10);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getFrameCount(), 3u);
    EXPECT_EQ(log, (Log{"child enter", "scene enter", "end asked", "scene exit", "child exit", "scene destroyed",
                        "child destroyed"}));
}

TEST_F(DirectorTest, MainLoopRunsUntilTheBackendQuits) {
    Scene* scene = runNewScene();
    scene->scheduleOnce([this](float) { backend->requestQuit(); }, 10 / 60.0f, "quit");
    director().runMainLoop(*backend);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().getFrameCount(), 11u);
    EXPECT_EQ(director().getRenderer(), nullptr);
}

}  // namespace
