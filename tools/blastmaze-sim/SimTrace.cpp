/*
 * Tells a run as JSON lines by comparing what is there now with what was there at the last look.
 * startWatching takes the starting point, then each writeEvents call writes the differences and
 * moves that point on, while writeSnapshot writes the state as it stands and remembers nothing.
 * Sounds and platform requests come from growing logs read with a cursor; stored values, popups,
 * store notices and the scene are compared with a remembered copy. Blasts, hits, bosses and remote
 * notices have their own watchers, whose lines are passed on here.
 */
#include "tools/blastmaze-sim/SimTrace.h"

#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/BoardGrid.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/BombPool.h"
#include "src/enemies/BaseEnemy.h"
#include "src/frontend/GameNotification.h"
#include "src/frontend/PopupGame.h"
#include "src/level/GameScene.h"
#include "src/player/BomberPlayer.h"
#include "src/player/PlayerPowerUp.h"
#include "tools/blastmaze-sim/ScreenNames.h"
#include "tools/blastmaze-sim/TraceNames.h"

using json = nlohmann::ordered_json;

namespace {

constexpr double kStepSeconds = engine::Director::kFixedStep;

// Vectors and maps are converted by calling this again for each item, so nesting of any depth
// keeps its shape.
json toJson(const engine::Value& value) {
    switch (value.getType()) {
    case engine::Value::Type::Bool: return value.asBool();
    case engine::Value::Type::Integer: return value.asInt();
    case engine::Value::Type::Real: return value.asDouble();
    case engine::Value::Type::String: return value.asString();
    case engine::Value::Type::Vector: {
        // Started as an array on purpose: an empty vector then comes out as [] and not as null.
        // The map below does the same with {}.
        json items = json::array();
        for (const engine::Value& item : value.asValueVector()) items.push_back(toJson(item));
        return items;
    }
    case engine::Value::Type::Map: {
        json entries = json::object();
        for (const auto& [key, item] : value.asValueMap()) entries[key] = toJson(item);
        return entries;
    }
    case engine::Value::Type::Null: break;
    }
    return nullptr;
}

// The words are part of the trace's format, so a test that reads traces depends on them. A type
// outside the list gives "unknown".
const char* popupName(typePopupGame type) {
    switch (type) {
    case POPUP_PAUSE: return "pause";
    case POPUP_STORE: return "store";
    case POPUP_GAME_OVER: return "game_over";
    case POPUP_GAME_OVER_LIVES: return "game_over_lives";
    case POPUP_GAME_OVER_TIME: return "game_over_time";
    case POPUP_EXIT: return "exit";
    case POPUP_SETTING: return "setting";
    case POPUP_UPDATE: return "update";
    case POPUP_HOW_TO: return "how_to";
    }
    return "unknown";
}

const char* noticeName(typeNotification type) {
    switch (type) {
    case NOTICE_NOT_ENOUGH_COINS: return "not_enough_coins";
    case NOTICE_OVER_MAX: return "over_max";
    case NOTICE_ALREADY_ENABLED: return "already_enabled";
    case NOTICE_GET_MORE_GOLD: return "get_more_gold";
    }
    return "unknown";
}

// The store puts its notices on itself or on its panel.
const GameNotification* openNotice(const PopupGame* popup) {
    if (!popup) return nullptr;
    const engine::Node* notice = popup->getChildByTag(NOTICE_TAG);
    if (!notice && popup->getPanel()) notice = popup->getPanel()->getChildByTag(NOTICE_TAG);
    // The cast gives null both when nothing was found and when the tagged node is of another
    // class.
    return dynamic_cast<const GameNotification*>(notice);
}

}  // namespace

// The audio engine, platform part and session are kept by reference, so they have to outlive the
// trace. `out` may be null.
SimTrace::SimTrace(std::ostream* out, const engine::RecordingAudioEngine& audio,
                   const engine::RecordingPlatformPart& platform, const LevelSession& session)
    : out_(out),
      audio_(audio),
      platform_(platform),
      session_(session),
      blasts_(session),
      hits_(session),
      bosses_(session),
      notices_(session.getNotices()) {}

const PopupGame* SimTrace::openPopup() const { return ScreenNames::openPopup(session_); }

// Has to run before the first writeEvents. Without it the cursors stand at 0 and the remembered
// values are 0, so sounds from the level's build and each stored value other than 0 would be told
// as events of that frame.
void SimTrace::startWatching() {
    audioSeen_ = audio_.getCalls().size();
    requestsSeen_ = platform_.getRequests().size();
    for (std::size_t i = 0; i < stored_.size(); ++i) {
        // Slot i of stored_ belongs to entry i of SavedKeys::all(); writeStoreEvents relies on the
        // same pairing.
        stored_[i] = engine::KeyValueStore::getInstance().getIntegerForKey(SavedKeys::all()[i].name);
    }
    const PopupGame* popup = openPopup();
    popup_ = {popup, popup ? popupName(popup->getPopupType()) : ""};
    scene_ = engine::Director::getInstance().getRunningScene();
    blasts_.startWatching();
    hits_.startWatching();
    bosses_.startWatching();
    notices_.startWatching();
}

void SimTrace::writeLine(const json& line) {
    // Without a stream only the writing is left out; the callers still move their cursors and
    // remembered values on.
    if (out_) *out_ << line.dump() << '\n';
}

// The order of the calls is the order of the lines within a frame, so changing it changes the
// trace even when the play is the same.
void SimTrace::writeEvents(int frame) {
    writeSceneEvents(frame);
    writeAudioEvents(frame);
    writeBridgeEvents(frame);
    writeStoreEvents(frame);
    writePopupEvents(frame);
    writeStoreNoticeEvents(frame);
    writeBlastEvents(frame);
}

void SimTrace::writeBlastEvents(int frame) {
    for (const json& line : blasts_.eventsOf(frame)) writeLine(line);
    for (const json& line : hits_.eventsOf(frame)) writeLine(line);
    for (const json& line : bosses_.eventsOf(frame)) writeLine(line);
    for (const json& line : notices_.eventsOf(frame)) writeLine(line);
}

void SimTrace::writeAudioEvents(int frame) {
    const std::vector<engine::AudioCall>& calls = audio_.getCalls();
    // With 5 calls seen and 8 in the log, entries 5, 6 and 7 are handled and the cursor ends at 8.
    // The cursor is an index into the whole log, so the log must not be cleared during a run.
    for (; audioSeen_ < calls.size(); ++audioSeen_) {
        const engine::AudioCall& call = calls[audioSeen_];
        // The footsteps are stopped in every frame the player stands, so the
        // stop of one effect tells nothing.
        if (call.name == "stopEffect") continue;
        // Music is told from sounds by the call's name alone: "playBackgroundMusic" counts as
        // music, and a name without "BackgroundMusic" as a sound.
        const bool music = call.name.find("BackgroundMusic") != std::string::npos;
        writeLine({{"frame", frame}, {"event", music ? "music" : "sound"}, {"call", call.name},
                   {"args", toJson(engine::Value(call.arguments))}});
    }
}

void SimTrace::writeBridgeEvents(int frame) {
    const std::vector<engine::PlatformRequest>& requests = platform_.getRequests();
    // Works as the audio cursor does, but no request is skipped.
    for (; requestsSeen_ < requests.size(); ++requestsSeen_) {
        const engine::PlatformRequest& request = requests[requestsSeen_];
        writeLine({{"frame", frame}, {"event", "bridge_request"}, {"name", request.name},
                   {"params", toJson(engine::Value(request.params))}});
    }
}

// Finds writes by their effect. A value going from 3 to 5 gives one line with 5; writing 3 over 3,
// or going to 5 and back to 3 between two calls, gives none.
void SimTrace::writeStoreEvents(int frame) {
    for (std::size_t i = 0; i < stored_.size(); ++i) {
        const char* key = SavedKeys::all()[i].name;
        const int value = engine::KeyValueStore::getInstance().getIntegerForKey(key);
        if (value == stored_[i]) continue;
        stored_[i] = value;
        writeLine({{"frame", frame}, {"event", "store_write"}, {"key", key}, {"value", value}});
    }
}

void SimTrace::writePopupEvents(int frame) {
    const PopupGame* popup = openPopup();
    // The type's name is taken while the popup is open, since the line for its closing is written
    // when the node may be gone.
    writeOpening(frame, "popup", {popup, popup ? popupName(popup->getPopupType()) : ""}, popup_);
}

void SimTrace::writeStoreNoticeEvents(int frame) {
    // With no popup open there is no notice either, so closing the store also writes the closing
    // of its notice.
    const GameNotification* notice = openNotice(openPopup());
    writeOpening(frame, "store_notice", {notice, notice ? noticeName(notice->getNoticeType()) : ""}, notice_);
}

// Screens are told apart by address, and the old address is only compared, not followed. When a
// pause popup gives way to a settings popup in one frame, two lines come out: "pause" with open
// false, then "setting" with open true.
void SimTrace::writeOpening(int frame, const char* event, const Opened& now, Opened& seen) {
    if (now.node == seen.node) return;
    if (seen.node) writeLine({{"frame", frame}, {"event", event}, {"type", seen.type}, {"open", false}});
    seen = now;
    if (now.node) writeLine({{"frame", frame}, {"event", event}, {"type", now.type}, {"open", true}});
}

void SimTrace::writeSceneEvents(int frame) {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // Only the address is compared, so one line is written per change however many frames the
    // scene then runs.
    if (scene == scene_) return;
    scene_ = scene;
    writeLine({{"frame", frame}, {"event", "scene"}, {"scene", ScreenNames::of(session_, scene)}});
}

// The order of the tests decides. A session that is not playing is "gameover" if its level has
// stopped and "gone" if not; a completed level is "completed" even when it is stopped as well, so
// "paused" is left for a stopped level still in play.
std::string SimTrace::state(const LevelSession& session) {
    const GameScene* level = session.getLevel();
    if (!level) return "gone";
    const bool stopped = level->getState().gameStopped;
    if (!session.isPlaying()) return stopped ? "gameover" : "gone";
    if (level->getOutcome().isLevelCompleted()) return "completed";
    return stopped ? "paused" : "playing";
}

void SimTrace::writeSnapshot(int frame) {
    // The time is worked out from the frame number and not summed step by step, so rounding errors
    // don't pile up; frame 0 gives 0.
    json line = {{"frame", frame}, {"t", frame * kStepSeconds}, {"state", state(session_)}};
    // This test is what lets levelSnapshot follow the level and player pointers unchecked. When it
    // fails the line holds just frame, t and state; otherwise the level's keys are added after
    // those three.
    if (session_.hasLevel() && session_.getLevel()->getState().bomberPlayer) line.update(levelSnapshot());
    writeLine(line);
}

// Needs a level with a player in it.
json SimTrace::levelSnapshot() const {
    const GameScene& level = *session_.getLevel();
    const BomberPlayer& player = *level.getState().bomberPlayer;
    json bombs = json::array();
    for (const Bomb* bomb : level.getBombs().getBombPool()) {
        // A bomb in the pool that is not visible is left out, so the list can be shorter than the
        // pool.
        if (!bomb->isVisible()) continue;
        bombs.push_back({{"col", bomb->getIndexPos().column},
                         {"row", bomb->getIndexPos().row},
                         {"x", bomb->getPositionX()},
                         {"y", bomb->getPositionY()},
                         {"priority", bomb->getExplodingPriority()},
                         {"exploding", bomb->getAlreadyExploded()}});
    }
    json enemies = json::array();
    // Dead enemies still in the level's list are written too, marked by "dead".
    for (const BaseEnemy* enemy : level.getState().enemies) {
        enemies.push_back({{"type", enemy->getEnemyType()},
                           {"x", enemy->getPositionX()},
                           {"y", enemy->getPositionY()},
                           {"dir", TraceNames::direction(enemy->getEnemyDirection())},
                           {"health", enemy->getHealthRemaining()},
                           {"dead", enemy->getEnemyDeadStatus()}});
    }
    json items = json::array();
    for (const PlayerPowerUp* item : level.getState().activePowerUps) {
        items.push_back({{"type", TraceNames::item(item->getPowerUpType())},
                         {"col", item->getIndexInBoard().column},
                         {"row", item->getIndexInBoard().row}});
    }
    // The player's column and row are worked out from the position with the same indexOf for both
    // axes, while bombs and items give the index they hold themselves.
    return {
        {"player",
         {{"x", player.getPositionX()},
          {"y", player.getPositionY()},
          {"col", BoardGrid::indexOf(player.getPositionX())},
          {"row", BoardGrid::indexOf(player.getPositionY())},
          {"dir", TraceNames::direction(player.getActualDirection())},
          {"running", player.getPlayerRunningStatus()},
          {"dead", player.getPlayerDeadStatus()},
          {"hit", player.getPlayerTemporaryDeathStatus()}}},
        {"hud",
         {{"lives", level.getState().lifeQuantity},
          {"bombs", level.getState().bombQuantity},
          {"power", level.getState().powerQuantity},
          {"speed", level.getState().speedQuantity},
          {"time", level.getState().timeLeft},
          {"clock", level.getHud().getTimeLabel()->getString()},
          {"gold", level.getState().goldQuantity},
          {"key", level.getState().keyFound},
          {"armor", level.getState().armorEnable},
          {"kick", level.getState().kickBombEnable},
          {"control", level.getState().controlBombEnable}}},
        {"bombs", std::move(bombs)},
        {"enemies", std::move(enemies)},
        {"items", std::move(items)},
        {"bullets", bosses_.bulletsSnapshot()},
    };
}
