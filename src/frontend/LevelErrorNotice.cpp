/*
 * Builds a scene of a title, the word-wrapped message and a hint, and gives the back key and a tap
 * the same way out, leave. Both closures hold the session by reference, so the session must
 * outlive the scene.
 */
#include "src/frontend/LevelErrorNotice.h"

#include <sstream>

#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "src/board/GameFonts.h"
#include "src/level/LevelSession.h"

using namespace engine;

namespace {

constexpr float kTitleSize = 30;
constexpr float kMessageSize = 18;
const Size kMessageBox(720, 260);
// About what fits the box's width at the message's size.
constexpr std::size_t kLineLength = 60;

constexpr float kFadeSeconds = 0.5f;

// Back to the level select, where another level can be chosen.
void leave(LevelSession& session) {
    Director& director = Director::getInstance();
    // A second tap, or the back key after a tap, can arrive while the fade is running; it must not
    // start another scene change.
    if (director.isFading()) return;
    director.replaceSceneWithFade(kFadeSeconds, session.getRoutes().levelSelect());
}

// Labels break lines only where told to: the words of the message, in lines
// that fit the box.
std::string wrapped(const std::string& message) {
    // Reading word by word drops the message's own spacing: any run of blanks or line breaks
    // becomes one space or one new line. An empty message gives an empty text.
    std::istringstream words(message);
    std::string text;
    std::size_t lineLength = 0;
    for (std::string word; words >> word;) {
        // The 1 is the space before the word. With 55 on the line a word of 4 makes 60 and stays,
        // a word of 5 makes 61 and starts the next line. A word longer than 60 is not split but
        // stands alone on its line. Lengths are bytes, so a letter outside ASCII counts more than
        // once in UTF-8.
        if (lineLength > 0 && lineLength + 1 + word.size() > kLineLength) {
            text += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            text += ' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text;
}

}  // namespace

Scene* LevelErrorNotice::scene(const std::string& message, LevelSession& session) {
    Scene* scene = Scene::create();
    // Without its picture the notice still appears, only with nothing behind the text.
    if (Sprite* background = Sprite::create("Images/PopupGameBg.jpg")) {
        background->setAnchorPoint(Vec2(0, 0));
        scene->addChild(background);
    }
    TextLabel* title = TextLabel::createWithTTF("This level cannot be played", GameFonts::kText, kTitleSize);
    title->setColor(Color3B{255, 80, 60});
    title->setPosition(400, 380);
    scene->addChild(title);
    TextLabel* text =
        TextLabel::createWithTTF(wrapped(message), GameFonts::kText, kMessageSize, kMessageBox, TextHAlignment::Center);
    text->setPosition(400, 210);
    scene->addChild(text);
    TextLabel* hint =
        TextLabel::createWithTTF("Tap or press back to choose another level", GameFonts::kText, kMessageSize);
    hint->setColor(Color3B{180, 180, 200});
    hint->setPosition(400, 60);
    scene->addChild(hint);

    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&session](KeyCode key) {
        if (key == KeyCode::Back) leave(session);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(keys, scene);
    auto* touches = EventListenerTouchOneByOne::create();
    // Claiming the touch at its start is what brings its end to onTouchEnded.
    touches->onTouchBegan = [](Touch*) { return true; };
    touches->onTouchEnded = [&session](Touch*) { leave(session); };
    dispatcher.addEventListenerWithSceneGraphPriority(touches, scene);
    return scene;
}
